/*
 * Turns typed values into the integers and tagged texts that the settings store holds, and back
 * again, and reads comma-separated tables into arrays of string rows. Lists, dictionaries and
 * table rows are all cut up by splitString, and the number readers share one scanner,
 * readLeadingNumber. A typed write is encoded, stored and flushed, and a refused one ends in
 * tellSaveFailure, which can speak to the player once the root layer is set. Missing or unreadable
 * data comes back as null, zero or an empty text, so callers go on without an error path.
 */
#include "src/core/VeskUtil.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskRootLayer.h"

using engine::Array;
using engine::Dict;
using engine::Log;
using engine::Value;

namespace {

// Every game text is written in full-width characters: three bytes each in UTF-8.
constexpr std::size_t kBytesPerChar = 3;

// The caller skips the store call in this case, so the key keeps whatever it held before.
void logWrongType(const std::string& key, int type) {
    Log::write("saved value " + key + ": value does not fit type " + std::to_string(type) +
               ", not written");
}

// The mark follows each string, the last one too: "a", "b" becomes "a@b@". splitString adds no
// piece for the empty rest, so two strings come back, and an empty string in the list survives as
// well. The format has no escape, so an element must not contain "@".
std::string encodeStringList(const std::string& key, const Array& list) {
    std::string text;
    for (const Value& element : list) {
        if (!element.isString()) {
            Log::write("saved value " + key + ": list element that is not a string skipped");
            continue;
        }
        text += element.asString();
        text += '@';
    }
    return text;
}

// One "key==tagged value" piece of the dictionary text; false when it has no "==".
bool readDictPiece(const std::string& piece, Dict& into) {
    // "gold==I_5" splits into "gold" and "I_5". A piece such as "gold==" gives a single part,
    // because splitString drops an empty tail, and is refused too.
    Array parts = VeskUtil::splitString(piece, "==");
    if (parts.size() < 2)
        return false;
    const std::string& tagged = parts[1].asString();
    Value value;
    if (tagged.starts_with("I_")) {
        value = VeskUtil::parseInt(tagged.substr(2));
    } else {
        // A tag other than "I_" is read as text with its first two characters dropped. The size
        // test matters because substr(2) throws on a one-character text; "S_" alone gives the
        // empty string.
        value = tagged.size() > 2 ? tagged.substr(2) : std::string();
    }
    into.set(parts[0].asString(), std::move(value));
    return true;
}

// Sign and magnitude stay apart so that each reader can apply its own range: 2147483648 is too big
// for parseInt, yet fits with a minus sign and fits parseUnsigned.
struct LeadingNumber {
    bool negative = false;
    uint64_t magnitude = 0;
};

// Blanks, an optional sign, then the digits as far as they go. The magnitude stops growing once
// it is past any 32-bit number, so a long run of digits cannot overflow it.
LeadingNumber readLeadingNumber(const std::string& text) {
    // 2^33 is 8589934592, above the 4294967295 of the widest reader, so a capped number still
    // fails the range checks. "99999999999" stops there, and the cap times ten plus nine is far
    // inside 64 bits.
    constexpr uint64_t kCap = uint64_t{1} << 33;
    LeadingNumber number;
    std::size_t i = 0;
    // The cast is needed because full-width text has bytes above 127, which may be negative as
    // char, and isspace and isdigit are undefined for those.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number.magnitude = std::min(number.magnitude * 10 + (text[i] - '0'), kCap);
    }
    return number;
}

// A removed integer is stored as -1 and reads as absent in silence; any other negative number,
// or a text where a number belongs, was written by something else: said once per key.
void logUnusableInt(const engine::SettingsStore& store, const std::string& key, int number) {
    if (number != -1) {
        Log::once("saved-negative:" + key,
                  "saved value " + key + " holds " + std::to_string(number) + "; read as absent");
        return;
    }
    // The reader passes -1 as its default too, so that number alone does not tell a removed key
    // from a missing one or a text. The entry's own kind settles it.
    std::optional<engine::SettingsStore::Entry> entry = store.entry(key);
    if (entry && !entry->isInt)
        Log::once("saved-kind:" + key,
                  "saved value " + key + " holds a text where a number belongs; read as absent");
}

