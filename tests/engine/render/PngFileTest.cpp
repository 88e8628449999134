/*
 * Writes small PNG files of many kinds with libpng and checks that PngFile decodes them to the
 * pixels SDL_image gives, compared as 32-bit ARGB. writeKind makes a file from the repeatable
 * sample pattern, throughPngFile and throughSdlImage read it back, and differing counts the pixels
 * that disagree. The same comparison runs over the game's built pictures and over files decoded to
 * their top rows alone. The later tests go through TextureCache and Sprite, where decoding waits
 * for the first draw, and cover damaged, missing and wrongly sized files.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/render/BMFont.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// One kind of PNG file: its colour type, depth, interlacing, and a transparent colour or
// palette entries (tRNS) when it has them.
struct Kind {
    // Also names the file written for the kind, and one test picks its expected pixels by this
    // name, so names must stay unique.
    const char* name;
    int colour;
    // Bits per sample, or per palette index, not per pixel.
    int depth;
    bool interlaced;
    bool transparency;
};

// Some tests pick entries by position (0 rgb, 1 rgba, 8 palette4-transparent), so add new kinds at
// the end.
const Kind kKinds[] = {
    {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false},
    {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
    {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
    {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false},
    {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
    {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},
    {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
    {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
    {"palette4-transparent", PNG_COLOR_TYPE_PALETTE, 4, false, true},
    {"rgb-transparent-colour", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"grey-transparent-colour", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"rgba-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
    {"palette-interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true},
};

// Neither side is a multiple of 8, so packed rows end inside a byte and interlaced blocks are cut
// at the edges. At 1 bit a row takes 37 bits, which is 5 bytes with 3 bits unused.
constexpr int kWidth = 37;
constexpr int kHeight = 23;

// A sample of the kind's range at a pixel; maxSample is 2^depth - 1.
unsigned sample(int x, int y, int channel, unsigned maxSample) {
    // The product wraps at 32 bits by design, which scatters neighbouring pixels. For x 1, y 0,
    // channel 0 it is 1401181143; shifted right by 7 that gives 10946727, so the sample is 167 at
    // depth 8 and 7 at depth 4.
    return (static_cast<unsigned>(x * 7 + y * 13 + channel * 29) * 2654435761u >> 7) %
           (maxSample + 1);
}

void writeKind(const std::string& path, const Kind& kind) {
    FILE* file = std::fopen(path.c_str(), "wb");
    // A failure here returns from writeKind alone; the calling test carries on.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, kind.depth, kind.colour,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const unsigned maxSample = (1u << kind.depth) - 1;
    std::vector<png_color> palette;
    if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
        // One entry for each index a sample can take, so no pixel points past the palette. The
        // casts keep the low byte: entry 10 is red 114 (370 - 256), green 145, blue 132.
        for (unsigned i = 0; i <= maxSample; ++i)
            palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                               static_cast<png_byte>(i * 90)});
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (kind.transparency) {
        // Palette: entry 0 clear, entry 1 half; a colour: the colour of the sample rule's value 5.
        png_byte alphas[2] = {0, 128};
        // The fields are index, red, green, blue and grey, so the one value serves both the RGB
        // and the grey kinds.
        png_color_16 colour{0, 5, 5, 5, 5};
        // Palette entries beyond the two alphas given count as opaque.
        if (kind.colour == PNG_COLOR_TYPE_PALETTE)
            png_set_tRNS(png, info, alphas, 2, nullptr);
        else
            png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    // Palette and transparency must be set before this call, since it writes the chunks that come
    // ahead of the pixels.
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // The rows must start at zero because samples below 8 bits are merged in with OR.
    std::vector<std::vector<png_byte>> rows(kHeight, std::vector<png_byte>(rowBytes, 0));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                unsigned v = sample(x, y, c, maxSample);
                // Every fifth column is made transparent, as a random sample would seldom hit the
                // colour on all channels at once.
                if (kind.transparency && kind.colour != PNG_COLOR_TYPE_PALETTE && x % 5 == 0)
                    v = 5;  // the transparent colour, on every channel
                const int index = x * channels + c;
                if (kind.depth == 16) {
                    // PNG stores 16-bit samples high byte first: 2215 (0x08A7) becomes 0x08, then
                    // 0xA7.
                    rows[y][index * 2] = static_cast<png_byte>(v >> 8);
                    rows[y][index * 2 + 1] = static_cast<png_byte>(v);
                } else if (kind.depth == 8) {
                    rows[y][index] = static_cast<png_byte>(v);
                } else {
                    const int perByte = 8 / kind.depth;
                    // The leftmost sample goes in the highest bits. At depth 4, index 0 shifts by
                    // 4 and index 1 by 0; at depth 1, index 10 lands in byte 1 with a shift of 5.
                    const int shift = 8 - kind.depth * (index % perByte + 1);
                    rows[y][index / perByte] |= static_cast<png_byte>(v << shift);
                }
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // Takes whole rows for interlaced files too; libpng picks out the pixels of each pass itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // libpng doesn't close the file, and the readers need its buffered bytes on disk.
    std::fclose(file);
}

// The pixels as SDL_image reads them, converted to the renderer's format.
std::vector<Uint32> throughSdlImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    // The empty result differs in size from any decoded picture, so differing reports it as well.
    if (!loaded)
        return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> pixels;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, which may be larger than the width times 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return pixels;
}

std::vector<Uint32> throughPngFile(const std::string& path, int width, int height,
                                   bool& withoutAlpha) {
    // The filler has a non-zero alpha, so a pixel the decoder leaves unwritten can't be excused as
    // transparent in differing.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xdeadbeef);
    std::string error;
    EXPECT_TRUE(PngFile::decode(path, width, height, pixels.data(), width * 4, withoutAlpha, error))
        << path << ": " << error;
    return pixels;
}

// Fully transparent pixels show nothing, whatever colour they carry.
std::size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // Unequal sizes start the count at the larger size, so the result can't be 0: 851 pixels
    // against none gives 851.
    std::size_t count = a.size() == b.size() ? 0 : std::max(a.size(), b.size());
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Both pixels must be clear; one clear and one visible still count as a difference.
        bool clear = (a[i] >> 24) == 0 && (b[i] >> 24) == 0;
        count += a[i] != b[i] && !clear ? 1 : 0;
    }
    return count;
}

// What a grey file with a transparent grey reads as. (SDL_image reads such files wrongly, as
// 16-bit colour; the game has none.)
std::vector<Uint32> greyWithClearFives() {
    std::vector<Uint32> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Uint32 v = x % 5 == 0 ? 5 : sample(x, y, 0, 255);
            // A 5 that comes from the sample rule is clear too, not just those in every fifth
            // column. 167 gives 0xFFA7A7A7, while 5 gives 0x00050505.
            pixels.push_back((v == 5 ? 0u : 0xFF000000u) | v << 16 | v << 8 | v);
        }
    }
    return pixels;
}

class PngFileTest : public OffscreenFixture {};

// Every kind of PNG decodes to exactly the pixels SDL_image gives once converted, and says
// whether it has transparency to give.
TEST_F(PngFileTest, EveryKindDecodesAsSdlImageReadsIt) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::string path = (folder / (std::string(kind.name) + ".png")).string();
        writeKind(path, kind);
        auto size = PngFile::declaredSize(path);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, static_cast<std::uint32_t>(kWidth));
        EXPECT_EQ(size->height, static_cast<std::uint32_t>(kHeight));
        bool withoutAlpha = true;
        std::vector<Uint32> ours = throughPngFile(path, kWidth, kHeight, withoutAlpha);
        EXPECT_EQ(differing(ours, std::string(kind.name) == "grey-transparent-colour"
                                      ? greyWithClearFives()
                                      : throughSdlImage(path)),
                  0u);
        // Transparency comes either from an alpha channel in the colour type or from a tRNS chunk.
        bool alpha = (kind.colour & PNG_COLOR_MASK_ALPHA) != 0 || kind.transparency;
        EXPECT_EQ(withoutAlpha, !alpha);
        EXPECT_EQ(size->withoutAlpha, !alpha);
        // A picture read from it is known to be opaque or not before it is drawn.
        TextureCache::shared().remove(path);
        EXPECT_EQ(TextureCache::shared().get(path)->isOpaque(), !alpha);
    }
}

// The game's own pictures and font pages, as built, decode as SDL_image reads them.
TEST_F(PngFileTest, TheBuiltPicturesDecodeAsSdlImageReadsThem) {
    const std::filesystem::path assets = TENKORO_ASSETS_DIR;
    int checked = 0;
    for (const char* folderName : {"Images/city", "Images/common", "app_fonts", "x2/Images/city"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folderName)) {
            if (entry.path().extension() != ".png")
                continue;
            SCOPED_TRACE(entry.path().string());
            auto size = PngFile::declaredSize(entry.path().string());
            ASSERT_TRUE(size);
            bool withoutAlpha = false;
            std::vector<Uint32> ours =
                throughPngFile(entry.path().string(), static_cast<int>(size->width),
                               static_cast<int>(size->height), withoutAlpha);
            EXPECT_EQ(differing(ours, throughSdlImage(entry.path().string())), 0u);
            // The header's answer must match the decoder's, as textures are asked whether they are
            // opaque before any pixels are read.
            EXPECT_EQ(size->withoutAlpha, withoutAlpha);
            ++checked;
        }
    }
    // Guards against passing with nothing compared, should the folders hold hardly any pictures.
    EXPECT_GT(checked, 30);
}

// A picture whose lower rows are never drawn is decoded to its top rows alone, interlaced or not.
TEST_F(PngFileTest, TheTopRowsOfAFileDecodeAsTheWholeFileDoes) {
    // 14 rows, which is not a multiple of 8, so the cut falls inside an interlace block.
    constexpr int kTop = kHeight - 9;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::string path = (folder / (std::string(kind.name) + ".png")).string();
        writeKind(path, kind);
        bool withoutAlpha = false;
        std::vector<Uint32> whole = throughPngFile(path, kWidth, kHeight, withoutAlpha);
        std::vector<Uint32> top = throughPngFile(path, kWidth, kTop, withoutAlpha);
        // Pixels are stored row by row, so cutting 851 down to 518 (37 * 14) keeps exactly the top
        // rows.
        whole.resize(top.size());
        EXPECT_EQ(differing(top, whole), 0u);
    }
}

// A font page is held down to its lowest character and a few rows under it, not its empty foot.
TEST_F(PngFileTest, AFontPageIsHeldDownToItsLowestCharacter) {
    FileUtils::addSearchPath(TENKORO_ASSETS_DIR);
    Ref<BMFont> font = BMFont::get("app_fonts/material_font.fnt");
    ASSERT_TRUE(font);
    std::string page = font->pagePath(1);
    // Drops a copy cached earlier, so that the page is set up afresh here.
    TextureCache::shared().remove(page);
    Ref<Texture> texture = TextureCache::shared().get(page);
    auto declared = PngFile::declaredSize(FileUtils::fullPath(page));
    ASSERT_TRUE(declared);
    EXPECT_LT(texture->pixelHeight(), static_cast<int>(declared->height) / 2);
}

TEST_F(PngFileTest, AFileOfAnotherSizeOrDamagedIsRefusedWithItsReason) {
    std::string path = (folder / "rgba.png").string();
    writeKind(path, kKinds[1]);
    // Has room for the extra row asked for below. Fewer rows than the file has are accepted, but
    // more are refused.
    std::vector<Uint32> pixels(kWidth * (kHeight + 1));
    bool withoutAlpha = false;
    std::string error;
    EXPECT_FALSE(
        PngFile::decode(path, kWidth, kHeight + 1, pixels.data(), kWidth * 4, withoutAlpha, error));
    EXPECT_NE(error.find("size"), std::string::npos) << error;

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream closes at the end of this statement, so the cut file is complete before
    // it is decoded.
    std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // Cleared so that the check below can't be met by the message from the wrong size.
    error.clear();
    EXPECT_FALSE(PngFile::decode((folder / "cut.png").string(), kWidth, kHeight, pixels.data(),
                                 kWidth * 4, withoutAlpha, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PngFile::decode((folder / "none.png").string(), kWidth, kHeight, pixels.data(),
                                 kWidth * 4, withoutAlpha, error));
    EXPECT_FALSE(PngFile::declaredSize((folder / "none.png").string()));
}

// A picture is decoded only when first drawn, and draws exactly what the same pixels handed
// over as a surface draw.
TEST_F(PngFileTest, APictureDecodedWhenFirstDrawnDrawsWhatItsPixelsDraw) {
    // An opaque kind, one with an alpha channel and a packed palette with transparent entries.
    for (const Kind& kind : {kKinds[0], kKinds[1], kKinds[8]}) {
        SCOPED_TRACE(kind.name);
        std::string name = std::string(kind.name) + ".png";
        writeKind((folder / name).string(), kind);
        std::vector<Uint32> frames[2];
        for (int i = 0; i < 2; ++i) {
            Ref<Sprite> s;
            // Round 0 draws the file by name and round 1 the surface SDL_image loaded; the rest is
            // the same for both.
            if (i == 0) {
                s = Sprite::create(name);
                // Size and placeholder state are asked before the first draw, so the size has to
                // come from the header.
                EXPECT_FALSE(s->texture()->isPlaceholder());
                EXPECT_EQ(s->texture()->pixelWidth(), kWidth);
                EXPECT_EQ(s->contentSize().height, kHeight);
            } else {
                SDL_Surface* loaded = IMG_Load((folder / name).c_str());
                s = Sprite::createWithTexture(Texture::fromSurface(
                    SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), name));
                SDL_FreeSurface(loaded);
            }
            // A fractional position and scale make the comparison cover blended and partly covered
            // pixels too, not just a plain copy.
            s->setPosition(60.5f, 70);
            s->setScale(2.5f);
            scene->addChild(s);
            drawFrame();
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    Color4B p = renderer().pixelAt(x, y);
                    frames[i].push_back(static_cast<Uint32>(p.r) << 24 | p.g << 16 | p.b << 8 |
                                        p.a);
                }
            // Takes the sprite out of the scene, or the next round would draw on top of it.
            s->removeFromParent();
        }
        EXPECT_EQ(frames[0], frames[1]);
    }
    EXPECT_TRUE(TextureCache::shared().get("rgb.png")->isOpaque());
    EXPECT_FALSE(TextureCache::shared().get("rgba.png")->isOpaque());
}

// A file whose header reads well but whose pixels do not is answered as a missing picture is:
// one log line and a magenta stand-in, here of the size the header declared.
TEST_F(PngFileTest, APictureThatFailsToDecodeWhenDrawnIsAStandIn) {
    writeKind((folder / "whole.png").string(), kKinds[0]);
    std::ifstream in(folder / "whole.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature and header chunk take 33 bytes, so 60 keeps the declared size readable but
    // cuts off nearly all the pixel data.
    std::ofstream(folder / "damaged.png", std::ios::binary) << bytes.substr(0, 60);
    Ref<Sprite> s = Sprite::create("damaged.png");
    EXPECT_FALSE(s->texture()->isPlaceholder());  // nothing is decoded yet
    EXPECT_EQ(engine::Log::takeRecent().size(), 0u);
    s->setPosition(100, 100);
    scene->addChild(s);
    drawFrame();
    // The second draw shows that the failure is logged once, not again with each frame.
    drawFrame();
    EXPECT_TRUE(s->texture()->isPlaceholder());
    EXPECT_EQ(s->texture()->pixelWidth(), kWidth);
    Color4B p = renderer().pixelAt(100 - kWidth / 2, 100);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 255);
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("picture unreadable: damaged.png"), std::string::npos) << lines[0];
}

}  // namespace
