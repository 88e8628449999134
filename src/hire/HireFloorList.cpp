/*
 * Turns the entries of the floor's saved lists into structs and back, and edits those lists in the
 * settings store. No list is kept in memory between calls: each edit reads the whole list, changes
 * it and hands it to write. Parsing is strict, so a damaged entry comes back as nothing and not as
 * a half-filled struct.
 */
#include "src/hire/HireFloorList.h"

#include <charconv>
#include <vector>

#include "src/core/VeskUtil.h"

namespace {

// The fields of an entry between "_"; empty fields are kept so that "3__4" fails to parse.
std::vector<std::string> fieldsOf(const std::string& entry) {
    // There is one more field than there are underscores: "3__4" gives "3", "" and "4", and an
    // empty entry gives a single empty field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at = entry.find('_'); at != std::string::npos; at = entry.find('_', start)) {
        fields.push_back(entry.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last underscore, or the whole entry when it has none.
    fields.push_back(entry.substr(start));
    return fields;
}

// The whole field as a number, or nothing.
template <class T>
std::optional<T> numberOf(const std::string& field) {
    T value{};
    const char* end = field.data() + field.size();
    // from_chars skips no leading spaces, takes no plus sign and reports a number too large for T
    // as an error. It stops quietly at the first foreign character, so "12a" is caught only by
    // comparing stop with the end.
    auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

// parseSelection reads this back field by field, so the order must stay the same in both: student
// 12, end 5000, position 3 becomes "12_5000_3".
std::string HireFloorList::format(const Selection& selection) {
    return std::to_string(selection.charaId) + "_" + std::to_string(selection.endTime) + "_" +
           std::to_string(selection.posIndex);
}

std::string HireFloorList::format(const Student& student) {
    return std::to_string(student.charaId) + "_" + std::to_string(student.slot);
}

std::optional<HireFloorList::Selection> HireFloorList::parseSelection(const std::string& entry) {
    std::vector<std::string> fields = fieldsOf(entry);
    // The exact count also tells the two kinds of entry apart, since a student's entry has two
    // fields.
    if (fields.size() != 3)
        return std::nullopt;
    std::optional<int> id = numberOf<int>(fields[0]);
    std::optional<uint32_t> end = numberOf<uint32_t>(fields[1]);
    std::optional<int> position = numberOf<int>(fields[2]);
    // The position alone has a lower bound; the id is checked only for being a number, and a minus
    // sign before the end time already fails as unsigned.
    if (!id || !end || !position || *position < 0)
        return std::nullopt;
    return Selection{*id, *end, *position};
}

std::optional<HireFloorList::Student> HireFloorList::parseStudent(const std::string& entry) {
    std::vector<std::string> fields = fieldsOf(entry);
    if (fields.size() != 2)
        return std::nullopt;
    std::optional<int> id = numberOf<int>(fields[0]);
    std::optional<int> slot = numberOf<int>(fields[1]);
    // Both numbers are taken as they are; the slot is not compared with kFloorSlots here.
    if (!id || !slot)
        return std::nullopt;
    return Student{*id, *slot};
}

engine::Array HireFloorList::read(const std::string& key) {
    engine::Value list = VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue);
    // Covers a key that was never written as well as a value of another type.
    return list.isArray() ? list.asArray() : engine::Array{};
}

int HireFloorList::count(const std::string& key) {
    return static_cast<int>(read(key).size());
}

void HireFloorList::append(const std::string& key, const std::string& entry) {
    engine::Array entries = read(key);
    entries.emplace_back(entry);
    write(key, entries);
}

void HireFloorList::remove(const std::string& key, const std::string& entry) {
    engine::Array entries = read(key);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->isString() && it->asString() == entry) {
            // Leaves the loop at once because erase invalidates the iterator. Further equal
            // entries stay in the list.
            entries.erase(it);
            break;
        }
    }
    write(key, entries);
}

void HireFloorList::replace(const std::string& key, const std::string& entry,
                            const std::string& replacement) {
    engine::Array entries = read(key);
    for (engine::Value& element : entries) {
        if (element.isString() && element.asString() == entry) {
            // Changed in place, so the entry keeps its position in the list, which remove followed
            // by append would not do.
            element = engine::Value(replacement);
            write(key, entries);
            return;
        }
    }
}

void HireFloorList::write(const std::string& key, const engine::Array& entries) {
    // Stored with the same type tag that read asks for; the two must stay in step.
    VeskUtil::setValueToUserDefault(key, entries, VeskUtil::kStringListValue);
}
