/*
 * Scores a failed creation by comparing chosen words and recipe place by place.
 */
#include "src/recipe/RecipeMatch.h"

#include <algorithm>

#include "src/core/VeskUtil.h"

int RecipeMatch::rightPlaces(const engine::Array& chosen, const std::string& recipe) {
    engine::Array wanted = VeskUtil::splitString(recipe, "+");
    // Places beyond the shorter list are ignored: {3, 5, 9} against "3+9" compares two and gives
    // 1.
    std::size_t common = std::min(chosen.size(), wanted.size());
    int right = 0;
    for (std::size_t k = 0; k < common; ++k)
        right += chosen[k].asInt() == VeskUtil::parseInt(wanted[k].asString());
    return right;
}

std::string RecipeMatch::failureNote(int rightPlaces) {
    if (rightPlaces <= 0)
        return "どれも合っていなかったようだ…";
    return std::to_string(rightPlaces) + "つは合っていたようだ…";
}
