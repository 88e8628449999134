// The engine alone, without the game: a picture, Japanese text in a system font and a bitmap
// font, a button and a scrolling table, drawn offscreen for a second and saved as a PNG.
//
//   tenkoro_demo [OUT.png [ASSETS]]
#include <cstdio>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "examples/demo/DemoScene.h"

#ifndef TENKORO_ASSETS_DIR
#define TENKORO_ASSETS_DIR "build/assets"
#endif

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "demo.png";
    engine::FileUtils::setSearchPaths({argc > 2 ? argv[2] : TENKORO_ASSETS_DIR});
    engine::Size size{640, 1136};
    engine::Renderer renderer;
    if (!renderer.openOffscreen(size))
        return 1;
    engine::Director& director = engine::Director::shared();
    director.setWinSize(size);
    director.setRenderer(&renderer);
    // The pictures are drawn for a screen 640 pixels wide.
    director.setContentScaleFactor(640 / size.width);
    director.runWithScene(DemoScene::create());
    for (int frame = 0; frame < 60; ++frame)
        director.mainLoop(1.0 / 60);
    director.drawScene();
    bool saved = renderer.saveFrame(out);
    engine::Runtime::reset();
    director.setRenderer(nullptr);
    if (!saved)
        return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
