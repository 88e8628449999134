#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"

// Any bytes as a picture file: its declared size is read, then it is decoded into pixels of that
// size as a renderer's copy would be (within a bound, so large claims cost no time). Neither may
// fail badly, whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_png_" + std::to_string(::getpid()) + ".png";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    constexpr std::uint32_t kBound = 256;
    auto declared = engine::PngFile::declaredSize(path);
    if (!declared || declared->width == 0 || declared->height == 0 || declared->width > kBound ||
        declared->height > kBound)
        return 0;
    int width = static_cast<int>(declared->width), height = static_cast<int>(declared->height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    bool withoutAlpha = false;
    std::string error;
    engine::PngFile::decode(path, width, height, pixels.data(), width * 4, withoutAlpha, error);
    return 0;
}
