/*
 * Shows the cafe's gold, experience and open state, and keeps them current from the model's
 * notifications. Status updates go to SetCurrentGold, and experience changes go through
 * UpdateCafeExp into a queue of bar steps. CheckSliderQueue plays one step at a time under
 * isMoving, and OnStepDone releases the next. A collect click sends the request and flies a coin
 * to the top bar, after which a timer hides it. Tween and model callbacks reach the object through
 * a weak handle, while the timer holds a plain method delegate that has to be removed.
 */
#include "features/cafe/views/MainIncomeNodeItem.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildSellView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/lobbystate/RedDotModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// Accepts a null parent, so lookups can be nested and a missing level simply gives null at the
// end.
engine::GameObject* IncomeChild(engine::GameObject* under, const std::string& name) {
    return under ? FindChildObject(under, name) : nullptr;
}

engine::Image* IncomeImage(engine::GameObject* under, const std::string& name) {
    engine::GameObject* go = IncomeChild(under, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// Replaces the first "{0}" alone, and returns a format without that mark unchanged. The 3 is the
// length of the mark.
std::string IncomeFill(std::string format, const std::string& value) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace

// The members are set before the body runs, which InitAsset relies on: it reads both the root view
// and the module.
MainIncomeNodeItem::MainIncomeNodeItem(engine::GameObject* node, UICoffeeBuild* root)
    : GameActor(node), uICoffeeBuild(root), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      mAlive(std::make_shared<MainIncomeNodeItem*>(this)) {
    InitAsset();
    // The listener holds a weak pointer so that it does not extend the handle's life. It needs
    // both checks: lock() fails once the handle is gone, and a null inside it means the destructor
    // has begun.
    std::weak_ptr<MainIncomeNodeItem*> alive = mAlive;
    coffeeBuildModule->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        const auto* t = std::any_cast<int32_t>(&type);
        if (auto p = alive.lock(); p && *p && t) (*p)->OnCoffeeBuildModuleUpdate(*t, param);
    });
    isMoving = false;
    HOTFIX_CTOR(MainIncomeNodeItem, 0, node, root);
}

// Clears the handle first, so that a callback arriving during or after destruction finds null and
// returns. The model listener is not removed here but in Destory.
MainIncomeNodeItem::~MainIncomeNodeItem() {
    *mAlive = nullptr;
    for (const auto& tween : mBarTweens)
        if (tween) tween->Kill();
    if (mCoinTween) mCoinTween->Kill();
    // The timer's delegate carries a raw this and does not look at the handle, so it has to be
    // taken out before the object goes.
    if (TimerManager::HasInstance())
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &MainIncomeNodeItem::HideCoin));
}

