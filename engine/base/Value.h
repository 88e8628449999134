/*
 * Holds one of eight kinds of content in a variant and tells them apart by the variant's index.
 * Constructors convert implicitly, so plain literals can be passed where a Value is expected.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Dict.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

using Array = std::vector<Value>;

// A dynamically typed value: parameter dictionaries, event objects and saved values.
class Value {
public:
    // The order must match the alternatives of v_, because type() casts the variant's index to
    // this enum.
    enum class Type { Null, Bool, Int, Float, String, Array, Dict, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(i) {}
    Value(float f) : v_(f) {}
    // Narrowed to float, so large or fine values lose digits: 16777217.0 is kept as 16777216.
    Value(double d) : v_(static_cast<float>(d)) {}
    // Without this overload a string literal would convert to bool. The pointer must not be null.
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Dict d) : v_(std::move(d)) {}
    Value(Ref<Object> o) : v_(std::move(o)) {}
    template <class T>
    Value(const Ref<T>& o) : v_(Ref<Object>(o.get())) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isFloat() const { return type() == Type::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }
    bool isObject() const { return type() == Type::Object; }

    // Readers: a value of another type reads as the fallback.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.0f) const;
    const std::string& asString() const;
    const Array& asArray() const;
    Array& asArray();
    const Dict& asDict() const;
    Dict& asDict();
    Object* asObject() const;
    template <class T>
    T* as() const {
        // Null both when there is no object and when the object is not a T.
        return dynamic_cast<T*>(asObject());
    }

    // The types must match as well: int 1 differs from float 1. Objects are equal when they are
    // the same instance.
    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, bool, int, float, std::string, Array, Dict, Ref<Object>> v_;
};

}  // namespace engine
