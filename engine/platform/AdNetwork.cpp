#include "engine/platform/AdNetwork.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

const char* kindName(AdNetwork::SpotKind kind) {
    return kind == AdNetwork::SpotKind::Banner ? "banner" : "full-screen";
}

}  // namespace

AdNetwork& AdNetwork::shared() {
    static AdNetwork network;
    return network;
}

void AdNetwork::setTestMode(bool on) {
    testMode_ = on;
    Log::write(std::string("ads: test mode ") + (on ? "on" : "off"));
}

void AdNetwork::setStandIns(bool on) {
    // Setting the same value again neither logs nor disturbs what is on show.
    if (on == standIns_)
        return;
    standIns_ = on;
    if (!on) {
        banner_ = Banner{};
        // Ends the full-screen ad at once, without the close line that update would log.
        fullScreenLeft_ = 0;
    }
    Log::write(std::string("ads: stand-ins ") + (on ? "on" : "off"));
}

void AdNetwork::registerBanner(const std::string& publisherId, const std::string& mediaId,
                               const std::string& spotId) {
    add(SpotKind::Banner, publisherId, mediaId, spotId);
}

void AdNetwork::registerFullScreen(const std::string& publisherId, const std::string& mediaId,
                                   const std::string& spotId) {
    add(SpotKind::FullScreen, publisherId, mediaId, spotId);
}

void AdNetwork::add(SpotKind kind, const std::string& publisherId, const std::string& mediaId,
                    const std::string& spotId) {
    // Registering a spot again (the game launched anew) replaces it.
    std::erase_if(spots_, [&](const Spot& s) { return s.kind == kind && s.spotId == spotId; });
    // The kind is part of the match above, so a banner and a full-screen spot may share an id.
    spots_.push_back(Spot{kind, publisherId, mediaId, spotId});
    Log::write(std::string("ads: register ") + kindName(kind) + " " + publisherId + " " + mediaId +
               " " + spotId);
}

bool AdNetwork::isRegistered(SpotKind kind, const std::string& spotId) const {
    for (const Spot& spot : spots_)
        if (spot.kind == kind && spot.spotId == spotId)
            return true;
    // A miss is logged here, so even a plain query with an unknown id writes a line.
    Log::write(std::string("ads: no ") + kindName(kind) + " spot " + spotId + " registered");
    return false;
}

bool AdNetwork::canShow(SpotKind kind, const std::string& spotId) const {
    if (!isRegistered(kind, spotId))
        return false;
    if (standIns_)
        return true;
    Log::write(std::string("ads: ") + kindName(kind) + " " + spotId +
               " not shown: no advertising network");
    return false;
}

bool AdNetwork::showBanner(const std::string& spotId, int adType, int xAlign, int yAlign,
                           bool flag) {
    if (!canShow(SpotKind::Banner, spotId))
        return false;
    // There is one banner at a time: a second call replaces the first, whatever its spot.
    banner_ = Banner{true, spotId, adType, xAlign, yAlign, flag};
    Log::write("ads: show banner " + spotId + " type " + std::to_string(adType) + " align " +
               std::to_string(xAlign) + " " + std::to_string(yAlign) + " flag " +
               (flag ? "1" : "0"));
    return true;
}

bool AdNetwork::showFullScreen(const std::string& spotId) {
    if (!canShow(SpotKind::FullScreen, spotId))
        return false;
    fullScreenSpot_ = spotId;
    // Showing again before the time is up restarts the full countdown, and the close line then
    // names the newer spot.
    fullScreenLeft_ = kFullScreenSeconds;
    Log::write("ads: show full-screen " + spotId);
    return true;
}

void AdNetwork::update(double seconds) {
    if (fullScreenLeft_ <= 0)
        return;
    fullScreenLeft_ -= seconds;
    if (fullScreenLeft_ > 0)
        return;
    // Brings an overshoot back to 0: with 1 second left, a step of 3 gives -2. Later updates
    // return at the first test, so the close is logged once.
    fullScreenLeft_ = 0;
    Log::write("ads: close full-screen " + fullScreenSpot_);
}

}  // namespace engine
