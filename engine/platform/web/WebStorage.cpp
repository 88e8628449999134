/*
 * Asks the page's save object to sync once a frame and reports a failure only when its failure
 * count has grown since last told.
 */
#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

namespace engine {

bool WebStorage::endFrame() {
    return EM_ASM_INT({
               var saves = Module.tenkoroSaves;
               if (!saves)
                   return 0;
               saves.sync();
               var failed = saves.failures > saves.failuresTold;
               saves.failuresTold = saves.failures;
               return failed ? 1 : 0;
           }) != 0;
}

}  // namespace engine
