/*
 * Decides whether pictures and fonts are read from the base or the large set, and holds that
 * choice for the whole program. Every change goes through use(), which empties the texture and
 * font caches.
 */
#include "engine/render/PictureSet.h"

#include <algorithm>

#include "engine/base/FileUtils.h"
#include "engine/render/BMFont.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
int currentScale = 1;
int largestScale = 2;
// Kept so that setLargest() can choose again without being told the factor.
float lastFactor = 1;

// A window a hair wider than the base set's still takes it: float noise is not enlargement.
constexpr float kTolerance = 1.001f;
}  // namespace

int PictureSet::fitting(float contentScaleFactor) {
    if (contentScaleFactor <= 0)
        return 1;
    // A factor of 0.5 means drawing at twice the size, so the large set is taken if allowed; 1 or
    // more stays on the base set.
    float enlargement = 1 / contentScaleFactor;
    return enlargement > kTolerance ? largestScale : 1;
}

void PictureSet::chooseFor(float contentScaleFactor) {
    lastFactor = contentScaleFactor;
    use(fitting(contentScaleFactor));
}

int PictureSet::current() {
    return currentScale;
}

void PictureSet::setLargest(int scale) {
    largestScale = std::clamp(scale, 1, 2);
    use(fitting(lastFactor));
}

PictureSet::Choice PictureSet::pick(const std::string& path) {
    // Absolute paths lie outside the asset folders and have no twin.
    if (currentScale > 1 && !path.empty() && path.front() != '/') {
        std::string large = kLargeFolder + path;
        if (FileUtils::exists(large))
            return {large, currentScale};
    }
    return {path, 1};
}

void PictureSet::use(int scale) {
    if (scale == currentScale)
        return;
    currentScale = scale;
    TextureCache::shared().clear();
    BMFont::clearCache();
}

}  // namespace engine
