/*
 * Backs the templates of Global with plain functions that log or turn a run-time type into a short
 * name, so the header needs no logging include. The templates do the checking and call in here
 * when a check fails, and none of these log functions stops its caller. The string extensions at
 * the end build vectors through Global's number parsing, and compare prefixes and suffixes.
 */
#include "core/global/Global.h"

#include <cstdlib>
#include <cxxabi.h>

#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Strings.h"
#include "engine/base/Thread.h"

// Global's methods sit in files by concern: here the delegate and log checks and type names;
// numbers and comparisons in GlobalNumbers.cpp, text in GlobalText.cpp, bytes in GlobalBytes.cpp,
// and GlobalScene, GlobalWidgets, GlobalInput, GlobalColor and GlobalQueries as they say.

namespace client {

void Global::CheckMainThread() {
    HOTFIX_STATIC_VOID(Global, CheckMainThread, 0);
    // Only logs: SafelyInvokeParameterArray carries on and runs the callbacks on the calling
    // thread.
    if (engine::CurrentThreadId() != GameCore::MainThreadID()) Log::LogError("Please Invoke delegate in main thread");
}

void Global::LogNullClassName() {
    HOTFIX_STATIC_VOID(Global, LogNullClassName, 0);
    Log::LogError("GetClassName parameter is null");
}

std::string Global::GetClassNameOfType(const std::type_info& type) {
    HOTFIX_STATIC_FN(Global, GetClassNameOfType, 0, type);
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw mangled name when demangling fails.
    std::string name = (status == 0 && out) ? out : type.name();
    // The demangled buffer is malloc'ed and ours to release; name already holds a copy, and
    // freeing null is harmless.
    std::free(out);
    // Drop template arguments, then keep what follows the last namespace separator.
    size_t angle = name.find('<');
    // Must come before the separator search, or rfind could land inside the arguments:
    // "std::vector<client::Item>" becomes "std::vector", then "vector".
    if (angle != std::string::npos) name.erase(angle);
    size_t sep = name.rfind("::");
    if (sep != std::string::npos) name.erase(0, sep + 2);
    while (!name.empty() && name.back() == ']') name.pop_back();
    return name;
}

void Global::LogMissId(const std::string& id, const std::string& typeName) {
    HOTFIX_STATIC_VOID(Global, LogMissId, 0, id, typeName);
    Log::log("MISS ID: [" + id + "], TYPE: [" + typeName + "]");
}

void Global::LogNullValue() {
    HOTFIX_STATIC_VOID(Global, LogNullValue, 0);
    Log::LogError("value is NULL!!!");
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

// Components missing from the text keep those of dft, which is a by-value copy: "1,2" with (7, 8,
// 9) gives (1, 2, 9).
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
    // n is at most either length, so the two subtractions below cannot wrap around.
    size_t n = std::min(a.size(), b.size());
    return a.compare(a.size() - n, n, b, b.size() - n, n) == 0;
}

}  // namespace client
