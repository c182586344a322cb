#pragma once
// A view written in Lua: the view registry binds "UILuaDialog" to it, and the opener passes the
// script's name as the open parameter (UIManager::Show("UILuaDialog", "CardLottery/CardLottery")).
// Init makes the view's table (lua::ScriptEnv, `self` the view) and runs the file under the chunk
// name "LuaView"; the file's "Start", "Update" and "OnDestroy" serve the view's first-frame,
// per-frame and destruction steps, and its "Init" runs once they have been read.
//
// These four steps replace the dialog base's: the open parameter is not kept and no opening
// sound plays, nothing marks the view ready, and its destruction neither clears what it
// instantiated nor closes it, unless the script calls the base versions through the proxies
// (self:BaseProxy_Start(), or hotfix.base(self):Start()).
#include <any>
#include <functional>

#include "core/Hotfix.h"
#include "script/LuaEnv.h"
#include "ui/framework/UIDialog.h"

namespace client {

class LuaView : public UIDialog {
public:
    LuaView();

protected:
    void Awake() override;

public:
    // Any parameter but a non-empty text makes the table and runs nothing.
    void Init(std::any param) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

public:
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }

protected:
    std::function<void()> luaStart;
    std::function<void()> luaUpdate;
    std::function<void()> luaOnDestroy;
    lua::LuaTable scriptEnv;

private:
    void ReleaseScript();

    HOTFIX_EXPOSED(LuaView);
};

}  // namespace client
