/*
 * Keeps the open views as a list of name and parameter pairs. Show edits that list on the main
 * thread; from other threads it puts the request in a queue, which _UpdateTick hands back to Show.
 * Only the queue is locked, so the open list belongs to the main thread. Init must precede
 * InitMainUI, which needs the main UI object.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "engine/Thread.h"
#include "ui/MainUI.h"

namespace client {

UIManager::UIManager() { HOTFIX_CTOR(UIManager, 0); }

void UIManager::Init() {
    HOTFIX_VOID(UIManager, Init, 0);
    StandIn::Record("UIManager.Init");
    // The start scene carries the main UI object.
    if (!mMainUI) mMainUI = std::make_shared<MainUI>();
}

void UIManager::Final() {
    HOTFIX_VOID(UIManager, Final, 0);
    StandIn::Record("UIManager.Final");
    mOpenViews.clear();
    // Outdates a pending InitMainUI: a build with id 1 finds mBuildId at 2 and returns without
    // calling its callback.
    ++mBuildId;
    std::lock_guard<std::mutex> guard(mQueueLock);
    mQueue.clear();
}

void UIManager::Show(const std::string& dlgName, std::any param) {
    HOTFIX_VOID(UIManager, Show, 0, dlgName, param);
    if (engine::CurrentThreadId() != GameCore::MainThreadID()) {
        std::lock_guard<std::mutex> guard(mQueueLock);
        mQueue.emplace_back(dlgName, std::move(param));
        return;
    }
    StandIn::Record("UIManager.Show(" + dlgName + ")");
    // An open lobby survives this sweep, so the loop below can update its parameter.
    if (dlgName == "ui_lobby")
        std::erase_if(mOpenViews, [](const auto& v) { return v.first != "ui_lobby" && v.first != "uitutorial"; });
    // Reusing the entry keeps names unique and the view's place in the list.
    for (auto& view : mOpenViews) {
        if (view.first == dlgName) {
            view.second = std::move(param);  // shown again
            return;
        }
    }
    mOpenViews.emplace_back(dlgName, std::move(param));
}

void UIManager::Close(const std::string& name) {
    HOTFIX_VOID(UIManager, Close, 0, name);
    StandIn::Record("UIManager.Close(" + name + ")");
    std::erase_if(mOpenViews, [&](const auto& v) { return v.first == name; });
}

void UIManager::InitMainUI(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(UIManager, InitMainUI, 0, callback);
    StandIn::Record("UIManager.InitMainUI");
    // Here the callback runs at once, inside this call, so the caller is not left waiting.
    if (!mMainUI) {
        Log::LogError("UIManager.InitMainUI mainui is null.");
        Global::SafelyInvoke(callback);
        return;
    }
    // A weak pointer, so a pending build does not keep the manager alive.
    std::weak_ptr<UIManager> self = GetShared();
    // A second call also outdates the first, whose callback then never runs.
    int id = ++mBuildId;
    StandIn::CompleteLater("UIManager.InitMainUI", [self, id, callback](bool success) {
        auto me = self.lock();
        if (!me || me->mBuildId != id) return;
        // Failure is logged, but the callback still runs.
        if (!success) Log::LogError("=== UIManager:InitMainUI error, the main UI layers could not be built!");
        Global::SafelyInvoke(callback);
    });
}

void UIManager::ShowGMView() {
    HOTFIX_VOID(UIManager, ShowGMView, 0);
    StandIn::Record("UIManager.ShowGMView");
}

MainUI* UIManager::GetMainUI() {
    HOTFIX_FN(UIManager, GetMainUI, 0);
    return mMainUI.get();
}

void UIManager::_UpdateTick() {
    HOTFIX_VOID(UIManager, _UpdateTick, 0);
    std::vector<std::pair<std::string, std::any>> queued;
    {
        // The lock covers only the swap. Show may take the same mutex, and requests arriving
        // during the replay wait for the next tick.
        std::lock_guard<std::mutex> guard(mQueueLock);
        queued.swap(mQueue);
    }
    for (auto& [name, param] : queued) Show(name, std::move(param));
}

bool UIManager::StandInIsOpen(const std::string& name) {
    HOTFIX_FN(UIManager, StandInIsOpen, 0, name);
    return std::any_of(mOpenViews.begin(), mOpenViews.end(), [&](const auto& v) { return v.first == name; });
}

// An empty result means either not open or opened with an empty parameter.
std::any UIManager::StandInGetParam(const std::string& name) {
    HOTFIX_FN(UIManager, StandInGetParam, 0, name);
    for (const auto& v : mOpenViews)
        if (v.first == name) return v.second;
    return {};
}

}  // namespace client
