#pragma once

#include <string>

#include "../shell/ShellFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskSoundManager.h"

// The whole game on the real content (25 students, 39 words) for a returning player, with
// helpers that find the nodes a player would tap by their names.
class InfoFixture : public ShellFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR});
        returningPlayer();
    }

    static void setInt(const std::string& key, int value) { store().setInt(key, value); }
    static void setCharaState(int id, int state) {
        setInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id), state);
    }
    static void setStock(int id, int stock) {
        setInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), stock);
    }

    template <class T>
    static T* findAs(const std::string& name) {
        return dynamic_cast<T*>(findNamed(name));
    }

    static std::string textOf(const engine::Node* node) {
        if (auto* label = dynamic_cast<const engine::Label*>(node))
            return label->string();
        if (auto* label = dynamic_cast<const engine::LabelBMFont*>(node))
            return label->string();
        return {};
    }
    // The picture of a sprite, or of a button's normal image.
    static std::string pictureOf(engine::Node* node) {
        if (auto* menu = dynamic_cast<engine::Menu*>(node); menu && menu->childCount() > 0)
            node = menu->children().front().get();
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(node))
            node = item->normalImage();
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->texture() ? sprite->texture()->path() : std::string();
    }
};
