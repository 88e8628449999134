#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

// Per-frame updates and timers of nodes, run in the order they were registered. A target is held
// by a raw pointer: a node unschedules itself when it is cleaned up or destroyed.
class Scheduler {
public:
    static Scheduler& shared();

    // Replaces a timer of the same target and key.
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                  float interval, bool paused);
    void scheduleOnce(Node* target, const std::string& key, std::function<void()> fn, float delay,
                      bool paused);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void pause(Node* target);
    void resume(Node* target);
    bool isPaused(const Node* target) const;

    // The seconds until the next call of a timer that is not paused: 0 with an update every
    // frame, infinity with none.
    float secondsToNextCall() const;
    // Runs the timers due in a frame of dt seconds, then the actions.
    void update(float dt);
    // Drops every timer (a restart of the game).
    void clear();

private:
    struct Entry {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        float interval;
        float elapsed;
        bool once;
        bool dead;
    };
    Entry* find(const Node* target, const std::string& key);
    void removeDead();

    std::vector<Entry> entries_;
    std::unordered_set<const Node*> paused_;
    int depth_ = 0;
};

}  // namespace engine
