/*
 * Implements the option value: a variant whose alternatives line up with Kind, read through typed
 * accessors that convert freely among the three number kinds. Numbers widen and narrow on request:
 * a boolean reads as 0 or 1, a real reads as an integer truncated and clamped. Arrays are vectors
 * of the same class, so construction from JSON, description and equality all recurse element by
 * element. Any JSON kind without an alternative of its own is kept whole as Other.
 */
#include "config/XAOptionValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// std::to_chars with no format gives the shortest text that reads back to the same value, for
// example 0.1 rather than 0.1000000000000000055; "0" only if the buffer is too small.
template <typename Number> std::string shortestText(Number value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

// NaN gives 0, values outside the int64 range clamp to its ends, and the rest truncate toward
// zero: 1e19 gives INT64_MAX, -2.7 gives -2.
std::int64_t saturatedInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // -2^63 is itself INT64_MIN, so only values strictly below it saturate.
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

// The float is widened to double; the flag makes description print the float's shortest text, so
// 0.1f shows as "0.1" and not as 0.10000000149011612.
XAOptionValue XAOptionValue::singlePrecision(float value) {
    XAOptionValue result;
    result.storage_ = RealNumber{value, true};
    return result;
}

XAOptionValue XAOptionValue::fromValue(const XAValue &value) {
    switch (value.type()) {
    case XAValue::Type::Null:
        return {};
    case XAValue::Type::Boolean:
        return *value.boolean();
    case XAValue::Type::Integer:
        return *value.integer();
    case XAValue::Type::Real:
        return *value.real();
    case XAValue::Type::String:
        return *value.string();
    case XAValue::Type::Array: {
        Array elements;
        elements.reserve(value.array()->size());
        for (const XAValue &element : *value.array()) {
            elements.push_back(fromValue(element));
        }
        return elements;
    }
    // Every other XAValue kind is copied into OtherValue unconverted.
    default: {
        XAOptionValue result;
        result.storage_ = OtherValue{value};
        return result;
    }
    }
}

XAOptionValue XAOptionValue::stringArray(const std::vector<std::string> &strings) {
    return Array(strings.begin(), strings.end());
}

// The variant's alternatives must stay in the order of Kind (monostate as Null, bool, int64,
// RealNumber, string, XARegex, Array, OtherValue); reordering either silently changes every kind.
XAOptionValue::Kind XAOptionValue::kind() const { return static_cast<Kind>(storage_.index()); }

bool XAOptionValue::isNumber() const {
    Kind k = kind();
    return k == Kind::Boolean || k == Kind::Integer || k == Kind::Real;
}

const std::string *XAOptionValue::string() const { return std::get_if<std::string>(&storage_); }

const XARegex *XAOptionValue::regex() const { return std::get_if<XARegex>(&storage_); }

const XAOptionValue::Array *XAOptionValue::array() const { return std::get_if<Array>(&storage_); }

const XAValue *XAOptionValue::other() const {
    const auto *other = std::get_if<OtherValue>(&storage_);
    return other ? &other->value : nullptr;
}

std::optional<bool> XAOptionValue::boolean() const {
    if (const bool *value = std::get_if<bool>(&storage_)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> XAOptionValue::integer() const {
    if (const bool *value = std::get_if<bool>(&storage_)) {
        return *value ? 1 : 0;
    }
    if (const std::int64_t *value = std::get_if<std::int64_t>(&storage_)) {
        return *value;
    }
    if (const RealNumber *value = std::get_if<RealNumber>(&storage_)) {
        return saturatedInteger(value->value);
    }
    return std::nullopt;
}

std::optional<double> XAOptionValue::real() const {
    if (const bool *value = std::get_if<bool>(&storage_)) {
        return *value ? 1.0 : 0.0;
    }
    if (const std::int64_t *value = std::get_if<std::int64_t>(&storage_)) {
        return static_cast<double>(*value);
    }
    if (const RealNumber *value = std::get_if<RealNumber>(&storage_)) {
        return value->value;
    }
    return std::nullopt;
}

// Integers are tested directly; booleans and reals go through real(), so a NaN real counts as
// true. Strings, expressions, arrays, Other and null are false.
bool XAOptionValue::truthValue() const {
    if (const std::int64_t *value = std::get_if<std::int64_t>(&storage_)) {
        return *value != 0;
    }
    std::optional<double> number = real();
    return number && *number != 0;
}

std::string XAOptionValue::description() const {
    switch (kind()) {
    case Kind::Null:
        return "<null>";
    case Kind::Boolean:
        return *boolean() ? "1" : "0";
    case Kind::Integer:
        return std::to_string(std::get<std::int64_t>(storage_));
    case Kind::Real: {
        const RealNumber &number = std::get<RealNumber>(storage_);
        return number.singlePrecision ? shortestText(static_cast<float>(number.value)) : shortestText(number.value);
    }
    case Kind::String:
        return *string();
    case Kind::Regex:
        return regex()->pattern();
    case Kind::Array: {
        std::string text = "(";
        const Array &elements = *array();
        for (size_t i = 0; i < elements.size(); ++i) {
            // Elements are described recursively and unquoted, so an array of "a" and 1 reads "(a,
            // 1)".
            text += (i ? ", " : "") + elements[i].description();
        }
        return text + ")";
    }
    case Kind::Other:
        return other()->description();
    }
    return {};
}

bool XAOptionValue::operator==(const XAOptionValue &other) const {
    if (isNumber() && other.isNumber()) {
        // With no real involved, comparison stays in int64, so true equals 1 and large integers
        // are not rounded through double.
        if (kind() != Kind::Real && other.kind() != Kind::Real) {
            return *integer() == *other.integer();
        }
        // A real on either side compares as double: 2 equals 2.0. The single-precision flag plays
        // no part.
        return *real() == *other.real();
    }
    // Past the number case, a number and a non-number always differ, so the string "1" never
    // equals 1.
    if (kind() != other.kind()) {
        return false;
    }
    switch (kind()) {
    case Kind::Null:
        return true;
    case Kind::String:
        return *string() == *other.string();
    case Kind::Regex:
        return *regex() == *other.regex();
    case Kind::Array:
        // Vector equality calls this operator on each element, so numbers inside arrays also
        // compare by value.
        return *array() == *other.array();
    case Kind::Other:
        return *this->other() == *other.other();
    default:
        return false;
    }
}
