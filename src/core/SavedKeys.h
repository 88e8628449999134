#pragma once

// Every key under which the game keeps its progress in the settings store. The keys marked
// "+ n" get a number appended in decimal (VeskUtil::numberedKey).

// Integers.
inline constexpr const char* SAVED_KEY_CURRENT_MONEY = "SAVED_KEY_CURRENT_MONEY";
// The number of business cards, kept at 0 or above.
inline constexpr const char* SAVED_KEY_BOOST_ITEM = "SAVED_KEY_BOOST_ITEM";
inline constexpr const char* SAVED_KEY_TOTAL_HIRE_COUNT = "SAVED_KEY_TOTAL_HIRE_COUNT";
inline constexpr const char* SAVED_KEY_REVIEW_FLAG = "SAVED_KEY_REVIEW_FLAG";
inline constexpr const char* SAVED_KEY_MY_AD_SKIP_COUNT = "SAVED_KEY_MY_AD_SKIP_COUNT";
// Nonzero marks a completed share; the share boost poll sets it back to 0 when it grants the
// reward.
inline constexpr const char* SAVED_KEY_IS_BOOST_DONE = "SAVED_KEY_IS_BOOST_DONE";
inline constexpr const char* SAVED_KEY_ARCHIVE = "SAVED_KEY_ARCHIVE";                // + n
// Holds 1 once the step is set; an absent step reads as 0.
inline constexpr const char* SAVED_KEY_TUTORIAL = "SAVED_KEY_TUTORIAL";              // + n
inline constexpr const char* SAVED_KEY_COMPANY_STATES = "SAVED_KEY_COMPANY_STATES";  // + n
inline constexpr const char* SAVED_KEY_CHARA_STATE = "SAVED_KEY_CHARA_STATE";        // + n
// The stock of one word, 0 to 999. An absent entry differs from a saved 0: it means the word was
// never found.
inline constexpr const char* SAVED_KEY_MATERIAL_STATE = "SAVED_KEY_MATERIAL_STATE";  // + n
inline constexpr const char* SAVED_KEY_PURCHASE_ITEM_TAPPED = "SAVED_KEY_PURCHASE_ITEM_TAPPED";
inline constexpr const char* SAVED_KEY_BOOST_ITEM_DIALOG_CUT = "SAVED_KEY_BOOST_ITEM_DIALOG_CUT";
// 0 is off; absent counts as on.
inline constexpr const char* SAVED_KEY_SOUND_STATE = "SAVED_KEY_SOUND_STATE";
inline constexpr const char* SAVED_KEY_ACTIVE_SELECTION_COUNTS =
    "SAVED_KEY_ACTIVE_SELECTION_COUNTS";  // + n

// Strings ("%u" times included).
inline constexpr const char* SAVED_KEY_GAME_START_TIME = "SAVED_KEY_GAME_START_TIME";
inline constexpr const char* SAVED_KEY_BOOST_TIME = "SAVED_KEY_BOOST_TIME";
inline constexpr const char* SAVED_KEY_LAST_AD_MOVIE_DATE = "SAVED_KEY_LAST_AD_MOVIE_DATE";
inline constexpr const char* SAVED_KEY_FOUND_RECIPE_HINT_LIST =
    "SAVED_KEY_FOUND_RECIPE_HINT_LIST";  // + n
inline constexpr const char* SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE =
    "SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE";
inline constexpr const char* SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE =
    "SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE";
inline constexpr const char* SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP =
    "SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP";
inline constexpr const char* SAVED_KEY_CURRENT_HIRE_TERMS = "SAVED_KEY_CURRENT_HIRE_TERMS";  // + n
inline constexpr const char* SAVED_KEY_LAST_SELECTION_DATES =
    "SAVED_KEY_LAST_SELECTION_DATES";  // + n
// When the game was last on screen: the welcome back measures the time away from it.
inline constexpr const char* SAVED_KEY_LAST_SEEN_TIME = "SAVED_KEY_LAST_SEEN_TIME";

// String lists.
inline constexpr const char* SAVED_KEY_ACTIVE_CHARA_LISTS = "SAVED_KEY_ACTIVE_CHARA_LISTS";
// Saved as one text with "@" after each element, so an element must not contain "@".
inline constexpr const char* SAVED_KEY_ACTIVE_SELECTION_LIST = "SAVED_KEY_ACTIVE_SELECTION_LIST";
inline constexpr const char* SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST =
    "SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST";
inline constexpr const char* SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST =
    "SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST";
