#include "engine/render/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <png.h>
#endif

namespace engine {

namespace {
// Each byte is widened before its shift, so a top byte of 0x80 or more does not land in a sign
// bit. The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}
}  // namespace

std::optional<PngFile::Size> PngFile::declaredSize(const std::string& path) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), head) ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    Size size{bigEndian(head + 16), bigEndian(head + 20)};
    // The colour type follows the size and the depth; a transparent colour comes in a chunk of
    // its own, before the pixels. The header chunk ends 33 bytes in.
    unsigned char colour = 0;
    if (!in.seekg(25) || !in.read(reinterpret_cast<char*>(&colour), 1) || (colour & 4) != 0 ||
        !in.seekg(33))
        return size;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        if (std::memcmp(chunk + 4, "tRNS", 4) == 0)
            return size;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            size.withoutAlpha = true;
            return size;
        }
        in.seekg(static_cast<std::streamoff>(bigEndian(chunk)) + 4, std::ios::cur);
    }
    return size;
}

#ifndef __EMSCRIPTEN__

namespace {

// One decode: where the rows go, and what went wrong.
struct Reading {
    FILE* file;
    int width;
    int height;
    png_bytep* rows;
    // Where every row of the file goes: the wanted ones, then one spare row for the rest.
    std::vector<png_bytep>* allRows;
    std::vector<png_byte>* spare;
    bool withoutAlpha;
    char failure[200];
    // Where only the alpha goes, when it is kept alone (rows stays unused), and what is found
    // of the colours then.
    unsigned char* alpha = nullptr;
    unsigned char* second = nullptr;
    std::uint32_t clear[2] = {0, 0};
    bool white = true;
};

// libpng requires that an error handler does not return. The message is copied first, cut to the
// size of the array, because it may not outlive the jump.
void onError(png_structp png, png_const_charp message) {
    auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
    std::snprintf(reading->failure, sizeof reading->failure, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped; without this handler libpng would print them to stderr.
void onWarning(png_structp, png_const_charp) {}

// The wanted rows one by one, each pixel's alpha kept, until a pixel shows the file is not
// white wherever it shows.
void readAlpha(png_structp png, Reading& reading) {
    int clearSeen = 0;  // how many colours of clear pixels so far
    for (int y = 0; y < reading.height && reading.white; ++y) {
        png_read_row(png, reading.spare->data(), nullptr);
        std::size_t first = static_cast<std::size_t>(y) * reading.width;
        for (int x = 0; x < reading.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, reading.spare->data() + x * 4, 4);
            reading.alpha[first + x] = static_cast<unsigned char>(pixel >> 24);
            if ((pixel >> 24) != 0) {
                reading.white = reading.white && (pixel & 0xFFFFFF) == 0xFFFFFF;
                continue;
            }
            if (clearSeen == 0 || (clearSeen == 1 && pixel != reading.clear[0]))
                reading.clear[clearSeen++] = pixel;
            if (pixel == reading.clear[1] && clearSeen == 2)
                reading.second[(first + x) / 8] |= static_cast<unsigned char>(1 << (first + x) % 8);
            else
                reading.white = reading.white && pixel == reading.clear[0];
        }
    }
}

// Every kind of PNG expanded to 8-bit B, G, R, A bytes (ARGB8888 on a little-endian machine; A,
// R, G, B on a big-endian one) without any gamma or colour correction: palettes and grey to
// colour, a transparent colour to an alpha channel, 16 bits to 8, opaque alpha added.
void readRows(png_structp png, png_infop info, Reading& reading) {
    png_init_io(png, reading.file);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (width != static_cast<png_uint_32>(reading.width) ||
        height < static_cast<png_uint_32>(reading.height))
        png_error(png, "its size changed since it was first read");
    reading.withoutAlpha =
        (colour & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        png_set_bgr(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(reading.width) * 4)
        png_error(png, "its rows do not expand to 32 bits a pixel");
    reading.spare->resize(static_cast<std::size_t>(reading.width) * 4);
    if (reading.alpha) {
        if (passes != 1)
            png_error(png, "its rows come in several passes");
        readAlpha(png, reading);
        return;
    }
    reading.allRows->assign(height, reading.spare->data());
    std::copy(reading.rows, reading.rows + reading.height, reading.allRows->begin());
    png_read_image(png, reading.allRows->data());
    png_read_end(png, nullptr);
}

// libpng reports errors by a long jump; nothing with a destructor lives in this frame.
bool guarded(png_structp png, png_infop info, Reading& reading) {
    // setjmp returns zero on the direct call and non-zero when onError() jumps back here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    readRows(png, info, reading);
    return true;
}

// Reads the file opened for reading and closes it.
bool readOpened(Reading& reading) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && guarded(png, info, reading);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::fclose(reading.file);
    return ok;
}

}  // namespace

bool PngFile::decode(const std::string& path, int width, int height, void* pixels, int pitch,
                     bool& withoutAlpha, std::string& error) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(std::max(height, 0)));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = static_cast<png_bytep>(pixels) + y * static_cast<std::size_t>(pitch);
    std::vector<png_bytep> allRows;
    std::vector<png_byte> spare;
    Reading reading{
        std::fopen(path.c_str(), "rb"), width, height, rows.data(), &allRows, &spare, false, ""};
    if (!reading.file) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = readOpened(reading);
    if (!ok)
        error = reading.failure[0] ? reading.failure : "out of memory";
    withoutAlpha = reading.withoutAlpha;
    return ok;
}