// Binds the nodes, then fills them with the model's present values, so the bar is right before the
// first notification. Missing nodes leave empty references, which the later methods test before
// use.
void MainIncomeNodeItem::InitAsset() {
    HOTFIX_VOID(MainIncomeNodeItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    mainIncomeValueText = IncomeChild(node, "MainIncomeValueText");
    mainButtonCollect = IncomeChild(node, "MainButtonCollect");
    iconEqup = IncomeChild(node, "IconEqup");
    iconEqupFull = IncomeChild(node, "IconEqupFull");
    if (iconEqupFull) iconEqupFull->SetActive(false);
    // Looks at direct children and takes the first match, unlike the other nodes, which go through
    // FindChildObject.
    if (node)
        for (int i = 0; i < node->transform()->childCount(); ++i)
            if (engine::GameObject* child = node->transform()->GetChild(i)->gameObject(); child->name() == "CoinAnimation") {
                coinAnimation = child;
                break;
            }
    if (coinAnimation) coinAnimation->SetActive(false);
    icon = IncomeChild(node, "Icon");
    // The coin's target lies in the root view's top bar, outside this node. Without a root it
    // stays empty, and a collect click then skips the flight.
    engine::GameObject* rootObj = uICoffeeBuild ? uICoffeeBuild->gameObject() : nullptr;
    toCoinNode = IncomeChild(IncomeChild(IncomeChild(rootObj, UICoffeeBuild::TopBarCurrency), "ResourceItem_1"), "image_icon_background");
    expTitle = IncomeChild(node, "ExpTitle");
    expValue = IncomeChild(node, "ExpValue");
    engine::GameObject* expNode = IncomeChild(node, "ExpNode");
    levelText = IncomeChild(IncomeChild(expNode, "LevelBg"), "Text (1)");
    fillPlus = IncomeImage(expNode, "FillPlus");
    fill = IncomeImage(expNode, "Fill");
    if (fillPlus) fillPlus->SetFillAmount(0);
    if (fill) fill->SetFillAmount(0);
    sign = IncomeChild(node, "Sign");
    sign_closed = IncomeChild(node, "Sign_closed");
    sign_open = IncomeChild(node, "Sign_open");
    if (mainButtonCollect)
        RegisterButtonClick(mainButtonCollect.get(), DelegateUtils::GameObjectDelegate::Method(this, &MainIncomeNodeItem::OnButtonClick), true);
    UpdateCafeExp(true);
    auto business = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBusiness>();
    auto open = business ? business->GetPBCafeOpenNotify() : nullptr;
    SetCafeOpen(open && open->is_open);
    // A status assembled from the model lets the first display share SetCurrentGold with later
    // updates. Its item list is empty, so the two extra slots start at "0".
    auto status = std::make_shared<tvrprotocol::PBCafeBusinessStatusNotify>();
    if (business) {
        status->current_gold = business->GetCurrentGold();
        status->current_exp = business->GetCurrentSaveExp();
    }
    SetCurrentGold(status);
}

// For example 30 of 120 gives 0.25, while 150 of 120 is held at 1.
float MainIncomeNodeItem::FillOf(uint32_t exp, uint32_t total) {
    HOTFIX_STATIC_FN(MainIncomeNodeItem, FillOf, 0, exp, total);
    // A level that needs nothing shows full, not 0 by 0.
    if (total == 0 || exp > total) return 1.0f;
    return static_cast<float>(exp) / static_cast<float>(total);
}

// Adds in 64 bits so that a large exp plus save cannot wrap around before the comparison. With exp
// 30 and total 120, a save of 60 gives 0.75, and a save of 100 makes 130 and is held at 1.
float MainIncomeNodeItem::FillPlusOf(uint32_t exp, uint32_t total, int32_t save) {
    HOTFIX_STATIC_FN(MainIncomeNodeItem, FillPlusOf, 0, exp, total, save);
    const int64_t sum = static_cast<int64_t>(exp) + save;
    if (total == 0 || sum > static_cast<int64_t>(total)) return 1.0f;
    return (static_cast<float>(exp) + static_cast<float>(save)) / static_cast<float>(total);
}

// Turns a running tween value into what the bar can show: 0.4 stays 0.4 and 1.25 becomes 0.25.
// Without the first test, a bar ending at 1 would show empty, since fmod gives 0 there.
float MainIncomeNodeItem::WrapFill(float v) {
    HOTFIX_STATIC_FN(MainIncomeNodeItem, WrapFill, 0, v);
    if (std::fabs(v - 1.0f) < 0.00001f) return 1.0f;
    return std::fmod(v, 1.0f);
}

// UpdateCafeExp reads this label back as a number to learn which level was shown, so the text has
// to start with plain digits.
void MainIncomeNodeItem::WriteLevel() {
    HOTFIX_VOID(MainIncomeNodeItem, WriteLevel, 0);
    auto manage = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleManage>();
    if (levelText) SetItemText(levelText.get(), std::to_string(manage ? manage->GetCafeLevel() : 0));
}

// With isInit the bars jump to their targets and waiting steps are dropped; otherwise the change
// is queued as one step. The targets are computed now, so a queued step keeps the figures of its
// own update.
void MainIncomeNodeItem::UpdateCafeExp(bool isInit) {
    HOTFIX_VOID(MainIncomeNodeItem, UpdateCafeExp, 0, isInit);
    auto manage = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleManage>();
    auto business = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBusiness>();
    const uint32_t exp = manage ? manage->GetShopAttrExp(CoffeeShopAttrType::Level) : 0;
    const uint32_t total = manage ? manage->GetShopAttrTotalExp(CoffeeShopAttrType::Level) : 0;
    const int32_t save = business ? business->GetCurrentSaveExp() : 0;
    const float f = FillOf(exp, total);
    const float p = FillPlusOf(exp, total, save);
    if (isInit) {
        if (fill) fill->SetFillAmount(f);
        if (fillPlus) fillPlus->SetFillAmount(p);
        WriteLevel();
        sliderQueue = {};
        isMoving = false;
        return;
    }
    CafeExpSliderData step;
    step.newFillAmount = f;
    step.newFillPlusAmount = p;
    // The level on display is taken from the label, since no field stores it.
    int32_t shown = 0;
    if (levelText)
        if (auto* label = levelText->GetComponent<engine::Text>()) {
            const std::string& t = label->text();
            // Not a number: 0, as nothing shown.
            if (std::from_chars(t.data(), t.data() + t.size(), shown).ec != std::errc()) shown = 0;
        }
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    // Counts the levels gained since the label was written: a shown 3 and a present 5 give 2, so
    // the bar makes two extra rounds. A shown 0 counts as no earlier level and adds none.
    step.deltaLevel = shown == 0 ? 0 : level - shown;
    // Has to follow the reading above; written earlier, the label would already hold the new level
    // and the difference would be 0. It also means the number changes at once, while the bar may
    // still be waiting in the queue.
    WriteLevel();
    sliderQueue.push(step);
    CheckSliderQueue();
}

// Called after each push and after each finished step, and does nothing while a step is running or
// the queue is empty.
void MainIncomeNodeItem::CheckSliderQueue() {
    HOTFIX_VOID(MainIncomeNodeItem, CheckSliderQueue, 0);
    if (isMoving || sliderQueue.empty()) return;
    // A copy, not a reference, because pop() destroys the front element.
    const CafeExpSliderData step = sliderQueue.front();
    sliderQueue.pop();
    isMoving = true;
    // Starts from the fills now on screen, so each step continues where the last one ended. With a
    // start of 0.8, one level gained and a new fill of 0.3, the end is 1.3: the bar fills up,
    // wraps to 0 and stops at 0.3 after half a second.
    const float startF = fill ? fill->fillAmount() : 0.0f;
    const float startP = fillPlus ? fillPlus->fillAmount() : 0.0f;
    const float endF = static_cast<float>(step.deltaLevel) + step.newFillAmount;
    const float endP = static_cast<float>(step.deltaLevel) + step.newFillPlusAmount;
    std::weak_ptr<MainIncomeNodeItem*> alive = mAlive;
    // Builds one bar's tween. The unwrapped value lives in shared memory because the getter and
    // setter outlast this call, and because the image receives just the wrapped fill and could not
    // give back a value such as 1.3.
    auto run = [alive](engine::Ref<engine::Image> image, float from, float to) {
        auto value = std::make_shared<float>(from);
        // A bar going back runs at the same speed as one going forward.
        std::shared_ptr<engine::Tween> tween = engine::Tweens::Float([value] { return *value; },
                                                                    [value, image](float v) {
                                                                        *value = v;
                                                                        if (image) image->SetFillAmount(WrapFill(v));
                                                                    },
                                                                    to, std::fabs(to - from));
        if (image) tween->SetTarget(image.get());
        return tween;
    };
    mBarTweens.clear();
    auto fillTween = run(fill, startF, endF);
    auto plusTween = run(fillPlus, startP, endP);
    mBarTweens = {fillTween, plusTween};
    // The one that travels farther ends the step; on a tie the plus bar.
    auto carrier = std::fabs(endF - startF) > std::fabs(endP - startP) ? fillTween : plusTween;
    // Duration equals distance, so the carrier finishes last. A callback on both tweens would call
    // OnStepDone twice, and the earlier call could start the next step while the other bar still
    // moves.
    carrier->OnComplete([alive] {
        if (auto p = alive.lock(); p && *p) (*p)->OnStepDone();
    });
}

// The flag has to be cleared before the queue is checked, or CheckSliderQueue would return at once
// and the waiting steps would stall.
void MainIncomeNodeItem::OnStepDone() {
    HOTFIX_VOID(MainIncomeNodeItem, OnStepDone, 0);
    isMoving = false;
    CheckSliderQueue();
}

void MainIncomeNodeItem::SetCafeOpen(bool isOpen) {
    HOTFIX_VOID(MainIncomeNodeItem, SetCafeOpen, 0, isOpen);
    if (sign_open) sign_open->SetActive(isOpen);
    if (sign_closed) sign_closed->SetActive(!isOpen);
}

// Reaching the cap counts as full: with a cap of 500, 499 shows "499/500" in the below-cap colour,
// and 500 switches both the colour and the icon.
void MainIncomeNodeItem::SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status) {
    HOTFIX_VOID(MainIncomeNodeItem, SetCurrentGold, 0, status);
    if (!status) return;
    auto manage = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleManage>();
    const uint32_t cap = manage ? manage->GetMaxCoin() : 0;
    const int32_t gold = status->current_gold;
    // Both sides are widened because comparing int32 with uint32 directly would turn a gold of -1
    // into a huge number.
    const bool below = static_cast<int64_t>(gold) < static_cast<int64_t>(cap);
    if (iconEqup) iconEqup->SetActive(below);
    if (iconEqupFull) iconEqupFull->SetActive(!below);
    if (mainIncomeValueText)
        SetItemText(mainIncomeValueText.get(), IncomeFill(below ? kBelowCapFormat : kAtCapFormat, std::to_string(gold) + "/" + std::to_string(cap)));
    if (expValue) SetItemText(expValue.get(), std::to_string(status->current_exp));
    engine::GameObject* node = GetParent();
    engine::GameObject* slots[2] = {IncomeChild(node, "Item_1"), IncomeChild(node, "Item_2")};
    engine::GameObject* icons[2] = {IncomeChild(slots[0], "image_icon"), IncomeChild(slots[1], "image_icon")};
    engine::GameObject* amounts[2] = {IncomeChild(slots[0], "text_amount"), IncomeChild(slots[1], "text_amount")};
    // Reset before the early returns below, so that a slot without an item in this status does not
    // keep its old amount. The icons are left as they were.
    for (engine::GameObject* amount : amounts)
        if (amount) SetItemText(amount, "0");
    // One incomplete slot leaves both unfilled.
    for (int i = 0; i < 2; ++i)
        if (!slots[i] || !icons[i] || !amounts[i]) return;
    if (status->items.empty()) return;
    for (size_t i = 0; i < 2 && i < status->items.size(); ++i) {
        const auto& dis = status->items[i];
        // A null entry keeps its slot at the "0" written above.
        if (!dis) continue;
        auto item = ItemDataManager::GetInstance()->GetItem(dis->category, dis->id, dis->num);
        // When no item can be made from the entry, icon id 0 is used and the amount comes from the
        // entry itself.
        LoadAndSetImage(item ? static_cast<int32_t>(item->icon) : 0, nullptr, icons[i], false);
        SetItemText(amounts[i], std::to_string(item ? item->count : dis->num));
    }
}

