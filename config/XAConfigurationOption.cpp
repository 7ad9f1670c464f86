/*
 * Describes one configuration option and does everything the rest of the program needs with its
 * values: reading them, checking them, converting them and showing them. valueIsValid checks a raw
 * value against the allowed list and the option's value type, and reports the first problem
 * through XAError. convertValueIfNeeded turns a raw value into one of the option's own kind. It
 * calls convertedByType, replaces any result of the wrong class with emptyValueOfOwnType, and then
 * sorts unordered arrays with normalizedValue. Conversion never fails: values it cannot read
 * become the type's empty value. Each regular expression it produces is registered with
 * XARegisterRegexOrigin under the option's long name.
 */
#include "config/XAConfigurationOption.h"

#include "core/XAJSON.h"
#include "core/XARegexTimeLimit.h"
#include "core/XAString.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Help texts for one value type: the name shown in listings and a short placeholder used in usage
// examples.
struct ValueTypeTexts {
    const char *displayName;
    const char *example;
};

// Rows are picked by the value type's number, so they follow the enum's order from None to
// NumberArray. The last four rows are the array types; the two string-array types share the same
// texts.
constexpr std::array<ValueTypeTexts, 11> kValueTypeTexts = {{
    {"--", "value"},
    {"File path", "path"},
    {"String", "value"},
    {"Regular expression", "regex"},
    {"Boolean", "yes/no"},
    {"Positive integer", "number"},
    {"Decimal number", "number"},
    {"Array of strings", "value,value,..."},
    {"Array of strings", "value,value,..."},
    {"Array of regular expression strings", "regex,regex,..."},
    {"Array of numbers", "value,value,..."},
}};

// Keeps the index into kValueTypeTexts in range, so a type outside the table shows as an empty
// text.
bool isKnownType(XAOptionValueType type) {
    return type >= XAOptionValueTypeNone && type <= XAOptionValueTypeNumberArray;
}

// Matching is ASCII case-insensitive, so "YES" and "Nope" are read. Any other text gives no value,
// which valueIsValid reports and convertedByType leaves as a string.
std::optional<bool> booleanFromText(std::string_view text) {
    std::string lower = xa_asciiLowercased(text);
    if (lower == "true" || lower == "yes" || lower == "yep") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "nope") {
        return false;
    }
    return std::nullopt;
}

bool isNumericText(const XAOptionValue &value) { return value.isString() && xa_isNonEmptyNumeric(*value.string()); }

// The same six characters that the C locale counts as white space.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The value of a text that is a number by xa_isNonEmptyNumeric: "-", blanks, digits and at most one point.
double valueOfNumericText(std::string_view text) {
    // Every character other than a digit, a point or "-" is dropped, and a "-" anywhere makes the
    // value negative. For example, " -12.5" gives digits "12.5" and returns -12.5.
    std::string digits;
    bool negative = false;
    for (char c : text) {
        if (c == '-') {
            negative = true;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            digits += c;
        }
    }
    double value = 0;
    // from_chars leaves value untouched when it finds no number, which is why value starts at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value); // a lone "." stays 0
    return negative ? -value : value;
}

// The leading decimal number of a text after blanks (an optional sign, digits, a fraction and an exponent); 0 when
// the text does not begin with one.
double leadingDoubleValue(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    size_t end = start;
    auto digitsFrom = [&](size_t at) {
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at;
    };
    // Example: for "  +3.5e2x", start is 2, the sign is skipped, the mantissa is "3.5" and the
    // exponent "e2" is taken, so the text becomes "+3.5e2".
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) {
        ++end;
    }
    size_t mantissaStart = end;
    end = digitsFrom(end);
    if (end < text.size() && text[end] == '.') {
        end = digitsFrom(end + 1);
    }
    // A mantissa with no digits, such as "" or a lone ".", is not a number. ".5" and "5." are
    // numbers.
    if (end == mantissaStart || (end == mantissaStart + 1 && text[mantissaStart] == '.')) {
        return 0;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) {
            ++exponent;
        }
        size_t exponentEnd = digitsFrom(exponent);
        // An "e" with no digits after it, as in "1e", is not part of the number, so "1e" reads as
        // 1.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    std::string number(text.substr(start, end - start));
    // from_chars does not accept a leading "+", so it is removed first; "+3.5e2" becomes "3.5e2",
    // which is 350.
    if (!number.empty() && number[0] == '+') {
        number.erase(0, 1);
    }
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return std::isfinite(value) ? value : 0;
}

