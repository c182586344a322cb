#pragma once
// The Lua host: the client's one Lua environment, the script folder "qvn_scripts" of the
// persistent data, and the patch script "hotfix" run on every entry into the login state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "script/LuaEnv.h"

namespace client {

class LuaManager : public Singleton<LuaManager> {
public:
    LuaManager();

    // Runs the patch script; the environment and its patches stay from one login to the next.
    void Init() override;
    void Final() override;

    // Runs the script `path` (a name inside the script folder, ".lua" appended), in `env` or the
    // global environment. `chunkName` is the caller's name for the run; the chunk itself is named
    // after its file, as a file's chunk is, so that an error reads "qvn_scripts/hotfix.lua:1: ...".
    // A missing file, a name that would leave the folder and a script error are logged; the
    // caller goes on.
    void DoFile(const std::string& path, const std::string& chunkName, lua::LuaTable* env = nullptr);
    lua::LuaEnv* LuaEnv();

    // The scripts' time budgets, in milliseconds: a script run (the patch script at every login)
    // and one patch call, each for the script's own time and for the whole run or call with the
    // program code it calls (settings of the client; lua::LuaEnv::Budget has the defaults). A
    // negative value keeps that budget; zero removes it.
    static void SetBudgets(int32_t scriptMs, int32_t patchMs, int32_t scriptTotalMs, int32_t patchTotalMs);

    // The file of a script name: the script folder, "/", the name, ".lua". None for a name that
    // is empty, absolute, holds "..", or leads through a link out of the folder.
    static std::optional<std::string> GetScriptFile(const std::string& name);

private:
    void InitLuaEnv();
    void InitHotfixes();

    std::unique_ptr<lua::LuaEnv> m_LuaEnv;
    static inline lua::CustomLoader sLoader;
    static inline lua::LuaEnv::Budget sBudget;
};

}  // namespace client
