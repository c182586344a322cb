/*
 * Shows the visited cafe's pray card and the price of the paid prayer, and turns a tap into a
 * prayer request. Init fills the display from the visit component, the player's item count and
 * global configuration values, and UpdateToggleState sets how the two buttons look. OnButtonClick
 * does not rely on that look: it tests the conditions again and either shows a tip or goes on. The
 * paid prayer then waits for a message box, whose handler works without this dialog, while the
 * free one is sent at once.
 */
#include "features/cafe/views/CoffeeBuildPlayerUI.h"

#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/player/CCardData.h"
#include "features/player/HugeCard.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// The paid prayer's item (type, id, count needed) and the limit of free prayers a cafe takes.
constexpr uint32_t kPrayerCostGlobal = 171;
constexpr uint32_t kPrayerFreeLimitGlobal = 205;
constexpr uint32_t kPrayerTextShortOfItems = 674;
constexpr uint32_t kPrayerTextConfirm = 1128;
constexpr uint32_t kPrayerTextAlreadyPrayed = 1129;
constexpr uint32_t kPrayerTextFreeLimit = 1131;
constexpr const char* kPrayerShortFormat = "<color=#ff0000>{0}</color>";

// All fields stay zero until ReadPrayerCost finds a complete entry.
struct PrayerCost {
    uint32_t type = 0, id = 0, needed = 0;
};

// The list is read by position: 2, 5001, 3 would mean type 2, id 5001 and three items needed. A
// list with fewer than three numbers is logged and not used at all, so a cost is never half
// filled.
PrayerCost ReadPrayerCost() {
    PrayerCost cost;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return cost;
    const std::vector<uint32_t>& list = tables->GetGlobalValueUintList(kPrayerCostGlobal);
    if (list.size() < 3) {
        Log::LogError("CoffeeBuildPlayerUI: GLOBAL " + std::to_string(kPrayerCostGlobal) + " lists " +
                      std::to_string(list.size()) + " numbers, not the item type, id and count");
        return cost;
    }
    cost.type = list[0];
    cost.id = list[1];
    cost.needed = list[2];
    return cost;
}

// BelowFreeLimit tests strictly against this value: with a limit of 5, a count of 4 is still open
// and 5 is not. Its sign test comes before the cast, which would turn -1 into 4294967295. Without
// tables the limit is 0, which closes the free prayer for counts of zero and up.
uint32_t FreePrayerLimit() {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? tables->GetGlobalValueUint(kPrayerFreeLimitGlobal) : 0;
}

// A signed count against the unsigned limit: a negative count is always below it.
bool BelowFreeLimit(int32_t times) { return times < 0 || static_cast<uint32_t>(times) < FreePrayerLimit(); }

// Gives an empty string when there is no TextManager, so callers need no check of their own.
std::string PrayerText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

void PrayerTip(uint32_t id) { BubbleTipsModel::Show(PrayerText(id), {}); }

}  // namespace

CoffeeBuildPlayerUI::CoffeeBuildPlayerUI() { HOTFIX_CTOR(CoffeeBuildPlayerUI, 0); }

ClientOrientation CoffeeBuildPlayerUI::GetRequireOrientation() {
    HOTFIX_FN(CoffeeBuildPlayerUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CoffeeBuildPlayerUI::Awake() {
    HOTFIX_VOID(CoffeeBuildPlayerUI, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    bgCollider = GetItem(BgCollider);
    if (engine::GameObject* cardObj = GetItem(SingleCard)) {
        // An existing HugeCard is reused, so the node does not end up with two.
        HugeCard* card = cardObj->GetComponent<HugeCard>();
        singleCard = card ? card : cardObj->AddComponent<HugeCard>();
    }
    buttonPrayerSpecial = GetItem(ButtonPrayer_special);
    buttonPrayerNormal = GetItem(ButtonPrayer_normal);
    noticeExpednText = GetItem(NoticeExpednText);
    noticItemIconImage = GetItem(NoticItemIconImage);
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerUI::OnButtonClick);
    for (engine::GameObject* button : {bgCollider.get(), buttonPrayerSpecial.get(), buttonPrayerNormal.get()})
        if (button) RegisterButtonClick(button, click);
    // A prayer shown as not possible still answers a tap, with the reason.
    for (engine::GameObject* button : {buttonPrayerSpecial.get(), buttonPrayerNormal.get()})
        if (auto* trigger = button ? button->GetComponent<EventTriggerClick>() : nullptr) trigger->IgnoreInteractable = true;
}

void CoffeeBuildPlayerUI::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerUI, Init, 0, param);
    UIDialog::Init(param);
    SetData();
}

