/*
 * Lets a script file act as a component. InitScriptEnv runs the file in an environment of its own
 * and picks up its functions by name, the lifecycle methods forward to those that are set, and
 * OnDestroy ends by releasing them. Each method starts with its HOTFIX check, ahead of any other
 * work.
 */
#include "script/LuaBehaviour.h"

#include <exception>

#include "core/Log.h"
#include "engine/scene/ComponentFactory.h"
#include "script/LuaManager.h"
#include "script/LuaModuleOpen.h"
#include "script/ScriptEnv.h"

namespace client {

namespace {

const char* const kChunkName = "LuaBehaviour";

}  // namespace

LuaBehaviour::LuaBehaviour() { HOTFIX_CTOR(LuaBehaviour, 0); }

void LuaBehaviour::RegisterComponentType() {
    HOTFIX_STATIC_VOID(LuaBehaviour, RegisterComponentType, 0);
    engine::ComponentFactory::Register<LuaBehaviour>("LuaBehaviour").Field("luaFilePath", &LuaBehaviour::luaFilePath);
    engine::ComponentFactory::Register<LuaModuleOpen>("LuaModuleOpen").Base<LuaBehaviour>();
}

void LuaBehaviour::Init() {
    HOTFIX_VOID(LuaBehaviour, Init, 0);
    // Init and Awake both load the script, and whichever runs first does it. Start and Update do
    // not, so their functions stay empty until then.
    InitScriptEnv();
    if (luaInit) luaInit();
}

void LuaBehaviour::Awake() {
    HOTFIX_VOID(LuaBehaviour, Awake, 0);
    InitScriptEnv();
    if (luaAwake) luaAwake();
}

void LuaBehaviour::Start() {
    HOTFIX_VOID(LuaBehaviour, Start, 0);
    if (luaStart) luaStart();
}

void LuaBehaviour::Update() {
    HOTFIX_VOID(LuaBehaviour, Update, 0);
    if (luaUpdate) luaUpdate();
}

void LuaBehaviour::OnDestroy() {
    HOTFIX_VOID(LuaBehaviour, OnDestroy, 0);
    try {
        if (luaOnDestroy) luaOnDestroy();
    } catch (...) {
        // The script's error is reported by the engine; its functions and table go all the same.
        ReleaseScript();
        throw;
    }
    ReleaseScript();
}

void LuaBehaviour::InitScriptEnv() {
    HOTFIX_VOID(LuaBehaviour, InitScriptEnv, 0);
    // An empty path leaves inited unset, so a component that wakes without a path can be given one
    // and loaded by a later Init.
    if (luaFilePath.empty() || inited) return;
    // Set before the load, so a script that calls Init while it is being run does not load itself
    // again. A missing environment is not retried either.
    inited = true;
    LuaManager* host = LuaManager::GetInstance();
    lua::LuaEnv* env = host->LuaEnv();
    if (!env) {
        Log::LogError("=== LuaBehaviour:InitScriptEnv error, the Lua environment is missing: " + luaFilePath);
        return;
    }
    scriptEnv = lua::ScriptEnv::Make(*env, hotfix::ToValue(this), *this);
    // The file has to run before the lookups below, because running it is what defines the
    // functions in scriptEnv.
    host->DoFile(luaFilePath, kChunkName, &scriptEnv);
    luaAwake = scriptEnv.GetFunction("Awake");
    luaInit = scriptEnv.GetFunction("Init");
    luaStart = scriptEnv.GetFunction("Start");
    luaUpdate = scriptEnv.GetFunction("Update");
    luaOnDestroy = scriptEnv.GetFunction("OnDestroy");
}

void LuaBehaviour::ReleaseScript() {
    HOTFIX_VOID(LuaBehaviour, ReleaseScript, 0);
    // The functions are dropped before the table they came from; once empty, they make any later
    // lifecycle call pass without effect.
    luaAwake = nullptr;
    luaInit = nullptr;
    luaStart = nullptr;
    luaUpdate = nullptr;
    luaOnDestroy = nullptr;
    if (scriptEnv) scriptEnv.Dispose();
}

HOTFIX_EXPOSE(LuaBehaviour, luaFilePath, Init);

}  // namespace client
