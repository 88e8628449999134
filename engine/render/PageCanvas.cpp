#include "engine/render/PageCanvas.h"

#include <SDL.h>
#include <emscripten.h>

namespace {
// Puts width x height pixels, four bytes each in the canvas's order (R, G, B, A), into the
// page's canvas. A canvas without an alpha channel is shown without blending it over the page.
EM_JS(void, putOnCanvas, (const void* pixels, int width, int height), {
    var canvas = Module['canvas'];
    if (Module['tenkoroCanvas'] != canvas) {
        Module['tenkoroCanvas'] = canvas;
        Module['tenkoroCanvas2d'] = canvas.getContext('2d', {alpha : false});
    }
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module['tenkoroCanvas2d'].putImageData(new ImageData(bytes, width, height), 0, 0);
});
}  // namespace

namespace engine {

void PageCanvas::show(const SDL_Surface& frame) {
    int width = frame.w, height = frame.h;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    std::uint32_t* to = pixels_.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(frame.pixels) + y * frame.pitch);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            // A, R, G, B from the top byte down, to the bytes R, G, B, A in memory.
            *to++ = 0xff000000u | (p & 0x0000ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
        }
    }
    putOnCanvas(pixels_.data(), width, height);
}

}  // namespace engine
