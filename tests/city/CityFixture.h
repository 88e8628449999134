#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "src/city/CityEventHintDetailView.h"
#include "src/city/CityEventView.h"
#include "src/city/CityScene.h"
#include "src/core/SavedKeys.h"
#include "src/ui/CommonDialogView.h"

// The whole game with the shipped content, opened on the city tab, and the helpers to set
// company states, read the event on screen and play it.
class CityFixture : public ShellFixture {
public:
    static void setState(int company, int state) {
        store().setInt("SAVED_KEY_COMPANY_STATES" + std::to_string(company), state);
    }
    static int state(int company) {
        return VeskUtil::getIntValueUserDefault("SAVED_KEY_COMPANY_STATES" +
                                                std::to_string(company));
    }
    static void setMoney(int money) { store().setInt(SAVED_KEY_CURRENT_MONEY, money); }
    static int money() { return VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY); }

    // A player past the first tutorial, in the city.
    CityScene* openCity() {
        returningPlayer();
        launch();
        root()->changeSceneFromChild(3);
        return city();
    }
    static CityScene* city() { return dynamic_cast<CityScene*>(root()->currentScene()); }
    static engine::Node* secondView() { return city()->getObject("secondView"); }

    // The event view on top of the map, or null.
    static CityEventView* event() {
        auto events = childrenOf<CityEventView>(secondView());
        return events.empty() ? nullptr : events.back();
    }
    template <class T>
    static T* over(engine::Node* node) {
        auto found = childrenOf<T>(node);
        return found.empty() ? nullptr : found.back();
    }
    static std::string text(CityEventView* view, int tag) {
        return static_cast<engine::Label*>(view->childByTag(tag))->string();
    }

    // Taps the middle of a one-button menu's picture.
    void tapButton(engine::Node* menu) {
        engine::Rect box = menu->children().front()->worldBoundingBox();
        tap((box.origin.x + box.size.width / 2) / 2, (box.origin.y + box.size.height / 2) / 2);
    }
    void tapCompany(int company) {
        tapButton(city()->getObject("companyButton" + std::to_string(company)));
    }
    // Opens a company's event and waits for its first page.
    CityEventView* openEvent(int company) {
        tapCompany(company);
        seconds(1.1);
        return event();
    }
    // One tap on the page, and the time for what it opens.
    void page() {
        tap(160, 300);
        seconds(0.3);
    }

    // How an offer is answered.
    enum class Answer { Pay, Decline };

    // Plays the open event, and those it hands over to, until none is left: every page tapped,
    // every hint window closed, every offer answered. The texts shown go into seen. The number of
    // steps, or -1 when the event does not end.
    int playToEnd(Answer answer, std::set<std::string>* seen = nullptr) {
        for (int step = 0; step < 400; ++step) {
            CityEventView* view = event();
            if (!view)
                return step;
            if (auto* dialog = over<CommonDialogView>(view)) {
                seconds(0.3);
                engine::Node* button = findNamed(
                    answer == Answer::Pay ? "offerPayButton" : "offerDeclineButton", dialog);
                tapMiddle(button ? button : findNamed("offerOkButton", dialog));
            } else if (auto* hints = over<CityEventHintDetailView>(view)) {
                seconds(0.3);
                tapMiddle(findNamed("hintOkButton", hints));
            } else if (view->isBusy()) {
                seconds(0.1);
            } else {
                if (seen) {
                    seen->insert(text(view, CityEventView::kUpperTextTag));
                    seen->insert(text(view, CityEventView::kLowerTextTag));
                }
                page();
            }
        }
        return -1;
    }

    // Event scripts written for a test, found before the shipped ones.
    void useScripts(const std::vector<std::pair<std::string, std::string>>& scripts) {
        std::filesystem::path dir =
            std::filesystem::path(::testing::TempDir()) / "city_scripts" /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "." +
             std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "csv" / "events");
        for (const auto& [name, text] : scripts)
            std::ofstream(dir / "csv" / "events" / name) << text;
        engine::FileUtils::setSearchPaths({dir.string(), TENKORO_ASSETS_DIR});
    }
};
