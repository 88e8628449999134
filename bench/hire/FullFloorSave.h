#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireScene.h"

// A full floor saved for the benchmarks: five staff, every one of the 33 slots taken, 15 forms
// far from ending (a day after start).
inline void saveFullFloor(uint32_t start) {
    engine::SettingsStore::shared().setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 1), 5);
    engine::Array students;
    for (int slot = 1; slot <= HireScene::kFloorSlots; ++slot)
        students.emplace_back(std::to_string(slot % 20 + 1) + "_" + std::to_string(slot));
    VeskUtil::setValueToUserDefault(SAVED_KEY_ACTIVE_CHARA_LISTS, students,
                                    VeskUtil::kStringListValue);
    engine::Array forms;
    for (int k = 0; k < 15; ++k)
        forms.emplace_back(std::to_string(k + 1) + "_" + std::to_string(start + 100000) + "_" +
                           std::to_string(k));
    VeskUtil::setValueToUserDefault(SAVED_KEY_ACTIVE_SELECTION_LIST, forms,
                                    VeskUtil::kStringListValue);
}
