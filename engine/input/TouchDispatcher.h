#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Targeted touch handlers with priorities. A touch that begins is offered to the handlers of
// running nodes, lowest priority number first, and among equal priorities the latest registered
// first. A handler claims it by returning true from onTouchBegan; a swallowing claimer stops the
// offer. Moves and the end go only to the claimers.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // Menus use -128; the game's dialogs go below it to sit in front.
    static constexpr int kMenuPriority = -128;

    // Registering again moves the handler to the new priority as the latest of it.
    void add(Node* node, int priority, bool swallows);
    void remove(Node* node);
    bool contains(const Node* node) const;
    // Where a registered node stands in the offer of a new touch: rank 0 is asked first.
    struct Standing {
        int rank;
        int priority;
        bool swallows;
    };
    std::optional<Standing> standingOf(const Node* node) const;
    void setPriority(Node* node, int priority);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Forgets every handler and claim (a restart of the game).
    void clear();

private:
    struct Handler {
        Node* node;
        int priority;
        bool swallows;
        unsigned long order;
    };
    struct Claim {
        Touch touch;
        std::vector<Node*> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };
    std::vector<Handler> ordered() const;
    void finish(int id, Vec2 location, Phase phase);

    std::vector<Handler> handlers_;
    std::map<int, Claim> claims_;
    unsigned long nextOrder_ = 0;
};

}  // namespace engine