// The leading integer of a text after blanks (an optional sign and digits), saturated at the 64-bit limits; 0 when
// the text does not begin with one. "3.7" gives 3.
std::int64_t leadingIntegerValue(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        int digit = text[at] - '0';
        // Checks for overflow before multiplying, so the value never wraps. A 20-digit text
        // returns the limit for its sign.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
        value = value * 10 + digit;
    }
    // The sign is applied after the digits are read. convertedByType later clamps a negative
    // result to 0.
    return negative ? -value : value;
}

// Whether a number, or the integer part of a numeric text, fits the signed 64-bit integer that a positive-integer
// option holds. A text is read digit by digit: through a double, the greatest such integer would not fit.
bool fitsInteger(const XAOptionValue &value) {
    // Integer and boolean kinds always fit. A real fits only if it is finite and its magnitude is
    // below 2^63.
    if (!value.isString()) {
        const std::optional<double> number = value.real();
        return value.kind() == XAOptionValue::Kind::Integer || value.kind() == XAOptionValue::Kind::Boolean ||
               (number && std::isfinite(*number) && std::fabs(*number) < 0x1p63);
    }
    std::string digits;
    for (char c : *value.string()) {
        if (c == '.') {
            break;
        }
        // Signs and blanks are ignored here, because valueIsValid has already rejected negative
        // numbers. Leading zeros are skipped, so "0009" is read as "9".
        if (std::isdigit(static_cast<unsigned char>(c)) && (c != '0' || !digits.empty())) {
            digits += c;
        }
    }
    std::int64_t integer = 0;
    // Only overflow counts as not fitting; an empty digit string gives invalid_argument and
    // passes. For example, "9223372036854775808" is out of range and fails, while
    // "9223372036854775807.9" fits.
    return std::from_chars(digits.data(), digits.data() + digits.size(), integer).ec != std::errc::result_out_of_range;
}

// Whether a number fits the single-precision number that a decimal option holds.
bool fitsDecimal(const XAOptionValue &value) {
    // Texts are read by valueOfNumericText, so "-3.4e39" is not read whole: only its digits and
    // point are kept.
    const std::optional<double> number = value.isString() ? valueOfNumericText(*value.string()) : value.real();
    return number && std::isfinite(*number) && std::fabs(*number) <= std::numeric_limits<float>::max();
}

// An array value, or an array split from a comma-separated text (a backslash keeps a comma in its element).
std::optional<XAOptionValue::Array> arrayFromValue(const XAOptionValue &value) {
    // An array value is returned as a copy. Any kind other than an array or a string gives no
    // array, and callers report that as a type error.
    if (const XAOptionValue::Array *elements = value.array()) {
        return *elements;
    }
    if (const std::string *text = value.string()) {
        XAOptionValue::Array elements;
        for (std::string &piece : xa_componentsSeparatedByString(*text, ",")) {
            elements.emplace_back(std::move(piece));
        }
        return elements;
    }
    return std::nullopt;
}

constexpr const char *kRegexMessage = "Value must be a regular expression string";

const char *arrayTypeMessage(XAOptionValueType type) {
    switch (type) {
    case XAOptionValueTypeRegexArray:
        return "Value must be an array that contains regular expression strings";
    case XAOptionValueTypeNumberArray:
        return "Value must be an array that contains numbers";
    default:
        return "Value must be an array that contains strings";
    }
}

std::string joined(const std::vector<std::string> &pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) {
            text += separator;
        }
        text += pieces[i];
    }
    return text;
}

// A NUL character ends a C string: a value holding one would reach a command line or a path cut short, or not at all.
bool holdsNulCharacter(const XAOptionValue &value) {
    // Arrays are searched element by element and nested arrays are searched too, so a NUL inside
    // any nested string is found.
    if (const std::string *text = value.string()) {
        return text->find('\0') != std::string::npos;
    }
    const XAOptionValue::Array *elements = value.array();
    return elements && std::any_of(elements->begin(), elements->end(), holdsNulCharacter);
}

// Lets each check read as "valid || fail(...)": it records the message and yields false in one
// expression.
bool fail(XAError *error, std::string message) {
    XASetError(error, std::move(message));
    return false;
}

std::string quoted(const std::string &text) { return "\"" + text + "\""; }

// The text form of an array element: a pattern for an expression, else its description.
std::string elementText(const XAOptionValue &element) {
    return element.regex() ? element.regex()->pattern() : element.description();
}

