#include <cstdio>
#include <fstream>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/AppRuntime.h"
#include "app/AssetFolders.h"
#include "app/DesktopLoop.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"

namespace {
int runHeadless(AppRuntime& runtime) {
    HeadlessDriver driver(runtime);
    const std::string& script = runtime.options().script;
    if (script.empty() || script == "-")
        return driver.run(std::cin);
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "error: cannot read the script %s\n", script.c_str());
        return 2;
    }
    return driver.run(in);
}

// Pictures' pixels (a quarter of a megabyte and more) get pages of their own, given back to the
// system as the picture goes. Left to glibc the threshold follows the largest block freed so far,
// and the same screens peaked up to 8 MB apart from one run to the next.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
}  // namespace

int main(int argc, char** argv) {
    keepLargeBlocksApart();
    std::string error;
    std::optional<Options> options = Options::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tenkoro: %s\n%s", error.c_str(),
                     Options::usage(AssetFolders::fallback()).c_str());
        return 2;
    }
    if (options->help || options->showVersion) {
        std::fputs(options->help ? Options::usage(AssetFolders::fallback()).c_str()
                                 : Options::version().c_str(),
                   stdout);
        return 0;
    }
    AppRuntime runtime(*options);
    if (!runtime.start())
        return 1;
    runtime.launch();
    return options->headless ? runHeadless(runtime) : DesktopLoop(runtime).run();
}