// Without an open notification, or closed with no gold, the sell menu opens. Open with no gold
// does nothing, and otherwise the gold is collected, so a closed cafe holding 20 gold still
// collects.
void MainIncomeNodeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(MainIncomeNodeItem, OnButtonClick, 0, go);
    if (!go || go != mainButtonCollect.get()) return;
    auto business = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleBusiness>();
    auto open = business ? business->GetPBCafeOpenNotify() : nullptr;
    const int32_t gold = business ? business->GetCurrentGold() : 0;
    if (!open || (!open->is_open && gold == 0)) {
        if (uICoffeeBuild) uICoffeeBuild->OpenMenuView<CoffeeBuildSellView>();
        return;
    }
    if (gold == 0) return;
    // The amount on screen is not changed here; it follows when a status update reaches
    // SetCurrentGold.
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeGetGoldREQ();
    if (coinAnimation && icon && toCoinNode) {
        // Local positions are relative to the parent, so this puts the coin on the icon as long as
        // both share the same parent space. The flight's target is a world position, since that
        // node sits in another branch.
        coinAnimation->transform()->SetLocalPosition(icon->transform()->localPosition());
        coinAnimation->SetActive(true);
        // Stops an earlier flight, so that two tweens do not pull the same coin after a quick
        // second click.
        if (mCoinTween) mCoinTween->Kill();
        std::weak_ptr<MainIncomeNodeItem*> alive = mAlive;
        mCoinTween = engine::Tweens::Move(coinAnimation->transform(), toCoinNode->transform()->position(), kCoinFlightSeconds, false);
        mCoinTween->OnComplete([alive] {
            if (auto p = alive.lock(); p && *p) (*p)->OnCoinArrived();
        });
    }
    // Clears the full-coin mark locally, even when missing nodes made the flight impossible.
    ModelManager::GetRequired<RedDotModel>()->SetServerRedDot(ServerRedDotType::CAFE_COIN_MAX, 0);
}

