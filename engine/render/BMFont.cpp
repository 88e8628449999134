/*
 * Turns the text of a .fnt file into tables of glyphs, kerning and pages that are afterwards only
 * looked up. A request goes from the cache to the picture set's choice of file, through a
 * line-by-line parse that skips what it cannot use, to a last pass that supplies a missing line
 * height and blanks missing pages. A file of the large set is then scaled to base-set measures, or
 * given up for the base file when one of its pages lacks a large twin. Text is matched against the
 * glyphs as code points, which the UTF-8 decoder at the end produces.
 */
#include "engine/render/BMFont.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureSet.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
using Fields = std::unordered_map<std::string, std::string>;

// Page ids beyond this are taken for damage rather than fonts with that many pictures.
constexpr int kMaxPages = 256;
constexpr char32_t kReplacement = 0xFFFD;

// Keyed by the path the caller asked for, not by the file picked for it. A null entry records a
// font that could not be read.
std::map<std::string, Ref<BMFont>>& cache() {
    static std::map<std::string, Ref<BMFont>> c;
    return c;
}

// The carriage return counts as a space, so files with CRLF line ends leave no stray character on
// the last value.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// "tag key=value key="quoted value" ..." into the tag and its fields; false when malformed.
bool splitLine(const std::string& line, std::string& tag, Fields& fields) {
    std::size_t i = 0, n = line.size();
    auto skipSpaces = [&] {
        while (i < n && isSpace(line[i]))
            ++i;
    };
    skipSpaces();
    // A blank line ends here with an empty tag and counts as well formed.
    while (i < n && !isSpace(line[i]))
        tag += line[i++];
    while (true) {
        skipSpaces();
        if (i >= n)
            return true;
        std::size_t eq = line.find('=', i);
        std::size_t end = i;
        while (end < n && !isSpace(line[end]))
            ++end;
        // The equals sign must lie inside the current word, after at least one character. In "bold
        // size=3" the first sign found belongs to the second word, so the line is malformed. A
        // space inside quotes may cut the word short, but only after the sign.
        if (eq == std::string::npos || eq >= end || eq == i)
            return false;
        std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < n && !isSpace(line[i]))
                value += line[i++];
        }
        // A key given twice keeps its last value.
        fields[key] = value;
    }
}

// An absent key and a value that is not wholly an int look the same to the caller: "12px", "1.5",
// an empty value and a number too large for int all give nullopt, so a caller's default covers
// them too.
std::optional<int> intField(const Fields& fields, const std::string& key) {
    auto it = fields.find(key);
    if (it == fields.end())
        return std::nullopt;
    const std::string& s = it->second;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Keeps the trailing slash, so a page name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and "a.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A page is a picture in the font's own folder or below it: a name that climbs out of it or
// starts at the root would open whatever file it names.
bool isInsideFolder(const std::string& name) {
    // Normalising first folds inner steps: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused.
    std::filesystem::path page = std::filesystem::path(name).lexically_normal();
    return !page.empty() && !page.is_absolute() && *page.begin() != "..";
}

// The order of the pair matters: A (0x41) then V (0x56) gives 0x4100000056, and V then A gives
// another key. Each code point has its own 32 bits, so two pairs cannot collide.
unsigned long long pairKey(char32_t first, char32_t second) {
    return (static_cast<unsigned long long>(first) << 32) | second;
}

bool isCodePoint(int id) {
    return id >= 0 && id <= 0x10FFFF;
}

// The length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII, so
    // two-byte sequences need no overlong check later.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}
}  // namespace

// The result is stored even when null, so a font that failed is not read again until clearCache().
Ref<BMFont> BMFont::get(const std::string& path) {
    auto it = cache().find(path);
    if (it != cache().end())
        return it->second;
    PictureSet::Choice choice = PictureSet::pick(path);
    Ref<BMFont> font = read(choice.path, path, choice.scale);
    // Glyph places from the large file belong to the large pictures. If any page would come from
    // the base set the two might not match, so the whole font is read again from the base file.
    if (font && choice.scale > 1 && !font->pagesInSet()) {
        Log::write("bitmap font " + choice.path + " lacks a page; using " + path);
        font = read(path, path, 1);
    }
    // Done only once the choice between the two files is final, so the bottoms come from the
    // glyphs that will be drawn.
    if (font)
        font->tellPageBottoms();
    cache()[path] = font;
    return font;
}

