// The peer of the game's window in speed measurements: a plain SDL program that opens a window of
// the given size and presents a full frame (a clear and one picture the size of the window) 60
// times a second until it is closed or sent SIGTERM, drawn as the game draws without a GPU (SDL's
// software renderer) or, with "accelerated", with whatever SDL picks. It prints the frames it
// presented and the seconds it ran.
//
//     raw_sdl_window WIDTH HEIGHT [software|accelerated]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: raw_sdl_window WIDTH HEIGHT [software|accelerated]\n");
        return 2;
    }
    int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    bool software = argc < 4 || std::string(argv[3]) != "accelerated";
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("raw SDL peer", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "raw_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 start = SDL_GetPerformanceCounter();
    Uint64 frames = 0;
    bool open = true;
    while (open) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT)
                open = false;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
        // The next frame at its place in a steady 60 a second.
        Uint64 due = start + frames * frequency / 60;
        Uint64 now = SDL_GetPerformanceCounter();
        if (due > now)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
    }
    double took = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    std::printf("raw_sdl_window: %llu frames in %.3f s\n", static_cast<unsigned long long>(frames),
                took);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
