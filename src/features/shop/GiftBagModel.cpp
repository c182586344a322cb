/*
 * Turns the server's gift-group pushes and claim replies into GiftBagData changes and reports them
 * to listeners. The first push fills the list silently, and later ones only add groups not known
 * yet. A timer then walks the groups and reports each uncollected one as ready or still counting
 * down. It is removed once no group is left to claim and restarted when groups are added or a
 * claim succeeds.
 */
#include "features/shop/GiftBagModel.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "features/shop/GiftBagData.h"
#include "features/shop/GiftBagMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {
// The one group type whose claims depend on the timer in its table row.
constexpr uint32_t kGiftGroupTimed = 2;
}

HOTFIX_EXPOSE(GiftBagModel, BaseProxy_Init, isInit);

GiftBagModel::GiftBagModel() {
    // Both delegates are built once and kept, because mFinish is also the key by which the timer
    // is removed.
    mFinish = DelegateUtils::ObjectDelegate([this](std::any param) { OnClientLeftTimeFinish(std::move(param)); });
    mTick = DelegateUtils::ObjectDelegate([this](std::any time) { OnClientLeftTimeTick(std::move(time)); });
    HOTFIX_CTOR(GiftBagModel, 0);
}

GiftBagModel::~GiftBagModel() {
    // The delegates capture this, so the timer must not outlive the model. HasInstance is asked
    // first, so that teardown does not reach for a manager that is not there.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mFinish);
}

void GiftBagModel::Init() {
    HOTFIX_VOID(GiftBagModel, Init, 0);
    IModel::Init();
}

const std::vector<std::pair<uint32_t, std::shared_ptr<GiftBagData>>>& GiftBagModel::DictGiftBagData() {
    HOTFIX_FN(GiftBagModel, get_DictGiftBagData, 0);
    return mGiftBagData;
}

std::shared_ptr<GiftBagData> GiftBagModel::GetGiftBagData(uint32_t groupId) {
    HOTFIX_FN(GiftBagModel, GetGiftBagData, 0, groupId);
    for (const auto& [id, data] : mGiftBagData)
        if (id == groupId) return data;
    return nullptr;
}

bool GiftBagModel::IsInit() {
    HOTFIX_FN(GiftBagModel, IsInit, 0);
    return isInit;
}

void GiftBagModel::OnPBGiftBagNOTIFY(std::shared_ptr<tvrprotocol::PBGiftBagNOTIFY> notify) {
    HOTFIX_VOID(GiftBagModel, OnPBGiftBagNOTIFY, 0, notify);
    if (!notify) return;
    if (!isInit) {
        // Set even when the push holds no groups; groups that arrive later are then reported as
        // new.
        isInit = true;
        for (const auto& bag : notify->giftBag) {
            if (!bag) continue;
            auto data = std::make_shared<GiftBagData>(bag);
            bool replaced = false;
            for (auto& entry : mGiftBagData)
                if (entry.first == bag->groupId) {
                    // A group listed twice in the first push keeps its first position and takes
                    // the later data.
                    entry.second = data;
                    replaced = true;
                }
            if (!replaced) mGiftBagData.emplace_back(bag->groupId, data);
        }
        RestartTimer();
        return;
    }
    std::vector<uint32_t> added;
    for (const auto& bag : notify->giftBag) {
        // A known group is left as it is, since its progress moves on with claim replies. A
        // duplicate within the same push is skipped too, as the first one is already in the list
        // by then.
        if (!bag || GetGiftBagData(bag->groupId)) continue;
        mGiftBagData.emplace_back(bag->groupId, std::make_shared<GiftBagData>(bag));
        added.push_back(bag->groupId);
    }
    // With nothing new, the running timer is left alone and listeners are not called.
    if (added.empty()) return;
    RestartTimer();
    InvokeDelegates(UpdateNewBag, added);
}

