#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Value.h"
#include "engine/input/Touch.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One story event of a partner company (or the ending, company 100), played like a picture
// novel: the building outside or the president's office inside, two message windows with name
// plates, and a script of one row a page (id, command, argument). A tap shows the next page.
// Rows can branch on the company's state, offer a paid deal that advances the state, hand out
// recipe hints, jump, end the event or hand over to a fresh event view. Opening the view moves
// the company on from a waiting state to an opened one.
class CityEventView : public ModalView, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kOwnCompany = 100;
    static constexpr int kMainImageTag = 10026;
    static constexpr int kUpperWindowTag = 10027;
    static constexpr int kLowerWindowTag = 10028;
    static constexpr int kUpperTextTag = 10029;
    static constexpr int kLowerTextTag = 10030;
    static constexpr int kUpperPlateTag = 10031;
    static constexpr int kLowerPlateTag = 10032;
    static constexpr int kUpperNameTag = 10033;
    static constexpr int kLowerNameTag = 10034;

    // Rows one event may carry out, the views it hands over to included: past that it loops.
    static constexpr int kMaxEventRows = 200;

    // Parameters: "objId" (company), "isReborn" (any: open without the opening animation),
    // "isDBG" (a script number to play instead of the one the state chooses), "rows" (the rows
    // the views before this one carried out, when one hands over to it).
    static engine::Ref<CityEventView> createWithParamParent(const engine::Dict& params,
                                                            VeskCallBack* sink);
    // Takes the touches that reach it from now on: above the menus, below the dialogs.
    CityEventView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;

    void saveCompanyStateForInit();
    void onInitContent();
    void drawOnePage();
    void onPaging();
    void jumpEvent(int id);
    void checkIfFlagTerms(const std::string& kind, int value, int extra);
    void onMainImageAppear(bool animated);
    void onFinishPrepare();
    void onFinish();

    std::string getEventPlaceName(int company) const;
    static std::string getEntranceWorkerName(int company);
    static std::string getPresidentName(int company);
    // The company's name as a player says it, on one line and without "株式会社".
    static std::string shortNameOf(int company);
    // The script a company plays at a state: 1, 2, 3, 0 or 4.
    static int scriptNumberForState(int state);

    int company() const { return company_; }
    int stateAtOpening() const { return stateAtOpening_; }
    const std::string& scriptPath() const { return scriptPath_; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool isBusy() const { return busy_; }

private:
    void loadScript(const engine::Dict& params);
    void addBackground();
    void addMainImage(bool reborn);
    void addPlace(bool reborn);
    void addSide(int side, bool reborn);
    void tintSides(bool upperSpeaks);
    void showNamePlate(int side, const std::string& name);
    void showText(int textTag, const std::string& text, float y);
    void handOver(bool reborn);
    void onBranch(const std::string& argument);
    void liftAboveLowerWindow(engine::Node* dialog);
    void openHints(const std::string& argument);
    void onOfferAnswer(const std::string& name, int detailType);
    void payOffer(int money);
    // A script that cannot go on ends like one that reached its last row.
    void endBrokenScript(const std::string& why);

    int company_ = 0;
    int stateAtOpening_ = 0;
    bool inside_ = false;
    std::string scriptPath_;
    engine::Array script_;
    int page_ = 0;
    int pageCount_ = 0;
    int jumpA_ = 0;
    int jumpB_ = 0;
    int cost_ = 0;
    bool busy_ = false;
    bool mainImageShown_ = false;
    bool handedOver_ = false;
    bool closing_ = false;
    // Whether the player has seen a page, a hint window or an offer of this view.
    bool pageShown_ = false;
    // Rows carried out since the last page the player saw: more than the script has is a loop.
    int rowsWithoutPage_ = 0;
    // Rows carried out since the player opened the event, in this view and those before it.
    int eventRows_ = 0;
};
