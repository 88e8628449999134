#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Value;

// A string-keyed dictionary that keeps the order in which keys were first inserted.
class Dict {
public:
    using Entry = std::pair<std::string, Value>;

    Dict() = default;
    Dict(std::initializer_list<Entry> entries);

    void set(const std::string& key, Value value);
    const Value* find(const std::string& key) const;
    Value* find(const std::string& key);
    // The value under key, or a null value when there is none.
    const Value& get(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    bool erase(const std::string& key);
    void clear();

    std::size_t size() const;
    bool empty() const;
    std::vector<std::string> keys() const;

    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    bool operator==(const Dict& other) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine

// Entries hold values, so whoever uses a dictionary needs the value type complete.
#include "engine/base/Value.h"