// Orders elements as sorted option arrays need: expressions and strings by their text (byte order), numbers by
// value. Elements of different kinds cannot order each other; they are grouped by kind so that the order stays a
// strict weak ordering.
int kindRank(const XAOptionValue &value) {
    // Numbers rank first, then strings, then expressions, then everything else.
    if (value.isNumber()) {
        return 0;
    }
    if (value.isString()) {
        return 1;
    }
    if (value.isRegex()) {
        return 2;
    }
    return 3;
}

// Elements of rank 3 all compare equal, so the stable sort in normalizedValue keeps them in their
// given order, after all other elements.
bool elementPrecedes(const XAOptionValue &a, const XAOptionValue &b) {
    int rankA = kindRank(a), rankB = kindRank(b);
    if (rankA != rankB) {
        return rankA < rankB;
    }
    switch (rankA) {
    case 0:
        return *a.real() < *b.real();
    case 1:
        return *a.string() < *b.string();
    case 2:
        return a.regex()->pattern() < b.regex()->pattern();
    default:
        return false;
    }
}

// The expression, with the option named as its origin in the report of its running out of matching time.
const XARegex &withOrigin(const XARegex &regex, const std::string &optionName) {
    // Registers the pattern every time a value is converted, whatever the outcome; the expression
    // itself is returned unchanged.
    XARegisterRegexOrigin(regex.pattern(), "the option '" + optionName + "'");
    return regex;
}

// Gives no value without setting error when the element is neither an expression nor a string.
// arrayIsValid checks the kind before calling this, so it always has a message to report.
std::optional<XARegex> compiledRegex(const XAOptionValue &value, XAError *error) {
    if (const XARegex *regex = value.regex()) {
        return *regex;
    }
    if (const std::string *pattern = value.string()) {
        return XARegex::compile(*pattern, 0, error);
    }
    return std::nullopt;
}

} // namespace

XAConfigurationOption::XAConfigurationOption(std::optional<std::string> shortName, std::string longName,
                                             std::string description, std::optional<std::string> info,
                                             std::optional<XAOptionValue> defaultValue, XAOptionValueType valueType,
                                             XAOptionDomain domain, bool isPublic,
                                             std::vector<std::string> appliesToCommands,
                                             std::vector<XAOptionValue> allowedValues)
    : isPublic_(isPublic), shortName_(std::move(shortName)), longName_(std::move(longName)),
      description_(std::move(description)), info_(std::move(info)), defaultValue_(std::move(defaultValue)),
      domain_(domain), valueType_(valueType), appliesToCommands_(std::move(appliesToCommands)),
      allowedValues_(std::move(allowedValues)) {
    // The default is always acceptable; a default of no value cannot be listed.
    if (!allowedValues_.empty() && defaultValue_ && !defaultValue_->isNull() && !isAllowed(*defaultValue_)) {
        // Placing the default first also puts it first in allowedValuesDisplayFormat. For example,
        // allowed ["a","b"] with default "c" becomes ["c","a","b"].
        allowedValues_.insert(allowedValues_.begin(), *defaultValue_);
    }
}

// When the option has an allowed list, that list is shown instead of the type's name.
std::string XAConfigurationOption::valueTypeDisplayName() const {
    if (!allowedValues_.empty()) {
        return allowedValuesDisplayFormat();
    }
    return isKnownType(valueType_) ? kValueTypeTexts[valueType_].displayName : "";
}

std::string XAConfigurationOption::valueTypeExample() const {
    if (!allowedValues_.empty()) {
        return allowedValuesDisplayFormat();
    }
    return isKnownType(valueType_) ? kValueTypeTexts[valueType_].example : "";
}

std::string XAConfigurationOption::allowedValuesDisplayFormat() const {
    std::vector<std::string> texts;
    for (const XAOptionValue &value : allowedValues_) {
        // Strings are shown quoted and other kinds by their description. For example, allowed
        // "error" and "warning" give "error" / "warning", each in double quotes.
        texts.push_back(value.isString() ? quoted(*value.string()) : value.description());
    }
    return joined(texts, " / ");
}

std::string XAConfigurationOption::defaultValueDisplayName() const {
    return displayFormatForValue(defaultValue_.value_or(XAOptionValue()));
}

bool XAConfigurationOption::valueTypeIsArrayType() const {
    // Relies on the array types being numbered one after another, from StringArray to NumberArray.
    return valueType_ >= XAOptionValueTypeStringArray && valueType_ <= XAOptionValueTypeNumberArray;
}

