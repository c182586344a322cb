/*
 * Shows a cafe trend with its texts and remaining time, plus a button that either activates it or
 * counts down. Init fills the texts from the status it is given and starts the first countdown.
 * UpdatePopularButtonState then picks the button's state, and UpdateRemindTime runs a second
 * countdown on the button's label. Later status updates from the model refresh the button alone.
 * Init registers the listener and timers, and OnDestroy takes them out again.
 */
#include "features/cafe/views/PopularDetailTips.h"

#include <limits>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildTools.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/PopularNodeItem.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

using Status = std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>;

std::string PopularText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

// Reads the model afresh, so a countdown sees the latest status and not the one the dialog was
// opened with. Null when the component or its status is absent.
Status CurrentStatus() {
    auto business = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleBusiness>();
    return business ? business->GetPBCafeBusinessStatusACK() : nullptr;
}

}  // namespace

PopularDetailTips::PopularDetailTips() { HOTFIX_CTOR(PopularDetailTips, 0); }

ClientOrientation PopularDetailTips::GetRequireOrientation() {
    HOTFIX_FN(PopularDetailTips, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void PopularDetailTips::Awake() {
    HOTFIX_VOID(PopularDetailTips, Awake, 0);
    UIDialog::Awake();
    backBg = GetItem("BackBg");
    titleText = GetItem("TitleText");
    contentText = GetItem("ContentText");
    infoText = GetItem("InfoText");
    timeText = GetItem("TimeText");
    buttonPopular = GetItem("button_popular");
    buttonPopularText = GetItem("text_button_update");
    // Both nodes share one handler, which tells them apart by the clicked object. Nodes that were
    // not found are skipped.
    for (const auto* go : {&backBg, &buttonPopular})
        if (*go) RegisterButtonClick(go->get(), DelegateUtils::GameObjectDelegate::Method(this, &PopularDetailTips::OnButtonClick));
}

// A param that is not exactly this shared status type counts as no status, and the dialog then
// shows the no-trend title.
void PopularDetailTips::Init(std::any param) {
    HOTFIX_VOID(PopularDetailTips, Init, 0, param);
    // The base step (the stored parameter, the opening sound) is left out on purpose.
    mModel = ModelManager::GetRequired<CoffeeBuildModule>();
    mModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &PopularDetailTips::CardCoffeeBuildModuleUpdate));
    const auto* given = std::any_cast<Status>(&param);
    const Status ack = given ? *given : nullptr;
    if (ack && ack->popular_ia != 0) {
        // A trend id without a table row blanks the three texts, but the countdown below still
        // starts.
        tvrtemplate::POPULAR* row = TemplateManager::GetInstance()->GetPopularById(static_cast<uint32_t>(ack->popular_ia));
        if (titleText) Global::SetItemText(titleText.get(), row ? PopularText(row->txt_popular_name) : "");
        if (contentText) Global::SetItemText(contentText.get(), row ? PopularText(row->txt_popular_info) : "");
        if (infoText) Global::SetItemText(infoText.get(), row ? PopularText(row->txt_popular_hint) : "");
        const int64_t remind = CoffeeBuildTools::GetPopularRemindTime();
        // A remaining time beyond the int32 range gets neither text nor timer.
        if (remind <= std::numeric_limits<int32_t>::max()) {
            if (timeText) Global::SetItemText(timeText.get(), PopularNodeItem::RemindTimeText(static_cast<uint32_t>(remind)));
            auto end = DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::OnTimerCallBack);
            // Timers are removed by their end callback, so clearing it first leaves a single
            // countdown if Init runs again.
            TimerManager::GetInstance()->RemoveTimer(end);
            TimerManager::GetInstance()->AddTimer(static_cast<float>(remind), std::any(), end,
                                                  DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::OnTimerTick));
        }
        UpdatePopularButtonState(ack);
        return;
    }
    if (titleText) Global::SetItemText(titleText.get(), PopularText(PopularNodeItem::kNoTrendText));
    if (contentText) Global::SetItemText(contentText.get(), "");
    if (timeText) Global::SetItemText(timeText.get(), "");
    // Even with no trend offered, the status may name a current one in cur_popular, so the button
    // still has to be decided.
    if (ack) UpdatePopularButtonState(ack);
}

