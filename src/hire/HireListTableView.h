#pragma once

#include "engine/base/Dict.h"
#include "engine/scene/Layer.h"
#include "src/ui/VeskCallBack.h"

// Stand-in posting list until the real one lands: a close button and the count label.
class HireListTableView : public engine::Layer, public VeskCallBack {
public:
    static engine::Ref<HireListTableView> create(const engine::Dict& params, VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void reDrawPuttableCountLabel(int count);
    void onCloseHireListView();

private:
    VeskCallBack* sink_ = nullptr;
};
