#pragma once

#include <climits>
#include <string>

#include "../shell/ShellFixture.h"
#include "engine/scene/MenuItem.h"
#include "src/company/MyCompanyView.h"
#include "src/core/SavedKeys.h"

// A returning player's game, launched on the desktop host, with the company screen open over
// the current tab the way the city opens it: it reports to a recording sink, the root scene
// hands it the store's answers and the tab bar is locked (and faded out). The word master is the
// small one of fixtures/csv.
class CompanyFixture : public ShellFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Director::shared().setWinSize(window);
        engine::Director::shared().setContentScaleFactor(640 / window.width);
        engine::FileUtils::setSearchPaths(
            {std::string(COMPANY_TESTS_DIR) + "/fixtures", TENKORO_ASSETS_DIR});
        returningPlayer();
        launch();
        frames(40);
    }

    MyCompanyView* openCompany() {
        engine::Ref<MyCompanyView> view = MyCompanyView::create({}, &sink);
        root()->currentScene()->addChild(view);
        root()->setPurchaseEventCallBackForChild(view.get());
        root()->eventFromView("lockBottomTab", engine::Value());
        company = view.get();
        seconds(0.25);
        return company;
    }

    // The middle of a world box, in design units.
    static engine::Vec2 middle(const engine::Rect& box) {
        return {(box.minX() + box.size.width / 2) / 2, (box.minY() + box.size.height / 2) / 2};
    }

    // The message numbers the company screen sent up, in order.
    std::vector<int> messages() const {
        std::vector<int> numbers;
        for (const auto& [name, object] : sink.events) {
            if (name == "onDialogMsg")
                numbers.push_back(object.asInt());
        }
        return numbers;
    }

    static int cards() { return store().getInt(SAVED_KEY_BOOST_ITEM, -1); }
    static int money() { return store().getInt(SAVED_KEY_CURRENT_MONEY, -1); }

    // The window's size in pixels; a test may pick another before SetUp.
    engine::Size window{640, 1136};
    RecordingSink sink;
    MyCompanyView* company = nullptr;
};
