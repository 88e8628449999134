#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// PNG files, the pictures' one format: read straight into a buffer the caller holds (the
// renderer's copy of a picture), and written from a frame. The desktop uses libpng; the page,
// whose libraries are built small, uses SDL_image's own reader.
class PngFile {
public:
    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // The file has no transparency to give (no alpha channel, no transparent colour):
        // every pixel it decodes to is opaque.
        bool withoutAlpha = false;
    };
    // The size the file declares, from its first bytes, and whether it gives transparency, from
    // the chunks before its pixels; nothing when it is no PNG.
    static std::optional<Size> declaredSize(const std::string& path);

    // Decodes the file's top rows into width x height pixels in SDL_PIXELFORMAT_ARGB8888, pitch
    // bytes a row, as SDL_image and a conversion to that format would give them; the file may be
    // taller (its lower rows are read and dropped). withoutAlpha tells whether the file has no
    // transparency to give (no alpha channel, no transparent colour). False with the reason in
    // error when the file cannot be read, is damaged, is not that wide or is less tall; the
    // pixels are then partly written.
    static bool decode(const std::string& path, int width, int height, void* pixels, int pitch,
                       bool& withoutAlpha, std::string& error);

    // Decodes the file's top rows as decode does, keeping only each pixel's alpha (width x height
    // bytes, rows one after another), when the file is white wherever it shows: every pixel not
    // clear is white, and every clear one is of one of two colours, given in clear as ARGB8888
    // values; a clear pixel of the second has its bit set in second (a bit a pixel in the same
    // order, the lowest first; zeroed by the caller). False when it is not so, cannot be read or
    // is interlaced (its rows come in several passes); the bytes are then partly written.
    static bool decodeAlpha(const std::string& path, int width, int height, unsigned char* alpha,
                            unsigned char* second, std::uint32_t clear[2]);

    // Writes a 32-bit SDL_PIXELFORMAT_RGBA32 surface as an RGBA PNG. False with the reason.
    static bool write(const std::string& path, SDL_Surface* rgba, std::string& error);
};

}  // namespace engine
