/*
 * Each frame, Update drains the dock model's tip queue, builds a banner from a hidden prototype
 * for each usable tip, and keeps one front banner plus a stack of displaced ones. Awake has to
 * find the prototypes and their parent first, since CreateDockItem gives up without them. Only the
 * front banner gets SimUpdate here; once it is gone, a later frame brings back the top of the
 * stack. The vibration counters belong to the view, not to a banner, so a new message restarts
 * them. Clicks travel from the banner object through its DockItem to the tip.
 */
#include "features/lobby/DockView.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "features/activity/AchievementDockItemGO.h"
#include "features/audio/AudioManager.h"
#include "features/lobby/DockItem.h"
#include "features/lobby/DockModel.h"
#include "features/lobby/DockTipData.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

namespace {

// Hides the prototype because it only serves as the source for copies, which CreateDockItem
// activates itself. A missing one is logged and gives null, after which tips of that kind produce
// no banner.
engine::GameObject* DockFindHidden(DockView* view, const std::string& name, const char* missingLog) {
    engine::GameObject* go = Global::GetGameObjectNoErrorLog(view->gameObject(), name);
    if (!go) {
        Log::LogError(missingLog);
        return nullptr;
    }
    go->SetActive(false);
    return go;
}

}  // namespace

DockView::DockView() { HOTFIX_CTOR(DockView, 0); }

void DockView::Awake() {
    HOTFIX_VOID(DockView, Awake, 0);
    UIDialog::Awake();
    m_Model = ModelManager::GetRequired<DockModel>();
    if (engine::GameObject* top = Global::GetGameObjectNoErrorLog(gameObject(), "Top"))
        m_taskTipsParent = top->transform();
    else
        Log::LogError("Can not find the TaskTips proto");
    m_IMessageProto = DockFindHidden(this, "IMessage", "Can not find the IMessageTips proto");
    m_TaskProto = DockFindHidden(this, "TipsTask", "Can not find the m_Task");
    m_AchievementProto = DockFindHidden(this, "TipsAchievement", "Can not find the m_Achievement");
    AddDelegateToModel();
}

void DockView::AddDelegateToModel() {
    HOTFIX_VOID(DockView, AddDelegateToModel, 0);
    m_Model = ModelManager::GetRequired<DockModel>();
    m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([](int32_t, std::any) {}));
}

void DockView::ReleaseAssets() { HOTFIX_VOID(DockView, ReleaseAssets, 0); }

DockItem* DockView::TopItem() {
    HOTFIX_FN(DockView, TopItem, 0);
    return m_topItem.get();
}

// Skips banners destroyed since the last Update, because dead references are purged from the list
// only there.
std::vector<DockItem*> DockView::WaitingItems() {
    HOTFIX_FN(DockView, WaitingItems, 0);
    std::vector<DockItem*> alive;
    for (const auto& item : m_dockItemList)
        if (item) alive.push_back(item.get());
    return alive;
}

