// The hiring floor's two saved lists (forms under selection, students on the floor) as anyone
// may have left them in the store: each entry parses or is refused, a parsed one formats back
// to itself, and the floor built on the lists runs without fault.
#include <cstdlib>

#include "fuzz/FuzzGame.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireFloorList.h"
#include "src/hire/HireScene.h"

namespace {

// Whatever parses formats to an entry that parses back to the same fields.
void checkEntries(const std::string& list) {
    for (const engine::Value& entry : VeskUtil::splitString(list, "@")) {
        if (auto s = HireFloorList::parseSelection(entry.asString())) {
            auto again = HireFloorList::parseSelection(HireFloorList::format(*s));
            if (!again || again->charaId != s->charaId || again->endTime != s->endTime ||
                again->posIndex != s->posIndex)
                std::abort();
        }
        if (auto s = HireFloorList::parseStudent(entry.asString())) {
            auto again = HireFloorList::parseStudent(HireFloorList::format(*s));
            if (!again || again->charaId != s->charaId || again->slot != s->slot)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto [selections, students] = fuzzgame::twoParts(data, size);
    checkEntries(selections);
    checkEntries(students);
    engine::Scene* scene = fuzzgame::freshGame();
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInt("SAVED_KEY_TUTORIAL12", 1);
    store.setInt("SAVED_KEY_TUTORIAL14", 1);
    store.setString(SAVED_KEY_ACTIVE_SELECTION_LIST, selections);
    store.setString(SAVED_KEY_ACTIVE_CHARA_LISTS, students);
    engine::Ref<HireScene> floor = HireScene::create();
    scene->addChild(floor);
    floor->init(nullptr);
    fuzzgame::frames(3);
    return 0;
}
