/*
 * Parses the arguments, starts and launches the runtime, then gives control to either the scripted
 * driver or the desktop loop, whose result becomes the exit code.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AppRuntime.h"
#include "app/DesktopLoop.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"

namespace {
int runHeadless(AppRuntime& runtime) {
    HeadlessDriver driver(runtime);
    const std::string& script = runtime.options().script;
    // No script, or "-", means commands are read from standard input.
    if (script.empty() || script == "-")
        return driver.run(std::cin);
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "error: cannot read the script %s\n", script.c_str());
        return 2;
    }
    return driver.run(in);
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = Options::parse(argc, argv, error);
    // Bad arguments exit with 2, as an unreadable script does; a failed start exits with 1.
    if (!options) {
        std::fprintf(stderr, "tenkoro: %s\n%s", error.c_str(), Options::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Options::usage(), stdout);
        return 0;
    }
    AppRuntime runtime(*options);
    if (!runtime.start())
        return 1;
    runtime.launch();
    return options->headless ? runHeadless(runtime) : DesktopLoop(runtime).run();
}
