#pragma once

#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/scene/Menu.h"
#include "src/core/SavedKeys.h"
#include "src/recipe/RecipeCreationAnimView.h"
#include "src/recipe/RecipeHintDetailView.h"
#include "src/recipe/RecipeHintTableView.h"
#include "src/recipe/RecipeMaterialListView.h"
#include "src/recipe/RecipeScene.h"
#include "src/shell/DialogTutorialView.h"

// The recipe desk of a returning player who has harvested words and seen the desk's tutorials,
// on the small tables of fixtures/csv: student 1 needs 3+7 (熱意, 向上心), 2 needs 3+3, 4 needs
// 3+7 behind a hint of three blanks and 5 needs 3+9, 9 (根性) never held.
class RecipeFixture : public ShellFixture {
protected:
    static constexpr int kStockedWords[] = {3, 5, 7};

    void SetUp() override {
        ShellFixture::SetUp();
        returningPlayer();
        for (int step : {5, 6, 8, 9, 10, 12})
            store().setInt("SAVED_KEY_TUTORIAL" + std::to_string(step), 1);
        for (int id : kStockedWords)
            setStock(id, 2);
    }

    // Launches the game and opens the recipe tab.
    void openDesk() {
        launch();
        tapTab(2);
        frames(2);
    }

    static RecipeScene* desk() { return dynamic_cast<RecipeScene*>(root()->currentScene()); }
    static RecipeHintDetailView* hintView() { return desk()->detailView(); }

    static void setStock(int id, int stock) {
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), stock);
    }
    static int stock(int id) {
        return store().getInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), -1);
    }
    static void findHint(int id, uint32_t when) {
        store().setString(VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id),
                          std::to_string(when));
    }
    static int charaState(int id) {
        return store().getInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id), -1);
    }
    static void setCharaState(int id, int state) {
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id), state);
    }

    template <class T>
    static T* firstOf(engine::Node* from = nullptr) {
        if (!from)
            from = root();
        if (auto* typed = dynamic_cast<T*>(from))
            return typed;
        for (const auto& child : from->children()) {
            if (T* found = firstOf<T>(child.get()))
                return found;
        }
        return nullptr;
    }

    // Taps the middle of a node's picture: for a one-button menu (or a cell button holding one)
    // its item, else the node.
    void tapCentre(engine::Node* node) {
        auto* menu = dynamic_cast<engine::Menu*>(node);
        if (!menu && node->childCount() > 0)
            menu = dynamic_cast<engine::Menu*>(node->children().front().get());
        engine::Node* target =
            menu && menu->childCount() > 0 ? menu->children().front().get() : node;
        engine::Rect box = target->worldBoundingBox();
        tap((box.origin.x + box.size.width / 2) / 2, (box.origin.y + box.size.height / 2) / 2);
    }
    void tapNamed(const std::string& name) {
        engine::Node* node = findNamed(name);
        ASSERT_NE(node, nullptr) << name;
        tapCentre(node);
    }

    // Scrolls the hint list until the named row's button lies whole inside the list's view.
    void scrollIntoView(const std::string& name) {
        auto* list = firstOf<RecipeHintTableView>(desk());
        if (!list)
            return;
        engine::TableView* table = list->table();
        engine::Rect view = table->worldBoundingBox();
        engine::Vec2 low = table->minContainerOffset(), high = table->maxContainerOffset();
        for (float t = 1; t >= 0; t -= 0.05f) {
            table->setContentOffset(low + (high - low) * t, false);
            engine::Node* node = findNamed(name);
            if (!node || !node->childCount())
                continue;
            engine::Rect box = node->children().front()->worldBoundingBox();
            if (box.origin.y >= view.origin.y &&
                box.origin.y + box.size.height <= view.origin.y + view.size.height)
                return;
        }
    }

    // Opens the hint list with the hint button and picks the hint of a student, from the hints
    // still to be made or from all.
    void chooseHint(int id, bool fromAll = false) {
        tapNamed("hintButton");
        seconds(0.3);
        if (fromAll)
            tapNamed("hintSortAllButton");
        scrollIntoView("hintRowButton" + std::to_string(id));
        tapNamed("hintRowButton" + std::to_string(id));
        seconds(0.3);
    }

    // Fills a slot as the chooser does when a word is picked.
    static void putWord(int slot, int word) {
        desk()->eventFromView("onCloseRecipeMaterialListView", engine::Array{word, slot});
    }

    static bool isShown(const std::string& name) {
        engine::Node* node = findNamed(name);
        return node && node->isShown();
    }
    static bool isEnabled(const std::string& name) {
        auto* menu = dynamic_cast<engine::Menu*>(findNamed(name));
        return menu && menu->isEnabled();
    }
    static std::vector<int> dialogsShown() {
        std::vector<int> ids;
        for (DialogTutorialView* view : childrenOf<DialogTutorialView>(root()))
            ids.push_back(view->messageId());
        return ids;
    }
    static RecipeCreationAnimView* creation() { return firstOf<RecipeCreationAnimView>(desk()); }
};
