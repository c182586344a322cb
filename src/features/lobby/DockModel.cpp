/*
 * Queues dock tips and keeps duplicates out. PushTip filters a tip, lets ModifyList remove the
 * ones it replaces and appends it; PopLastTip takes from the same end, so the newest tip comes out
 * first.
 */
#include "features/lobby/DockModel.h"

#include <utility>

#include "features/activity/AchievementItem.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/MainUI.h"

namespace client {

namespace {

template <class Tip>
bool DockSameTask(const std::shared_ptr<DockTipData>& queued, const Tip& incoming) {
    // The cast fails for another kind of tip, so a task and an achievement with equal ids do not
    // replace each other.
    auto* same = dynamic_cast<Tip*>(queued.get());
    return same && same->mItem && incoming.mItem && same->mItem->GetAchievementID() == incoming.mItem->GetAchievementID();
}

}  // namespace

DockModel::DockModel() { HOTFIX_CTOR(DockModel, 0); }

void DockModel::PushTip(std::shared_ptr<DockTipData> data) {
    HOTFIX_VOID(DockModel, PushTip, 0, data);
    if (!data) return;
    if (dynamic_cast<AchievementDockTipData*>(data.get())) {
        // Without a UI manager or main UI the view can't be on top, and the tip is queued.
        MainUI* main = UIManager::HasInstance() ? UIManager::GetInstance()->GetMainUI() : nullptr;
        if (main && main->CurrentTopDlgName() == ACHIEVEMENT_VIEW) return;
    }
    // Must come before the append, or the new tip would match itself and be removed.
    ModifyList(data);
    TipDataList.push_back(std::move(data));
}

std::shared_ptr<DockTipData> DockModel::PopLastTip() {
    HOTFIX_FN(DockModel, PopLastTip, 0);
    if (TipDataList.empty()) return nullptr;
    std::shared_ptr<DockTipData> last = TipDataList.back();
    TipDataList.pop_back();
    return last;
}

void DockModel::ModifyList(const std::shared_ptr<DockTipData>& data) {
    HOTFIX_VOID(DockModel, ModifyList, 0, data);
    if (auto* task = dynamic_cast<TaskDockTipData*>(data.get())) {
        // Walking backwards keeps the indexes still to be visited valid after an erase; an empty
        // list ends the loop at once.
        for (size_t i = TipDataList.size(); i-- > 0;)
            if (DockSameTask(TipDataList[i], *task)) TipDataList.erase(TipDataList.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (auto* achievement = dynamic_cast<AchievementDockTipData*>(data.get())) {
        for (size_t i = TipDataList.size(); i-- > 0;)
            if (DockSameTask(TipDataList[i], *achievement))
                TipDataList.erase(TipDataList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

size_t DockModel::TipDataCount() {
    HOTFIX_FN(DockModel, TipDataCount, 0);
    return TipDataList.size();
}

void DockModel::Reset() {
    HOTFIX_VOID(DockModel, Reset, 0);
    TipDataList.clear();
    IModel::Reset();
}

HOTFIX_EXPOSE(DockModel, TipDataList, BaseProxy_Reset);

}  // namespace client