// Lets an id list mix integers and numeric strings: 7 and "7" give the same number.
int intOf(const Value& v) {
    return v.isInt() ? v.asInt() : VeskUtil::parseInt(v.asString());
}

// Four characters are 12 bytes. Callers rule out n <= 0 first, since a negative n would become a
// huge size here.
std::size_t charBytes(int n) {
    return static_cast<std::size_t>(n) * kBytesPerChar;
}

// The exchange sort the lists are known to come out of: for every position, each later element
// that comes strictly before it in the requested order is swapped in.
template <class Key>
void exchangeSort(std::vector<std::pair<Key, Value>>& items, bool ascending) {
    // Equal keys are not swapped with each other, yet they can still change places: 2a, 2b, 1
    // ascending becomes 1, 2b, 2a, because the 1 trades places with 2a. A library sort could order
    // ties differently, so replacing this loop changes what the lists show.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            bool before =
                ascending ? items[j].first < items[i].first : items[j].first > items[i].first;
            if (before)
                std::swap(items[i], items[j]);
        }
    }
}

// The values are moved out, so items must not be read again afterwards.
template <class Key>
Array valuesOf(std::vector<std::pair<Key, Value>>& items) {
    Array out;
    out.reserve(items.size());
    for (auto& item : items)
        out.push_back(std::move(item.second));
    return out;
}

}  // namespace

void VeskUtil::setValueToUserDefault(const std::string& key, const Value& value, int type) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // Starts true so that a type mismatch, which goes to the log, is not shown to the player as a
    // failed save.
    bool written = true;
    if (type == kIntValue && value.isInt()) {
        written = store.setInt(key, value.asInt());
    } else if (type == kStringValue && value.isString()) {
        written = store.setString(key, value.asString());
    } else if (type == kStringListValue && value.isArray()) {
        written = store.setString(key, encodeStringList(key, value.asArray()));
    } else if (type == kDictValue && (value.isDict() || value.isNull())) {
        written = store.setString(key, serializeHashToString(value.asDict()));
    } else {
        logWrongType(key, type);
    }
    store.flush();
    if (!written)
        tellSaveFailure();
}

VeskUtil::SaveBatch::SaveBatch() : batch_(engine::SettingsStore::shared()) {}

VeskUtil::SaveBatch::~SaveBatch() {
    if (!ended_)
        end();
}

bool VeskUtil::SaveBatch::end() {
    // The flag is set before the store's batch is ended, so the destructor or a second call cannot
    // end it twice. False from a later call therefore means "already ended", not "lost".
    if (std::exchange(ended_, true))
        return false;
    bool kept = batch_.end();
    if (!kept)
        tellSaveFailure();
    return kept;
}

// The player hears once that progress is not being saved; every later write still tries.
void VeskUtil::tellSaveFailure() {
    // Returning without a root layer leaves the flag unset, so a later failure can still be shown
    // once the layer exists.
    VeskGlobalData* data = VeskGlobalData::sharedManager();
    if (data->saveFailureShown || !data->rootLayer)
        return;
    data->saveFailureShown = true;
    data->rootLayer->showSaveFailure();
}

Value VeskUtil::getValueFromUserDetaul(const std::string& key, int type) {
    const engine::SettingsStore& store = engine::SettingsStore::shared();
    if (type == kIntValue) {
        // A missing key and a removed one meet in the same branch through -1. Zero is a real value
        // and is returned; a stored -5 reads as null, so this encoding suits counts and ids, not
        // signed numbers.
        int number = store.getInt(key, -1);
        if (number >= 0)
            return number;
        logUnusableInt(store, key, number);
        return Value();
    }
    if (type < kStringValue || type > kDictValue)
        return Value();
    // The list case comes before the empty test, so an empty text gives an empty array there but
    // null for a string or a dictionary.
    std::string text = store.getString(key, "");
    if (type == kStringListValue)
        return splitString(text, "@");
    if (text.empty())
        return Value();
    if (type == kStringValue)
        return text;
    // A text without one readable piece counts as absent, and so does a dictionary that was saved
    // empty.
    Dict dict = unSerializeStringToHash(text);
    if (dict.empty())
        return Value();
    return dict;
}

