#pragma once

// The names of the events views and scenes send to their sinks (VeskCallBack::eventFromView),
// and of the host's call-backs (eventFromNative). Each constant is named as its text reads, so a
// search for either finds both. Every floor and tab keeps its names in its own section below:
// add a name at the end of your section.
namespace ViewEvent {

// ui: dialogs, button lists, cell buttons, widgets.
inline constexpr const char* onCommonDialogLeftButton = "onCommonDialogLeftButton";
inline constexpr const char* onCommonDialogRightButton = "onCommonDialogRightButton";
inline constexpr const char* onCloseCommonDialogView = "onCloseCommonDialogView";
inline constexpr const char* onCommonDialogViewContextButton = "onCommonDialogViewContextButton";
inline constexpr const char* onAutoFadeSpriteDisappeared = "onAutoFadeSpriteDisappeared";
inline constexpr const char* VeskButtonListViewIgnoreButtonTap =
    "VeskButtonListViewIgnoreButtonTap";
inline constexpr const char* onCellButton = "onCellButton";
inline constexpr const char* onBusinessCardTouch = "onBusinessCardTouch";

// shell: what the scenes send up to the root scene, and the tutorial and message views.
inline constexpr const char* onTutorialEvent = "onTutorialEvent";
inline constexpr const char* onDialogMsg = "onDialogMsg";
inline constexpr const char* lockBottomTab = "lockBottomTab";
inline constexpr const char* unLockBottomTab = "unLockBottomTab";
inline constexpr const char* drawNewEventIcon = "drawNewEventIcon";
inline constexpr const char* updatePurchaseItemInfo = "updatePurchaseItemInfo";
inline constexpr const char* onGoalStripTapped = "onGoalStripTapped";
inline constexpr const char* DisableIgnoreButtonTap = "DisableIgnoreButtonTap";
inline constexpr const char* onBottomTabTapped = "onBottomTabTapped";
inline constexpr const char* onTutorialDialogDone = "onTutorialDialogDone";
inline constexpr const char* onTutorialDialogDoneWithYes = "onTutorialDialogDoneWithYes";
inline constexpr const char* onTextTutorialPaged = "onTextTutorialPaged";
inline constexpr const char* onTextTutorialDonePrepare = "onTextTutorialDonePrepare";
inline constexpr const char* onTextTutorialDone = "onTextTutorialDone";
inline constexpr const char* onCloseTutorialGameFlowView = "onCloseTutorialGameFlowView";

// root: the bottom tab bar.
inline constexpr const char* bottomButtonPressed = "bottomButtonPressed";

// bridge: the host's call-backs, "<kind>_<name>"; the purchase names reach the receiver alone.
inline constexpr const char* InAppPurchase = "InAppPurchase";
inline constexpr const char* AdMovie = "AdMovie";
inline constexpr const char* RecoverPurchase = "RecoverPurchase";
inline constexpr const char* GetInfoSuccess = "GetInfoSuccess";
inline constexpr const char* GetInfoTimeOut = "GetInfoTimeOut";
inline constexpr const char* GetInfoIsInvalid = "GetInfoIsInvalid";
inline constexpr const char* FailedGetInfo = "FailedGetInfo";

// hire: the hiring floor and its pieces, the posting list, résumés and posting sheets.
inline constexpr const char* onCharaPicked = "onCharaPicked";
inline constexpr const char* onCharaDisappear = "onCharaDisappear";
inline constexpr const char* onDocSelected = "onDocSelected";
inline constexpr const char* onCloseNewCharaDetailView = "onCloseNewCharaDetailView";
inline constexpr const char* onCloseCharaDetailView = "onCloseCharaDetailView";
inline constexpr const char* onCloseNewDocDetailView = "onCloseNewDocDetailView";
inline constexpr const char* onCloseDocDetailView = "onCloseDocDetailView";
inline constexpr const char* onExecHire = "onExecHire";
inline constexpr const char* onCloseHireListView = "onCloseHireListView";

// hunt: the information sessions, words on the floor, the word stock list.
inline constexpr const char* onMaterialSelected = "onMaterialSelected";
inline constexpr const char* onCloseMaterialListView = "onCloseMaterialListView";
inline constexpr const char* onCloseMaterialDetailView = "onCloseMaterialDetailView";
inline constexpr const char* onHuntMaterialPicked = "onHuntMaterialPicked";
inline constexpr const char* onHuntMaterialDisappear = "onHuntMaterialDisappear";
inline constexpr const char* AdWatched = "AdWatched";
inline constexpr const char* AdSkipped = "AdSkipped";
inline constexpr const char* AdFailed = "AdFailed";
inline constexpr const char* AdClosed = "AdClosed";
inline constexpr const char* AdCannotShow = "AdCannotShow";

// recipe: the recipe desk, hints and word slots.
inline constexpr const char* onHintSelected = "onHintSelected";
inline constexpr const char* onCloseHintView = "onCloseHintView";
inline constexpr const char* onRecipeMaterialButton = "onRecipeMaterialButton";
inline constexpr const char* onCloseRecipeMaterialListView = "onCloseRecipeMaterialListView";
inline constexpr const char* onFinishCreationAnimStart = "onFinishCreationAnimStart";
inline constexpr const char* onFinishCreationAnimAsSuccess = "onFinishCreationAnimAsSuccess";
inline constexpr const char* onFinishCreationAnimAsFailed = "onFinishCreationAnimAsFailed";

// city: the company map and its events.
inline constexpr const char* onCityEventViewFinish = "onCityEventViewFinish";
inline constexpr const char* onCityEventGotoNextEvent = "onCityEventGotoNextEvent";
inline constexpr const char* onCloseCityEventHintDetailView = "onCloseCityEventHintDetailView";

// company: my company upgrades and the business-card shop.
inline constexpr const char* onCloseMyCompanyView = "onCloseMyCompanyView";
inline constexpr const char* onPurchased = "onPurchased";
inline constexpr const char* onCloseMyCompanyPurchaseItemView = "onCloseMyCompanyPurchaseItemView";
inline constexpr const char* onPurchaseConfirmYes = "onPurchaseConfirmYes";
inline constexpr const char* onClosePurchaseItemConfirmView = "onClosePurchaseItemConfirmView";
inline constexpr const char* onPurchaseItemByCash = "onPurchaseItemByCash";
inline constexpr const char* onClosePurchaseItemListView = "onClosePurchaseItemListView";
inline constexpr const char* PurchaseSuccess = "PurchaseSuccess";
inline constexpr const char* FailedPurchase = "FailedPurchase";
inline constexpr const char* PurchaseTimeOut = "PurchaseTimeOut";
inline constexpr const char* CancelPurchase = "CancelPurchase";

// info: the info tab and the dictionary.
inline constexpr const char* onInfoButton = "onInfoButton";
inline constexpr const char* onCloseDictionaryList = "onCloseDictionaryList";
inline constexpr const char* onDictionaryFormSelect = "onDictionaryFormSelect";
inline constexpr const char* onDictionaryResumeSelect = "onDictionaryResumeSelect";
inline constexpr const char* onDictionaryMaterialSelect = "onDictionaryMaterialSelect";

}  // namespace ViewEvent