// Removing before adding leaves a single pending hide and restarts its delay.
void MainIncomeNodeItem::OnCoinArrived() {
    HOTFIX_VOID(MainIncomeNodeItem, OnCoinArrived, 0);
    auto hide = DelegateUtils::VoidDelegate::Method(this, &MainIncomeNodeItem::HideCoin);
    TimerManager::GetInstance()->RemoveTimer(hide);
    TimerManager::GetInstance()->AddTimer(kCoinHideSeconds, hide, {});
}

void MainIncomeNodeItem::HideCoin() {
    HOTFIX_VOID(MainIncomeNodeItem, HideCoin, 0);
    if (coinAnimation) coinAnimation->SetActive(false);
}

// The pointer form of any_cast yields null on another payload type, so a mismatched param is
// ignored instead of throwing.
void MainIncomeNodeItem::OnCoffeeBuildModuleUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(MainIncomeNodeItem, OnCoffeeBuildModuleUpdate, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
        case CoffeeBuildRefreshType::OnBusinessStatusNotifyUpdate:
            // Takes its figures from the model, not from param, whereas SetCurrentGold below shows
            // what the notification carries.
            UpdateCafeExp(false);
            if (auto* status = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>>(&param)) SetCurrentGold(*status);
            break;
        case CoffeeBuildRefreshType::OnCafeOpen:
            if (auto* open = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeOpenNotify>>(&param); open && *open) SetCafeOpen((*open)->is_open);
            break;
        case CoffeeBuildRefreshType::OnCafeExperienceUpdate:
            UpdateCafeExp(false);
            break;
        case CoffeeBuildRefreshType::OnPBCafeLvUpdate:
            // Changes the label without queueing a step. The next UpdateCafeExp reads this label,
            // so it takes the level as already shown.
            WriteLevel();
            break;
        default:
            break;
    }
}

