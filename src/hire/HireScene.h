#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "src/hire/HireFloorList.h"
#include "src/shell/BaseScene.h"

class HireCharaView;
class HireDocIconView;

// The hiring tab: students stand on the floor behind a long table, the staff sit at it and the
// forms under selection lie on its right end. Forms are put from the posting list; each finished
// selection brings one student onto the floor, and touching (or sweeping over) students hires
// them. Everything the floor holds is saved the moment it changes.
class HireScene : public BaseScene {
public:
    static constexpr int kFloorSlots = HireFloorList::kFloorSlots;
    static constexpr int kListTag = 10025;
    static constexpr int kSecondsPerForm = 18;
    // How long a student whose arrival could not be saved waits before it is tried again.
    static constexpr uint32_t kPlaceRetrySeconds = 2;

    static engine::Ref<HireScene> create();

    bool init(VeskCallBack* parent) override;
    void onBackFromInActive() override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void onFullScreenEvent(bool hide) override;
    void drawWebAds() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    void mainLoop(float dt);
    void execHitCheck(const engine::Touch& touch);
    void enableButtons(bool enable);
    void pollingReviewFlag();
    void drawReviewDialog();
    void onDrawHireStudentTutorial();
    void onDrawShareTutorial();

    // The rules of the floor.
    int getCurrentPuttableCount() const;
    void onExecButton();
    void execPutHireDoc(int charaId);
    // Lays a form under selection on the table; its saved entry is the caller's.
    void createSelectionDoc(int charaId, int posIndex, uint32_t endTime);
    // Puts a student in a slot from 1 to 33: an arriving one fades in, a restored one stands
    // there at once. Its saved entry is the caller's.
    void createChara(int charaId, int slot, bool arriving);
    void removeFromActiveList(const char* key, const std::string& item);
    // Saves the pay, the total and the unlocks of one hire; the threshold of the last company
    // it unlocked, or 0.
    int onCharaPicked(int charaId);
    // Saves the companies unlocked at this total; the threshold of the last of them, or 0.
    int calcCompanyUnlock(int totalHires);
    void calcCompanyUpdate(int charaId);
    void popUpCheckerMsg(int bubble);
    void execHireBoost();
    // Saves the doc's selection as ending at end.
    void saveSelectionEnd(const HireDocIconView& doc, uint32_t end);
    void drawBoostDialog();
    void onBoostDialogCheckBoxButton(engine::Menu* menu);

    int staffCount() const { return staffCount_; }
    int selectionCapacity() const { return selectionCapacity_; }
    bool isFloorPaused() const { return floorPaused_; }
    bool isSlotUsed(int slot) const;
    // Students whose selection has ended but who wait for a free floor slot.
    int waitingStudentCount() const { return static_cast<int>(waiting_.size()); }

private:
    // A student to place once a slot is free, and the saved entry that stands for it until then.
    struct Waiting {
        int charaId;
        const char* key;
        std::string entry;
    };

    void addFloorLayers();
    void addStaff();
    void addBubble();
    void addCounters();
    void restoreFloor();
    void restoreSelections();
    void restoreStudents();
    // Writes a saved list back without the entries restoring could not use.
    void dropUnusable(const char* key, const engine::Array& entries, const engine::Array& kept);
    void placeWaitingStudents();
    // False, and nothing placed, when the save could not be kept.
    bool placeStudent(const Waiting& student);
    // The forms under selection that a card would end now.
    std::vector<HireDocIconView*> runningSelections(uint32_t now) const;
    void tellNothingToSpeedUp();
    int freeSlotCount() const;
    int drawFreeSlot() const;

    void onHire(HireCharaView& student);
    void openNewResume(int charaId);
    void onCharaDisappear(HireCharaView& student);
    void onDocSelected(HireDocIconView& doc);
    void onCloseHireListView();
    void onCloseNewCharaDetailView();
    void onBoostRequest();
    void showFullScreenAd(const char* spotKey);
    void showUnlockNotice(int threshold);
    void framesTo(const std::string& layer, uint32_t now);
    void showNextSelectionEnd(uint32_t now);

    int staffCount_ = 0;
    int selectionCapacity_ = 0;
    bool floorPaused_ = false;
    bool formPutWhileListOpen_ = false;
    std::array<int, kFloorSlots + 1> slotUsed_{};  // index 0 unused
    bool companyStateChanged_ = false;
    bool reviewRewardPending_ = false;
    std::deque<Waiting> waiting_;
    uint32_t placeRetryAt_ = 0;
};