void CoffeeBuildPlayerUI::SetData() {
    HOTFIX_VOID(CoffeeBuildPlayerUI, SetData, 0);
    // The component and its reply are fetched at each use and not stored, so each method works on
    // the visit data current at that moment.
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto reply = visit ? visit->GetPBCafeVisitGetACK() : nullptr;
    if (singleCard) {
        // Reply, cafe and card can each be absent; in all three cases the card display is cleared.
        if (reply && reply->cafe && reply->cafe->prayCard)
            singleCard->Set(std::make_shared<CCardData>(reply->cafe->prayCard), false);
        else
            singleCard->ClearCard();
    }
    const PrayerCost cost = ReadPrayerCost();
    const uint32_t count = ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(cost.type, cost.id);
    std::string amount = std::to_string(count) + "/" + std::to_string(cost.needed);
    // The comparison is strict. With 2 of 5 items the text 2/5 is wrapped in the red colour
    // format, while 5/5 stays plain.
    if (count < cost.needed) amount = cafetext::Format(kPrayerShortFormat, {amount});
    if (noticeExpednText) SetItemText(noticeExpednText.get(), amount);
    if (noticItemIconImage)
        LoadAndSetImage(static_cast<int32_t>(ItemDataManager::GetInstance()->GetItemIcon(cost.type, cost.id)), {},
                        noticItemIconImage.get(), false);
    UpdateToggleState();
}

// The two buttons depend on different data: the paid one on the player's own visit notification,
// the free one on the visited cafe's reply. They also differ when data is missing: without the
// notification the paid button stays enabled, without the reply the free button is disabled.
void CoffeeBuildPlayerUI::UpdateToggleState() {
    HOTFIX_VOID(CoffeeBuildPlayerUI, UpdateToggleState, 0);
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto own = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    auto reply = visit ? visit->GetPBCafeVisitGetACK() : nullptr;
    const bool prayed = own && own->prayed;
    const bool freeOpen = reply && reply->cafe && !reply->cafe->isPrayForFree && BelowFreeLimit(reply->cafe->prayForFreeTimes);
    if (buttonPrayerSpecial) Global::SetButtonInteractable(buttonPrayerSpecial.get(), !prayed);
    if (buttonPrayerNormal) Global::SetButtonInteractable(buttonPrayerNormal.get(), freeOpen);
}

void CoffeeBuildPlayerUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerUI, OnButtonClick, 0, go);
    if (!go) return;
    // The background is handled before the visit data is checked, so the dialog can be closed even
    // when there is no visited cafe.
    if (go == bgCollider.get()) {
        model->CloseCoffeeBuildPlayerUI();
        return;
    }
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto reply = visit ? visit->GetPBCafeVisitGetACK() : nullptr;
    // Past this check both prayer branches may dereference reply->cafe. It also proves visit
    // non-null, since the reply was obtained from it.
    if (!reply || !reply->cafe) {
        Log::LogError("CoffeeBuildPlayerUI:OnButtonClick: no visited cafe to pray at");
        return;
    }
    if (go == buttonPrayerSpecial.get()) {
        auto own = visit->GetPBVisitInitNOTIFY();
        // Having prayed already is tested before the item count, so that tip wins when both
        // reasons apply.
        if (own && own->prayed) {
            PrayerTip(kPrayerTextAlreadyPrayed);
            return;
        }
        const PrayerCost cost = ReadPrayerCost();
        // The count is read afresh, because it may have changed since SetData wrote the text.
        // Exactly the needed number is enough.
        if (ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(cost.type, cost.id) < cost.needed) {
            PrayerTip(kPrayerTextShortOfItems);
            return;
        }
        // What is prayed for is fixed at the tap, whatever the visit holds when the player answers.
        const std::string uid = reply->uid.value_or("");
        std::shared_ptr<tvrprotocol::PBItem> card = reply->cafe->prayCard;
        // The handler captures copies and not this dialog, which may be gone by the time the
        // player answers; the proxy and the module are looked up again for the same reason.
        // Declining sends nothing and leaves the dialog open.
        model->ShowMsgBoxItemImage(card, DelegateUtils::BoolDelegate([uid, card](bool accepted) {
                                       if (!accepted) return;
                                       // The last argument tells the two prayers apart: false for
                                       // the paid one, true for the free one.
                                       MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitPrayOtherREQ(uid, card, false);
                                       ModelManager::GetRequired<CoffeeBuildModule>()->CloseCoffeeBuildPlayerUI();
                                   }),
                                   kPrayerTextConfirm);
    } else if (go == buttonPrayerNormal.get()) {
        // Three outcomes in order: already prayed for free, still below the limit, limit reached.
        // A player who has prayed gets the first tip even at a cafe whose limit is used up.
        if (reply->cafe->isPrayForFree) {
            PrayerTip(kPrayerTextAlreadyPrayed);
        } else if (BelowFreeLimit(reply->cafe->prayForFreeTimes)) {
            MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitPrayOtherREQ(reply->uid.value_or(""),
                                                                                       reply->cafe->prayCard, true);
            // The dialog closes right after sending and does not wait for an answer.
            model->CloseCoffeeBuildPlayerUI();
        } else {
            PrayerTip(kPrayerTextFreeLimit);
        }
    }
}

HOTFIX_EXPOSE(CoffeeBuildPlayerUI, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init);

}  // namespace client
