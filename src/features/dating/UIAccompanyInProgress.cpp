/*
 * Shows a running outing and keeps its remaining time and price current. Awake looks up the nodes
 * and builds the summary cell; Init fills that cell from the module's current event and starts the
 * animation whose end closes the view. While the view is enabled, left-time refreshes from the
 * module reach AccompanyModelRefresh, which rewrites the countdown and the price. Awake has to run
 * before Init, because Init works on the nodes found there. A separate component fades the
 * background picture from one colour to another.
 */
#include "features/dating/UIAccompanyInProgress.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyTypes.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/dating/UIAccompanyPrepare.h"
#include "ui/effects/SpineMgr.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

// Rows of the global value table: the first two name the item whose icon stands beside the price,
// the third is the amount asked for one remaining minute.
constexpr uint32_t kInProgressPriceTypeRow = 45;
constexpr uint32_t kInProgressPriceIdRow = 46;
constexpr uint32_t kInProgressPricePerMinuteRow = 47;

std::shared_ptr<AccompanyModule> InProgressModule() { return ModelManager::GetRequired<AccompanyModule>(); }

}  // namespace

// ---- the background tint

AccompanyInProgressBgAnim::AccompanyInProgressBgAnim() { HOTFIX_CTOR(AccompanyInProgressBgAnim, 0); }

// Reuses an Image already on the object and adds one otherwise, so the tint works on a bare node
// too.
void AccompanyInProgressBgAnim::Awake() {
    HOTFIX_VOID(AccompanyInProgressBgAnim, Awake, 0);
    engine::Image* picture = gameObject()->GetComponent<engine::Image>();
    if (!picture) picture = gameObject()->AddComponent<engine::Image>();
    image = picture;
}

void AccompanyInProgressBgAnim::Update() {
    HOTFIX_VOID(AccompanyInProgressBgAnim, Update, 0);
    // A negative beginTime means that no tween has been started, so the picture keeps its own
    // colour until then.
    if (!enabled() || !image || beginTime < 0) return;
    // The elapsed share of the tween, held within 0 and 1: 0.75 s into a tween of 1.5 s gives 0.5,
    // and red going from 0.2 to 1.0 stands at 0.6. A tweenTime of zero or less jumps straight to
    // the target instead of dividing by it.
    const float t = tweenTime > 0 ? std::clamp((engine::Time::time() - beginTime) / tweenTime, 0.0f, 1.0f) : 1.0f;
    image->SetColor({beginColor.r + (targetColor.r - beginColor.r) * t, beginColor.g + (targetColor.g - beginColor.g) * t,
                     beginColor.b + (targetColor.b - beginColor.b) * t, beginColor.a + (targetColor.a - beginColor.a) * t});
}

void AccompanyInProgressBgAnim::TweenTo(engine::Color target) {
    HOTFIX_VOID(AccompanyInProgressBgAnim, TweenTo, 0, target);
    // Starts from the colour on screen, so a call in the middle of a tween goes on without a jump.
    if (image) Tween(image->color(), target);
}

void AccompanyInProgressBgAnim::Tween(engine::Color begin, engine::Color target) {
    HOTFIX_VOID(AccompanyInProgressBgAnim, Tween, 0, begin, target);
    // Update does nothing while the component is disabled, so a new tween has to switch it on.
    SetEnabled(true);
    targetColor = target;
    beginTime = engine::Time::time();
    beginColor = begin;
}

// ---- the view

HOTFIX_EXPOSE(UIAccompanyInProgress, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Close, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_OnDestroy);

UIAccompanyInProgress::UIAccompanyInProgress() { HOTFIX_CTOR(UIAccompanyInProgress, 0); }

// Defined here because the header only forward-declares the summary cell, and its unique_ptr needs
// the complete type to delete it.
UIAccompanyInProgress::~UIAccompanyInProgress() = default;

void UIAccompanyInProgress::Awake() {
    HOTFIX_VOID(UIAccompanyInProgress, Awake, 0);
    UIDialog::Awake();
    bg = GetItem(Bg);
    bgAnim = GetItem(BgAnim);
    eventNode = GetItem(EventNode);
    powerText = GetItem(PowerText);
    icon = GetItem(Icon);
    buttonInstant = GetItem(ButtonInstant);
    buttonGiveUp = GetItem(ButtonGiveUp);
    anim = GetItem(Anim);
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyInProgress::OnButtonClick);
    for (engine::GameObject* go : {bg.get(), buttonInstant.get(), buttonGiveUp.get()})
        if (go) RegisterButtonClick(go, click);
    buttonBack = GetItem(ButtonBack);
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyInProgress::OnButtonBackClick));
    eventNodeItem = std::make_unique<UIAccompanyChossEventNodeItem>(eventNode.get(), nullptr);
}

