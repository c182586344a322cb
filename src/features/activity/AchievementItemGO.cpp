/*
 * Drives one row of a task list: texts, progress, reward cell and the buttons that claim or jump.
 * Init caches the child nodes, SetItemData stores a record and RefreshAll redraws the row from it
 * in three steps: info, reward, buttons. The record's state picks the visible button, and the
 * click handlers read the state again when pressed. A claim only sends a request, so the row
 * changes its look when it is next refreshed with an updated record. The pinned task, named by a
 * global table value, gets its own label and no link.
 */
#include "features/activity/AchievementItemGO.h"

#include <string>

#include "config/TemplateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/activity/AchievementMsgProxy.h"
#include "features/activity/ActivityText.h"
#include "features/player/InnerLinkModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

// value / total; a task asking for nothing reads full rather than dividing by zero.
float AchievementRowFraction(uint32_t value, uint32_t total) {
    // The casts come before the division: 3 of 4 gives 0.75, where integer division would give 0.
    return total == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(total);
}

}  // namespace

AchievementItemGO::AchievementItemGO() { HOTFIX_CTOR(AchievementItemGO, 0); }

void AchievementItemGO::RegisterComponent() {
    HOTFIX_STATIC_VOID(AchievementItemGO, RegisterComponent, 0);
    engine::ComponentFactory::Register<AchievementItemGO>("AchievementItemGO");
}

void AchievementItemGO::Awake() {
    HOTFIX_VOID(AchievementItemGO, Awake, 0);
    Init();
}

std::shared_ptr<AchievementItem> AchievementItemGO::GetItem() {
    HOTFIX_FN(AchievementItemGO, GetItem, 0);
    return mAchievementItem;
}

// Runs from Awake, or earlier from SetItemData when data arrives first; running twice just repeats
// the lookups. Nodes are looked up without error logs, and one that a layout does not have stays
// null, which is why later steps test several of them.
void AchievementItemGO::Init() {
    HOTFIX_VOID(AchievementItemGO, Init, 0);
    isInit = true;
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) return;
    auto find = [root](const std::string& name) { return Global::GetGameObjectNoErrorLog(root, name); };
    mTextTitle = find(mStringTextTitle);
    mTextDescription = find(mStringTextDescription);
    mBtnReward = find(mStringBtnReward);
    mBtnRewarded = find(mStringBtnRewarded);
    mBtnGoTo = find(mStringBtnGoTo);
    mNodeCountText = find(mStringNodeCount);
    mSlider = find(mStringSlider);
    mTextCountValue = find(mStringTextCountValue);
    mTextCountTotal = find(mStringTextCountTotal);
    mNodeItemNode = find(mStringNodeItemNode);
    engine::GameObject* area = find(mStringFillArea);
    mSliderFill = area ? Global::GetGameObjectNoErrorLog(area, mStringFill) : nullptr;
    mNodeDoTween = find(mStringNodeDoTween);
    mTextScore = find(mStringTextScore);
}

void AchievementItemGO::SetItemData(std::shared_ptr<AchievementItem> item, bool isAllRefresh) {
    HOTFIX_VOID(AchievementItemGO, SetItemData, 0, item, isAllRefresh);
    // A null record is refused before anything is stored, so the row keeps showing the previous
    // one.
    if (!item) {
        Log::LogError("@@@AchievememtItemGO err: SetItemData err: item is null");
        return;
    }
    if (!isInit) Init();
    mAchievementItem = std::move(item);
    RefreshAll(isAllRefresh);
}

// The flag reaches only RefreshInfo, where it decides whether the entry animation replays; texts,
// reward and buttons are redrawn either way.
void AchievementItemGO::RefreshAll(bool isAllRefresh) {
    HOTFIX_VOID(AchievementItemGO, RefreshAll, 0, isAllRefresh);
    RefreshInfo(isAllRefresh);
    RefreshReward();
    RefreshBtn();
}

void AchievementItemGO::RefreshInfo(bool isAllRefresh) {
    HOTFIX_VOID(AchievementItemGO, RefreshInfo, 0, isAllRefresh);
    if (!mAchievementItem) {
        Log::LogError("@@@RefreshInfo err: item is null");
        return;
    }
    AchievementItem& item = *mAchievementItem;
    if (mTextScore) Global::SetItemText(mTextScore.get(), std::to_string(item.GetAchievementScore()));
    Global::SetItemText(mTextTitle.get(), item.GetAchievementTitle());
    Global::SetItemText(mTextDescription.get(), item.GetAchievementDescription());
    const uint32_t value = item.GetAchievementCountValue();
    const uint32_t total = item.GetAchievementCountTotal();
    Global::SetItemText(mTextCountValue.get(), std::to_string(value));
    Global::SetItemText(mTextCountTotal.get(), std::to_string(total));
    // Daily rows draw progress through the fill image and hide the bar and the count once the task
    // leaves Doing, so the fill is set only in that state. Other types keep their bar visible and
    // drive a Slider component instead.
    if (item.GetAchievementType() == AchievementType::DailyTask) {
        const bool doing = item.GetAchievementState() == AchievementState::Doing;
        if (doing && mSliderFill)
            if (auto* image = mSliderFill->GetComponent<engine::Image>()) image->SetFillAmount(AchievementRowFraction(value, total));
        Global::ShowItem(mSlider.get(), doing);
        Global::ShowItem(mNodeCountText.get(), doing);
    } else if (mSlider) {
        if (auto* slider = mSlider->GetComponent<engine::Slider>()) slider->SetValue(AchievementRowFraction(value, total));
    }
    if (mNodeDoTween && isAllRefresh) {
        for (DoTweenClass* tween : mNodeDoTween->GetComponents<DoTweenClass>()) {
            // Switching the component off and on makes it go through its disable and enable steps
            // again before the tween with the matching name is played from here. Partial refreshes
            // skip this, so a progress update does not restart the animation.
            tween->SetEnabled(false);
            tween->SetEnabled(true);
            if (tween->doTweenName == mStringDoTween) tween->Play(0, false);
        }
    }
}

