/*
 * Saves a pixel buffer through libpng's simplified API, which opens, encodes and closes the file
 * in one call.
 */
#include "tools/fonts/PngWriter.h"

#include <png.h>

#include <cstring>

namespace bmfont {

bool PngWriter::write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error) {
    png_image image;
    // libpng expects every field it is not given to be zero.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Row stride 0 means tightly packed rows, so rgba must hold width * height * 4 bytes.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace bmfont
