#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/input/Touch.h"
#include "engine/platform/SettingsStore.h"

// The game's static helpers: the typed layer over the settings store, the string codecs, the
// master-table loader and the text, number and touch utilities.
class VeskUtil {
public:
    // Type codes of the saved-value encodings.
    enum ValueType {
        kIntValue = 0,
        kStringValue = 1,
        kStringListValue = 2,
        kDictValue = 3,
    };

    // Saved values. Every write is flushed before it returns, except inside a SaveBatch.
    static void setValueToUserDefault(const std::string& key, const engine::Value& value, int type);
    // A null value when the key is absent; code 2 always gives an array.
    static engine::Value getValueFromUserDetaul(const std::string& key, int type);
    static void removeValueFromUserDefault(const std::string& key, int type);
    // The integer under key, 0 when absent.
    static int getIntValueUserDefault(const std::string& key);
    // The integer under key held to low..high (one log line the first time it was not), or
    // null when absent.
    static engine::Value getIntValueWithin(const std::string& key, int low, int high);
    // A time saved as "%u" text, 0 when absent. Text that is not such a number reads as its
    // leading number (0 for none) and is said once in the log.
    static uint32_t getTimeValueUserDefault(const std::string& key);
    // value + delta, stopping at the ends of the int range rather than wrapping round.
    static int addSaturated(int value, int delta);
    // "SAVED_KEY_TUTORIAL" and 3 give "SAVED_KEY_TUTORIAL3".
    static std::string numberedKey(const std::string& base, int n);

    // The saves of one player action, landing together or not at all: while one lives, every
    // write above waits and they are committed as one when it goes (one made inside another
    // joins it). Reads see the waiting writes. If the action's saves cannot all be kept, the
    // player hears it as for any failed save.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        // Ends the batch now, so that the screen can follow what was kept: true when its saves
        // reached the file (inside another batch: when none has failed so far). Later calls
        // give false.
        bool end();

    private:
        engine::SettingsStore::Batch batch_;
        bool ended_ = false;
    };

    // String codecs.
    static std::string serializeHashToString(const engine::Dict& dict);
    static engine::Dict unSerializeStringToHash(const std::string& text);
    static engine::Array splitString(const std::string& text, const std::string& separator);
    static std::string joinArray(const engine::Array& array, const std::string& separator);
    static engine::Array convertIntergerArrayToString(const engine::Array& array);

    // Leading-number parsing: optional blanks and sign, then digits; anything else reads as 0,
    // and so does a number out of range.
    static int parseInt(const std::string& text);
    // The same for unsigned numbers ("%u" times); a negative or out-of-range text reads as 0.
    static uint32_t parseUnsigned(const std::string& text);

    // Master tables: a table is an array of rows, a row an array of strings.
    static engine::Array loadSomeCSV(const std::string& path);
    static engine::Array parseCSVText(const std::string& text);
    // The first row whose column 0 reads as id, or null.
    static engine::Value getArrayFromMasteArrayById(int id, const engine::Array& table);
    // A field of a row (a copy, so it outlives a row handed back by a lookup): the empty text,
    // and one log line, when the row is shorter.
    static std::string fieldAt(const engine::Value& row, std::size_t column);
    static int intFieldAt(const engine::Value& row, std::size_t column);

    // Texts, counted in three-byte characters.
    static std::string createChLineString(const std::string& text, int n);
    static engine::Array separateStringByPos(const std::string& text, int n);
    static std::string changeSeparatorToChLine(const std::string& text,
                                               const std::string& separator);
    // A message with one or two whole numbers filled in ("%d" places), however long it grows.
    static std::string formatNumbers(const char* pattern, int first, int second = 0);

    // Numbers and id lists.
    static double round05(double x);
    static engine::Dict createIdCountHash(const engine::Array& ids);
    static engine::Array sortCCArray(const engine::Array& numbers, bool ascending);
    static engine::Array sortInfoArray(const engine::Array& rows, std::size_t column,
                                       bool ascending);

    // Geometry and touches, in design units.
    static bool isRectHit(engine::Vec2 point, const engine::Rect& rect);
    static engine::Vec2 getActualPosFromDeviceTouch(const engine::Touch& touch);
    static float convert480HeightToScreenHeight(float y);

    // Blocks every touch with a screen lock on the root scene while a view rebuilds itself.
    static void lockScreen();
    static void unLockScreen();

    // Tells the player once a launch that progress is not being saved: a write that failed
    // here, or one the platform lost after it (the browser's storage refusing the file).
    static void tellSaveFailure();
};
