#include "script/LuaManager.h"

#include <filesystem>
#include <system_error>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"

namespace client {

namespace fs = std::filesystem;

namespace {

bool IsInside(const fs::path& folder, const fs::path& file) {
    auto f = folder.begin();
    auto p = file.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == file.end() || *f != *p) return false;
    }
    return true;
}

// The chunk of a script file, named as Lua names a chunk loaded from a file ("@" and the file,
// here from the script folder on): its errors say "qvn_scripts/hotfix.lua:1: ...".
std::string FileChunkName(const std::string& name) {
    std::string file = FileUtility::RemoveRedundantSlash(std::string(Constant::LuaScriptsDirName) + "/" + name +
                                                         std::string(Constant::FILE_SUFFIX_LUA));
    for (char& c : file)
        if (c == '\\') c = '/';
    return "@" + file;
}

}  // namespace

LuaManager::LuaManager() {
    InitLuaEnv();
    HOTFIX_CTOR(LuaManager, 0);
}

void LuaManager::Init() {
    HOTFIX_VOID(LuaManager, Init, 0);
    InitLuaEnv();
    InitHotfixes();
}

void LuaManager::Final() { HOTFIX_VOID(LuaManager, Final, 0); }

void LuaManager::InitLuaEnv() {
    HOTFIX_VOID(LuaManager, InitLuaEnv, 0);
    if (m_LuaEnv) return;
    m_LuaEnv = std::make_unique<lua::LuaEnv>();
    m_LuaEnv->SetBudget(sBudget);
    if (!sLoader) {
        sLoader = [](std::string& name) -> std::optional<std::string> {
            std::optional<std::string> file = GetScriptFile(name);
            std::error_code ec;
            if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
            return FileUtility::Load(*file);
        };
    }
    m_LuaEnv->AddLoader(sLoader);
}

void LuaManager::InitHotfixes() {
    HOTFIX_VOID(LuaManager, InitHotfixes, 0);
    DoFile(std::string(Constant::LuaHotfixFileName), "chunk", nullptr);
}

void LuaManager::DoFile(const std::string& path, const std::string& chunkName, lua::LuaTable* env) {
    HOTFIX_VOID(LuaManager, DoFile, 0, path, chunkName, env);
    std::optional<std::string> file = GetScriptFile(path);
    if (!file) {
        Log::LogError("=== LuaManager:DoFile error, script name leaves the script folder: " + path);
        return;
    }
    std::error_code ec;
    if (!fs::exists(*file, ec)) {
        Log::LogError("File not exist:" + *file);
        return;
    }
    // An empty script runs nothing and says nothing (reading it would log it as empty).
    if (fs::is_regular_file(*file, ec) && fs::file_size(*file, ec) == 0 && !ec) return;
    std::string text = FileUtility::LoadString(*file);
    if (text.empty()) return;
    // Lua knows the chunk by its file, whatever the caller calls it: a script's error and its
    // traceback name the file and line that the log is read against.
    try {
        m_LuaEnv->DoString(text, FileChunkName(path), env);
    } catch (const std::exception& e) {
        Log::LogError(e.what());
    }
}

void LuaManager::SetBudgets(int32_t scriptMs, int32_t patchMs, int32_t scriptTotalMs, int32_t patchTotalMs) {
    HOTFIX_STATIC_VOID(LuaManager, SetBudgets, 0, scriptMs, patchMs, scriptTotalMs, patchTotalMs);
    if (scriptMs >= 0) sBudget.chunk = std::chrono::milliseconds(scriptMs);
    if (patchMs >= 0) sBudget.call = std::chrono::milliseconds(patchMs);
    if (scriptTotalMs >= 0) sBudget.chunkTotal = std::chrono::milliseconds(scriptTotalMs);
    if (patchTotalMs >= 0) sBudget.callTotal = std::chrono::milliseconds(patchTotalMs);
    if (HasInstance()) {
        if (lua::LuaEnv* env = GetInstance()->LuaEnv()) env->SetBudget(sBudget);
    }
}

lua::LuaEnv* LuaManager::LuaEnv() {
    HOTFIX_FN(LuaManager, get_LuaEnv, 0);
    return m_LuaEnv.get();
}

std::optional<std::string> LuaManager::GetScriptFile(const std::string& name) {
    HOTFIX_STATIC_FN(LuaManager, GetScriptFile, 0, name);
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    if (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return std::nullopt;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return std::nullopt;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string folder = FileUtility::GetPersistentAssetsPath(std::string(Constant::LuaScriptsDirName));
    std::string file = FileUtility::RemoveRedundantSlash(folder + "/" + name + std::string(Constant::FILE_SUFFIX_LUA));
    for (char& c : file)
        if (c == '\\') c = '/';
    // A link inside the folder must not lead out of it.
    std::error_code ec;
    if (fs::exists(file, ec)) {
        fs::path realFolder = fs::canonical(folder, ec);
        if (ec) return std::nullopt;
        fs::path realFile = fs::canonical(file, ec);
        if (ec || !IsInside(realFolder, realFile)) return std::nullopt;
    }
    return file;
}

}  // namespace client
