// Global: numbers from text, and comparisons.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

namespace {

// Whole numbers: blanks around, an optional sign, decimal digits only.
template <class T>
bool ParseWhole(const std::string& str, T& out) {
    std::string_view s = strings::TrimView(str);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    // Accumulate as a negative magnitude so the minimum value fits.
    using Wide = long long;
    unsigned long long magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        if (magnitude > 922337203685477580ULL) return false;  // beyond every type parsed here
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    if (std::is_signed_v<T>) {
        unsigned long long limit = negative ? static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1ULL
                                            : static_cast<unsigned long long>(std::numeric_limits<T>::max());
        if (magnitude > limit) return false;
        if (negative) {
            out = magnitude == 0 ? T(0) : static_cast<T>(-static_cast<Wide>(magnitude - 1) - 1);
        } else {
            out = static_cast<T>(magnitude);
        }
        return true;
    }
    if (negative && magnitude != 0) return false;
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(magnitude);
    return true;
}

// Floats: blanks around, sign, digits with thousands separators before the point, a decimal
// point, an exponent.
bool ParseFloat(const std::string& str, float& out) {
    std::string_view s = strings::TrimView(str);
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            digits = true;
        } else if (c == ',' && !point && digits) {
            continue;
        } else if (c == '.' && !point) {
            clean += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean += s[i];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != s.size()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(clean.c_str(), &end);
    if (end != clean.c_str() + clean.size() || errno == ERANGE) return false;
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

std::string AnyText(const std::any& obj) {
    if (!obj.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&obj)) return *s;
    if (auto* s = std::any_cast<const char*>(&obj)) return *s ? *s : "";
    if (auto* v = std::any_cast<int32_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<uint32_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<int64_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<uint64_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<int16_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<uint16_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<uint8_t>(&obj)) return std::to_string(*v);
    if (auto* v = std::any_cast<bool>(&obj)) return *v ? "True" : "False";
    if (auto* v = std::any_cast<float>(&obj)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*v));
        return buf;
    }
    if (auto* v = std::any_cast<double>(&obj)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", *v);
        return buf;
    }
    return Global::GetClassNameOfType(obj.type());
}

}  // namespace

int32_t Global::ToInt(const std::string& str) {
    HOTFIX_STATIC_FN(Global, ToInt, 0, str);
    if (str.empty()) return 0;
    int32_t v = 0;
    if (ParseWhole(str, v)) return v;
    Log::LogError("Failed to convert to int: " + str);
    return 0;
}

int32_t Global::ToInt(const std::any& obj) {
    HOTFIX_STATIC_FN(Global, ToInt, 1, obj);
    if (!obj.has_value()) return 0;
    return ToInt(AnyText(obj));
}

uint32_t Global::ToUInt(const std::string& str) {
    HOTFIX_STATIC_FN(Global, ToUInt, 0, str);
    if (str.empty()) return 0;
    uint32_t v = 0;
    if (ParseWhole(str, v)) return v;
    Log::LogError("Failed to convert to int: " + str);
    return 0;
}

uint32_t Global::ToUInt(const std::any& obj) {
    HOTFIX_STATIC_FN(Global, ToUInt, 1, obj);
    if (!obj.has_value()) return 0;
    return ToUInt(AnyText(obj));
}

int64_t Global::ToLong(const std::string& str) {
    HOTFIX_STATIC_FN(Global, ToLong, 0, str);
    if (str.empty()) return 0;
    int64_t v = 0;
    if (ParseWhole(str, v)) return v;
    Log::LogError("Failed to convert to long: " + str);
    return 0;
}

float Global::ToFloat(const std::string& str) {
    HOTFIX_STATIC_FN(Global, ToFloat, 0, str);
    if (str.empty()) return 0.0f;
    float v = 0;
    if (ParseFloat(str, v)) return v;
    Log::LogError("Failed to convert to float: " + str);
    return 0.0f;
}

std::string Global::ToString(const std::any& obj) {
    HOTFIX_STATIC_FN(Global, ToString, 0, obj);
    return AnyText(obj);
}

uint32_t Global::UintSafelySubtract(uint32_t lhs, uint32_t rhs) {
    HOTFIX_STATIC_FN(Global, UintSafelySubtract, 0, lhs, rhs);
    return rhs < lhs ? lhs - rhs : 0;
}

bool Global::IsZero(float value) {
    HOTFIX_STATIC_FN(Global, IsZero, 0, value);
    const float epsilon = std::numeric_limits<float>::denorm_min();
    return -epsilon <= value && value <= epsilon;
}

bool Global::IsEqual(float lhs, float rhs, float deviation) {
    HOTFIX_STATIC_FN(Global, IsEqual, 0, lhs, rhs, deviation);
    float d = std::fabs(deviation);
    float diff = lhs - rhs;
    return -d < diff && diff < d;
}

bool Global::IsEqual(engine::Vector3 lhs, engine::Vector3 rhs, float deviation) {
    HOTFIX_STATIC_FN(Global, IsEqual, 1, lhs, rhs, deviation);
    return IsEqual(lhs.x, rhs.x, deviation) && IsEqual(lhs.y, rhs.y, deviation) && IsEqual(lhs.z, rhs.z, deviation);
}

bool Global::IsEqual(const std::vector<std::string>* lhs, const std::vector<std::string>* rhs) {
    HOTFIX_STATIC_FN(Global, IsEqual, 2, lhs, rhs);
    if (lhs == rhs) return true;
    if (!lhs) return rhs->empty();
    if (!rhs) return lhs->empty();
    return *lhs == *rhs;
}

bool Global::SetColor(engine::Color& currentValue, engine::Color newValue) {
    HOTFIX_STATIC_FN(Global, SetColor, 0, currentValue, newValue);
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
}

std::chrono::seconds Global::GetTimeSpanbySecond(uint32_t time) {
    HOTFIX_STATIC_FN(Global, GetTimeSpanbySecond, 0, time);
    return std::chrono::seconds(static_cast<int32_t>(time));
}

std::string Global::GetNowTimeStampSuffix() {
    HOTFIX_STATIC_FN(Global, GetNowTimeStampSuffix, 0);
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M", &local);
    std::string stamp(buf);
    stamp.pop_back();  // changes every ten minutes
    return "?timestamp=" + stamp;
}

}  // namespace client
