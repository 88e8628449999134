/*
 * Opens system faces through SDL_ttf and turns label text into white pictures, or only measures
 * it. Every request first gets its face from a table kept by name and pixel size, which starts the
 * font renderer on first need. Text is then split into lines, each handled alone, and the lines
 * are stacked at a fixed step. Drawing and measuring repeat the same arithmetic and must be
 * changed together, or the reported size will no longer fit the picture.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
const char* kGothic = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
const char* kMincho = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf";

// Only the name is lowered, so the words passed in must be lowercase already. A word matches
// anywhere in the name.
bool containsAny(const std::string& name, std::initializer_list<const char*> words) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// Empty lines are kept, because each takes up height: "a\n" gives "a" and an empty line, and an
// empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}
}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary f;
    return f;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

bool FontLibrary::ready() {
    // Starting is tried once and the outcome remembered, so a failure is logged once and later
    // calls return at once.
    if (!initTried_) {
        initTried_ = true;
        // Other code may have started SDL_ttf already, in which case it is not started again.
        initOk_ = TTF_WasInit() || TTF_Init() == 0;
        if (!initOk_)
            Log::write(std::string("fonts: cannot start the font renderer: ") + TTF_GetError());
    }
    return initOk_;
}

bool FontLibrary::isBoldName(const std::string& name) {
    return containsAny(name, {"bold", "-w6", "medium", "heavy", "black"});
}

std::string FontLibrary::fileForName(const std::string& name) {
    return containsAny(name, {"mincho", "serif"}) ? kMincho : kGothic;
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize) {
    if (pixelSize <= 0 || !ready())
        return nullptr;
    // The key is the name, not the file behind it. The bold style is set on the open face itself,
    // so a bold and a plain name sharing one file need a face each.
    auto key = std::make_pair(name, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    std::string file = fileForName(name);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    // A failed open is not stored, so the next request tries the file again.
    if (!font) {
        Log::once("font:" + file, "fonts: cannot open " + file + " for \"" + name + "\"");
        return nullptr;
    }
    if (isBoldName(name))
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // The table owns the face until the destructor closes it; callers must not close it.
    fonts_[key] = font;
    return font;
}

SDL_Surface* FontLibrary::render(const std::string& text, const std::string& name, int pixelSize,
                                 TextAlign align, int lineStep) {
    TTF_Font* f = font(name, pixelSize);
    if (!f || text.empty())
        return nullptr;
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    int lineHeight = TTF_FontLineSkip(f);
    int step = lineStep > 0 ? lineStep : lineHeight;
    for (const std::string& line : splitLines(text)) {
        SDL_Surface* s =
            line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), {255, 255, 255, 255});
        if (s)
            width = std::max(width, s->w);
        // An empty or failed line is stored as null to hold its place, since the index below
        // decides how far down each line goes.
        rendered.push_back(s);
    }
    // The last line takes the face's own height, so one line is as high at any spacing.
    int height = step * (static_cast<int>(rendered.size()) - 1) + lineHeight;
    // A text of newlines alone has width 0, so both sides are kept to at least one pixel.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                      32, SDL_PIXELFORMAT_RGBA32);
    if (out)
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s)
            continue;
        if (out) {
            int x = align == TextAlign::Left     ? 0
                    : align == TextAlign::Center ? (width - s->w) / 2
                                                 : width - s->w;
            SDL_Rect dst{x, static_cast<int>(i) * step, s->w, s->h};
            // Copies the pixels with their alpha as they are, instead of blending them over the
            // background.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        // Runs even when the picture could not be created, so the line surfaces are freed either
        // way.
        SDL_FreeSurface(s);
    }
    return out;
}

Size FontLibrary::textSize(const std::string& text, const std::string& name, int pixelSize,
                           int lineStep) {
    TTF_Font* f = font(name, pixelSize);
    if (!f || text.empty())
        return {};
    int width = 0;
    std::vector<std::string> lines = splitLines(text);
    for (const std::string& line : lines) {
        int w = 0;
        // A line that cannot be measured adds no width but still counts in the height, like a null
        // line in render().
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, nullptr) == 0)
            width = std::max(width, w);
    }
    int lineHeight = TTF_FontLineSkip(f);
    int step = lineStep > 0 ? lineStep : lineHeight;
    int height = step * (static_cast<int>(lines.size()) - 1) + lineHeight;
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

int FontLibrary::lineHeight(const std::string& name, int pixelSize) {
    TTF_Font* f = font(name, pixelSize);
    return f ? TTF_FontLineSkip(f) : 0;
}

Ref<Texture> FontLibrary::renderTexture(const std::string& text, const std::string& name,
                                        int pixelSize, TextAlign align, int lineStep) {
    SDL_Surface* surface = render(text, name, pixelSize, align, lineStep);
    return surface ? Texture::fromSurface(surface, "") : nullptr;
}

void FontLibrary::drawText(SDL_Surface* target, const std::string& text, int pixelSize,
                           Color4B color, int maxWidth, int x, int y) {
    // The name "plain" holds none of the words looked for, so it gives the Gothic face without
    // bold.
    TTF_Font* f = font("plain", pixelSize);
    if (!f || !target || text.empty())
        return;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        f, text.c_str(), {color.r, color.g, color.b, color.a}, static_cast<Uint32>(maxWidth));
    if (!s)
        return;
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, target, &dst);
    SDL_FreeSurface(s);
}

}  // namespace engine
