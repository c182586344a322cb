#pragma once
// A read-only view of one value of a parsed JSON document. Its methods are defined out of line,
// so that component registrations read template fields without compiling the JSON library.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonView {
public:
    explicit JsonView(const nlohmann::json& value) : mValue(&value) {}

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    // A number without a fraction (a float such as 3.0 counts).
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;      // false unless a boolean
    double asDouble() const;  // 0 unless a number
    int64_t asInt() const;    // 0 unless a number within range; truncated
    uint64_t asUInt() const;  // the same for a number from 0 up
    std::string asString() const;  // empty unless a string

    // Arrays: the element count and one element. Objects: a member by key, and the keys in order.
    size_t size() const;
    JsonView operator[](size_t index) const;
    std::optional<JsonView> find(std::string_view key) const;
    std::vector<std::string> keys() const;

    // The value as compact JSON text (for messages).
    std::string dump() const;
    const nlohmann::json& raw() const { return *mValue; }

private:
    const nlohmann::json* mValue;
};

}  // namespace engine