bool XAConfigurationOption::valueOrderIsSignificant() const {
    return valueType_ == XAOptionValueTypeOrderedStringArray;
}

std::optional<XAOptionValueClass> XAConfigurationOption::valueTypeClass() const {
    switch (valueType_) {
    case XAOptionValueTypeNone:
        return XAOptionValueClass::Any;
    case XAOptionValueTypeFilePath:
    case XAOptionValueTypeString:
        return XAOptionValueClass::String;
    case XAOptionValueTypeRegex:
        return XAOptionValueClass::Regex;
    case XAOptionValueTypeBool:
    case XAOptionValueTypePositiveInteger:
    case XAOptionValueTypeDecimal:
        return XAOptionValueClass::Number;
    default:
        // A type that is neither listed here nor an array has no class. convertValueIfNeeded then
        // treats every value as the wrong class and stores the type's empty value, which is null.
        return valueTypeIsArrayType() ? std::optional(XAOptionValueClass::Array) : std::nullopt;
    }
}

// Used by convertValueIfNeeded to replace a value of the wrong class. Both number types give the
// integer 0, and the decimal type gets that integer too.
XAOptionValue XAConfigurationOption::emptyValueOfOwnType() const {
    switch (valueType_) {
    case XAOptionValueTypeFilePath:
    case XAOptionValueTypeString:
        return std::string();
    case XAOptionValueTypeRegex:
        return *XARegex::compile("");
    case XAOptionValueTypeBool:
        return false;
    case XAOptionValueTypePositiveInteger:
    case XAOptionValueTypeDecimal:
        return std::int64_t(0);
    default:
        return valueTypeIsArrayType() ? XAOptionValue(XAOptionValue::Array()) : XAOptionValue();
    }
}

bool XAConfigurationOption::isAllowed(const XAOptionValue &value) const {
    return std::find(allowedValues_.begin(), allowedValues_.end(), value) != allowedValues_.end();
}

bool XAConfigurationOption::valueIsValid(const XAOptionValue &value, XAError *error) const {
    // Null means no value was given, and it is accepted for every type.
    if (value.isNull()) {
        return true;
    }
    if (holdsNulCharacter(value)) {
        return fail(error, "Value must not contain a NUL character");
    }
    // The allowed list is checked before the value type, so a value outside the list is reported
    // as not allowed, even if it also has the wrong type.
    if (!allowedValues_.empty() && !isAllowed(value)) {
        return fail(error, "Value must be one of: " + allowedValuesDisplayFormat());
    }
    switch (valueType_) {
    case XAOptionValueTypeFilePath:
    case XAOptionValueTypeString:
        return value.isString() || fail(error, "Value must be of type: " + xa_asciiLowercased(valueTypeDisplayName()));
    case XAOptionValueTypeRegex:
        if (value.isRegex()) {
            return true;
        }
        if (value.isString()) {
            return XARegex::compile(*value.string(), 0, error).has_value();
        }
        return fail(error, kRegexMessage);
    case XAOptionValueTypeBool: {
        // Numbers count as booleans only when they are exactly 0 or 1; texts must be one of the
        // words booleanFromText knows.
        bool valid = value.isString() ? booleanFromText(*value.string()).has_value()
                                      : value.isNumber() && (*value.real() == 0 || *value.real() == 1);
        return valid || fail(error, "Value must be a boolean ('yes' or 'no')");
    }
    case XAOptionValueTypePositiveInteger: {
        std::optional<double> number = isNumericText(value) ? valueOfNumericText(*value.string()) : value.real();
        if (!number) {
            return fail(error, "Value must be a number");
        }
        // Example: "12.5" has fmod 0.5 and fails here; "-3" passes this check and fails on the
        // sign check below.
        if (std::fmod(*number, 1.0) > 0) {
            return fail(error, "Value must be an unsigned _integer_: greater or equal to zero");
        }
        if (std::trunc(*number) < 0) {
            return fail(error, "Value must be an _unsigned_ integer: greater or equal to zero");
        }
        // Checked last because fitsInteger looks only at the digits of a text and ignores its sign
        // and fraction.
        return fitsInteger(value) || fail(error, "Value must be an integer no greater than " +
                                                     std::to_string(std::numeric_limits<std::int64_t>::max()));
    }
    case XAOptionValueTypeDecimal:
        if (!isNumericText(value) && !value.isNumber()) {
            return fail(error, "Value must be a number");
        }
        return fitsDecimal(value) ||
               fail(error, "Value must be a number no greater than " +
                               XAOptionValue::singlePrecision(std::numeric_limits<float>::max()).description());
    default:
        return valueTypeIsArrayType() ? arrayIsValid(value, error) : true;
    }
}

