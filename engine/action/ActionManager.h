#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node, in the order the nodes first got one. Targets are raw
// pointers: a node removes its actions when it is cleaned up or destroyed.
class ActionManager {
public:
    static ActionManager& shared();

    void add(Node* target, Ref<Action> action, bool paused);
    void remove(Node* target, Action* action);
    void removeAll(Node* target);
    // Everything of a node that is going away, its pause included.
    void forget(Node* target);
    std::size_t count(const Node* target) const;
    void pause(Node* target);
    void resume(Node* target);
    void update(double dt);
    void clear();

private:
    struct Entry {
        Node* target;
        std::vector<Ref<Action>> actions;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void detach(Entry& entry, Action* action);
    void sweep();

    bool isPaused(const Node* target) const { return paused_.count(target) > 0; }

    std::vector<Entry> entries_;
    // Kept apart from the entries: a node paused while it has no action holds the next one.
    std::unordered_set<const Node*> paused_;
    int depth_ = 0;
};

}  // namespace engine