void MainIncomeNodeItem::Destory() {
    HOTFIX_VOID(MainIncomeNodeItem, Destory, 0);
    // Removed first, so that no notification can queue a new step during the cleanup.
    coffeeBuildModule->RemoveDelegate(GetGUID());
    sliderQueue = {};
    // Running tweens and the coin's timer would reach nodes that go with the bar.
    for (const auto& tween : mBarTweens)
        if (tween) tween->Kill();
    mBarTweens.clear();
    if (mCoinTween) mCoinTween->Kill();
    // With the handles dropped, the destructor has no tween left to kill a second time.
    mCoinTween.reset();
    if (TimerManager::HasInstance())
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &MainIncomeNodeItem::HideCoin));
    isMoving = false;
}

bool MainIncomeNodeItem::IsMoving() {
    HOTFIX_FN(MainIncomeNodeItem, IsMoving, 0);
    return isMoving;
}

// Leaves out the running step, which was popped when it began: two updates arriving during a step
// give 2.
size_t MainIncomeNodeItem::QueuedSteps() {
    HOTFIX_FN(MainIncomeNodeItem, QueuedSteps, 0);
    return sliderQueue.size();
}

HOTFIX_EXPOSE(MainIncomeNodeItem, BaseProxy_Destory);

}  // namespace client
