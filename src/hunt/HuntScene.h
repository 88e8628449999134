#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "src/hunt/HuntBoostTimeWindow.h"
#include "src/hunt/HuntMaterialChooser.h"
#include "src/shell/BaseScene.h"

class HuntMaterialView;
class HuntMaterialDetailView;
class BusinessCardWindow;

// The information-session tab (説明会): a seminar room where words come up in numbered slots
// over time, company words in front of the projector and student words among the listeners.
// A touch or a sweep harvests them into the stock; a magic business card fills every free slot
// for ten seconds; a video advertisement can earn a card. The words on the floor and the times
// of the last spawns are saved, so the room looks the same after a restart and time away counts.
class HuntScene : public BaseScene {
public:
    static constexpr int kSlotFlags = 18;
    static constexpr int kCompany = 1;
    static constexpr int kStudent = 2;
    static constexpr uint32_t kSpawnSeconds = 16;
    static constexpr uint32_t kBoostSeconds = HuntBoostTimeWindow::kBoostSeconds;

    static engine::Ref<HuntScene> create();
    // The spawn slots of a category at a speaker level (capped at the highest level).
    static int slotCountFor(int category, int speakerLevel);
    // The upgrade level that sets the room's speaker, as the room reads it.
    static int savedSpeakerLevel();

    bool init(VeskCallBack* parent) override;
    void prepareForRelease() override;
    void onBackFromInActive() override;
    void onGoToInActive() override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void onFullScreenEvent(bool hide) override;
    void drawWebAds() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    void mainLoop(float dt);
    void execHitCheck(const engine::Touch& touch);
    // Books a harvest in the stock; true when the word had never been held.
    bool onSomeMaterialPicked(int materialId, int count);
    static void removeFromActiveList(const char* key, const std::string& item);
    void execMaterialBoost();
    void drawBoostDialog();
    void onBoostDialogCheckBoxButton(engine::Menu* menu);
    void onMoveWathEventDone();

    // False, and nothing left on the floor, when the word could not be made or saved.
    bool createMaterial(int materialId, int category, int slot, bool save);
    int getSomeMaterialId(int category, int slot);
    engine::Vec2 getMaterialPosFromInfo(int category, int slot);

    int companySlotCount() const { return companySlotCount_; }
    int studentSlotCount() const { return studentSlotCount_; }
    int speakerLevel() const { return speakerLevel_; }
    const HuntMaterialChooser& chooser() const { return chooser_; }
    bool isSlotUsed(int category, int slot) const;
    uint32_t lastAppear(int category) const;
    int adMovieState() const { return adMovieState_; }

private:
    void buildRoom();
    void restoreMaterials(int category);
    static bool saveMaterial(const char* key, const std::string& item);
    void spawnStep(int category, uint32_t now);
    void showNextWord(uint32_t now);
    void startTutorials();
    void saveAppearTimes() const;
    void onMaterialPicked(HuntMaterialView* view);
    void onMaterialDisappear(HuntMaterialView* view);
    void onBusinessCardTouch();
    void onAdEvent(const std::string& name);
    std::array<int, kSlotFlags>& slotsOf(int category);
    int slotCountOf(int category) const;
    HuntBoostTimeWindow* boostTimeWindow() const;
    BusinessCardWindow* boostWindow() const;

    int companySlotCount_ = 0;
    int studentSlotCount_ = 0;
    int speakerLevel_ = 1;
    HuntMaterialChooser chooser_;
    std::array<int, kSlotFlags> companySlotUsed_{};
    std::array<int, kSlotFlags> studentSlotUsed_{};
    uint32_t lastCompanyAppear_ = 0;
    uint32_t lastStudentAppear_ = 0;
    int adMovieState_ = 0;
};
