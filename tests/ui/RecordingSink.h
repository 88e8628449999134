/*
 * Keeps the name and object of each event a view sends, in order of arrival, so that a test can
 * check what was reported and how often.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "src/ui/VeskCallBack.h"

// Remembers every event sent to it.
class RecordingSink : public VeskCallBack {
public:
    void eventFromView(const std::string& name, const engine::Value& object) override {
        events.emplace_back(name, object);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& event : events)
            out.push_back(event.first);
        return out;
    }
    std::vector<std::pair<std::string, engine::Value>> events;
};
