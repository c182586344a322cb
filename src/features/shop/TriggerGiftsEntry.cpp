/*
 * Shows the first offer of TriggerGiftsModel and counts it down locally. Show reads the remaining
 * seconds once and starts a routine that calls CountDownTick about once a second; the tick lowers
 * remindSeconds and Refresh redraws the texts. Updates from the model show or hide the entry, and
 * Refresh itself drops the offer when the count falls below zero.
 */
#include "features/shop/TriggerGiftsEntry.h"

#include <utility>

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/base/Guid.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Routine.h"
#include "features/shop/ShopText.h"
#include "features/shop/TriggerGiftData.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/shop/TriggerGiftsView.h"

namespace client {

namespace {

constexpr const char* kTriggerGiftsEntryCountDown = "TriggerGiftsEntryCountDown";

// The Ref turns empty once the entry is destroyed, and the test after each wait then ends the
// loop; a bare pointer could dangle across the co_await. An expired offer does not end the loop
// here: Hide stops the routine by its name.
engine::Routine TriggerGiftsEntryCountDownRoutine(engine::Ref<TriggerGiftsEntry> entry) {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        if (!entry) co_return;
        entry->CountDownTick();
    }
}

}  // namespace

TriggerGiftsEntry::TriggerGiftsEntry() { HOTFIX_CTOR(TriggerGiftsEntry, 0); }

void TriggerGiftsEntry::RegisterComponentType() {
    HOTFIX_STATIC_VOID(TriggerGiftsEntry, RegisterComponentType, 0);
    engine::ComponentFactory::Register<TriggerGiftsEntry>("TriggerGiftsEntry")
        .Field("nameText", &TriggerGiftsEntry::nameText)
        .Field("countDownText", &TriggerGiftsEntry::countDownText)
        .Field("button", &TriggerGiftsEntry::button);
}

void TriggerGiftsEntry::Awake() {
    HOTFIX_VOID(TriggerGiftsEntry, Awake, 0);
    guid = engine::Guid::NewGuid();
    model = ModelManager::GetRequired<TriggerGiftsModel>();
    model->AddDelegate(guid, [this](int32_t ty, std::any param) { OnModelUpdate(ty, std::move(param)); });
    if (model->HasGiftData())
        Show();
    else
        Hide();
    if (button) Global::RegisterButtonClick(button.get(), [this](engine::GameObject* go) { OnClick(go); }, true);
}

void TriggerGiftsEntry::OnDestroy() {
    HOTFIX_VOID(TriggerGiftsEntry, OnDestroy, 0);
    // The delegate captured a bare this, so it has to be removed before the entry is gone. The
    // model is still null if Awake never ran.
    if (model) model->RemoveDelegate(guid);
}

void TriggerGiftsEntry::Show() {
    HOTFIX_VOID(TriggerGiftsEntry, Show, 0);
    std::shared_ptr<TriggerGiftData> gift = model ? model->TryGetGiftData() : nullptr;
    if (!gift) return;
    data = gift;
    remindSeconds = gift->GetRemainSeconds();
    gameObject()->SetActive(true);
    Refresh();
    // An earlier count-down is stopped first, so that repeated calls of Show do not leave two
    // routines lowering remindSeconds. Refresh may have ended in Hide, which clears data, so data
    // is tested again before a new one starts.
    StopCoroutine(kTriggerGiftsEntryCountDown);
    if (data && gameObject()->activeInHierarchy())
        StartCoroutine(kTriggerGiftsEntryCountDown, TriggerGiftsEntryCountDownRoutine(engine::Ref<TriggerGiftsEntry>(this)));
}

void TriggerGiftsEntry::Hide() {
    HOTFIX_VOID(TriggerGiftsEntry, Hide, 0);
    data = nullptr;
    StopCoroutine(kTriggerGiftsEntryCountDown);
    gameObject()->SetActive(false);
}

void TriggerGiftsEntry::CountDownTick() {
    HOTFIX_VOID(TriggerGiftsEntry, CountDownTick, 0);
    --remindSeconds;
    Refresh();
}

void TriggerGiftsEntry::Refresh() {
    HOTFIX_VOID(TriggerGiftsEntry, Refresh, 0);
    if (!data || !data->template_) return;
    if (nameText) nameText->SetText(shoptext::Text(data->template_->txt_gift_name));
    // Negative counts are clamped because -1 cast to unsigned would read as 4294967295 seconds.
    // From 1, the next tick draws zero and keeps the entry; the one after reaches -1, draws zero
    // again and hides it.
    if (countDownText)
        countDownText->SetText(TimeUtil::DurationText(static_cast<uint32_t>(remindSeconds > 0 ? remindSeconds : 0), ":"));
    if (remindSeconds < 0) {
        // Dropped quietly: the entry is the one that noticed.
        if (model) model->RemoveGift(data->template_->id);
        // Comes after the removal because Hide clears data, whose row id the removal needs.
        Hide();
    }
}

void TriggerGiftsEntry::OnModelUpdate(int32_t ty, std::any param) {
    HOTFIX_VOID(TriggerGiftsEntry, OnModelUpdate, 0, ty, param);
    if (ty == TriggerGiftsModel::UPDATE_ADDED)
        Show();
    else if (ty == TriggerGiftsModel::UPDATE_BOUGHT || ty == TriggerGiftsModel::UPDATE_GONE)
        Hide();
}

void TriggerGiftsEntry::OnClick(engine::GameObject* go) {
    HOTFIX_VOID(TriggerGiftsEntry, OnClick, 0, go);
    TriggerGiftsView::TryShow();
}

}  // namespace client
