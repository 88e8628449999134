#pragma once

#include <string>

namespace engine {

// Pictures and bitmap fonts come in two sets: the base set, drawn for a window 640 pixels wide,
// and a set drawn at twice that size under "x2/" in the same asset folders, for larger windows.
// A file of the large set stands for the base file of the same path and keeps its measures: a
// picture twice as wide reports the same size, so layouts never see which set was chosen.
// Where the large set has no twin of a file, the base file is used.
class PictureSet {
public:
    // The folder of the large set, inside each asset folder.
    static constexpr const char* kLargeFolder = "x2/";

    // The set (1 or 2) that fits a window whose pictures are drawn at 1 / factor of their
    // pixels: the smallest set that is not enlarged, up to the largest set allowed.
    static int fitting(float contentScaleFactor);
    // Chooses the set fitting the factor; pictures and fonts loaded before a change are
    // forgotten, so nothing of the other set lingers.
    static void chooseFor(float contentScaleFactor);
    static int current();
    // Caps the sets used (1 keeps every window on the base set, to save memory or compare).
    static void setLargest(int scale);

    struct Choice {
        std::string path;  // the file to read
        int scale = 1;     // its pixels per base-set pixel
    };
    // The file of the current set standing for a base-set path.
    static Choice pick(const std::string& path);

private:
    static void use(int scale);
};

}  // namespace engine
