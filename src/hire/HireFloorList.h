#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Value.h"

// The two saved lists of the hiring floor: the forms under selection ("id_end_position") and the
// students standing on the floor ("id_slot"). Both are string lists in the settings store, edited
// by appending at the end and removing the first equal entry, and written back at once.
class HireFloorList {
public:
    static constexpr int kFloorSlots = 33;

    struct Selection {
        int charaId = 0;
        uint32_t endTime = 0;
        int posIndex = 0;
    };
    struct Student {
        int charaId = 0;
        int slot = 0;
    };

    static std::string format(const Selection& selection);
    static std::string format(const Student& student);
    // Null when the entry is not well formed: a field missing, left over or not a number, or a
    // position below 0. Whether the student exists is the caller's question.
    static std::optional<Selection> parseSelection(const std::string& entry);
    static std::optional<Student> parseStudent(const std::string& entry);

    // The entries under key; an absent list is empty.
    static engine::Array read(const std::string& key);
    static int count(const std::string& key);
    static void append(const std::string& key, const std::string& entry);
    // Deletes the first element equal to entry; the list is written back either way.
    static void remove(const std::string& key, const std::string& entry);
    // Puts replacement in place of the first element equal to entry; nothing is written when
    // there is none.
    static void replace(const std::string& key, const std::string& entry,
                        const std::string& replacement);
    static void write(const std::string& key, const engine::Array& entries);
};