// Checks in order: an offered trend that is not active gives a clickable button, a known current
// trend gives a disabled button with a countdown, and anything else hides the button.
void PopularDetailTips::UpdatePopularButtonState(Status ack) {
    HOTFIX_VOID(PopularDetailTips, UpdatePopularButtonState, 0, ack);
    if (!ack) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (tables->GetPopularById(static_cast<uint32_t>(ack->popular_ia))) {
        if (!ack->active) {
            if (buttonPopular) {
                buttonPopular->SetActive(true);
                Global::SetButtonInteractable(buttonPopular.get(), true);
            }
            // Stops the button's countdown, whose next tick would overwrite the activation label
            // set below.
            TimerManager::GetInstance()->RemoveTimer(DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::UpdateRemindTime));
            if (buttonPopularText) Global::SetItemText(buttonPopularText.get(), PopularText(kActivateText));
            return;
        }
        if (buttonPopular) Global::SetButtonInteractable(buttonPopular.get(), false);
    }
    if (!tables->GetPopularById(static_cast<uint32_t>(ack->cur_popular))) {
        if (buttonPopular) buttonPopular->SetActive(false);
        return;
    }
    if (buttonPopular) {
        Global::SetButtonInteractable(buttonPopular.get(), false);
        buttonPopular->SetActive(true);
    }
    UpdateRemindTime({});
}

// Serves as both the starter and the end callback of the button's countdown. When the time runs
// out it reads the status again: a later end time starts a new countdown, otherwise the button is
// hidden. With an end of 1000 and a present time of 940 it runs for 60 seconds.
void PopularDetailTips::UpdateRemindTime(std::any param) {
    HOTFIX_VOID(PopularDetailTips, UpdateRemindTime, 0, param);
    auto self = DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::UpdateRemindTime);
    TimerManager::GetInstance()->RemoveTimer(self);
    const Status status = CurrentStatus();
    const int64_t end = status ? status->popular_time : 0;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    if (now <= end) {
        const float remaining = static_cast<float>(end - now);
        // Writes the label at once, so the button does not show its old text until the first tick.
        OnPopularTimerTick(std::any(remaining));
        TimerManager::GetInstance()->AddTimer(remaining, std::any(), self,
                                              DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::OnPopularTimerTick));
        return;
    }
    if (buttonPopular) buttonPopular->SetActive(false);
}

void PopularDetailTips::OnPopularTimerTick(std::any param) {
    HOTFIX_VOID(PopularDetailTips, OnPopularTimerTick, 0, param);
    if (buttonPopularText) Global::SetItemText(buttonPopularText.get(), PopularNodeItem::TickText(param));
}

// Nothing is done when the time runs out; this method is the key by which Init and OnDestroy
// remove the timer.
void PopularDetailTips::OnTimerCallBack(std::any param) { HOTFIX_VOID(PopularDetailTips, OnTimerCallBack, 0, param); }

void PopularDetailTips::OnTimerTick(std::any param) {
    HOTFIX_VOID(PopularDetailTips, OnTimerTick, 0, param);
    if (timeText) Global::SetItemText(timeText.get(), PopularNodeItem::TickText(param));
}

// The texts and the trend's own countdown stay as Init set them.
void PopularDetailTips::CardCoffeeBuildModuleUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(PopularDetailTips, CardCoffeeBuildModuleUpdate, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusUpdate)) return;
    if (const auto* ack = std::any_cast<Status>(&param); ack && *ack) UpdatePopularButtonState(*ack);
}

void PopularDetailTips::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(PopularDetailTips, OnButtonClick, 0, go);
    // Needed before the comparisons: a null go would equal an unbound backBg and close the dialog.
    if (!go) return;
    if (go == backBg.get()) {
        UIManager::GetInstance()->Close(VIEW_NAME);
    } else if (go == buttonPopular.get()) {
        // Sends the request without touching the button, which changes when a status update comes
        // back through the listener.
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafePopularEQR();
    }
}

// Both timers and the listener carry this object, so they are removed before the base teardown.
// The model is still null if Init was not called, hence the test.
void PopularDetailTips::OnDestroy() {
    HOTFIX_VOID(PopularDetailTips, OnDestroy, 0);
    if (TimerManager::HasInstance()) {
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::OnTimerCallBack));
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::ObjectDelegate::Method(this, &PopularDetailTips::UpdateRemindTime));
    }
    if (mModel) mModel->RemoveDelegate(GetGUID());
    mModel.reset();
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(PopularDetailTips, BaseProxy_Awake, BaseProxy_Init, BaseProxy_GetRequireOrientation, BaseProxy_OnDestroy);

}  // namespace client
