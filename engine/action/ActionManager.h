#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node, in the order the nodes first got one. Targets are raw
// pointers: a node removes its actions when it is cleaned up or destroyed. A frame costs one
// step per running action: a node's actions are found through the node, and a removed action
// leaves an empty slot that is swept once, at the end of the next frame.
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
    // Whether a node that is not paused has an action running: the next frame moves something.
    bool hasRunning() const;
    void clear();

private:
    struct Entry {
        // Null once the node has no action left outside a frame: the entry waits for the sweep.
        Node* target;
        // Removed actions leave a null slot until the sweep.
        std::vector<Ref<Action>> actions;
        std::size_t live = 0;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void detach(Entry& entry, std::size_t slot);
    void retire(Entry& entry);
    void stepEntry(std::size_t index, double dt);
    void sweep();

    bool isPaused(const Node* target) const {
        return !paused_.empty() && paused_.count(target) > 0;
    }

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, std::size_t> index_;
    // Kept apart from the entries: a node paused while it has no action holds the next one.
    std::unordered_set<const Node*> paused_;
    bool dirty_ = false;
    bool updating_ = false;
};

}  // namespace engine