// Overwrites rather than deletes: -1 and the empty text are the marks getValueFromUserDetaul reads
// as absent, or as an empty array for a list. The type must be the one the key was saved with.
void VeskUtil::removeValueFromUserDefault(const std::string& key, int type) {
    if (type == kIntValue) {
        setValueToUserDefault(key, -1, kIntValue);
    } else {
        setValueToUserDefault(key, std::string(), kStringValue);
    }
}

// A stored 0 and an absent key look alike here; a caller that must tell them apart needs one of
// the readers that return a Value.
int VeskUtil::getIntValueUserDefault(const std::string& key) {
    return getValueFromUserDetaul(key, kIntValue).asInt(0);
}

Value VeskUtil::getIntValueWithin(const std::string& key, int low, int high) {
    Value stored = getValueFromUserDetaul(key, kIntValue);
    if (stored.isNull())
        return stored;
    int number = stored.asInt();
    // With 0..9 a stored 12 reads as 9 while the store keeps 12. low must not exceed high, as
    // std::clamp requires. Negative numbers were already turned into null above, so they are not
    // raised to low.
    int held = std::clamp(number, low, high);
    if (held != number)
        Log::once("saved-range:" + key + "=" + std::to_string(number),
                  "saved value " + key + " holds " + std::to_string(number) + ", outside " +
                      std::to_string(low) + ".." + std::to_string(high) + "; read as " +
                      std::to_string(held));
    return held;
}

uint32_t VeskUtil::getTimeValueUserDefault(const std::string& key) {
    std::string text = engine::SettingsStore::shared().getString(key, "");
    LeadingNumber number = readLeadingNumber(text);
    bool fits = !number.negative && number.magnitude <= UINT32_MAX;
    uint32_t time = fits ? static_cast<uint32_t>(number.magnitude) : 0;
    // Writing the result back as text shows whether the whole text was used: "12abc" reads as 12
    // and "007" as 7, and both are logged because they differ from "12" and "7".
    if (text != std::to_string(time) && !text.empty())
        Log::once("saved-time:" + key + "=" + text, "saved value " + key + " holds \"" + text +
                                                        "\", not a time; read as " +
                                                        std::to_string(time));
    return time;
}

int VeskUtil::addSaturated(int value, int delta) {
    // The sum is taken in 64 bits because int overflow is undefined: 2147483647 plus 1 is held at
    // 2147483647.
    int64_t sum = int64_t{value} + int64_t{delta};
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

std::string VeskUtil::numberedKey(const std::string& base, int n) {
    return base + std::to_string(n);
}

// An integer 3 under "a" and a text "x" under "b" give "a==I_3+b==S_x+" in the dictionary's order.
// Values of other kinds are left out. Keys and texts must contain neither "+" nor "==", which have
// no escape.
std::string VeskUtil::serializeHashToString(const Dict& dict) {
    std::string text;
    for (const auto& [key, value] : dict) {
        if (value.isInt()) {
            text += key + "==I_" + std::to_string(value.asInt()) + "+";
        } else if (value.isString()) {
            text += key + "==S_" + value.asString() + "+";
        }
    }
    return text;
}

Dict VeskUtil::unSerializeStringToHash(const std::string& text) {
    Dict dict;
    // The closing "+" yields no extra piece, so serialized text reads back without a log line; an
    // empty piece in the middle is logged and skipped.
    for (const Value& piece : splitString(text, "+")) {
        if (!readDictPiece(piece.asString(), dict)) {
            Log::write("saved dictionary: piece without \"==\" skipped: \"" + piece.asString() +
                       "\"");
        }
    }
    return dict;
}

// Empty pieces at the front and in the middle are kept, but not one at the end: "a,,b" gives three
// pieces and "a,b," gives two. The codecs rely on this, and a table row with an empty last column
// comes out one field short.
Array VeskUtil::splitString(const std::string& text, const std::string& separator) {
    Array pieces;
    if (text.empty())
        return pieces;
    // No separator: the whole text is one piece (searching for "" would never move on).
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string VeskUtil::joinArray(const Array& array, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0)
            text += separator;
        text += array[i].asString();
    }
    return text;
}

