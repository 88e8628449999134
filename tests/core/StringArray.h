#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

// An array of string values, as the codecs take and give them.
inline engine::Array strings(std::vector<std::string> texts) {
    engine::Array out;
    for (auto& text : texts)
        out.emplace_back(std::move(text));
    return out;
}
