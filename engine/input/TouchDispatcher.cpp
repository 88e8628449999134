/*
 * Offers each new touch to the registered nodes in priority order and sends its later events to
 * those that claimed it. handlers_ holds the registrations and claims_ the claimers of each touch
 * id; remove takes a node out of both. Callbacks may change either list while an event is
 * delivered, so the loops walk copies and look at the current lists before each call. Nodes are
 * held by raw pointer and must be removed before they are destroyed.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

void TouchDispatcher::add(Node* node, int priority, bool swallows) {
    if (!node)
        return;
    // Going through remove also ends the node's claims on touches in progress, and so does
    // setPriority, which calls this.
    remove(node);
    handlers_.push_back({node, priority, swallows, ++nextOrder_});
}

void TouchDispatcher::remove(Node* node) {
    std::erase_if(handlers_, [node](const Handler& h) { return h.node == node; });
    for (auto& [id, claim] : claims_)
        std::erase(claim.claimers, node);
}

bool TouchDispatcher::contains(const Node* node) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [node](const Handler& h) { return h.node == node; });
}

std::optional<TouchDispatcher::Standing> TouchDispatcher::standingOf(const Node* node) const {
    std::vector<Handler> list = ordered();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].node == node)
            return Standing{static_cast<int>(i), list[i].priority, list[i].swallows};
    }
    return std::nullopt;
}

void TouchDispatcher::setPriority(Node* node, int priority) {
    for (auto& h : handlers_) {
        if (h.node == node) {
            // This erases the entry h refers to and changes the list being walked, so the loop has
            // to stop here.
            add(node, priority, h.swallows);
            return;
        }
    }
}

std::vector<TouchDispatcher::Handler> TouchDispatcher::ordered() const {
    std::vector<Handler> list = handlers_;
    std::stable_sort(list.begin(), list.end(), [](const Handler& l, const Handler& r) {
        if (l.priority != r.priority)
            return l.priority < r.priority;
        // A higher order means a later registration: priorities 0, 0 and -128 registered in that
        // order are asked third, second and first.
        return l.order > r.order;
    });
    return list;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    // An id that begins again loses its earlier claim, with no cancel sent to the old claimers.
    claims_.erase(id);
    Claim claim{Touch(id, location), {}};
    for (const Handler& h : ordered()) {
        // A handler removed by an earlier one during this offer is skipped.
        auto live = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& x) {
            // Comparing the order too skips a node that was removed and registered again during
            // this offer, as that is a new registration.
            return x.node == h.node && x.order == h.order;
        });
        if (live == handlers_.end() || !h.node->isRunning())
            continue;
        Ref<Node> keep(h.node);
        if (!h.node->onTouchBegan(claim.touch))
            continue;
        // A node that unregisters itself while answering does not become a claimer, though it can
        // still swallow the touch.
        if (contains(h.node))
            claim.claimers.push_back(h.node);
        if (h.swallows)
            break;
    }
    if (!claim.claimers.empty())
        claims_.emplace(id, std::move(claim));
}

void TouchDispatcher::finish(int id, Vec2 location, Phase phase) {
    auto it = claims_.find(id);
    if (it == claims_.end())
        return;
    it->second.touch.moveTo(location);
    Touch touch = it->second.touch;
    std::vector<Node*> claimers = it->second.claimers;
    // The claim goes before the callbacks run, so they find the touch already over. That is why
    // the loop checks an end or cancel against the handlers instead of the claim.
    if (phase != Phase::Moved)
        claims_.erase(it);
    for (Node* node : claimers) {
        // Skip a claimer that an earlier one removed while handling this event.
        if (phase == Phase::Moved) {
            // Looked up again for each claimer, since a callback may have erased the claim and
            // left the earlier iterator invalid.
            auto now = claims_.find(id);
            if (now == claims_.end() ||
                std::find(now->second.claimers.begin(), now->second.claimers.end(), node) ==
                    now->second.claimers.end())
                continue;
        } else if (!contains(node)) {
            continue;
        }
        // A claimer taken out of the running scene mid-touch hears no more of it.
        if (!node->isRunning())
            continue;
        Ref<Node> keep(node);
        if (phase == Phase::Moved)
            node->onTouchMoved(touch);
        if (phase == Phase::Ended)
            node->onTouchEnded(touch);
        if (phase == Phase::Cancelled)
            node->onTouchCancelled(touch);
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    finish(id, location, Phase::Moved);
}
void TouchDispatcher::touchEnded(int id, Vec2 location) {
    finish(id, location, Phase::Ended);
}
void TouchDispatcher::touchCancelled(int id, Vec2 location) {
    finish(id, location, Phase::Cancelled);
}

void TouchDispatcher::clear() {
    handlers_.clear();
    claims_.clear();
}

}  // namespace engine
