/*
 * Keeps the callbacks of all nodes in one list, calls those that are due in each update and then
 * advances the actions. Removal takes two steps: an entry is marked dead, and removeDead erases it
 * only when no update is walking the list, so a callback may unschedule itself or others. Pausing
 * is kept per node, and a paused node's timers gain no elapsed time.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/action/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) {
    for (auto& e : entries_) {
        if (!e.dead && e.target == target && e.key == key)
            return &e;
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                         float interval, bool paused) {
    if (!target || !fn)
        return;
    if (Entry* e = find(target, key)) {
        // The entry keeps its place in the order and its elapsed time: a timer cut from 2 seconds
        // to 1 after 1.5 have passed is due at the next update. The paused argument counts only
        // for a new entry.
        e->fn = std::move(fn);
        e->interval = interval;
        e->once = false;
        return;
    }
    entries_.push_back({target, key, std::move(fn), interval, 0, false, false});
    if (paused)
        paused_.insert(target);
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, std::function<void()> fn,
                             float delay, bool paused) {
    if (!target || !fn)
        return;
    // Unlike schedule, this starts afresh: the new entry goes to the end with no time elapsed.
    unschedule(target, key);
    auto call = [fn = std::move(fn)](float) { fn(); };
    entries_.push_back({target, key, std::move(call), delay, 0, true, false});
    if (paused)
        paused_.insert(target);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Entry* e = find(target, key))
        e->dead = true;
    removeDead();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& e : entries_) {
        if (e.target == target)
            e.dead = true;
    }
    // A mark left behind would pause a later node created at the same address.
    paused_.erase(target);
    removeDead();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.target == target && e.key == key;
    });
}

void Scheduler::pause(Node* target) {
    paused_.insert(target);
}
void Scheduler::resume(Node* target) {
    paused_.erase(target);
}
bool Scheduler::isPaused(const Node* target) const {
    return paused_.count(target) > 0;
}

float Scheduler::secondsToNextCall() const {
    float next = std::numeric_limits<float>::infinity();
    for (const Entry& e : entries_) {
        if (!e.dead && !paused_.count(e.target))
            next = std::min(next, std::max(0.0f, e.interval - e.elapsed));
    }
    return next;
}

void Scheduler::removeDead() {
    if (depth_ > 0)
        return;  // entries are being walked; swept after the walk
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
        entries_.end());
}

void Scheduler::update(float dt) {
    ++depth_;
    // Timers registered during this frame wait for the next one.
    std::size_t count = entries_.size();
    // Goes by index because a callback may add entries and move the vector's storage. Nothing is
    // erased while depth_ is above 0, so count stays within the list.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || paused_.count(entries_[i].target))
            continue;
        Entry& e = entries_[i];
        e.elapsed += dt;
        if (e.elapsed < e.interval)
            continue;
        // With an interval of 0.5 and 0.6 elapsed, the callback gets 0.6 and 0.1 is carried over.
        // A timer fires at most once per update.
        float passed = e.interval > 0 ? e.elapsed : dt;
        e.elapsed = e.interval > 0 ? e.elapsed - e.interval : 0;
        // Marked before the call, so that the callback can schedule the same key again as a new
        // entry.
        if (e.once)
            e.dead = true;
        Ref<Node> keep(e.target);  // the call may remove or destroy the node
        // Copied because the callback may replace this entry's function or move the entries, after
        // which e must not be used.
        std::function<void(float)> fn = e.fn;
        fn(passed);
    }
    --depth_;
    removeDead();
    ActionManager::shared().update(dt);
}

void Scheduler::clear() {
    for (auto& e : entries_)
        e.dead = true;
    paused_.clear();
    removeDead();
}

}  // namespace engine