// New tips are taken in before the front banner is advanced. With F in front and tips X, then Y
// popped in one frame, the list becomes F, X and Y is in front; X returns first, then F.
void DockView::Update() {
    HOTFIX_VOID(DockView, Update, 0);
    if (!m_Model) return;
    // Banners destroyed since the last frame (a message tapped away) are gone from the list.
    m_dockItemList.erase(std::remove_if(m_dockItemList.begin(), m_dockItemList.end(),
                                        [](const engine::Ref<DockItem>& item) { return !item; }),
                         m_dockItemList.end());
    while (m_Model->TipDataCount() > 0) {
        std::shared_ptr<DockTipData> tip = m_Model->PopLastTip();
        // A tip that finished while still queued never gets a banner.
        if (!tip || tip->IsFinished()) continue;
        DockItem* item = CreateDockItem(tip);
        // The tip has already left the queue, so one whose banner can't be built is dropped, not
        // tried again.
        if (!item) continue;
        if (m_topItem) m_dockItemList.push_back(m_topItem);
        m_topItem = engine::Ref<DockItem>(item);
    }
    if (DockItem* front = m_topItem.get()) {
        front->SimUpdate();
        // A tip that is itself finished takes its banner away at once, while a banner whose own
        // time has run out slides away. Either way the front reference is cleared here, so the
        // banner gets no further SimUpdate.
        if (front->tipData && front->tipData->IsFinished()) {
            RemoveDockItemImmediately(front);
            m_topItem = {};
        } else if (front->IsFinished()) {
            RemoveDockItem(front);
            m_topItem = {};
        }
    } else if (!m_dockItemList.empty()) {
        // Reached when there is no front banner or it was destroyed elsewhere. The purge at the
        // start of Update keeps dead references from being picked here. The returning banner gets
        // its first SimUpdate in the next frame.
        m_topItem = m_dockItemList.back();
        m_dockItemList.pop_back();
        m_topItem->Reset(1.0f, 0.0f);
    }
    // Looks at the front banner as it stands after removal or return. Pulses pause while a task or
    // achievement covers a message, and the remaining ones go on when a message is in front again.
    if (DockItem* front = m_topItem.get(); front && dynamic_cast<IMessageDockTipData*>(front->tipData.get()))
        HandheldVibrateUpdate();
}

