#include "ui/layers/MainUI.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

namespace {

template <class D>
bool BoundToReceiver(const D& d) {
    for (const auto& c : d.callables())
        if (c.IsCallable() && !(c.key.kind && !c.key.object)) return true;
    return false;
}

}  // namespace

MainUI::MainUI() { HOTFIX_CTOR(MainUI, 0); }

void MainUI::Init() {
    HOTFIX_VOID(MainUI, Init, 0);
    StandIn::Record("MainUI.Init");
}

void MainUI::Finial() {
    HOTFIX_VOID(MainUI, Finial, 0);
    StandIn::Record("MainUI.Finial");
    ++mBuildId;
    mShowType.clear();
}

void MainUI::GameLoginStateEnter(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(MainUI, GameLoginStateEnter, 0, callback);
    StandIn::Record("MainUI.GameLoginStateEnter");
    int id = ++mBuildId;
    // The view manager that owns this object may be dropped before the completion comes.
    StandIn::CompleteLater("MainUI.GameLoginStateEnter", [alive = std::weak_ptr<int>(mAlive), this, id, callback](bool success) {
        if (alive.expired() || mBuildId != id) return;
        if (!success) Log::LogError("=== MainUI:GameLoginStateEnter error, the main UI layers could not be built!");
        if (BoundToReceiver(callback)) Global::SafelyInvoke(callback);
    });
}

void MainUI::RegisterUIModel() {
    HOTFIX_VOID(MainUI, RegisterUIModel, 0);
    StandIn::Record("MainUI.RegisterUIModel");
}

void MainUI::PushWaitForShow(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(MainUI, PushWaitForShow, 0, dlgName, param);
    StandIn::Record("MainUI.PushWaitForShow(" + dlgName + ")");
}

void MainUI::SetLoadingShowType(const std::string& type) {
    HOTFIX_VOID(MainUI, SetLoadingShowType, 0, type);
    mShowType = type;
}

const std::string& MainUI::showType() {
    HOTFIX_FN(MainUI, get_showType, 0);
    return mShowType;
}

void MainUI::Update() { HOTFIX_VOID(MainUI, Update, 0); }

}  // namespace client
