#pragma once

#include <string>

#include "engine/base/Value.h"

// How close a failed creation came: the words that stood where the recipe wants them.
class RecipeMatch {
public:
    // chosen: word ids in slot order; recipe: the student's ids joined by "+".
    static int rightPlaces(const engine::Array& chosen, const std::string& recipe);
    // The note a failure shows with that many right.
    static std::string failureNote(int rightPlaces);
};