void AchievementItemGO::RefreshReward() {
    HOTFIX_VOID(AchievementItemGO, RefreshReward, 0);
    if (!mAchievementItem) {
        Log::LogError("@@@RefreshReward err: item is null");
        return;
    }
    auto reward = mAchievementItem->GetRewardPBItem();
    if (!mNodeItemNode || !reward) return;
    if (auto* cell = mNodeItemNode->GetComponent<CommonItemCell>())
        cell->SetData(reward->itemType, reward->id, static_cast<int32_t>(reward->num));
}

// False without a record. RefreshBtn and both click handlers share this test, so the label and the
// click behavior agree on which task is pinned.
bool AchievementItemGO::IsPinnedTask() {
    HOTFIX_FN(AchievementItemGO, IsPinnedTask, 0);
    return mAchievementItem &&
           mAchievementItem->GetAchievementID() == TemplateManager::GetInstance()->GetGlobalValueUint(kGlobalPinnedTask);
}

void AchievementItemGO::RefreshBtn() {
    HOTFIX_VOID(AchievementItemGO, RefreshBtn, 0);
    using D = DelegateUtils::GameObjectDelegate;
    if (mBtnReward) EventTriggerClick::Register(mBtnReward.get(), D::Method(this, &AchievementItemGO::OnClickBtn), true);
    if (mBtnGoTo) EventTriggerClick::Register(mBtnGoTo.get(), D::Method(this, &AchievementItemGO::OnClickBtnLink), true);
    if (!mAchievementItem) {
        Log::LogError("@@@RefreshBtn err: item is null");
        return;
    }
    const AchievementState state = mAchievementItem->GetAchievementState();
    // At most one of the three buttons is shown, since each is tied to a different state. State
    // None hides them all and is logged below.
    Global::ShowItem(mBtnReward.get(), state == AchievementState::Can_Reward);
    Global::ShowItem(mBtnRewarded.get(), state == AchievementState::Rewarded);
    Global::ShowItem(mBtnGoTo.get(), state == AchievementState::Doing);
    switch (state) {
        case AchievementState::Can_Reward:
        case AchievementState::Rewarded: return;
        case AchievementState::None: Log::LogError("@@@RefreshBtn state err!"); return;
        case AchievementState::Doing: break;
    }
    engine::GameObject* label = mBtnGoTo ? Global::GetGameObjectNoErrorLog(mBtnGoTo.get(), mStringBtnText) : nullptr;
    // The pinned task returns before the link check, so its button stays visible with its own
    // label even if its path leads nowhere.
    if (IsPinnedTask()) {
        Global::SetItemText(label, activitytext::Localized(kTextPinnedGoTo));
        return;
    }
    const bool linked = ModelManager::GetRequired<InnerLinkModel>()->HasPathDropFrom(mAchievementItem->GetPath());
    // This overrides the visibility set above: a task in progress whose path has no link target
    // loses its button, because a press would have nowhere to go.
    Global::ShowItem(mBtnGoTo.get(), linked);
    if (linked) Global::SetItemText(label, activitytext::Localized(kTextGoTo));
}

// Claims by task ID when the reward is ready. The record is not changed here, so until new data
// arrives its state stays Can_Reward and another press sends the request again.
void AchievementItemGO::OnClickBtn(engine::GameObject* obj) {
    HOTFIX_VOID(AchievementItemGO, OnClickBtn, 0, obj);
    if (!mAchievementItem) {
        Log::LogError("@@@RefreshBtn err: item is null");
        return;
    }
    switch (mAchievementItem->GetAchievementState()) {
        case AchievementState::Rewarded: return;
        case AchievementState::Can_Reward:
            MsgProxyManager::GetRequired<AchievementMsgProxy>()->SendPBTaskRewardREQ(mAchievementItem->GetAchievementID());
            return;
        case AchievementState::Doing:
            if (!IsPinnedTask()) ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(mAchievementItem->GetPath());
            return;
        case AchievementState::None: Log::LogError("@@@RefreshBtn state err!"); return;
    }
}

void AchievementItemGO::OnClickBtnLink(engine::GameObject* obj) {
    HOTFIX_VOID(AchievementItemGO, OnClickBtnLink, 0, obj);
    if (!mAchievementItem) {
        Log::LogError("@@@RefreshBtn err: item is null");
        return;
    }
    // The state is checked again at the time of the press, since the shared record may have moved
    // on since the button was drawn. For the pinned task the press does nothing here.
    if (mAchievementItem->GetAchievementState() == AchievementState::Doing && !IsPinnedTask())
        ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(mAchievementItem->GetPath());
}

HOTFIX_EXPOSE(AchievementItemGO, mAchievementItem, isInit);

}  // namespace client
