#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

// System fonts for labels. Every font name maps to an installed Japanese face (IPAex Gothic, or
// IPAex Mincho for names that ask for Mincho); names that say bold are drawn bold.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();

    // The distance between two lines of the face, 0 (one log line) when no face exists.
    int lineHeight(const std::string& name, int pixelSize);
    // The text (UTF-8, lines split at '\n') drawn white on transparent, lines aligned, each line
    // lineStep pixels below the one before (0: the face's own line distance); null for an empty
    // text or a missing font.
    Ref<Texture> renderTexture(const std::string& text, const std::string& name, int pixelSize,
                               TextAlign align, int lineStep = 0);
    // The size renderTexture's texture has for the same text, found without drawing it: 0 x 0
    // for an empty text or a missing font.
    Size textSize(const std::string& text, const std::string& name, int pixelSize,
                  int lineStep = 0);
    // Draws a short text into an existing surface, wrapping at maxWidth (placeholders).
    void drawText(SDL_Surface* target, const std::string& text, int pixelSize, Color4B color,
                  int maxWidth, int x, int y);

    static bool isBoldName(const std::string& name);
    static std::string fileForName(const std::string& name);

private:
    bool ready();
    // An open face for the name at a pixel size, or null (one log line) when no face exists.
    TTF_Font* font(const std::string& name, int pixelSize);
    // The caller owns the surface.
    SDL_Surface* render(const std::string& text, const std::string& name, int pixelSize,
                        TextAlign align, int lineStep);
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool initTried_ = false;
    bool initOk_ = false;
};

}  // namespace engine
