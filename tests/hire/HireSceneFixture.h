/*
 * Sets up the hiring floor for tests, plays the part of its child views and reads back what it
 * did. SetUp fills the configuration and saved values but leaves the floor closed, so a test can
 * still save its own students, selections or staff before it calls open(). After that, helpers
 * send the events that the posting list and the résumé would send, or touch the floor itself.
 * Results are read from the floor's layers, the saved lists, the sink's events, the requested
 * sounds and the collected log.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HireFixture.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/hire/HireCharaView.h"
#include "src/hire/HireDocIconView.h"
#include "src/hire/HireScene.h"

// The hiring floor on the fixture cast, its shell events caught by the sink: a returning player
// who has seen the floor's first tutorial, with one member of staff unless a test sets more.
class HireSceneTest : public HireFixture {
protected:
    void SetUp() override {
        HireFixture::SetUp();
        engine::AppConfig& config = engine::AppConfig::shared();
        config.set("ads.fullscreen_a_spot_id", "30002");
        config.set("ads.fullscreen_b_spot_id", "30003");
        config.set("store.review_link", "https://store.example/review");
        // The advertising stand-ins show what the floor asks for.
        engine::AdNetwork::shared().setStandIns(true);
        engine::AdNetwork::shared().registerFullScreen("10001", "20001", "30002");
        engine::AdNetwork::shared().registerFullScreen("10001", "20001", "30003");
        storeInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 12), 1);
        // Start-up opens company 7, whose threshold is 0.
        storeInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 7), 1);
        setStaff(1);
    }
    void TearDown() override {
        close();
        engine::AdNetwork::shared().setStandIns(false);
        engine::AppConfig::shared().clear();
        HireFixture::TearDown();
    }

    // The floor joins the scene before init() hands it the sink. A failed init ends only this
    // helper, not the test that called it. To open the floor a second time, call close() first;
    // otherwise the earlier floor stays on the scene beside the new one.
    void open() {
        floor = HireScene::create();
        scene->addChild(floor);
        ASSERT_TRUE(floor->init(&sink));
    }
    // May be called with no floor open, so a test can close the floor itself and TearDown can
    // still call this.
    void close() {
        if (floor)
            floor->removeFromParent();
        floor = nullptr;
    }

    static void setStaff(int staff) {
        storeInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 1), staff);
    }
    // Joins the parts as the saved lists hold them: student 3 ending at 1700000060 in place 2
    // becomes 3_1700000060_2.
    static std::string entry(int charaId, uint32_t endTime, int posIndex) {
        return std::to_string(charaId) + "_" + std::to_string(endTime) + "_" +
               std::to_string(posIndex);
    }
    // Writes with the same kind, kStringListValue, that saved() reads with; the two have to stay
    // alike.
    static void saveList(const char* key, const std::vector<std::string>& entries) {
        engine::Array list;
        for (const std::string& item : entries)
            list.emplace_back(item);
        VeskUtil::setValueToUserDefault(key, list, VeskUtil::kStringListValue);
    }
    static void saveStudents(const std::vector<std::string>& entries) {
        saveList(SAVED_KEY_ACTIVE_CHARA_LISTS, entries);
    }
    static void saveSelections(const std::vector<std::string>& entries) {
        saveList(SAVED_KEY_ACTIVE_SELECTION_LIST, entries);
    }
    static std::vector<std::string> saved(const char* key) {
        std::vector<std::string> entries;
        engine::Value list = VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue);
        for (const engine::Value& item : list.asArray())
            entries.push_back(item.asString());
        return entries;
    }

    // Opens the posting list, puts the forms of these students and closes it again.
    void putForms(const std::vector<int>& charaIds) {
        // The list must be open before the forms are put. Each form is then sent as the event the
        // list gives, one for each student in the order passed.
        floor->onExecButton();
        for (int charaId : charaIds)
            floor->eventFromView("onExecHire", charaId);
        closeList();
    }
    void closeList() {
        // The floor is told of the closing while the list is still there; only then is the list
        // taken off by its tag.
        floor->eventFromView("onCloseHireListView", engine::Value());
        floor->removeChildByTag(HireScene::kListTag);
    }

    // What the résumé does when its close button is pressed.
    void closeResume() {
        engine::Node* secondView = floor->getObject("secondView");
        // Exactly one résumé must be open. Otherwise the helper stops here and sends nothing.
        ASSERT_EQ(secondView->childCount(), 1u);
        floor->eventFromView("onCloseNewCharaDetailView", 0);
        secondView->removeAllChildren();
    }

    // The slot's position is already in layout units, as tap() wants it, so it is not scaled.
    void tapSlot(int slot) {
        engine::Vec2 at = HireCharaView::floorPositionOfSlot(slot);
        tap(at.x, at.y);
    }
    // One finger down at the first point, moved over the others with a frame after each, lifted.
    void sweep(const std::vector<engine::Vec2>& points) {
        // The dispatcher takes window pixels, hence the scaling here. The list needs at least one
        // point, and with just one the finger goes down and up on the same spot. The frame after
        // each step lets the floor react to every point and not just the last.
        engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
        touches.touchBegan(0, {points.front().x * scale(), points.front().y * scale()});
        frames(1);
        for (std::size_t k = 1; k < points.size(); ++k) {
            touches.touchMoved(0, {points[k].x * scale(), points[k].y * scale()});
            frames(1);
        }
        touches.touchEnded(0, {points.back().x * scale(), points.back().y * scale()});
        frames(1);
    }

    // Looks at the layer's direct children only and keeps their order. The pointers are borrowed
    // from the layer, so fetch them again after anything that may remove a child.
    template <class T>
    std::vector<T*> childrenOf(const std::string& layer) const {
        std::vector<T*> found;
        for (const auto& child : floor->getObject(layer)->children()) {
            if (auto* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        }
        return found;
    }
    // The same search on the floor itself, for views that are not inside one of its layers.
    template <class T>
    std::vector<T*> directChildren() const {
        std::vector<T*> found;
        for (const auto& child : floor->children()) {
            if (auto* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        }
        return found;
    }
    std::vector<HireCharaView*> students() const { return childrenOf<HireCharaView>("charaLayer"); }

    // True when a picture whose path holds the text is drawn somewhere under the node.
    static bool shows(engine::Node* node, const std::string& picture) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            if (sprite->texture() && sprite->texture()->path().find(picture) != std::string::npos)
                return true;
        }
        // A menu item's picture is asked for separately, so it is found whether or not it is among
        // the item's children. Visibility plays no part in the search: the picture of a hidden
        // node counts as well.
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(node)) {
            if (item->normalImage() && shows(item->normalImage(), picture))
                return true;
        }
        return std::any_of(node->children().begin(), node->children().end(),
                           [&](const auto& child) { return shows(child.get(), picture); });
    }

    // Every log line since the test began holds the text somewhere.
    bool logged(const std::string& text) {
        // Taking the recent lines empties the shared log, so they are kept in log_ and can be
        // searched again later. A test that takes lines from the log itself hides them from this
        // search.
        for (std::string& line : engine::Log::takeRecent())
            log_.push_back(std::move(line));
        return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    int countLogged(const std::string& text) {
        // Called only to bring log_ up to date. The count is of lines, so a line holding the text
        // twice counts once.
        logged(text);
        return static_cast<int>(std::count_if(
            log_.begin(), log_.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // A null object, the default, means that any object will do. This helper therefore cannot show
    // that an event carried null.
    bool sent(const std::string& name, const engine::Value& object = engine::Value()) const {
        return std::any_of(sink.events.begin(), sink.events.end(), [&](const auto& event) {
            return event.first == name && (object.isNull() || event.second == object);
        });
    }
    int countSent(const std::string& name) const {
        return static_cast<int>(
            std::count_if(sink.events.begin(), sink.events.end(),
                          [&](const auto& event) { return event.first == name; }));
    }
    // Counts requests since the list was last cleared, and the whole path has to match.
    static int soundsPlayed(const std::string& path) {
        const auto& requests = engine::AudioEngine::shared().requests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "play " + path));
    }

    // Null until open() and again after close(). It holds its own reference, so the floor outlives
    // its removal from the scene until this is reset.
    engine::Ref<HireScene> floor;

private:
    // Starts empty for each test, as GoogleTest builds a new fixture object every time.
    std::vector<std::string> log_;
};