// Needed before saving integers as a list, since encodeStringList skips elements that are not
// strings.
Array VeskUtil::convertIntergerArrayToString(const Array& array) {
    Array texts;
    texts.reserve(array.size());
    for (const Value& number : array)
        texts.emplace_back(std::to_string(number.asInt()));
    return texts;
}

int VeskUtil::parseInt(const std::string& text) {
    LeadingNumber number = readLeadingNumber(text);
    // The negative side reaches one further, so "-2147483648" is accepted while "2147483648" reads
    // as 0. The sign is applied in 64 bits below because that magnitude does not fit an int.
    uint64_t limit = number.negative ? 2147483648ULL : 2147483647ULL;
    if (number.magnitude > limit) {
        Log::write("number out of range read as 0: \"" + text + "\"");
        return 0;
    }
    int64_t value = static_cast<int64_t>(number.magnitude);
    return static_cast<int>(number.negative ? -value : value);
}

uint32_t VeskUtil::parseUnsigned(const std::string& text) {
    LeadingNumber number = readLeadingNumber(text);
    // "-0" passes as plain zero without a log line.
    if (number.negative && number.magnitude > 0) {
        Log::write("negative number read as 0: \"" + text + "\"");
        return 0;
    }
    if (number.magnitude > UINT32_MAX) {
        Log::write("number out of range read as 0: \"" + text + "\"");
        return 0;
    }
    return static_cast<uint32_t>(number.magnitude);
}

Array VeskUtil::loadSomeCSV(const std::string& path) {
    // The table is not kept here, so a caller with several lookups should load it once and hold on
    // to it.
    std::optional<std::string> text = engine::FileUtils::readText(path);
    if (!text) {
        Log::write("master table " + path + " not found; empty table");
        return {};
    }
    return parseCSVText(*text);
}

Array VeskUtil::parseCSVText(const std::string& text) {
    Array table;
    for (const Value& line : splitString(text, "\n")) {
        // An empty line is no row: every reader expects column 0.
        if (line.asString().empty()) {
            Log::write("master table: empty line skipped");
            continue;
        }
        // Fields are cut at each comma with no quoting, so a field cannot contain one.
        table.emplace_back(splitString(line.asString(), ","));
    }
    return table;
}

Value VeskUtil::getArrayFromMasteArrayById(int id, const Array& table) {
    for (const Value& row : table) {
        const Array& fields = row.asArray();
        // Ids are compared as numbers, so "007" matches 7. A column 0 without leading digits reads
        // as 0 and would match id 0.
        if (!fields.empty() && parseInt(fields[0].asString()) == id)
            return row;
    }
    return Value();
}

std::string VeskUtil::fieldAt(const Value& row, std::size_t column) {
    const Array& fields = row.asArray();
    if (column < fields.size())
        return fields[column].asString();
    std::string id = fields.empty() ? std::string() : fields[0].asString();
    // The log key joins the row's id and the column, so a gap met on each redraw is reported once.
    Log::once("short row " + id + ":" + std::to_string(column),
              "master row " + id + " has no column " + std::to_string(column) + "; read as empty");
    return {};
}

int VeskUtil::intFieldAt(const Value& row, std::size_t column) {
    return parseInt(fieldAt(row, column));
}

// With n = 3, four characters (12 bytes) are cut after byte 9. A text of exactly n characters gets
// the newline at its end. The text must be full-width up to the cut, or it lands inside a
// character.
std::string VeskUtil::createChLineString(const std::string& text, int n) {
    if (n <= 0 || text.size() < charBytes(n))
        return text;
    return text.substr(0, charBytes(n)) + "\n" + text.substr(charBytes(n));
}

