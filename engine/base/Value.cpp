/*
 * Reads a Value as the type the caller asks for. A mismatch gives the fallback, a shared empty
 * object or null, but the non-const asArray and asDict replace the content instead.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
const std::string kEmptyString;
const Array kEmptyArray;
const Dict kEmptyDict;
}  // namespace

bool Value::asBool(bool fallback) const {
    if (isBool())
        return std::get<bool>(v_);
    if (isInt())
        return std::get<int>(v_) != 0;
    // Floats land here too, so even 1.0 gives the fallback.
    return fallback;
}

int Value::asInt(int fallback) const {
    if (isInt())
        return std::get<int>(v_);
    if (isFloat()) {
        // Cut towards zero; a float no int can hold reads as the nearest end, NaN as absent.
        float f = std::get<float>(v_);
        if (std::isnan(f))
            return fallback;
        // Casting a float outside the int range is undefined, so both ends are handled first. The
        // bound is 2^31 because a float cannot hold INT32_MAX exactly.
        if (f >= 2147483648.0f)
            return INT32_MAX;
        if (f <= -2147483648.0f)
            return INT32_MIN;
        return static_cast<int>(f);
    }
    if (isBool())
        return std::get<bool>(v_) ? 1 : 0;
    return fallback;
}

float Value::asFloat(float fallback) const {
    if (isFloat())
        return std::get<float>(v_);
    if (isInt())
        return static_cast<float>(std::get<int>(v_));
    return fallback;
}

const std::string& Value::asString() const {
    return isString() ? std::get<std::string>(v_) : kEmptyString;
}

const Array& Value::asArray() const {
    return isArray() ? std::get<Array>(v_) : kEmptyArray;
}

Array& Value::asArray() {
    // Any other content is discarded, so a null value can be filled straight away.
    if (!isArray())
        v_ = Array{};
    return std::get<Array>(v_);
}

const Dict& Value::asDict() const {
    return isDict() ? std::get<Dict>(v_) : kEmptyDict;
}

Dict& Value::asDict() {
    if (!isDict())
        v_ = Dict{};
    return std::get<Dict>(v_);
}

// The pointer is borrowed: no reference is added for the caller.
Object* Value::asObject() const {
    return isObject() ? std::get<Ref<Object>>(v_).get() : nullptr;
}

}  // namespace engine
