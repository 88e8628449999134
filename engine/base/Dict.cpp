/*
 * Stores entries in a vector and finds keys by a linear scan, so iteration follows insertion order
 * and a lookup costs more as the dictionary grows. set looks for the key before it appends, which
 * keeps keys unique.
 */
#include "engine/base/Dict.h"

#include "engine/base/Value.h"

namespace engine {

namespace {
// get returns a reference, so a miss needs a value that outlives the call.
const Value kNull;
}  // namespace

// A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
Dict::Dict(std::initializer_list<Entry> entries) {
    for (const auto& e : entries)
        set(e.first, e.second);
}

void Dict::set(const std::string& key, Value value) {
    if (Value* v = find(key)) {
        *v = std::move(value);
        return;
    }
    entries_.emplace_back(key, std::move(value));
}

const Value* Dict::find(const std::string& key) const {
    for (const auto& e : entries_) {
        if (e.first == key)
            return &e.second;
    }
    return nullptr;
}

// The pointer may dangle once an entry is added or erased, as the vector can move its contents.
Value* Dict::find(const std::string& key) {
    for (auto& e : entries_) {
        if (e.first == key)
            return &e.second;
    }
    return nullptr;
}

const Value& Dict::get(const std::string& key) const {
    const Value* v = find(key);
    return v ? *v : kNull;
}

bool Dict::erase(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> Dict::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back(e.first);
    return out;
}

// Order counts: the same pairs inserted in another order compare unequal.
bool Dict::operator==(const Dict& other) const {
    return entries_ == other.entries_;
}

void Dict::clear() {
    entries_.clear();
}

std::size_t Dict::size() const {
    return entries_.size();
}

bool Dict::empty() const {
    return entries_.empty();
}

std::vector<Dict::Entry>::const_iterator Dict::begin() const {
    return entries_.begin();
}

std::vector<Dict::Entry>::const_iterator Dict::end() const {
    return entries_.end();
}

}  // namespace engine
