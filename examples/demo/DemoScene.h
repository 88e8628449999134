#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

// A small scene that shows what the engine draws: a picture, Japanese text in a system font and
// a bitmap font, a button that fades a word plate, and a scrolling table.
class DemoScene : public engine::Scene, engine::TableViewDataSource, engine::TableViewDelegate {
public:
    static engine::Ref<DemoScene> create();
    void onEnter() override;

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAtIndex(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override;
    void scrollViewDidScroll(engine::ScrollView&) override {}
    void scrollViewDidZoom(engine::ScrollView&) override {}

private:
    void build();
    void toggleWord();

    bool built_ = false;
    engine::Node* word_ = nullptr;
    engine::Node* status_ = nullptr;
};
