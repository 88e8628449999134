/*
 * Calls the page's own save sync, or nothing if it has none.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

namespace engine {

void WebStorage::endFrame() {
    EM_ASM({
        if (Module.tenkoroSaves)
            Module.tenkoroSaves.sync();
    });
}

}  // namespace engine
