#pragma once

#include <string>
#include <vector>

namespace engine {

// The advertising module as the desktop has it: it takes the spot registrations and the show
// requests, logs each as "ads: ...", and keeps what the desktop draws — a placeholder strip for
// the banner, an overlay for a full-screen advertisement that closes itself after two seconds.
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

    void registerBanner(const std::string& publisherId, const std::string& mediaId,
                        const std::string& spotId);
    void registerFullScreen(const std::string& publisherId, const std::string& mediaId,
                            const std::string& spotId);
    const std::vector<Spot>& spots() const { return spots_; }

    // False (and logged) for a spot that was not registered as that kind.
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

    bool testMode_ = false;
    std::vector<Spot> spots_;
    Banner banner_;
    std::string fullScreenSpot_;
    double fullScreenLeft_ = 0;
};

}  // namespace engine
