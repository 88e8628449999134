#pragma once

#include <string>
#include <vector>

namespace engine {

// The advertising module as the desktop has it: it takes the spot registrations and the show
// requests and logs each as "ads: ...". The desktop has no advertising network, so a spot asked
// to show is reported as not shown at once. With its stand-ins on (tests and the bot) it keeps
// what the desktop then draws instead: a placeholder strip for the banner, an overlay for a
// full-screen advertisement that closes itself after two seconds.
class AdNetwork {
public:
    enum class SpotKind { Banner, FullScreen };
    struct Spot {
        SpotKind kind;
        std::string publisherId;
        std::string mediaId;
        std::string spotId;
    };
    struct Banner {
        bool shown = false;
        std::string spotId;
        int adType = 0;
        int xAlign = 0;
        int yAlign = 0;
        bool flag = false;
    };
    static constexpr double kFullScreenSeconds = 2.0;

    static AdNetwork& shared();

    void setTestMode(bool on);
    bool testMode() const { return testMode_; }

    // Off by default. Turning them off takes down a banner or a full-screen advertisement shown;
    // a change is logged.
    void setStandIns(bool on);
    bool standIns() const { return standIns_; }

    void registerBanner(const std::string& publisherId, const std::string& mediaId,
                        const std::string& spotId);
    void registerFullScreen(const std::string& publisherId, const std::string& mediaId,
                            const std::string& spotId);
    const std::vector<Spot>& spots() const { return spots_; }

    // False (and logged) for a spot that was not registered as that kind, and for every spot
    // while the stand-ins are off.
    bool showBanner(const std::string& spotId, int adType, int xAlign, int yAlign, bool flag);
    bool showFullScreen(const std::string& spotId);

    // Moves the full-screen advertisement's time on; the app calls it every frame.
    void update(double seconds);

    const Banner& banner() const { return banner_; }
    bool fullScreenOpen() const { return fullScreenLeft_ > 0; }
    const std::string& fullScreenSpot() const { return fullScreenSpot_; }
    double fullScreenLeft() const { return fullScreenLeft_; }

private:
    void add(SpotKind kind, const std::string& publisherId, const std::string& mediaId,
             const std::string& spotId);
    bool isRegistered(SpotKind kind, const std::string& spotId) const;
    // Whether a registered spot can show: only a stand-in can.
    bool canShow(SpotKind kind, const std::string& spotId) const;

    bool testMode_ = false;
    bool standIns_ = false;
    std::vector<Spot> spots_;
    Banner banner_;
    std::string fullScreenSpot_;
    double fullScreenLeft_ = 0;
};

}  // namespace engine
