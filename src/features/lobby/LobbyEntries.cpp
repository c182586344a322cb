#include "features/lobby/LobbyEntries.h"

#include <cstdint>

#include "core/ModelManager.h"
#include "features/activity/AchievementDailyTaskView.h"
#include "features/activity/AchievementView.h"
#include "features/activity/AchievementModel.h"
#include "features/blog/BlogModel.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/dating/AccompanyModule.h"
#include "features/lobby/LobbyAccompanyComponent.h"
#include "features/stage/TollgateMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

std::string LobbyEntries::Open(const std::string& view, const std::any& param) {
    HOTFIX_STATIC_FN(LobbyEntries, Open, 0, view, param);
    // The task list's answer opens the screen named here (LobbyView: the task button counts as a
    // touch of the feature, the achievement button not).
    if (view == AchievementDailyTaskView::VIEW_NAME || view == AchievementView::VIEW_NAME) {
        ModelManager::GetRequired<AchievementModel>()->SetViewKey(view, view == AchievementDailyTaskView::VIEW_NAME);
        return view;
    }
    // The cafe's record, then its root dialog (LobbyCoffeeBuildComponent).
    if (view == UICoffeeBuild::VIEW_NAME) {
        ModelManager::GetRequired<CoffeeBuildModule>()->Enter(true);
        return view;
    }
    // The outing's state, then its root view; a running outing's button asks nothing
    // (LobbyAccompanyComponent).
    if (view == UIPaths::UiAccompany) {
        auto outing = ModelManager::GetRequired<AccompanyModule>();
        if (outing->GetCurrentState() == LobbyAccompanyComponent::kRunningState) return {};
        outing->Enter(0, true);
        return view;
    }
    // The phone's blog app: the entry's answer opens the home page.
    if (view == BlogModel::kMainPageView) {
        ModelManager::GetRequired<BlogModel>()->Enter(true);
        return view;
    }
    // The stage entry's start: the answer enters the battle of that id, whose serving screen comes up.
    if (view == UIPaths::UI_BATTLE) {
        const auto* stage = std::any_cast<uint32_t>(&param);
        if (!stage) return {};
        MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(*stage);
        return UIPaths::UI_BATTLE_SERVING;
    }
    return {};
}

}  // namespace client
