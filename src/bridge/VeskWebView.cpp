/*
 * Sends each request to the host activity and keeps the slot and the hidden flag on this side, so
 * hiding and removing address the slot last drawn. drawWebView has to come first, since the slot
 * is -1 until then.
 */
#include "src/bridge/VeskWebView.h"

#include "src/bridge/HostActivity.h"

engine::Ref<VeskWebView> VeskWebView::create() {
    return engine::make<VeskWebView>();
}

void VeskWebView::drawWebView(const std::string& url, int slot, int x, int y, int width,
                              int height) {
    slot_ = slot;
    hidden_ = 0;
    callHostActivity(true, "drawWebView", "(Ljava/lang/String;IIIII)I",
                     {url, slot, x, y, width, height}, "drawWebView_fail");
}

void VeskWebView::setHidden(bool hidden) {
    hidden_ = hidden ? 1 : 0;
    callHostActivity(true, "hiddenWebView", "(II)V", {slot_, hidden_}, "hiddenWebView_fail");
}

void VeskWebView::removeWebView() {
    callHostActivity(true, "removeWebView", "(I)V", {slot_}, "failed to call removeWebView");
}

void VeskWebView::execOpenURL(const std::string& url) {
    callHostActivity(false, "execOpenURL", "(Ljava/lang/String;)V", {url}, "execOpenURL_fail");
}
