#include "src/hire/MyAdButton.h"

#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"

engine::Ref<MyAdButton> MyAdButton::create(const engine::Dict& params, VeskCallBack* sink) {
    engine::Ref<MyAdButton> view = engine::make<MyAdButton>();
    return view->init(params, sink) ? view : nullptr;
}

bool MyAdButton::init(const engine::Dict&, VeskCallBack*) {
    setVisible(false);
    return true;
}

void MyAdButton::setTouchState(bool) {}

void MyAdButton::onAppear() {
    int n = VeskUtil::getIntValueUserDefault(SAVED_KEY_MY_AD_SKIP_COUNT) + 1;
    if (n > 2) {
        setVisible(true);
        n = 0;
    }
    VeskUtil::setValueToUserDefault(SAVED_KEY_MY_AD_SKIP_COUNT, n, VeskUtil::kIntValue);
}

void MyAdButton::onDisappear() {
    setVisible(false);
}
