/*
 * Checks with plain tables, without launching the game, how chosen word ids are compared with a
 * recipe text and how the count is put into words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/recipe/RecipeMatch.h"

namespace {

TEST(RecipeMatch, CountsTheWordsStandingInTheirOwnBlank) {
    struct Case {
        std::vector<int> chosen;
        const char* recipe;
        int right;
    };
    // For 5, 5, 3 against "3+5+5" only the middle 5 stands in its place, giving 1. A word beyond
    // the last blank, like the 8, adds nothing.
    const std::vector<Case> cases = {
        {{3, 7}, "3+7", 2}, {{7, 3}, "3+7", 0},    {{3, 5, 9}, "3+5+5", 2}, {{5, 5, 3}, "3+5+5", 1},
        {{3}, "3+7", 1},    {{3, 7, 8}, "3+7", 2}, {{}, "3+7", 0},          {{3, 7}, "", 0},
    };
    for (const Case& c : cases) {
        engine::Array chosen;
        for (int id : c.chosen)
            chosen.emplace_back(id);
        EXPECT_EQ(RecipeMatch::rightPlaces(chosen, c.recipe), c.right) << c.recipe;
    }
}

TEST(RecipeMatch, TheNoteSaysHowManyWereRight) {
    EXPECT_EQ(RecipeMatch::failureNote(2), "2つは合っていたようだ…");
    EXPECT_EQ(RecipeMatch::failureNote(1), "1つは合っていたようだ…");
    EXPECT_EQ(RecipeMatch::failureNote(0), "どれも合っていなかったようだ…");
}

}  // namespace
