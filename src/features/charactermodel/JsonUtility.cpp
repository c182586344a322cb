/*
 * Looks up named members of a parsed JSON tree and converts them, falling back to the caller's
 * default. The typed readers share one lookup, which turns a missing tree, a value that is not a
 * map and a JSON null alike into nullptr, so lookups can be chained down a tree without checks in
 * between.
 */
#include "features/charactermodel/JsonUtility.h"

namespace client {

JsonUtility::JsonUtility() { HOTFIX_CTOR(JsonUtility, 0); }

JsonUtility::~JsonUtility() = default;

bool JsonUtility::IsNone(const platform::JsonValue* value) {
    HOTFIX_STATIC_FN(JsonUtility, IsNone, 0, value);
    return value == nullptr || value->isNull();
}

const platform::JsonValue* JsonUtility::GetValue(const platform::JsonValue* value, const std::string& key) {
    HOTFIX_STATIC_FN(JsonUtility, GetValue, 0, value, key);
    if (IsNone(value) || !value->isMap()) return nullptr;
    const platform::JsonValue* member = value->find(key);
    // A member holding JSON null is dropped here, so the readers below take their default for it
    // instead of converting a null.
    return IsNone(member) ? nullptr : member;
}

std::optional<std::string> JsonUtility::GetString(const platform::JsonValue* value, const std::string& key,
                                                  const std::optional<std::string>& indent) {
    HOTFIX_STATIC_FN(JsonUtility, GetString, 0, value, key, indent);
    const platform::JsonValue* member = GetValue(value, key);
    // `indent` is both default and indentation: nullopt stays nullopt for a missing member, while
    // a member that exists is written with an empty indent.
    if (!member) return indent;
    return member->toText(indent.value_or(""));
}

float JsonUtility::GetFloat(const platform::JsonValue* value, const std::string& key, float defaultValue) {
    HOTFIX_STATIC_FN(JsonUtility, GetFloat, 0, value, key, defaultValue);
    const platform::JsonValue* member = GetValue(value, key);
    // The default is needed twice: here for a missing member, inside toFloat for one that is there
    // without a number.
    return member ? member->toFloat(defaultValue) : defaultValue;
}

int32_t JsonUtility::GetInt(const platform::JsonValue* value, const std::string& key, int32_t defaultValue) {
    HOTFIX_STATIC_FN(JsonUtility, GetInt, 0, value, key, defaultValue);
    const platform::JsonValue* member = GetValue(value, key);
    return member ? member->toInt(defaultValue) : defaultValue;
}

const std::vector<platform::JsonValue>* JsonUtility::GetList(const platform::JsonValue* value, const std::string& key,
                                                             const std::vector<platform::JsonValue>* defaultValue) {
    HOTFIX_STATIC_FN(JsonUtility, GetList, 0, value, key, defaultValue);
    const platform::JsonValue* member = GetValue(value, key);
    // The pointer borrows from the tree, so it must not outlive the JsonValue; the default is
    // handed back as given, nullptr included.
    return member && member->isArray() ? &member->elements() : defaultValue;
}

const std::vector<platform::JsonMember>* JsonUtility::GetMap(const platform::JsonValue* value, const std::string& key,
                                                             const std::vector<platform::JsonMember>* defaultValue) {
    HOTFIX_STATIC_FN(JsonUtility, GetMap, 0, value, key, defaultValue);
    const platform::JsonValue* member = GetValue(value, key);
    return member && member->isMap() ? &member->members() : defaultValue;
}

}  // namespace client