Ref<BMFont> BMFont::read(const std::string& file, const std::string& path, int scale) {
    std::optional<std::string> text = FileUtils::readText(file);
    if (!text) {
        Log::write("bitmap font missing: " + file);
        return nullptr;
    }
    // The parser gets the asked-for path rather than the opened file, because pages are named by
    // their base-set paths and go through the picture set themselves.
    Ref<BMFont> font = parse(*text, path);
    if (font && scale > 1)
        font->shrink(static_cast<float>(scale));
    return font;
}

// A font of the large set measures in base-set pixels, like its twin: every measure halves.
void BMFont::shrink(float scale) {
    lineHeight_ /= scale;
    base_ /= scale;
    pageWidth_ /= scale;
    pageHeight_ /= scale;
    // At scale 2 a glyph at (64, 32) of 20 x 30 pixels becomes (32, 16) of 10 x 15. This runs
    // after parsing, so a line height taken from the tallest glyph has been set and is scaled as
    // well.
    for (auto& [id, g] : glyphs_) {
        g.rect = {{g.rect.minX() / scale, g.rect.minY() / scale},
                  {g.rect.size.width / scale, g.rect.size.height / scale}};
        g.xOffset /= scale;
        g.yOffset /= scale;
        g.xAdvance /= scale;
    }
    for (auto& [pair, amount] : kerning_)
        amount /= scale;
}

// Characters fill a page from the top; the rows under the lowest are never drawn.
void BMFont::tellPageBottoms() const {
    // One entry per page, in base-set pixels since any shrinking is done. Glyphs at y 40 with
    // height 24 and y 60 with height 10 end at 64 and 70, so their page reports 70. Glyphs naming
    // an undeclared page are passed over.
    std::vector<float> bottoms(pages_.size(), 0);
    for (const auto& [id, g] : glyphs_) {
        if (g.page >= 0 && static_cast<std::size_t>(g.page) < pages_.size())
            bottoms[g.page] = std::max(bottoms[g.page], g.rect.maxY());
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].empty())
            TextureCache::shared().drawnDownTo(pages_[i], bottoms[i]);
    }
}

// The pages are read through the picture set, so each must have its twin in the set in use.
bool BMFont::pagesInSet() const {
    // Pages blanked while parsing have no picture to compare, so they do not send the font back to
    // the base file.
    for (const std::string& page : pages_) {
        if (!page.empty() && PictureSet::pick(page).scale != PictureSet::current())
            return false;
    }
    return true;
}

void BMFont::clearCache() {
    cache().clear();
}

Ref<BMFont> BMFont::parse(const std::string& text, const std::string& path) {
    Ref<BMFont> font = make<BMFont>();
    font->path_ = path;
    int lineNumber = 0, malformed = 0, firstMalformed = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        // The count rises only when a line fails, and the test sees its value before the rise, so
        // only the first failure records its line number.
        if (!font->readLine(text.substr(start, end - start)) && malformed++ == 0) {
            firstMalformed = lineNumber;
        }
        // Steps over the newline. After a last line without one, start passes the end of the text
        // and the loop stops.
        start = end + 1;
    }
    if (malformed > 0) {
        Log::write("bitmap font " + path + ": skipped " + std::to_string(malformed) +
                   " malformed line(s), the first is line " + std::to_string(firstMalformed));
    }
    if (font->glyphs_.empty()) {
        Log::write("bitmap font " + path + " has no characters");
        return nullptr;
    }
    // Waits for every line, because the common, page and char lines are accepted in any order.
    font->settle();
    return font;
}

bool BMFont::readLine(const std::string& line) {
    std::string tag;
    Fields fields;
    if (!splitLine(line, tag, fields))
        return false;
    if (tag == "common")
        return readCommon(fields);
    if (tag == "page")
        return readPage(fields);
    if (tag == "char")
        return readChar(fields);
    if (tag == "kerning")
        return readKerning(fields);
    return true;  // info, chars, kernings and blank lines carry nothing we draw with
}

