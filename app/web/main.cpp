// The page's entry point: the same game as the desktop's, in the page's canvas. The page passes
// the save file (in the folder kept in the browser's storage) and the assets folder.
#include <cstdio>

#include "app/AppRuntime.h"
#include "app/Options.h"
#include "app/web/WebLoop.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = Options::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tenkoro: %s\n", error.c_str());
        return 2;
    }
    // The browser keeps running the page after main: the runtime lives as long as the page.
    static AppRuntime runtime(*options);
    if (!runtime.start())
        return 1;
    runtime.launch();
    static WebLoop loop(runtime);
    loop.run();
}
