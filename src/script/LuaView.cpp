#include "script/LuaView.h"

#include <string>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "script/DialogBinding.h"
#include "script/LuaManager.h"
#include "script/ScriptEnv.h"

namespace client {

namespace {

const char* const kChunkName = "LuaView";

// The script name an opener passes: a text.
std::string ScriptName(const std::any& param) {
    if (auto* s = std::any_cast<std::string>(&param)) return *s;
    if (auto* c = std::any_cast<const char*>(&param); c && *c) return *c;
    return {};
}

// GetItem has two forms and a script reaches one per name: the one by name.
[[maybe_unused]] const bool kDialogCallsExposed = [] {
    hotfix::TypeBuilder<LuaView> builder(hotfix::TypeOf<LuaView>());
    builder.Add("GetItem", static_cast<engine::GameObject* (UIDialog::*)(const std::string&)>(&UIDialog::GetItem));
    lua::DialogBinding::Expose(hotfix::TypeOf<LuaView>());
    return true;
}();

}  // namespace

LuaView::LuaView() { HOTFIX_CTOR(LuaView, 0); }

void LuaView::Awake() {
    HOTFIX_VOID(LuaView, Awake, 0);
    UIDialog::Awake();
}

void LuaView::Init(std::any param) {
    HOTFIX_VOID(LuaView, Init, 0, param);
    LuaManager* host = LuaManager::GetInstance();
    lua::LuaEnv* env = host->LuaEnv();
    if (!env) {
        Log::LogError("=== LuaView:Init error, the Lua environment is missing: " + mWindowName);
        return;
    }
    if (scriptEnv) scriptEnv.Dispose();
    scriptEnv = lua::ScriptEnv::Make(*env, hotfix::ToValue(this), *this);
    const std::string path = ScriptName(param);
    if (path.empty()) return;
    host->DoFile(path, kChunkName, &scriptEnv);
    std::function<void()> luaInit = scriptEnv.GetFunction("Init");
    luaStart = scriptEnv.GetFunction("Start");
    luaUpdate = scriptEnv.GetFunction("Update");
    luaOnDestroy = scriptEnv.GetFunction("OnDestroy");
    if (luaInit) luaInit();
}

void LuaView::Start() {
    HOTFIX_VOID(LuaView, Start, 0);
    if (luaStart) luaStart();
}

void LuaView::Update() {
    HOTFIX_VOID(LuaView, Update, 0);
    if (luaUpdate) luaUpdate();
}

void LuaView::OnDestroy() {
    HOTFIX_VOID(LuaView, OnDestroy, 0);
    try {
        if (luaOnDestroy) luaOnDestroy();
    } catch (...) {
        // The script's error is reported by the engine; its functions and table go all the same.
        ReleaseScript();
        throw;
    }
    ReleaseScript();
}

void LuaView::ReleaseScript() {
    HOTFIX_VOID(LuaView, ReleaseScript, 0);
    luaStart = nullptr;
    luaUpdate = nullptr;
    luaOnDestroy = nullptr;
    if (scriptEnv) scriptEnv.Dispose();
}

HOTFIX_EXPOSE(LuaView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start, BaseProxy_Update, BaseProxy_OnDestroy,
              CloseViewInstance);

}  // namespace client
