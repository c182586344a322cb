#include "core/global/Global.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <iterator>
#include <limits>

#include <utf8.h>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Strings.h"
#include "engine/base/Thread.h"
#include "protocol/wire/Utf8.h"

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

// The code point, which the callers have made a valid one, written as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp) { ::utf8::append(cp, std::back_inserter(out)); }

constexpr uint32_t kReplacement = 0xFFFD;

std::string DecodeUtf16(std::string_view in, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t k) -> uint32_t {
        uint8_t a = static_cast<uint8_t>(in[k]), b = static_cast<uint8_t>(in[k + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    size_t i = 0;
    while (i + 1 < in.size()) {
        uint32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < in.size()) {
                uint32_t v = unit(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            AppendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < in.size()) AppendUtf8(out, kReplacement);  // a lone trailing byte
    return out;
}

std::string DecodeUtf32(std::string_view in, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 3 < in.size(); i += 4) {
        uint32_t b0 = static_cast<uint8_t>(in[i]), b1 = static_cast<uint8_t>(in[i + 1]),
                 b2 = static_cast<uint8_t>(in[i + 2]), b3 = static_cast<uint8_t>(in[i + 3]);
        uint32_t cp = bigEndian ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        AppendUtf8(out, cp);
    }
    if (i < in.size()) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- BinaryWriter / BinaryReader

void BinaryWriter::WriteFloat(float v) {
    HOTFIX_VOID(BinaryWriter, WriteFloat, 0, v);
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) mBytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

float BinaryReader::ReadFloat() {
    HOTFIX_FN(BinaryReader, ReadFloat, 0);
    if (mPos + 4 > mBytes.size()) {
        mOk = false;
        mPos = mBytes.size();
        return 0.0f;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(mBytes[mPos + i])) << (8 * i);
    mPos += 4;
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

uint8_t BinaryReader::ReadByte() {
    HOTFIX_FN(BinaryReader, ReadByte, 0);
    if (mPos >= mBytes.size()) {
        mOk = false;
        return 0;
    }
    return static_cast<uint8_t>(mBytes[mPos++]);
}

// ---------------------------------------------------------------- Global

void Global::CheckMainThread() {
    HOTFIX_STATIC_VOID(Global, CheckMainThread, 0);
    if (engine::CurrentThreadId() != GameCore::MainThreadID()) Log::LogError("Please Invoke delegate in main thread");
}

void Global::LogNullClassName() {
    HOTFIX_STATIC_VOID(Global, LogNullClassName, 0);
    Log::LogError("GetClassName parameter is null");
}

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

bool Global::IsUpper(const std::string& name) {
    HOTFIX_STATIC_FN(Global, IsUpper, 0, name);
    if (name.empty()) return false;
    for (char c : name)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool Global::IsFileNameValid(const std::string& str) {
    HOTFIX_STATIC_FN(Global, IsFileNameValid, 0, str);
    for (char c : str) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                  c == '.' || c == '/' || c == '\\' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool Global::CompareStringIgnoreCaseSensitive(const std::string& orgStr, const std::string& desStr) {
    HOTFIX_STATIC_FN(Global, CompareStringIgnoreCaseSensitive, 0, orgStr, desStr);
    if (orgStr.empty() && desStr.empty()) return true;
    if (orgStr.size() != desStr.size()) return false;
    for (size_t i = 0; i < orgStr.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(orgStr[i])) != std::tolower(static_cast<unsigned char>(desStr[i])))
            return false;
    return true;
}

std::string Global::Pack(const std::string& str) {
    HOTFIX_STATIC_FN(Global, Pack, 0, str);
    std::string out;
    out.reserve(str.size());
    for (char c : str) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Global::Unpack(const std::string& str) {
    HOTFIX_STATIC_FN(Global, Unpack, 0, str);
    std::string out;
    out.reserve(str.size());
    bool escaped = false;
    for (char c : str) {
        if (!escaped) {
            if (c == '\\')
                escaped = true;
            else
                out += c;
            continue;
        }
        escaped = false;
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += c;
        }
    }
    return out;
}

bool Global::GetBooleanByStr(const std::string& str) {
    HOTFIX_STATIC_FN(Global, GetBooleanByStr, 0, str);
    if (str == "true") return true;
    if (str == "false") return false;
    Log::LogError("=== Global:GetBooleanByStr error, format of str is wrong!");
    return false;
}

LANGUAGE_TYPE Global::GetLanguageTypeByStr(const std::string& str) {
    HOTFIX_STATIC_FN(Global, GetLanguageTypeByStr, 0, str);
    if (str == "Simplified_Chinese") return LANGUAGE_TYPE::CHINESE;
    if (str == "Japanese") return LANGUAGE_TYPE::JAPANESE;
    if (str == "Traditional_Chinese") return LANGUAGE_TYPE::TRADITIONAL;
    if (str == "English") return LANGUAGE_TYPE::ENGLISH;
    return LANGUAGE_TYPE::NONE;
}

std::string Global::GetClassNameOfType(const std::type_info& type) {
    HOTFIX_STATIC_FN(Global, GetClassNameOfType, 0, type);
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    // Drop template arguments, then keep what follows the last namespace separator.
    size_t angle = name.find('<');
    if (angle != std::string::npos) name.erase(angle);
    size_t sep = name.rfind("::");
    if (sep != std::string::npos) name.erase(0, sep + 2);
    while (!name.empty() && name.back() == ']') name.pop_back();
    return name;
}

std::vector<uint8_t> Global::ToBytes(uint32_t num, int32_t size) {
    HOTFIX_STATIC_FN(Global, ToBytes, 0, num, size);
    if (size >= 5) Log::Assert(false);
    int n = size <= 0 ? 0 : (size > 4 ? 4 : size);
    std::vector<uint8_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(n - 1 - i)] = static_cast<uint8_t>((num >> (8 * i)) & 0xFF);
    return out;
}

std::string Global::Bytes2String(const std::string& bytes) {
    HOTFIX_STATIC_FN(Global, Bytes2String, 0, bytes);
    if (bytes.empty()) return {};
    auto starts = [&](std::initializer_list<uint8_t> bom) {
        if (bytes.size() < bom.size()) return false;
        size_t i = 0;
        for (uint8_t b : bom)
            if (static_cast<uint8_t>(bytes[i++]) != b) return false;
        return true;
    };
    std::string_view all(bytes);
    if (starts({0xEF, 0xBB, 0xBF})) return tvrprotocol::utf8::WellFormed(all.substr(3));
    if (starts({0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(all.substr(4), false);
    if (starts({0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(all.substr(4), true);
    if (starts({0xFF, 0xFE})) return DecodeUtf16(all.substr(2), false);
    if (starts({0xFE, 0xFF})) return DecodeUtf16(all.substr(2), true);
    return tvrprotocol::utf8::WellFormed(all);
}

void Global::Write(BinaryWriter* writer, engine::Vector3 v) {
    HOTFIX_STATIC_VOID(Global, Write, 0, writer, v);
    if (!writer) return;
    writer->WriteFloat(v.x);
    writer->WriteFloat(v.y);
    writer->WriteFloat(v.z);
}

void Global::Read(BinaryReader* reader, engine::Vector3& v) {
    HOTFIX_STATIC_VOID(Global, Read, 0, reader, v);
    v = engine::Vector3();
    if (!reader) return;
    v.x = reader->ReadFloat();
    v.y = reader->ReadFloat();
    v.z = reader->ReadFloat();
}

void Global::Write(BinaryWriter* writer, engine::Color color) {
    HOTFIX_STATIC_VOID(Global, Write, 1, writer, color);
    if (!writer) return;
    auto byte = [](float c) {
        float clamped = c < 0 ? 0 : (c > 1 ? 1 : c);
        return static_cast<uint8_t>(clamped * 255.0f);
    };
    writer->WriteByte(byte(color.r));
    writer->WriteByte(byte(color.g));
    writer->WriteByte(byte(color.b));
    writer->WriteByte(byte(color.a));
}

void Global::Read(BinaryReader* reader, engine::Color& color) {
    HOTFIX_STATIC_VOID(Global, Read, 1, reader, color);
    color = engine::Color::black();
    if (!reader) return;
    auto unit = [](uint8_t b) {
        float v = static_cast<float>(b) / 255.0f;
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    };
    color.r = unit(reader->ReadByte());
    color.g = unit(reader->ReadByte());
    color.b = unit(reader->ReadByte());
    color.a = unit(reader->ReadByte());
}

// ---------------------------------------------------------------- ClientExtensions

HOTFIX_EXPOSE(ClientExtensions, ExToInt, ExToVector3, ExToVec3, CustomStartsWith, CustomEndsWith);

int32_t ClientExtensions::ExToInt(const std::string& str) {
    HOTFIX_STATIC_FN(ClientExtensions, ExToInt, 0, str);
    return Global::ToInt(str);
}

engine::Vector3 ClientExtensions::ExToVector3(const std::string& str, char split) {
    HOTFIX_STATIC_FN(ClientExtensions, ExToVector3, 0, str, split);
    engine::Vector3 v;
    auto parts = strings::Split(str, split);
    if (parts.size() > 0) v.x = Global::ToFloat(parts[0]);
    if (parts.size() > 1) v.y = Global::ToFloat(parts[1]);
    if (parts.size() > 2) v.z = Global::ToFloat(parts[2]);
    return v;
}

engine::Vector3 ClientExtensions::ExToVec3(const std::string& str, engine::Vector3 dft) {
    HOTFIX_STATIC_FN(ClientExtensions, ExToVec3, 0, str, dft);
    auto parts = strings::Split(str, ',');
    if (parts.size() > 0) dft.x = Global::ToFloat(parts[0]);
    if (parts.size() > 1) dft.y = Global::ToFloat(parts[1]);
    if (parts.size() > 2) dft.z = Global::ToFloat(parts[2]);
    return dft;
}

bool ClientExtensions::CustomStartsWith(const std::string& a, const std::string& b) {
    HOTFIX_STATIC_FN(ClientExtensions, CustomStartsWith, 0, a, b);
    size_t n = std::min(a.size(), b.size());
    return a.compare(0, n, b, 0, n) == 0;
}

bool ClientExtensions::CustomEndsWith(const std::string& a, const std::string& b) {
    HOTFIX_STATIC_FN(ClientExtensions, CustomEndsWith, 0, a, b);
    size_t n = std::min(a.size(), b.size());
    return a.compare(a.size() - n, n, b, b.size() - n, n) == 0;
}

}  // namespace client

namespace client {

void Global::LogMissId(const std::string& id, const std::string& typeName) {
    HOTFIX_STATIC_VOID(Global, LogMissId, 0, id, typeName);
    Log::log("MISS ID: [" + id + "], TYPE: [" + typeName + "]");
}

void Global::LogNullValue() {
    HOTFIX_STATIC_VOID(Global, LogNullValue, 0);
    Log::LogError("value is NULL!!!");
}

}  // namespace client