// Returns null, leaving the front banner as it was, for another show type, an unsupported tip
// class, or a missing prototype or parent.
DockItem* DockView::CreateDockItem(const std::shared_ptr<DockTipData>& tip) {
    HOTFIX_FN(DockView, CreateDockItem, 0, tip);
    if (tip->showType != DockTipData::TOP_ITEM) {
        Log::LogError("Unknow dock item type: " + std::to_string(tip->showType));
        return nullptr;
    }
    engine::GameObject* proto = nullptr;
    auto* task = dynamic_cast<TaskDockTipData*>(tip.get());
    auto* achievement = dynamic_cast<AchievementDockTipData*>(tip.get());
    auto* message = dynamic_cast<IMessageDockTipData*>(tip.get());
    if (task)
        proto = m_TaskProto;
    else if (achievement)
        proto = m_AchievementProto;
    else if (message)
        proto = m_IMessageProto;
    else {
        Log::LogError("DockView can not find the dock item proto.");
        return nullptr;
    }
    if (!proto || !m_taskTipsParent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(proto, m_taskTipsParent, false);
    if (!copy) return nullptr;
    copy->SetActive(true);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (task || achievement) {
        auto* banner = Global::AddComponentIfNotExist<AchievementDockItemGO>(copy);
        banner->SetItemData(task ? task->mItem : achievement->mItem);
    } else {
        // message is not null here: tips of any other class returned before the copy was made.
        message->Set(copy);
        FaceTime_UI_Root::SetMenInfoByStoryId(message->messageId, TemplateConst::MESSAGE,
                                              Global::GetGameObjectNoErrorLog(copy, "HeadIcon"),
                                              Global::GetGameObjectNoErrorLog(copy, "NameText"),
                                              Global::GetGameObjectNoErrorLog(copy, "RecordText"));
        // A zero timer lets the first pulse go out as soon as this banner is in front.
        timer = 0;
        nTimes = 0;
        const tvrtemplate::GLOBAL* vibrate = tables->GetGlobal(kGlobalVibrateSeconds);
        // Two pulses a second, matching kVibratePulse; the cast drops the fraction. A value of 3.0
        // gives 6 pulses and 1.7 gives 3, while a missing row gives none.
        totalTimes = vibrate ? static_cast<uint32_t>(vibrate->floatvalue * 2.0f) : 0;
        // The sender's ring, when the thread's person has one.
        const tvrtemplate::MESSAGE* thread = tables->GetMESSAGEById(message->messageId);
        const tvrtemplate::PEOPLE* sender = thread ? tables->GetPeople(thread->people) : nullptr;
        const int32_t ring = sender && sender->ring_message != 0 ? SoundUtil::GetSoundAssetID(sender->ring_message) : 0;
        if (ring > 0 && AudioManager::GetInstance()) AudioManager::GetInstance()->Play(SoundGroupType::Effect, ring, 0, 0);
    }
    // The prototype's local position is where the banner comes to rest. With a home y of 20, the
    // copy starts at 180 and moves down to 20 in 0.3 seconds.
    const engine::Vector3 home = proto->transform()->localPosition();
    copy->transform()->SetLocalPosition({home.x, home.y + kSlideHeight, home.z});
    engine::Tweens::LocalMove(copy->transform(), home, kSlideSeconds);
    RegisterButtonClick(copy, DelegateUtils::GameObjectDelegate::Method(this, &DockView::OnClickDockItem));
    auto* item = copy->AddComponent<DockItem>();
    // OnClickDockItem and Update both reach the tip through this field, so the banner shares
    // ownership of it after the queue has let it go.
    item->tipData = tip;
    if (message) {
        const tvrtemplate::GLOBAL* life = tables->GetGlobal(kGlobalMessageLife);
        const tvrtemplate::GLOBAL* wait = tables->GetGlobal(kGlobalMessageWait);
        // A missing row counts as zero seconds of life or wait.
        item->Reset(life ? static_cast<float>(life->value) : 0.0f, wait ? static_cast<float>(wait->value) : 0.0f);
    } else {
        item->Reset(TaskLifeTime, kTaskWait);
    }
    return item;
}

// Slides the banner up by the height it came down, then destroys it. The caller clears its own
// reference, so the object lives on only for the tween.
void DockView::RemoveDockItem(DockItem* item) {
    HOTFIX_VOID(DockView, RemoveDockItem, 0, item);
    if (!item) return;
    engine::GameObject* go = item->gameObject();
    const engine::Vector3 from = go->transform()->localPosition();
    // The callback runs after the slide, when something else may already have destroyed the
    // object, so it holds a reference it can test instead of a bare pointer.
    engine::Ref<engine::GameObject> banner(go);
    engine::Tweens::LocalMove(go->transform(), {from.x, from.y + kSlideHeight, from.z}, kSlideSeconds)->OnComplete([banner] {
        if (banner) engine::Destroy(banner.get());
    });
}

void DockView::RemoveDockItemImmediately(DockItem* item) {
    HOTFIX_VOID(DockView, RemoveDockItemImmediately, 0, item);
    if (item && engine::IsAlive(item->gameObject())) engine::DestroyImmediate(item->gameObject());
}

// Sends at most totalTimes pulses, at least kVibratePulse apart. The frame that takes the timer to
// zero or below still returns, so the pulse follows in the next one.
void DockView::HandheldVibrateUpdate() {
    HOTFIX_VOID(DockView, HandheldVibrateUpdate, 0);
    if (nTimes >= totalTimes) return;
    if (timer > 0) {
        timer -= engine::Time::deltaTime();
        return;
    }
    timer = kVibratePulse;
    ++nTimes;
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->HandheldVibrate();
}

// The handler is shared by all the banners, so the clicked object's DockItem tells which tip was
// meant. What a click does is left to the tip.
void DockView::OnClickDockItem(engine::GameObject* gobj) {
    HOTFIX_VOID(DockView, OnClickDockItem, 0, gobj);
    if (!gobj) {
        Log::LogError("DockView: current click gobj is null.");
        return;
    }
    auto* item = gobj->GetComponent<DockItem>();
    if (!item) {
        Log::LogError("can not find the DockItem on: " + gobj->name());
        return;
    }
    if (!item->tipData) {
        Log::LogError("DockView: dockitem tipData is null." + gobj->name());
        return;
    }
    item->tipData->OnClickItem();
}

HOTFIX_EXPOSE(DockView, BaseProxy_Awake, BaseProxy_Update, BaseProxy_ReleaseAssets);

}  // namespace client
