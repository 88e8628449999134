#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

// A small dark plate that tells how long a wait has to go ("あと12秒"), so a player who waits
// knows for how long. It hides while there is nothing to wait for.
class CountdownPlate : public engine::Node {
public:
    // prefix names what is awaited where the plate's place does not say it ("言霊").
    static engine::Ref<CountdownPlate> create(const std::string& name, float width,
                                              const std::string& prefix = "");

    bool init(const std::string& name, float width, const std::string& prefix);
    // The seconds to go; none hides the plate.
    void show(std::optional<uint32_t> seconds);
    // "あと12秒", "あと1分05秒".
    static std::string text(uint32_t seconds);

    const std::string& shownText() const { return label_->string(); }

private:
    engine::Label* label_ = nullptr;
    float width_ = 0;
    std::string prefix_;
    std::optional<uint32_t> shown_;
};
