#pragma once
// The view manager: opens and closes views by name. Stand-in (docs/stand-ins.md): keeps the
// names and parameters of the open views without making any view; requests from other threads
// are queued and replayed by the per-frame tick, as the real one does.
#include <any>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"

namespace client {

class MainUI;

class UIManager : public Singleton<UIManager> {
public:
    UIManager();
    void Init() override;
    // Closes every open view at once and drops the queued requests.
    void Final() override;

    // Off the main thread the request is queued. Showing "ui_lobby" closes every other open view
    // except "uitutorial".
    void Show(const std::string& dlgName, std::any param);
    void Close(const std::string& name);
    // Builds the main UI layers and calls `callback` when they are ready (on a later frame).
    void InitMainUI(DelegateUtils::VoidDelegate callback);
    MainUI* GetMainUI();
    // Opens the developer console overlay; nothing more when it exists.
    void ShowGMView();
    // Replays the queued requests in order.
    void _UpdateTick();

    // Stand-in views: whether one is open, and the parameter it was opened with.
    bool StandInIsOpen(const std::string& name);
    std::any StandInGetParam(const std::string& name);

private:
    std::vector<std::pair<std::string, std::any>> mOpenViews;
    std::mutex mQueueLock;
    std::vector<std::pair<std::string, std::any>> mQueue;
    std::shared_ptr<MainUI> mMainUI;
    int mBuildId = 0;  // a build started before a Final reports nothing
};

}  // namespace client
