#pragma once

#include <vector>

#include <vector>
#include "engine/base/Dict.h"

#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The new-word panel: it slides up from the bottom edge when a word never held before is
// harvested, shows one word at a time with a red count while more wait, and hides when the
// last one is closed. The queue lives only as long as the scene; the stock is already booked.
class HuntMaterialDetailView : public AlphaLayer {
public:
    static constexpr int kRedIconTag = 10025;
    static constexpr int kCountTag = 10026;
    static constexpr int kTitleTag = 10027;
    static constexpr int kDescriptionTag = 10028;
    static constexpr int kCloseButtonTag = 10029;

    // The parameters are not read.
    static engine::Ref<HuntMaterialDetailView> create(const engine::Dict& params,
                                                      VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void addStock(int materialId);
    void onCloseHuntMaterialDetailView();

    const std::vector<int>& queue() const { return queue_; }

private:
    void redrawDisplay();
    void redrawCount();

    VeskCallBack* sink_ = nullptr;
    std::vector<int> queue_;
};
