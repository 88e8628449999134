// Any bytes as a company's event script (a CSV among the assets), played by the event view: the
// bytes after the first 0 are the player's answers, one a step (turn the page, pay, decline,
// close a dialog or a hint window). A script plays, ends early with a logged reason or ends, and
// the frames after each step run without fault.
#include <fstream>
#include <string>

#include "fuzz/FuzzGame.h"
#include "src/city/CityEventView.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"

namespace {

constexpr int kCompany = 1;
constexpr int kScript = 1;
constexpr int kMaxSteps = 64;

class IgnoringSink : public VeskCallBack {
public:
    void eventFromView(const std::string&, const engine::Value&) override {}
};

void answer(CityEventView& event, unsigned char step) {
    switch (step % 5) {
        case 0:
            if (!event.isBusy())
                event.onPaging();
            break;
        case 1:
            event.eventFromView(ViewEvent::onCommonDialogRightButton, engine::Array{0, 3});
            break;
        case 2:
            event.eventFromView(ViewEvent::onCommonDialogLeftButton, engine::Array{0, 3});
            break;
        case 3:
            event.eventFromView(ViewEvent::onCloseCommonDialogView, engine::Array{0, 4});
            break;
        default:
            event.eventFromView(ViewEvent::onCloseCityEventHintDetailView, engine::Value());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto [script, steps] = fuzzgame::twoParts(data, size);
    engine::Scene* scene = fuzzgame::freshGame();
    std::string path = "csv/events/event_" + VeskGlobalData::getCompanyImagePrefix(kCompany) + "_" +
                       std::to_string(kScript) + ".csv";
    std::ofstream(fuzzgame::scratch() / path, std::ios::binary) << script;
    engine::SettingsStore::shared().setInt(SAVED_KEY_CURRENT_MONEY, 500);
    static IgnoringSink sink;
    engine::Dict params;
    params.set("objId", kCompany);
    params.set("isReborn", 1);
    params.set("isDBG", kScript);
    engine::Ref<CityEventView> event = CityEventView::createWithParamParent(params, &sink);
    if (!event)
        return 0;
    scene->addChild(event);
    fuzzgame::frames(2);
    for (std::size_t i = 0; i < steps.size() && i < kMaxSteps && event->parent(); ++i) {
        answer(*event, static_cast<unsigned char>(steps[i]));
        fuzzgame::frames(2);
    }
    return 0;
}
