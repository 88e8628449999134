#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager m;
    return m;
}

ActionManager::Entry* ActionManager::find(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target)
            return &e;
    }
    return nullptr;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& e : entries_) {
        if (e.target == target)
            return &e;
    }
    return nullptr;
}

void ActionManager::add(Node* target, Ref<Action> action, bool paused) {
    if (!target || !action)
        return;
    if (paused)
        paused_.insert(target);
    Entry* e = find(target);
    if (!e) {
        entries_.push_back({target, {}});
        e = &entries_.back();
    }
    action->start(target);
    e->actions.push_back(std::move(action));
}

void ActionManager::detach(Entry& entry, Action* action) {
    auto it = std::find_if(entry.actions.begin(), entry.actions.end(),
                           [action](const Ref<Action>& a) { return a.get() == action; });
    if (it == entry.actions.end())
        return;
    Ref<Action> keep = *it;
    entry.actions.erase(it);
    keep->stop();
}

void ActionManager::remove(Node* target, Action* action) {
    if (Entry* e = find(target))
        detach(*e, action);
    sweep();
}

void ActionManager::removeAll(Node* target) {
    Entry* e = find(target);
    if (!e)
        return;
    std::vector<Ref<Action>> old;
    old.swap(e->actions);
    for (auto& a : old)
        a->stop();
    sweep();
}

std::size_t ActionManager::count(const Node* target) const {
    const Entry* e = find(target);
    return e ? e->actions.size() : 0;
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
    if (depth_ > 0)
        return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.actions.empty(); }),
                   entries_.end());
}

void ActionManager::update(double dt) {
    ++depth_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (isPaused(entries_[i].target) || entries_[i].actions.empty())
            continue;
        Node* target = entries_[i].target;
        Ref<Node> keepTarget(target);  // an action may remove or destroy its node
        std::vector<Ref<Action>> now = entries_[i].actions;
        for (auto& action : now) {
            Entry* e = find(target);
            if (!e || isPaused(target))
                break;
            bool attached = std::any_of(e->actions.begin(), e->actions.end(),
                                        [&](const Ref<Action>& a) { return a == action; });
            if (!attached)
                continue;
            action->step(dt);
            if (action->isDone()) {
                if (Entry* after = find(target))
                    detach(*after, action.get());
            }
        }
    }
    --depth_;
    sweep();
}

void ActionManager::clear() {
    paused_.clear();
    std::vector<Entry> old;
    old.swap(entries_);
    for (auto& e : old) {
        for (auto& a : e.actions)
            a->stop();
    }
}

}  // namespace engine
