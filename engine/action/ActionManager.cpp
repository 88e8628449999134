/*
 * Steps the running actions of nodes once per frame. entries_ keeps the nodes in order, and index_
 * maps a node to its position there, so the two must change together. While update() walks the
 * entries, removals only empty slots and nothing is erased, which keeps the positions in use
 * valid; sweep() closes the gaps once the walk is over. Actions can call back into the manager, so
 * state is looked up again after running one.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager m;
    return m;
}

// The pointer aims into entries_, so it is good only until that vector grows or is swept.
ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

// Passing paused as false does not lift a pause the node already has.
void ActionManager::add(Node* target, Ref<Action> action, bool paused) {
    if (!target || !action)
        return;
    if (paused)
        paused_.insert(target);
    Entry* e = find(target);
    if (!e) {
        index_[target] = entries_.size();
        entries_.push_back({target, {}, 0});
        e = &entries_.back();
    }
    action->start(target);
    e->actions.push_back(std::move(action));
    ++e->live;
}

bool ActionManager::hasRunning() const {
    return std::any_of(entries_.begin(), entries_.end(), [this](const Entry& e) {
        return e.target && e.live > 0 && !isPaused(e.target);
    });
}

// The counts are settled before stop() runs, so a call back from it finds the action already gone;
// keep holds the action alive until stop() returns.
void ActionManager::detach(Entry& entry, std::size_t slot) {
    Ref<Action> keep;
    keep.swap(entry.actions[slot]);
    --entry.live;
    dirty_ = true;
    if (entry.live == 0 && !updating_)
        retire(entry);
    keep->stop();
}

void ActionManager::retire(Entry& entry) {
    // A node that gets an action again after a frame goes to the end of the order, as a new one;
    // within a frame it keeps its place, so what it gets runs when the frame reaches it.
    index_.erase(entry.target);
    entry.target = nullptr;
    dirty_ = true;
}

void ActionManager::remove(Node* target, Action* action) {
    Entry* e = find(target);
    if (!e)
        return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].get() == action) {
            detach(*e, i);
            break;
        }
    }
}

void ActionManager::removeAll(Node* target) {
    Entry* e = find(target);
    if (!e)
        return;
    // Taking the whole list out first lets stop() add or remove actions without disturbing the
    // loop below.
    std::vector<Ref<Action>> old;
    old.swap(e->actions);
    // Within a frame the slots stay, empty, so what the node gets now comes after them.
    if (updating_)
        e->actions.resize(old.size());
    e->live = 0;
    dirty_ = true;
    if (!updating_)
        retire(*e);
    for (auto& a : old) {
        if (a)
            a->stop();
    }
}

std::size_t ActionManager::count(const Node* target) const {
    const Entry* e = find(target);
    return e ? e->live : 0;
}

void ActionManager::pause(Node* target) {
    paused_.insert(target);
}

void ActionManager::resume(Node* target) {
    paused_.erase(target);
}

void ActionManager::forget(Node* target) {
    removeAll(target);
    paused_.erase(target);
}

void ActionManager::sweep() {
    if (!dirty_)
        return;
    dirty_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // An entry emptied during the frame still has its index_ record; a retired one lost it in
        // retire().
        if (e.target && e.live == 0)
            index_.erase(e.target);
        if (!e.target || e.live == 0)
            continue;
        if (e.live != e.actions.size())
            e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), nullptr),
                            e.actions.end());
        // With entries A, B, C and B empty, C moves from 2 to 1 and its index_ record must follow.
        if (kept != i) {
            entries_[kept] = std::move(e);
            index_[entries_[kept].target] = kept;
        }
        ++kept;
    }
    entries_.resize(kept);
}

void ActionManager::stepEntry(std::size_t index, double dt) {
    Node* target = entries_[index].target;
    Ref<Node> keepTarget(target);  // an action may remove or destroy its node
    // Actions added during the frame start stepping next frame.
    std::size_t slots = entries_[index].actions.size();
    for (std::size_t i = 0; i < slots; ++i) {
        // Entries may move while an action runs (another node gets its first action).
        Entry& e = entries_[index];
        if (e.target != target || isPaused(target))
            return;
        // This reference keeps the action alive if its own step removes it.
        Ref<Action> action = e.actions[i];
        if (!action)
            continue;
        action->step(dt);
        Entry& after = entries_[index];
        // The slot is compared again because the step may have removed the action already, and a
        // second detach would lower live twice.
        if (action->isDone() && after.target == target && after.actions[i] == action)
            detach(after, i);
    }
}

void ActionManager::update(double dt) {
    updating_ = true;
    // The count is fixed up front: a node that gets its first action during this frame lands
    // beyond it and waits for the next one.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.target || e.live == 0 || isPaused(e.target))
            continue;
        stepEntry(i, dt);
    }
    updating_ = false;
    sweep();
}

void ActionManager::clear() {
    paused_.clear();
    index_.clear();
    dirty_ = false;
    // Emptied before the first stop(), so those calls see a manager with no entries.
    std::vector<Entry> old;
    old.swap(entries_);
    for (auto& e : old) {
        for (auto& a : e.actions) {
            if (a)
                a->stop();
        }
    }
}

}  // namespace engine
