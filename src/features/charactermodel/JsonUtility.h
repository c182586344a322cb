#pragma once
// Typed reads out of a parsed JSON tree, with defaults: the base of the settings, physics and
// pose readers. A tree value may be none (nullptr) everywhere; a JSON null counts as none, so a
// member that is null reads as missing.
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "platform/model2d/JsonValue.h"

namespace client {

class JsonUtility {
public:
    JsonUtility();
    virtual ~JsonUtility();

    // The member of that name; none when the value is none, not a map or lacks the member.
    static const platform::JsonValue* GetValue(const platform::JsonValue* value, const std::string& key);
    // The member's text (with `indent` for the reader's text of arrays and maps); `indent` when
    // the member is missing.
    static std::optional<std::string> GetString(const platform::JsonValue* value, const std::string& key,
                                                const std::optional<std::string>& indent);
    // The member as a number; `defaultValue` when it is missing or holds no number.
    static float GetFloat(const platform::JsonValue* value, const std::string& key, float defaultValue);
    static int32_t GetInt(const platform::JsonValue* value, const std::string& key, int32_t defaultValue);
    // The member's elements when it is an array, else `defaultValue`.
    static const std::vector<platform::JsonValue>* GetList(const platform::JsonValue* value, const std::string& key,
                                                           const std::vector<platform::JsonValue>* defaultValue);
    // The member's members (file order, repeated names included) when it is a map, else
    // `defaultValue`.
    static const std::vector<platform::JsonMember>* GetMap(const platform::JsonValue* value, const std::string& key,
                                                           const std::vector<platform::JsonMember>* defaultValue);
    // A value that is none or JSON null.
    static bool IsNone(const platform::JsonValue* value);
};

}  // namespace client