bool XAConfigurationOption::arrayIsValid(const XAOptionValue &value, XAError *error) const {
    std::optional<XAOptionValue::Array> elements = arrayFromValue(value);
    if (!elements) {
        return fail(error, arrayTypeMessage(valueType_));
    }
    std::vector<std::string> problems;
    // Problems with expressions and numbers are collected across all elements, so one report names
    // every bad element. A non-string element in a string array stops the check at once.
    for (const XAOptionValue &element : *elements) {
        if (valueType_ == XAOptionValueTypeRegexArray) {
            XAError regexError;
            if (!element.isRegex() && !element.isString()) {
                problems.push_back(kRegexMessage); // as for a single expression
            } else if (!compiledRegex(element, &regexError)) {
                problems.push_back(regexError.message);
            }
        } else if (valueType_ == XAOptionValueTypeNumberArray) {
            if (!element.isNumber() && !isNumericText(element)) {
                problems.push_back("Value must be a number: " + element.description());
            }
        } else if (!element.isString()) {
            return fail(error, arrayTypeMessage(valueType_));
        }
    }
    return problems.empty() || fail(error, joined(problems, ", "));
}

XAOptionValue XAConfigurationOption::convertValueIfNeeded(const XAOptionValue &value) const {
    // An empty text means no value for every type except String. For example, "" given for a file
    // path is stored as nothing, not as an empty path.
    if (value.isNull() || (value.isString() && value.string()->empty() && valueType_ != XAOptionValueTypeString)) {
        return {};
    }
    XAOptionValue converted = convertedByType(value);
    std::optional<XAOptionValueClass> valueClass = valueTypeClass();
    bool ofOwnClass = false;
    if (valueClass) {
        switch (*valueClass) {
        case XAOptionValueClass::Any:
            ofOwnClass = !converted.isNull();
            break;
        case XAOptionValueClass::String:
            ofOwnClass = converted.isString();
            break;
        case XAOptionValueClass::Regex:
            ofOwnClass = converted.isRegex();
            break;
        case XAOptionValueClass::Number:
            ofOwnClass = converted.isNumber();
            break;
        case XAOptionValueClass::Array:
            ofOwnClass = converted.isArray();
            break;
        }
    }
    // Example: "maybe" for a Bool option stays a string in convertedByType. It is not a Number, so
    // false is stored. An uncompilable pattern for a Regex option becomes null and is replaced by
    // the empty expression.
    return normalizedValue(ofOwnClass ? converted : emptyValueOfOwnType());
}

// The type-specific step of the conversion; a null result stands for "nothing".
XAOptionValue XAConfigurationOption::convertedByType(const XAOptionValue &value) const {
    switch (valueType_) {
    case XAOptionValueTypeRegex:
        if (value.isString()) {
            std::optional<XARegex> regex = XARegex::compile(*value.string());
            // The compile errors of an invalid pattern are discarded here, because valueIsValid
            // has already reported them.
            return regex ? XAOptionValue(withOrigin(*regex, longName_)) : XAOptionValue();
        }
        return value;
    case XAOptionValueTypeBool:
        if (value.isString()) {
            std::optional<bool> truth = booleanFromText(*value.string());
            return truth ? XAOptionValue(*truth) : value;
        }
        return value;
    case XAOptionValueTypePositiveInteger: {
        std::optional<std::int64_t> number =
            isNumericText(value) ? leadingIntegerValue(*value.string()) : value.integer();
        // Negative numbers are clamped to 0. "3.7" gives 3, and a value with no integer form is
        // passed on unchanged, to be replaced by the class check.
        return number ? XAOptionValue(std::max<std::int64_t>(*number, 0)) : value;
    }
    case XAOptionValueTypeDecimal:
        return isNumericText(value)
                   ? XAOptionValue::singlePrecision(static_cast<float>(valueOfNumericText(*value.string())))
                   : value;
    default:
        break;
    }
    if (!valueTypeIsArrayType()) {
        return value;
    }
    // Elements that cannot be converted are dropped without a report: uncompilable patterns, and
    // non-string elements in string arrays.
    std::optional<XAOptionValue::Array> elements = arrayFromValue(value);
    if (!elements) {
        return {};
    }
    XAOptionValue::Array converted;
    for (const XAOptionValue &element : *elements) {
        if (valueType_ == XAOptionValueTypeRegexArray) {
            if (std::optional<XARegex> regex = compiledRegex(element, nullptr)) {
                converted.emplace_back(withOrigin(*regex, longName_));
            }
        } else if (valueType_ == XAOptionValueTypeNumberArray) {
            if (element.isNumber()) {
                converted.push_back(element);
            } else if (element.isString()) {
                // Strings in number arrays are read for their leading number, so "12abc" gives 12
                // and "abc" gives 0.
                converted.emplace_back(leadingDoubleValue(*element.string()));
            }
        } else if (element.isString()) {
            converted.push_back(element);
        }
    }
    return converted;
}