bool BMFont::readCommon(const Fields& fields) {
    std::optional<int> lineHeight = intField(fields, "lineHeight");
    // Refused before any field is set, so a bad common line leaves the measures as they were.
    if (!lineHeight || *lineHeight <= 0)
        return false;
    lineHeight_ = static_cast<float>(*lineHeight);
    base_ = static_cast<float>(intField(fields, "base").value_or(*lineHeight));
    pageWidth_ = static_cast<float>(std::max(0, intField(fields, "scaleW").value_or(0)));
    pageHeight_ = static_cast<float>(std::max(0, intField(fields, "scaleH").value_or(0)));
    return true;
}

bool BMFont::readPage(const Fields& fields) {
    std::optional<int> id = intField(fields, "id");
    auto file = fields.find("file");
    if (!id || *id < 0 || *id >= kMaxPages || file == fields.end() || file->second.empty()) {
        return false;
    }
    // Ids may come in any order. Page 2 arriving first makes three entries, and 0 and 1 stay
    // empty, meaning missing, until their own lines are read.
    if (pages_.size() <= static_cast<std::size_t>(*id))
        pages_.resize(*id + 1);
    pages_[*id] = isInsideFolder(file->second) ? folderOf(path_) + file->second : std::string();
    if (pages_[*id].empty())
        Log::write("bitmap font " + path_ + ": page outside the font's folder: " + file->second);
    // A page outside the folder has had its own log line and is not counted as malformed too.
    return true;
}

bool BMFont::readChar(const Fields& fields) {
    std::optional<int> values[8];
    const char* keys[8] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
    for (int i = 0; i < 8; ++i) {
        values[i] = intField(fields, keys[i]);
        // All eight values are required; only the page may be left out, and it is then 0.
        if (!values[i])
            return false;
    }
    int page = intField(fields, "page").value_or(0);
    // Offsets and the advance may be negative, but a place or size on the page may not. The id is
    // checked before it is cast to an unsigned code point.
    if (!isCodePoint(*values[0]) || *values[1] < 0 || *values[2] < 0 || *values[3] < 0 ||
        *values[4] < 0 || page < 0 || page >= kMaxPages) {
        return false;
    }
    Glyph g;
    g.rect = {{static_cast<float>(*values[1]), static_cast<float>(*values[2])},
              {static_cast<float>(*values[3]), static_cast<float>(*values[4])}};
    g.xOffset = static_cast<float>(*values[5]);
    g.yOffset = static_cast<float>(*values[6]);
    g.xAdvance = static_cast<float>(*values[7]);
    g.page = page;
    glyphs_[static_cast<char32_t>(*values[0])] = g;
    return true;
}

bool BMFont::readKerning(const Fields& fields) {
    std::optional<int> first = intField(fields, "first");
    std::optional<int> second = intField(fields, "second");
    std::optional<int> amount = intField(fields, "amount");
    if (!first || !second || !amount || !isCodePoint(*first) || !isCodePoint(*second))
        return false;
    kerning_[pairKey(*first, *second)] = static_cast<float>(*amount);
    return true;
}

// A font whose common line is missing still lays out, one tallest character per line; a page
// picture that is missing leaves its characters blank but keeps their places.
void BMFont::settle() {
    if (lineHeight_ <= 0) {
        Log::write("bitmap font " + path_ + " has no line height; using its tallest character");
        for (const auto& [id, g] : glyphs_)
            lineHeight_ = std::max(lineHeight_, g.rect.size.height);
        base_ = lineHeight_;
    }
    for (std::string& page : pages_) {
        if (page.empty() || FileUtils::exists(PictureSet::pick(page).path))
            continue;
        Log::write("bitmap font " + path_ + ": page missing: " + page);
        // The entry is emptied rather than erased, since glyphs refer to pages by index.
        page.clear();
    }
}

const BMFont::Glyph* BMFont::glyph(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    // The pointer leads into the font's own table and must not outlive the font.
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFont::kerning(char32_t first, char32_t second) const {
    auto it = kerning_.find(pairKey(first, second));
    return it == kerning_.end() ? 0 : it->second;
}

std::string BMFont::pagePath(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size())
        return {};
    return pages_[page];
}

std::vector<char32_t> BMFont::decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The shift keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
        // E3 81 82 it starts at 3, and two continuation bytes of six bits each make it 0x3042.
        char32_t cp = length == 0 ? 0 : lead & (0x7F >> length);
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        valid = valid && !overlong && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
        // A bad sequence costs one byte, so decoding resumes at the very next one: E3 followed by
        // 41 gives U+FFFD and then A, and the A is not lost.
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace engine
