#pragma once
// A small human-editable text of key-value lines, read into and written from a dictionary:
//
//     NAME          =  Tom
//
// the key (trimmed, upper case) padded to a column, two blanks, the separator, two blanks and the
// value with tabs, line breaks and backslashes escaped (Global::Pack). Lines starting with "#"
// are comments. String keys are case-insensitive: they are stored and looked up in upper case.
// Bad lines are logged and skipped; nothing here throws to its caller.
//
// Keys and values are texts, whole numbers, floating-point numbers or booleans; a value of
// std::optional type may be absent (nothing after its separator).
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace client {

namespace dictionary_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

std::string UpperText(const std::string& text);
// Parsing failures throw std::invalid_argument with the reason; the reader logs it.
int64_t ParseWhole(const std::string& text, int64_t lo, uint64_t hi);
double ParseFloat(const std::string& text);
bool ParseBool(const std::string& text);
std::string FloatText(double value);

template <class T>
T FromText(const std::optional<std::string>& text) {
    if constexpr (IsOptional<T>::value) {
        // An empty text is an absent value too: that is how one is written.
        if (!text || text->empty()) return std::nullopt;
        return FromText<typename T::value_type>(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text ? *text : std::string();
    } else {
        if (!text) throw std::invalid_argument("Null object cannot be converted to a value type.");
        if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(*text);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ParseWhole(*text, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                             static_cast<uint64_t>(std::numeric_limits<T>::max())));
        } else {
            static_assert(std::is_floating_point_v<T>, "key-value text holds texts, numbers and booleans");
            return static_cast<T>(ParseFloat(*text));
        }
    }
}

// The text form of a value; none for an absent one.
template <class T>
std::optional<std::string> ToText(const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (!value) return std::nullopt;
        return ToText(*value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return FloatText(static_cast<double>(value));
    }
}

}  // namespace dictionary_detail

class DictionaryUtility {
public:
    DictionaryUtility();

    template <class K, class V>
    using Dictionary = std::map<K, V>;

    // Reads key-value text: the first of repeated keys stays, bad lines are logged and skipped.
    template <class K, class V>
    static Dictionary<K, V> Load(const std::string& content, char splitChar = '=') {
        HOTFIX_STATIC_FN(DictionaryUtility, Load, 0, content, splitChar);
        Dictionary<K, V> dic;
        if (!IsSplitCharValid(splitChar) || content.empty()) return dic;
        size_t start = 0;
        while (start <= content.size()) {
            size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            std::string piece = content.substr(start, end - start);
            start = end + 1;
            try {
                ReadLine(dic, piece, splitChar);
            } catch (const std::exception& e) {
                Log::LogError(e.what());
            }
        }
        return dic;
    }
    // Load of the bytes' text.
    template <class K, class V>
    static Dictionary<K, V> LoadBytes(const std::string& bytes, char splitChar = '=') {
        HOTFIX_STATIC_FN(DictionaryUtility, LoadBytes, 0, bytes, splitChar);
        return Load<K, V>(Global::Bytes2String(bytes), splitChar);
    }

    // The dictionary as key-value text, keys in ascending order, lines ended by CR LF (none
    // after the last).
    template <class K, class V>
    static std::string GetString(const Dictionary<K, V>& dic, char splitChar = '=') {
        HOTFIX_STATIC_FN(DictionaryUtility, GetString, 0, dic, splitChar);
        if (!IsSplitCharValid(splitChar)) return {};
        std::string out;
        size_t i = 0;
        for (const auto& [key, value] : dic) {
            const bool last = ++i == dic.size();
            std::string keyText = KeyText(dictionary_detail::ToText(key).value_or(std::string()));
            if (keyText.empty()) {
                Log::LogError("Empty key");
                continue;
            }
            out += keyText;
            out.append(static_cast<size_t>(GetMaxLength(TextLength(keyText))) - TextLength(keyText), ' ');
            out += "  ";
            out += splitChar;
            out += "  ";
            if (std::optional<std::string> valueText = dictionary_detail::ToText(value)) out += Global::Pack(*valueText);
            if (!last) out += "\r\n";
        }
        return out;
    }
    // The text form of the value under the key (upper-cased first); "" and a logged error when
    // it is not there, "" for an absent value.
    template <class K, class V>
    static std::string GetString(const Dictionary<K, V>& dic, const K& key) {
        HOTFIX_STATIC_FN(DictionaryUtility, GetString, 1, dic, key);
        K upper = ToUpper(key);
        auto it = dic.find(upper);
        if (it == dic.end()) {
            Log::LogError("Could not find key: " + dictionary_detail::ToText(upper).value_or(std::string()));
            return {};
        }
        return dictionary_detail::ToText(it->second).value_or(std::string());
    }
    template <class K, class V>
    static int32_t GetInt(const Dictionary<K, V>& dic, const K& key) {
        HOTFIX_STATIC_FN(DictionaryUtility, GetInt, 0, dic, key);
        return Global::ToInt(GetString(dic, key));
    }
    template <class K, class V>
    static float GetFloat(const Dictionary<K, V>& dic, const K& key) {
        HOTFIX_STATIC_FN(DictionaryUtility, GetFloat, 0, dic, key);
        return Global::ToFloat(GetString(dic, key));
    }
    // A text in upper case; any other value as it is.
    template <class T>
    static T ToUpper(const T& data) {
        HOTFIX_STATIC_FN(DictionaryUtility, ToUpper, 0, data);
        if constexpr (std::is_same_v<T, std::string>)
            return dictionary_detail::UpperText(data);
        else
            return data;
    }

    // The column the keys are padded to: 10 up to 9 characters, then 20, 40, 80, and from 41
    // characters on the next multiple of 80 above the length, at least 160.
    static int32_t GetMaxLength(int32_t length);
    // Line feed, carriage return and "#" cannot separate (logged).
    static bool IsSplitCharValid(char splitChar);

private:
    // Trimmed and upper case.
    static std::string KeyText(const std::string& text);
    // In characters (UTF-16 code units), as the column is counted.
    static int32_t TextLength(const std::string& text);
    static void LogLine(const std::string& what, const std::string& line);

    template <class K, class V>
    static void ReadLine(Dictionary<K, V>& dic, const std::string& piece, char splitChar) {
        HOTFIX_STATIC_VOID(DictionaryUtility, ReadLine, 0, dic, piece, splitChar);
        if (piece.empty()) return;
        std::string line = piece;
        if (line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') return;
        size_t idx = line.find(splitChar);
        if (idx == std::string::npos || idx < 1) {
            LogLine("Invalid format: ", line);
            return;
        }
        std::string keyText = KeyText(line.substr(0, idx));
        if (keyText.empty()) {
            LogLine("Empty key: ", piece);
            return;
        }
        std::optional<std::string> valueText;
        if (idx + 1 < line.size()) {
            std::string rest = line.substr(idx + 1);
            if (rest.compare(0, 2, "  ") == 0)
                rest.erase(0, 2);
            else if (rest.compare(0, 1, " ") == 0)
                rest.erase(0, 1);
            valueText = Global::Unpack(rest);
        }
        K key = dictionary_detail::FromText<K>(keyText);
        V value = dictionary_detail::FromText<V>(valueText);
        if (dic.count(key)) {
            LogLine("Duplicate key: ", dictionary_detail::ToText(key).value_or(std::string()));
            return;
        }
        dic.emplace(std::move(key), std::move(value));
    }
};

}  // namespace client
