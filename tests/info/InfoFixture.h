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

    // The first node of that name in the running scene, depth first; null when there is none.
    static engine::Node* find(const std::string& name) {
        return find(engine::Director::shared().runningScene(), name);
    }
    static engine::Node* find(engine::Node* node, const std::string& name) {
        if (!node || node->name() == name)
            return node;
        for (const auto& child : node->children()) {
            if (engine::Node* found = find(child.get(), name))
                return found;
        }
        return nullptr;
    }
    template <class T>
    static T* findAs(const std::string& name) {
        return dynamic_cast<T*>(find(name));
    }

    // A tap on the middle of the named node (of a one-button menu: of its button), as a finger
    // would do it. False when it is missing.
    bool tapNode(const std::string& name) { return tapOn(find(name)); }
    bool tapOn(engine::Node* node) {
        if (!node)
            return false;
        if (dynamic_cast<engine::Menu*>(node) && node->childCount() == 1)
            node = node->children().front().get();
        engine::Rect box = node->worldBoundingBox();
        engine::Vec2 at{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        engine::TouchDispatcher::shared().touchBegan(0, at);
        frames(1);
        engine::TouchDispatcher::shared().touchEnded(0, at);
        frames(1);
        return true;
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
