#pragma once

#include <atomic>

namespace engine {

// Counts the changes to anything a frame shows: a node's place, size, look or children, a
// picture, a text, the running scene. The window draws a frame only when the count has moved
// since it last drew, so an idle screen costs nothing; every setter that changes what is drawn
// notes it here (and only when the value really changes, so an update that sets the same
// values every frame draws nothing).
class SceneChanges {
public:
    static void note() { count_.fetch_add(1, std::memory_order_relaxed); }
    static unsigned long count() { return count_.load(std::memory_order_relaxed); }

    // Sets field to value, noting a change when they differ.
    template <class T>
    static void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        note();
    }

private:
    static inline std::atomic<unsigned long> count_{0};
};

}  // namespace engine
