#pragma once
// A component that takes its behaviour from a Lua file: a view template names the script in
// `luaFilePath` (a name inside the script folder "qvn_scripts", ".lua" appended), and the
// component's life-cycle steps call the functions the file defines, "Awake", "Init", "Start",
// "Update" and "OnDestroy", without arguments. The file runs once per component, in a table of
// its own (lua::ScriptEnv): its globals are its own, `self` is the component. A component with
// an empty path runs nothing and never touches the Lua host.
//
// An error in the file is logged by the host, and what the file defined before it still runs. An
// error in a function comes out of the step that called it (the engine logs it and goes on).
#include <functional>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "script/LuaEnv.h"

namespace client {

class LuaBehaviour : public engine::Behaviour {
public:
    LuaBehaviour();
    // Makes LuaBehaviour and LuaModuleOpen known to the view templates, with "luaFilePath".
    static void RegisterComponentType();

    // Sets the environment up if the creation step has not (the file runs at most once), then
    // calls the script's "Init". For scripts and other components.
    void Init();

    std::string luaFilePath;

protected:
    // The file runs here, then its "Awake".
    void Awake() override;
    void Start() override;
    void Update() override;
    // "OnDestroy", then the functions and the table go.
    void OnDestroy() override;

private:
    void InitScriptEnv();
    void ReleaseScript();

    std::function<void()> luaAwake;
    std::function<void()> luaInit;
    std::function<void()> luaStart;
    std::function<void()> luaUpdate;
    std::function<void()> luaOnDestroy;
    lua::LuaTable scriptEnv;
    bool inited = false;

    HOTFIX_EXPOSED(LuaBehaviour);
};

}  // namespace client