void GiftBagModel::OnPBGiftBagGetACK(std::shared_ptr<tvrprotocol::PBGiftBagGetACK> ack) {
    HOTFIX_VOID(GiftBagModel, OnPBGiftBagGetACK, 0, ack);
    if (!ack) return;
    // The tutorial is told before the result is checked, so a refused claim reaches it as well.
    ModelManager::GetRequired<TutorialModel>()->SendMsgToTutorial(
        TutorialMessageType::ACKBack, std::any(TutorialAckBackType::GiftCheckInACK), std::any());
    if (ack->res != 0) return;
    // The tick may have removed the timer when no group was active, and this reply can start a new
    // count-down.
    RestartTimer();
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue(UICommonCollectionConfirm::list_pbitemdis, ack->items);
    UICommonCollectionConfirm::Show(bundle, true);
    GiftBagRefreshParam refresh;
    // A reply with a bag carries the group's next gift. One without a bag means the group is
    // finished, and the group is then found through the table row of gift curId.
    if (ack->giftBag) {
        std::shared_ptr<GiftBagData> data = GetGiftBagData(ack->giftBag->groupId);
        // A group the client never heard of changes nothing.
        if (!data) return;
        // The order matters: CurrentEndTime gives 0 while the all-collected flag is set, and
        // otherwise depends on the gift id and the start time. All three must be in place before
        // the left time is computed.
        data->SetIsAllGet(false);
        data->SetCurrentGiftID(ack->giftBag->giftId);
        data->SetCurrentStartTime(static_cast<int64_t>(ack->giftBag->startTime));
        data->SetCurrentLeftTime(data->CurrentEndTime() - TimeUtil::GetUtcNowTimestamp());
        refresh.AllCollected = false;
        refresh.GroupID = data->GiftBagGroupID();
    } else {
        TemplateManager* tables = TemplateManager::GetInstance();
        const tvrtemplate::GIFT* gift = tables ? tables->GetGiftByID(ack->curId) : nullptr;
        if (!gift) return;
        std::shared_ptr<GiftBagData> data = GetGiftBagData(gift->giftgroupid);
        if (!data) return;
        data->SetIsAllGet(true);
        refresh.AllCollected = true;
        refresh.GroupID = data->GiftBagGroupID();
    }
    InvokeDelegates(UpdateCollected, refresh);
}

void GiftBagModel::OnClientLeftTimeTick(std::any time) {
    HOTFIX_VOID(GiftBagModel, OnClientLeftTimeTick, 0, time);
    // A collected group is skipped, so one before the others stops nobody's count-down.
    bool anyActive = false;
    // Only the list is copied; the shared pointers still lead to the same data, so the left times
    // set below reach the model's own entries.
    const auto groups = mGiftBagData;  // a listener may add groups
    for (const auto& [id, data] : groups) {
        if (data->IsAllGet()) continue;
        anyActive = true;
        // A ready group is reported on each tick, not just once, and keeps the timer running until
        // it is claimed.
        if (data->IsAvalibleGet()) {
            data->SetCurrentLeftTime(0);
            InvokeDelegates(UpdateReadyToCollect, id);
        } else {
            // Computed from the clock and not counted down by one, so a late or missed tick does
            // not add up to an error.
            data->SetCurrentLeftTime(data->CurrentEndTime() - TimeUtil::GetUtcNowTimestamp());
            InvokeDelegates(UpdateLeftTime, id);
        }
    }
    if (!anyActive) RemoveTimer();
}

// Has no work of its own; its delegate is what the timer is added and removed by.
void GiftBagModel::OnClientLeftTimeFinish(std::any param) { HOTFIX_VOID(GiftBagModel, OnClientLeftTimeFinish, 0, param); }

// An unknown group is refused. A group of another type, or one without a table row, has no window
// to check and passes.
bool GiftBagModel::IsGiftBagTimerAvalible(uint32_t groupId) {
    HOTFIX_FN(GiftBagModel, IsGiftBagTimerAvalible, 0, groupId);
    std::shared_ptr<GiftBagData> data = GetGiftBagData(groupId);
    if (!data) return false;
    const tvrtemplate::GIFTGROUP* group = data->GiftGroupTemplate();
    if (group && group->giftgroup_type == kGiftGroupTimed) return TimeUtil::IsTimerValid(group->timer);
    return true;
}

void GiftBagModel::SendPBGiftBagGetREQ(uint32_t groupId) {
    HOTFIX_VOID(GiftBagModel, SendPBGiftBagGetREQ, 0, groupId);
    // An unknown group is dropped silently; the message below is for a known group whose window
    // has closed.
    if (!GetGiftBagData(groupId)) return;
    if (IsGiftBagTimerAvalible(groupId)) {
        MsgProxyManager::GetRequired<GiftBagMsgProxy>()->SendPBGiftBagGetREQ(groupId);
        return;
    }
    MsgBoxView::Show(kGiftBagEndedText, {}, true, "", "");
}

void GiftBagModel::RestartTimer() {
    HOTFIX_VOID(GiftBagModel, RestartTimer, 0);
    // Removing first keeps a single timer under mFinish, however often this is called.
    RemoveTimer();
    TimerManager::GetInstance()->AddTimer(MaxTimer, std::any(), mFinish, mTick);
}

void GiftBagModel::RemoveTimer() {
    HOTFIX_VOID(GiftBagModel, RemoveTimer, 0);
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mFinish);
}

}  // namespace client
