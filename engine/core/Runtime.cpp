/*
 * Empties the engine's shared objects in a fixed order, then runs the hooks registered through
 * atReset. The scene ends first, so timers or touch handlers added while it ends are dropped by
 * the clears that follow.
 */
#include "engine/core/Runtime.h"

#include <utility>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/MainQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

}  // namespace

void Runtime::reset() {
    Director::shared().end();
    Scheduler::shared().clear();
    ActionManager::shared().clear();
    TouchDispatcher::shared().clear();
    MainQueue::shared().drain();
    TextureCache::shared().clear();
    // Taken out first: a hook may make something that registers for the reset after this one.
    std::vector<std::function<void()>> due = std::move(hooks());
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    hooks().clear();
    for (auto it = due.rbegin(); it != due.rend(); ++it)
        (*it)();
}

void Runtime::atReset(std::function<void()> hook) {
    hooks().push_back(std::move(hook));
}

}  // namespace engine
