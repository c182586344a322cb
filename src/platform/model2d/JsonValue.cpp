#include "platform/model2d/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Lookups return references, so a miss needs an object that outlives the call. This static null,
// like the two empty lists below, serves every miss and belongs to no tree.
const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

const std::vector<JsonValue>& NoElements() {
    static const std::vector<JsonValue> none;
    return none;
}

const std::vector<JsonMember>& NoMembers() {
    static const std::vector<JsonMember> none;
    return none;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 0.1 gives "0.1" and 1.0 gives "1". The "0" covers a failed conversion.
std::string NumberText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

void WriteQuoted(std::string& out, const std::string& text) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Where plain char is signed, a UTF-8 byte from 0x80 up would be negative and pass the
        // test for control characters below. As unsigned it is copied through unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// A whole string that is one number (JSON's own number syntax is not required: "+1" and "1."
// are not numbers here, "1e3" is).
bool StringNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    // The whole text must be used up, so "12px" fails on ptr. from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    return ec == std::errc() && ptr == last && std::isfinite(out);
}

}  // namespace

// The header has merely declared JsonMember where the class begins, so these are defined here,
// where the type is complete and a vector of it can be copied and destroyed. A defaulted move
// copies mKind but takes the contents: a moved-from array still says it is an array.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::MakeBool(bool value) {
    JsonValue v;
    v.mKind = Kind::Bool;
    v.mBool = value;
    return v;
}

// The text is stored as given and not compared with the value. toText returns the text, while the
// conversions and operator== use the value.
JsonValue JsonValue::MakeNumber(double value, std::string text) {
    JsonValue v;
    v.mKind = Kind::Number;
    v.mNumber = value;
    v.mText = text.empty() ? NumberText(value) : std::move(text);
    return v;
}

JsonValue JsonValue::MakeString(std::string value) {
    JsonValue v;
    v.mKind = Kind::String;
    v.mText = std::move(value);
    return v;
}

JsonValue JsonValue::MakeArray(std::vector<JsonValue> elements) {
    JsonValue v;
    v.mKind = Kind::Array;
    v.mElements = std::move(elements);
    return v;
}

JsonValue JsonValue::MakeObject(std::vector<JsonMember> members) {
    JsonValue v;
    v.mKind = Kind::Object;
    v.mMembers = std::move(members);
    return v;
}

const std::vector<JsonValue>& JsonValue::elements() const { return mKind == Kind::Array ? mElements : NoElements(); }

const std::vector<JsonMember>& JsonValue::members() const { return mKind == Kind::Object ? mMembers : NoMembers(); }

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    out.reserve(members().size());
    for (const JsonMember& m : members()) out.push_back(m.key);
    return out;
}

size_t JsonValue::size() const {
    if (mKind == Kind::Array) return mElements.size();
    if (mKind == Kind::Object) return mMembers.size();
    return 0;
}

// A linear search that stops at the first match, so of two members with the same name the later
// one is reached through members() alone. The pointer refers into this value and ends with it or
// with a change to it.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const JsonMember& m : members())
        if (m.key == key) return &m.value;
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* v = find(key);
    return v != nullptr ? *v : NullValue();
}

const JsonValue& JsonValue::operator[](size_t i) const {
    const std::vector<JsonValue>& e = elements();
    return i < e.size() ? e[i] : NullValue();
}

// Scalars return here and just arrays and objects go on to WriteText. A string comes back bare at
// this level, but quoted and escaped when it stands inside an array or object.
std::string JsonValue::toText(const std::string& indent) const {
    switch (mKind) {
        case Kind::Null: return "null";
        case Kind::Bool: return mBool ? "true" : "false";
        case Kind::Number:
        case Kind::String: return mText;
        case Kind::Array:
        case Kind::Object: break;
    }
    std::string out;
    WriteText(out, indent, 0);
    return out;
}

void JsonValue::WriteText(std::string& out, const std::string& indent, int depth) const {
    // With an empty indent, the array [1] is written as "[", then "  1", then "]" on three lines.
    // The opening bracket gets no indent, since the caller has already placed the start of the
    // text.
    auto newline = [&](int level) {
        out += '\n';
        out += indent;
        out.append(static_cast<size_t>(level) * 2, ' ');
    };
    switch (mKind) {
        case Kind::String: WriteQuoted(out, mText); return;
        case Kind::Array:
            if (mElements.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            for (size_t i = 0; i < mElements.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                mElements[i].WriteText(out, indent, depth + 1);
            }
            newline(depth);
            out += ']';
            return;
        case Kind::Object:
            if (mMembers.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            for (size_t i = 0; i < mMembers.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                WriteQuoted(out, mMembers[i].key);
                out += ": ";
                mMembers[i].value.WriteText(out, indent, depth + 1);
            }
            newline(depth);
            out += '}';
            return;
        // Null, booleans and numbers return from toText before it would call WriteText, so the two
        // methods cannot recurse into each other without end.
        default: out += toText(indent); return;
    }
}

double JsonValue::toDouble(double defaultValue) const {
    if (mKind == Kind::Number) return mNumber;
    double v = 0;
    if (mKind == Kind::String && StringNumber(mText, v)) return v;
    return defaultValue;
}

float JsonValue::toFloat(float defaultValue) const {
    if (mKind != Kind::Number && mKind != Kind::String) return defaultValue;
    // NaN marks "no number" here, so a string such as "abc" ends at the default, while "1e3" gives
    // 1000.
    double v = toDouble(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) return defaultValue;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Converting a double outside the float range is undefined, so it is held at the limit first:
    // 1e39 becomes the largest float.
    if (v > kMax) return static_cast<float>(kMax);
    if (v < -kMax) return static_cast<float>(-kMax);
    return static_cast<float>(v);
}

int JsonValue::toInt(int defaultValue) const {
    if (mKind != Kind::Number && mKind != Kind::String) return defaultValue;
    double v = toDouble(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) return defaultValue;
    // Truncation drops the fraction towards zero, 2.9 to 2 and -2.9 to -2. The limits come before
    // the cast because casting a double that does not fit an int is undefined; 3e9 gives
    // 2147483647.
    v = std::trunc(v);
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool JsonValue::toBool(bool defaultValue) const { return mKind == Kind::Bool ? mBool : defaultValue; }

// Numbers compare by value, so 1.0 and 1 are equal though their texts differ. Arrays and objects
// compare in order, so the same members in another order make a different object.
bool JsonValue::operator==(const JsonValue& other) const {
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case Kind::Null: return true;
        case Kind::Bool: return mBool == other.mBool;
        case Kind::Number: return mNumber == other.mNumber;
        case Kind::String: return mText == other.mText;
        case Kind::Array: return mElements == other.mElements;
        case Kind::Object: return mMembers == other.mMembers;
    }
    return false;
}

}  // namespace platform