bool PngFile::decodeAlpha(const std::string& path, int width, int height, unsigned char* alpha,
                          unsigned char* second, std::uint32_t clear[2]) {
    std::vector<png_bytep> allRows;
    std::vector<png_byte> spare;
    Reading reading{
        std::fopen(path.c_str(), "rb"), width, height, nullptr, &allRows, &spare, false, ""};
    reading.alpha = alpha;
    reading.second = second;
    if (!reading.file)
        return false;
    bool ok = readOpened(reading);
    clear[0] = reading.clear[0];
    clear[1] = reading.clear[1];
    return ok && reading.white;
}

bool PngFile::write(const std::string& path, SDL_Surface* rgba, std::string& error) {
    png_image image;
    // libpng's simplified interface needs the struct zeroed and its version set before the call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

#else  // the page

namespace {
// SDL_image's usual colours (R, G, B bytes, with or without A) into ARGB8888 pixels, the top
// rows only; false for any other kind of pixels. Plain loops the compiler turns into the
// browser's SIMD, several times faster than SDL's conversion.
bool copyRgbAsArgb(const SDL_Surface& loaded, int width, int height, void* pixels, int pitch) {
    Uint32 format = loaded.format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24)
        return false;
    for (int y = 0; y < height; ++y) {
        const auto* from = static_cast<const Uint8*>(loaded.pixels) + y * loaded.pitch;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        if (format == SDL_PIXELFORMAT_RGB24) {
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = 0xff000000u | Uint32{from[0]} << 16 | Uint32{from[1]} << 8 | from[2];
            continue;
        }
        for (int x = 0; x < width; ++x) {
            Uint32 p;
            std::memcpy(&p, from + x * 4, 4);
            to[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
        }
    }
    return true;
}
}  // namespace

bool PngFile::decode(const std::string& path, int width, int height, void* pixels, int pitch,
                     bool& withoutAlpha, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    withoutAlpha = loaded->format->BytesPerPixel >= 3 && loaded->format->Amask == 0 &&
                   !SDL_HasColorKey(loaded);
    // Colours without a palette or a transparent colour go straight into the picture's pixels,
    // with no copy in between.
    if (loaded->w == width && loaded->h >= height && !loaded->format->palette &&
        !SDL_HasColorKey(loaded)) {
        bool converted =
            copyRgbAsArgb(*loaded, width, height, pixels, pitch) ||
            SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels, loaded->pitch,
                              SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        if (!converted)
            error = SDL_GetError();
        SDL_FreeSurface(loaded);
        return converted;
    }
    SDL_Surface* argb = loaded->w == width && loaded->h >= height
                            ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr;
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = "its size changed since it was first read";
        return false;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(pixels) + y * pitch,
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(argb);
    return true;
}

// The page draws on the graphics processor, where a font page is one texture whole.
bool PngFile::decodeAlpha(const std::string&, int, int, unsigned char*, unsigned char*,
                          std::uint32_t[2]) {
    return false;
}

bool PngFile::write(const std::string& path, SDL_Surface* rgba, std::string& error) {
    if (IMG_SavePNG(rgba, path.c_str()) == 0)
        return true;
    error = IMG_GetError();
    return false;
}

#endif

}  // namespace engine