XAOptionValue XAConfigurationOption::normalizedValue(const XAOptionValue &value) const {
    const XAOptionValue::Array *elements = value.array();
    // Only the ordered string array keeps its given order; every other array is sorted by
    // elementPrecedes. For example, [3,"b",1,"a"] becomes [1,3,"a","b"].
    if (!elements || valueOrderIsSignificant()) {
        return value;
    }
    XAOptionValue::Array sorted = *elements;
    std::stable_sort(sorted.begin(), sorted.end(), elementPrecedes);
    return sorted;
}

std::string XAConfigurationOption::stringRepresentationOfValue(const XAOptionValue &value) const {
    if (value.isNull()) {
        return "";
    }
    return elementText(value);
}

std::string XAConfigurationOption::valueAsJSONValue(const XAOptionValue &value) const {
    // Normalizing first makes the written order match the order in which values are stored and
    // compared.
    XAOptionValue normalized = normalizedValue(value);
    switch (normalized.kind()) {
    case XAOptionValue::Kind::Null:
        return "null";
    case XAOptionValue::Kind::Boolean:
    case XAOptionValue::Kind::Integer:
    case XAOptionValue::Kind::Real:
        // A Bool option writes true or false from the value's truth, whichever number kind holds
        // it.
        if (valueType_ == XAOptionValueTypeBool) {
            return normalized.truthValue() ? "true" : "false";
        }
        // For other option types, a boolean kind is written as 1 or 0 and other numbers by their
        // description.
        return normalized.boolean() ? std::string(*normalized.boolean() ? "1" : "0") : normalized.description();
    case XAOptionValue::Kind::Array: {
        // Elements are written as strings, so numbers in arrays become quoted texts.
        XAValue::Array elements;
        for (const XAOptionValue &element : *normalized.array()) {
            // Kinds that are not strings, expressions or numbers become JSON null within the
            // array.
            bool textual = element.isString() || element.isRegex() || element.isNumber();
            elements.push_back(textual ? XAValue(elementText(element)) : XAValue());
        }
        return XAJSONString(XAValue(std::move(elements)), false);
    }
    case XAOptionValue::Kind::String:
        return XAJSONString(XAValue(*normalized.string()), false);
    case XAOptionValue::Kind::Regex:
        return XAJSONString(XAValue(normalized.regex()->pattern()), false);
    case XAOptionValue::Kind::Other:
        // Dictionaries are written as JSON objects; any other value is written as its quoted
        // description.
        if (normalized.other()->isDictionary()) {
            return XAJSONString(*normalized.other(), false);
        }
        return quoted(normalized.description());
    }
    // Reached only for a kind that the switch above does not list.
    return "null";
}

std::string XAConfigurationOption::displayFormatForValue(const XAOptionValue &value) const {
    if (value.isNull()) {
        return "<none>";
    }
    switch (valueType_) {
    case XAOptionValueTypeFilePath:
    case XAOptionValueTypeString:
    case XAOptionValueTypeRegex:
        // An expression shows its pattern, so a Regex option reads the same as a string, in
        // quotes.
        return quoted(elementText(value));
    case XAOptionValueTypeBool:
        return value.truthValue() ? "yes" : "no";
    default:
        break;
    }
    // Example: ["a", 2] shows as ["a", "2"], with every element quoted. A non-array value of an
    // array type falls through to its description.
    if (valueTypeIsArrayType() && value.isArray()) {
        std::vector<std::string> texts;
        for (const XAOptionValue &element : *value.array()) {
            texts.push_back(quoted(elementText(element)));
        }
        return "[" + joined(texts, ", ") + "]";
    }
    return value.description();
}
