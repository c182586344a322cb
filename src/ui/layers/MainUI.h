#pragma once
// The persistent main UI layers (loading, dock, bubble tips) and the queue of views waiting to
// show. Stand-in (docs/stand-ins.md): the calls the view manager and the login state make, with
// no layer built: Init, Finial, PushWaitForShow and RegisterUIModel are recorded;
// GameLoginStateEnter completes on the next frame; the loading show type is kept.
#include <any>
#include <memory>
#include <string>

#include "core/global/DelegateUtils.h"

namespace client {

class MainUI {
public:
    MainUI();
    void Init();
    // Forgets a build under way.
    void Finial();
    // Builds the missing layers; the callback (when bound to a receiver) comes once they are.
    void GameLoginStateEnter(DelegateUtils::VoidDelegate callback);
    // Lets the dock and bubble-tip views register their delegates with their models.
    void RegisterUIModel();
    void PushWaitForShow(const std::string& dlgName, std::any param);
    // The loading indicator of the view that is loading ("" when none is).
    void SetLoadingShowType(const std::string& type);
    const std::string& showType();
    // Feeds the loading indicator the loading view's progress; called by the view manager's tick.
    void Update();

private:
    std::string mShowType;
    int mBuildId = 0;  // a build started before a Finial reports nothing
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace client
