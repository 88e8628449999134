#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

// A bitmap font read from a text .fnt file: where each character sits on its page pictures, how
// far it is offset and advanced, and the kerning between pairs. Measures are in font pixels.
class BMFont : public Object {
public:
    struct Glyph {
        Rect rect;  // on the page, y from the top
        float xOffset = 0;
        float yOffset = 0;
        float xAdvance = 0;
        int page = 0;
    };

    // The parsed font at path (through the search folders and the picture set in use), read
    // once and kept. A font of the large set measures as its base twin (its pages are read
    // through the set too). Null when the file is missing or holds no character; the reason is
    // logged once per path.
    static Ref<BMFont> get(const std::string& path);
    // Forgets every parsed font (the files changed).
    static void clearCache();
    // Parses the text of a .fnt file; path names it in log lines and locates its pages.
    static Ref<BMFont> parse(const std::string& text, const std::string& path);
    // The code points of UTF-8 text; every invalid byte becomes U+FFFD.
    static std::vector<char32_t> decodeUtf8(const std::string& text);

    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    // The glyph of a code point, or null when the font lacks it.
    const Glyph* glyph(char32_t codePoint) const;
    // The extra advance between two characters (0 for most pairs).
    float kerning(char32_t first, char32_t second) const;
    // The picture path of a page, empty when the page is missing.
    std::string pagePath(int page) const;
    const std::string& path() const { return path_; }

private:
    static Ref<BMFont> read(const std::string& file, const std::string& path, int scale);
    void shrink(float scale);
    void tellPageBottoms() const;
    bool pagesInSet() const;
    bool readLine(const std::string& line);
    bool readCommon(const std::unordered_map<std::string, std::string>& fields);
    bool readPage(const std::unordered_map<std::string, std::string>& fields);
    bool readChar(const std::unordered_map<std::string, std::string>& fields);
    bool readKerning(const std::unordered_map<std::string, std::string>& fields);
    void settle();

    std::string path_;
    float lineHeight_ = 0;
    float base_ = 0;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<unsigned long long, float> kerning_;
};

}  // namespace engine
