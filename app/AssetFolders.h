#pragma once

#include <string>
#include <vector>

// Where the game's files are read from: the folder given with --assets, then TENKORO_ASSETS,
// then the installed folder beside the program (PREFIX/share/tenkoro for PREFIX/bin/tenkoro),
// or, when the program runs from its build tree and has none, the build's asset folder.
class AssetFolders {
public:
    static std::vector<std::string> searchPaths(const std::string& given);
    // The folder read when neither --assets nor TENKORO_ASSETS names one.
    static std::string fallback();
    // The window's icon: the installed one beside the program, else the one the build drew.
    static std::string icon();

private:
    static std::string installed();
    static std::string besideProgram(const std::string& relative);
};
