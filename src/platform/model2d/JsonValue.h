#pragma once
// One value of a JSON tree as the model runtime's reader gives it: null, a boolean, a number, a
// string, an array, or an object whose members stay in file order, duplicates included (the
// settings readers above decide what a repeated key means). Reading never throws: asking a value
// for what it is not gives an empty list, a null value or the caller's default.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JsonMember;

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue();  // null
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static JsonValue MakeBool(bool value);
    // `text` is the number as written in the file; empty: written from the value.
    static JsonValue MakeNumber(double value, std::string text = "");
    static JsonValue MakeString(std::string value);
    static JsonValue MakeArray(std::vector<JsonValue> elements);
    static JsonValue MakeObject(std::vector<JsonMember> members);

    Kind kind() const { return mKind; }
    bool isNull() const { return mKind == Kind::Null; }
    bool isBool() const { return mKind == Kind::Bool; }
    bool isNumber() const { return mKind == Kind::Number; }
    bool isString() const { return mKind == Kind::String; }
    bool isArray() const { return mKind == Kind::Array; }
    bool isMap() const { return mKind == Kind::Object; }

    // The elements of an array; empty for every other kind.
    const std::vector<JsonValue>& elements() const;
    // The members of an object in file order, duplicates included; empty for every other kind.
    const std::vector<JsonMember>& members() const;
    // The member names in file order, duplicates included.
    std::vector<std::string> keys() const;
    // Elements of an array or members of an object; 0 for the other kinds.
    size_t size() const;
    // The first member of that name, or nullptr (also for values that are not objects).
    const JsonValue* find(std::string_view key) const;
    // The first member of that name, or a null value.
    const JsonValue& operator[](std::string_view key) const;
    // The element at i, or a null value.
    const JsonValue& operator[](size_t i) const;

    // The value's text: a string's content, a number as written, "true", "false", "null"; arrays
    // and objects as JSON text over several lines, every line after the first starting with
    // `indent` (and two spaces per level of nesting).
    std::string toText(const std::string& indent = "") const;
    // Numbers, and strings that hold exactly one number, converted; `defaultValue` otherwise.
    // Integers are truncated towards zero and held within the int range; floats within the float
    // range.
    double toDouble(double defaultValue) const;
    float toFloat(float defaultValue) const;
    int toInt(int defaultValue) const;
    // A boolean's value; `defaultValue` for every other kind.
    bool toBool(bool defaultValue) const;

    bool operator==(const JsonValue& other) const;

private:
    void WriteText(std::string& out, const std::string& indent, int depth) const;

    Kind mKind = Kind::Null;
    bool mBool = false;
    double mNumber = 0;
    std::string mText;  // a string's content, or a number as written
    std::vector<JsonValue> mElements;
    std::vector<JsonMember> mMembers;
};

struct JsonMember {
    std::string key;
    JsonValue value;
    bool operator==(const JsonMember& other) const { return key == other.key && value == other.value; }
};

}  // namespace platform
