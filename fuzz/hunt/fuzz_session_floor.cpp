// The session floor's two saved word lists (company words, student words; "id_slot" entries) as
// anyone may have left them in the store: the floor built on them skips what it cannot hold and
// runs without fault.
#include "fuzz/FuzzGame.h"
#include "src/core/SavedKeys.h"
#include "src/hunt/HuntScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto [company, student] = fuzzgame::twoParts(data, size);
    engine::Scene* scene = fuzzgame::freshGame();
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInt("SAVED_KEY_TUTORIAL4", 1);
    store.setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, company);
    store.setString(SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST, student);
    engine::Ref<HuntScene> floor = HuntScene::create();
    scene->addChild(floor);
    floor->init(nullptr);
    fuzzgame::frames(3);
    return 0;
}