void UIAccompanyInProgress::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyInProgress, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on another type instead of throwing; mParam is then
    // empty and the back button reports nothing.
    const auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    mParam = shared ? *shared : nullptr;
    auto module = InProgressModule();
    // The event comes from the module, not from the parameter, which serves for the callback
    // alone.
    const uint32_t eventId = module->GetCurrentEventId();
    if (eventNodeItem) {
        eventNodeItem->SetData(eventId);
        // Must follow SetData, which writes the event's full duration into the same time text.
        eventNodeItem->SetTimeShow(module->GetClientLefetime());
    }
    SetPowerText();
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(eventId);
    if (row && bgAnim && row->animation_bg != 0)
        UIAssetSpecify::LoadAndSetSprite(bgAnim.get(), static_cast<int32_t>(row->animation_bg), false, {});
    // The end of the animation is what closes the view, so without an event row or an animation it
    // is closed right here.
    if (!row || row->animation == 0) {
        CloseView();
        return;
    }
    SpineMgr::LoadSpineAnime(anim.get(), static_cast<int32_t>(row->animation), true,
                             DelegateUtils::VoidDelegate::Static(&UIAccompanyInProgress::CloseView));
    Global::ShowItem(anim.get(), true);
}

void UIAccompanyInProgress::SetPowerText() {
    HOTFIX_VOID(UIAccompanyInProgress, SetPowerText, 0);
    // Whole minutes, rounded down: 150 seconds count as 2, which at 5 per minute shows a price of
    // 10. The tables and the icon are read again only when this number changes, not on each
    // refresh.
    const uint32_t minutes = InProgressModule()->GetClientLefetime() / 60;
    if (minutes == currentMinute) return;
    currentMinute = minutes;
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t type = tables->GetGlobalValueUint(kInProgressPriceTypeRow);
    const uint32_t id = tables->GetGlobalValueUint(kInProgressPriceIdRow);
    const uint32_t perMinute = tables->GetGlobalValueUint(kInProgressPricePerMinuteRow);
    const uint32_t iconId = ItemDataManager::GetInstance()->GetItemIcon(type, id);
    if (icon && iconId != 0) UIAssetSpecify::LoadAndSetSprite(icon.get(), static_cast<int32_t>(iconId), false, {});
    // Multiplied in 64 bits, so a long time at a high price does not wrap.
    Global::SetItemText(powerText.get(), std::to_string(static_cast<uint64_t>(minutes) * perMinute));
}

void UIAccompanyInProgress::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UIAccompanyInProgress, AccompanyModelRefresh, 0, ty, param);
    if (static_cast<AccompanyModuleRefreshType>(ty) != AccompanyModuleRefreshType::UpdateLeftTime) return;
    // The payload must be exactly a uint32_t. With another type the countdown stays as it is,
    // while the price is still updated, since SetPowerText asks the module itself.
    const auto* seconds = std::any_cast<uint32_t>(&param);
    if (eventNodeItem && seconds) eventNodeItem->SetTimeShow(*seconds);
    SetPowerText();
}

void UIAccompanyInProgress::OnButtonClick(engine::GameObject* go) { HOTFIX_VOID(UIAccompanyInProgress, OnButtonClick, 0, go); }

void UIAccompanyInProgress::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyInProgress, OnButtonBackClick, 0, go);
    if (mParam && mParam->accompanyViewCallBackEvent)
        Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, AccompanyViewCallBackType::Back, std::any());
}

void UIAccompanyInProgress::OnTimer() {
    HOTFIX_VOID(UIAccompanyInProgress, OnTimer, 0);
    if (!bgAnim) return;
    AccompanyInProgressBgAnim* tint = bgAnim->GetComponent<AccompanyInProgressBgAnim>();
    // The tint component is added on the first call and reused afterwards.
    if (!tint) tint = bgAnim->AddComponent<AccompanyInProgressBgAnim>();
    tint->TweenTo(engine::Color::white());
}

UIAccompanyChossEventNodeItem* UIAccompanyInProgress::GetEventNodeItem() {
    HOTFIX_FN(UIAccompanyInProgress, GetEventNodeItem, 0);
    return eventNodeItem.get();
}

// Static, so the animation's end callback holds no pointer to the view and closes it by its path.
void UIAccompanyInProgress::CloseView() {
    HOTFIX_STATIC_VOID(UIAccompanyInProgress, CloseView, 0);
    UIManager::GetInstance()->Close(UIPaths::UIAccompany_InProgress);
}

void UIAccompanyInProgress::Close() {
    HOTFIX_VOID(UIAccompanyInProgress, Close, 0);
    UIDialog::Close();
}

void UIAccompanyInProgress::OnEnable() {
    HOTFIX_VOID(UIAccompanyInProgress, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID; OnDisable removes it by the same key, so no refresh is
    // delivered to a disabled view.
    InProgressModule()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIAccompanyInProgress::AccompanyModelRefresh));
}

void UIAccompanyInProgress::OnDisable() {
    HOTFIX_VOID(UIAccompanyInProgress, OnDisable, 0);
    InProgressModule()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void UIAccompanyInProgress::OnDestroy() {
    HOTFIX_VOID(UIAccompanyInProgress, OnDestroy, 0);
    // Destory clears the cell's rewards and must come before the reset, which deletes the object.
    if (eventNodeItem) eventNodeItem->Destory();
    eventNodeItem.reset();
    UIDialog::OnDestroy();
}

}  // namespace client