// Gives one element for a text shorter than n characters and two otherwise, the second empty at
// exactly n, so callers must check the size.
Array VeskUtil::separateStringByPos(const std::string& text, int n) {
    if (n <= 0 || text.size() < charBytes(n))
        return Array{Value(text)};
    return Array{Value(text.substr(0, charBytes(n))), Value(text.substr(charBytes(n)))};
}

// A separator at the end adds no line: "a+b+" becomes two lines.
std::string VeskUtil::changeSeparatorToChLine(const std::string& text,
                                              const std::string& separator) {
    return joinArray(splitString(text, separator), "\n");
}

std::string VeskUtil::formatNumbers(const char* pattern, int first, int second) {
    // The first call measures and the second writes; the extra byte is the string's own
    // terminator. A pattern with one "%d" ignores the second number, but one with more than two
    // places would read arguments that were not passed.
    int length = std::snprintf(nullptr, 0, pattern, first, second);
    if (length <= 0)
        return "";
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, first, second);
    return text;
}

double VeskUtil::round05(double x) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::round(x);
}

Dict VeskUtil::createIdCountHash(const Array& ids) {
    Dict counts;
    for (const Value& id : ids) {
        // Going through intOf makes "03" and 3 count under the same key: 3, "03", 5 gives "3" with
        // 2 and "5" with 1.
        std::string key = std::to_string(intOf(id));
        Value* count = counts.find(key);
        if (count) {
            *count = count->asInt() + 1;
        } else {
            counts.set(key, 1);
        }
    }
    return counts;
}

// Compares as numbers but returns strings, whatever came in: 10 and "9" ascending give "9", "10".
Array VeskUtil::sortCCArray(const Array& numbers, bool ascending) {
    std::vector<std::pair<int, Value>> items;
    items.reserve(numbers.size());
    for (const Value& number : numbers) {
        int key = intOf(number);
        items.emplace_back(key, std::to_string(key));
    }
    exchangeSort(items, ascending);
    return valuesOf(items);
}

// Keys are unsigned so that times above 2147483647 sort correctly; a negative or missing field
// sorts as 0.
Array VeskUtil::sortInfoArray(const Array& rows, std::size_t column, bool ascending) {
    std::vector<std::pair<uint32_t, Value>> items;
    items.reserve(rows.size());
    for (const Value& row : rows)
        items.emplace_back(parseUnsigned(fieldAt(row, column)), row);
    exchangeSort(items, ascending);
    return valuesOf(items);
}

bool VeskUtil::isRectHit(engine::Vec2 point, const engine::Rect& rect) {
    return rect.contains(point);
}

engine::Vec2 VeskUtil::getActualPosFromDeviceTouch(const engine::Touch& touch) {
    // Touches arrive in window points, origin bottom-left. The views are drawn from the window's
    // lower edge on every height; on a wide window the side margin comes off.
    return DesignSpace::worldToDesign(touch.location());
}

float VeskUtil::convert480HeightToScreenHeight(float y) {
    float realHeight = engine::Director::shared().winSize().height;
    // Window height over scaleX is the height in design units, and y is taken as a share of 480:
    // 1136 at scale 2 is 568, so 240 becomes 284.
    return realHeight / VeskGlobalData::sharedManager()->scaleX * (y / 480.0f);
}

void VeskUtil::lockScreen() {
    VeskRootLayer* root = VeskGlobalData::sharedManager()->rootLayer;
    if (!root) {
        engine::Log::write("lockScreen: no root scene to lock");
        return;
    }
    root->lockScreen();
}

// Without a root layer there is nothing to unlock, so this returns without the log line lockScreen
// writes.
void VeskUtil::unLockScreen() {
    if (VeskRootLayer* root = VeskGlobalData::sharedManager()->rootLayer)
        root->unLockScreen();
}
