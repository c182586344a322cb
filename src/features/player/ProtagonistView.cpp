/*
 * Drives the attribute screen from opening to closing. Init binds the nodes once, loads the
 * character model, reads the chart's limits from the global table and starts the chart. Each chart
 * step shows one attribute, stores the following step in callBack and starts a tween whose
 * completion runs it, in the order Charm, Cooking, Affinity, Eloquence, Operate. Info-button
 * notices arrive through the ProtagonistModel delegate, registered while the view is enabled, and
 * show or hide the info panel.
 */
#include "features/player/ProtagonistView.h"

#include <cmath>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "engine/tween/Tweens.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/player/Protagonist_UIRoot.h"
#include "features/player/ProtagonistAttributeItemGO.h"
#include "features/player/ProtagonistItemInfoGO.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

HOTFIX_EXPOSE(ProtagonistView, BaseProxy_Init, BaseProxy_OnDestroy, BaseProxy_OnEnable, BaseProxy_OnDisable);

ProtagonistView::ProtagonistView() { HOTFIX_CTOR(ProtagonistView, 0); }

// Defined here because the header only forward-declares Protagonist_UIRoot, and destroying the
// unique_ptr needs the complete type.
ProtagonistView::~ProtagonistView() = default;

void ProtagonistView::Init(std::any param) {
    HOTFIX_VOID(ProtagonistView, Init, 0, param);
    UIDialog::Init(param);
    // A repeated Init keeps the node binding and does not register the back button again, while
    // the model load and the refresh below run each time.
    if (!isInitData) {
        isInitData = true;
        // Must come before RegisterEvent, which reaches the back button through this binding.
        mProtagonist_UIRoot = std::make_unique<Protagonist_UIRoot>(gameObject());
        RegisterEvent();
    }
    m_render = engine::Ref<Live2DRender>(
        Live2DRender::LoadGirlLive2D(GetItem("CharacterLive2d"), true, {}, true, {}, E_LIVE2D::WHOLE));
    RefreshShowUI();
}

void ProtagonistView::RegisterEvent() {
    HOTFIX_VOID(ProtagonistView, RegisterEvent, 0);
    RegisterButtonClick(mProtagonist_UIRoot->GetProtagonist_UI_Nodes()->ButtonBack.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &ProtagonistView::OnButtonBackCallBack));
}

void ProtagonistView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(ProtagonistView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void ProtagonistView::RefreshShowUI() {
    HOTFIX_VOID(ProtagonistView, RefreshShowUI, 0);
    // The limits and the duration must be read first, because RefreshCommon starts the first tween
    // with them.
    RefreshData();
    RefreshCommon();
}

void ProtagonistView::RefreshData() {
    HOTFIX_VOID(ProtagonistView, RefreshData, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    mImageLengthTime = static_cast<float>(tables->GetGlobalValueUint(Constant::Protagonist_Global_Time_Part));
    mImageLengthMax = tables->GetGlobalValueUint(Constant::Protagonist_Global_Length_Part_Max);
    mImageLengthMin = tables->GetGlobalValueUint(Constant::Protagonist_Global_Length_Part_Min);
}

// Builds a fresh item from the type and does not take one from ProtagonistModel. The item is
// returned even when the widget gets no component, so the chart can still compute its length.
std::shared_ptr<ProtagonistAttributeItem> ProtagonistView::ShowAttribute(ProtagonistAttributeType type,
                                                                         engine::GameObject* widget) {
    HOTFIX_FN(ProtagonistView, ShowAttribute, 0, type, widget);
    auto item = std::make_shared<ProtagonistAttributeItem>(type);
    if (auto* go = Global::AddComponentIfNotExist<ProtagonistAttributeItemGO>(widget)) go->SetItemData(item);
    return item;
}

// Puts the screen in its starting state: info panel hidden, parts at 0 and every widget filled at
// once, so nobody waits for the chart to see the values. RefreshCharm then starts the chain.
void ProtagonistView::RefreshCommon() {
    HOTFIX_VOID(ProtagonistView, RefreshCommon, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    Global::SetItemText(nodes->TextRoleName.get(), ModelManager::GetRequired<UserDataModel>()->GetRoleName());
    Global::ShowItem(nodes->NodeItemInfo.get(), false);
    // Parts waiting for their turn stay at 0; each jumps to the minimum length when its own tween
    // starts.
    for (auto* part : {&nodes->Part_0, &nodes->Part_1, &nodes->Part_2, &nodes->Part_3, &nodes->Part_4})
        Global::SetItemSizeDelta(part->get(), 0);
    ShowAttribute(ProtagonistAttributeType::Charm, nodes->CharmNode.get());
    ShowAttribute(ProtagonistAttributeType::Cooking, nodes->CookingNode.get());
    ShowAttribute(ProtagonistAttributeType::Affinity, nodes->AffinityNode.get());
    ShowAttribute(ProtagonistAttributeType::Eloquence, nodes->EloquenceNode.get());
    ShowAttribute(ProtagonistAttributeType::Operate, nodes->OperateNode.get());
    RefreshCharm();
}

// Shows the attribute again with a new item, and that same item decides how far the part grows.
void ProtagonistView::RefreshPart(ProtagonistAttributeType type, engine::GameObject* widget, engine::GameObject* part,
                                  DelegateUtils::VoidDelegate next) {
    HOTFIX_VOID(ProtagonistView, RefreshPart, 0, type, widget, part, next);
    const uint32_t end = GetProtagonistPartEndLength(ShowAttribute(type, widget));
    // Set before the tween starts, since completion reads this single slot. An empty delegate
    // overwrites the previous step and so ends the chain.
    callBack = std::move(next);
    SetProtagonistPartTween(part, mImageLengthMin, end, mImageLengthTime);
}

// First step of the chain. It names RefreshCooking as its successor, so changing the order of the
// chart means changing the delegate passed in each of these steps.
void ProtagonistView::RefreshCharm() {
    HOTFIX_VOID(ProtagonistView, RefreshCharm, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    RefreshPart(ProtagonistAttributeType::Charm, nodes->CharmNode.get(), nodes->Part_0.get(),
                DelegateUtils::VoidDelegate::Method(this, &ProtagonistView::RefreshCooking));
}

void ProtagonistView::RefreshCooking() {
    HOTFIX_VOID(ProtagonistView, RefreshCooking, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    RefreshPart(ProtagonistAttributeType::Cooking, nodes->CookingNode.get(), nodes->Part_1.get(),
                DelegateUtils::VoidDelegate::Method(this, &ProtagonistView::RefreshAffinity));
}

void ProtagonistView::RefreshAffinity() {
    HOTFIX_VOID(ProtagonistView, RefreshAffinity, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    RefreshPart(ProtagonistAttributeType::Affinity, nodes->AffinityNode.get(), nodes->Part_2.get(),
                DelegateUtils::VoidDelegate::Method(this, &ProtagonistView::RefreshEloquence));
}

void ProtagonistView::RefreshEloquence() {
    HOTFIX_VOID(ProtagonistView, RefreshEloquence, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    RefreshPart(ProtagonistAttributeType::Eloquence, nodes->EloquenceNode.get(), nodes->Part_3.get(),
                DelegateUtils::VoidDelegate::Method(this, &ProtagonistView::RefreshOperate));
}

void ProtagonistView::RefreshOperate() {
    HOTFIX_VOID(ProtagonistView, RefreshOperate, 0);
    Protagonist_UI_Nodes* nodes = mProtagonist_UIRoot->GetProtagonist_UI_Nodes();
    // The last step passes an empty delegate; without it callBack would still hold RefreshOperate
    // and the final part would restart endlessly.
    RefreshPart(ProtagonistAttributeType::Operate, nodes->OperateNode.get(), nodes->Part_4.get(), {});
}

// Interpolates between the squares of the two limits and takes the root, so equal level steps add
// equal amounts to the squared length. With limits 100 and 200, level 5 of 10 gives 5 * 30000 / 10
// = 15000, plus 10000 is 25000, whose root 158.1 is cut to 158. Level 0 of 10 gives 100, the
// minimum.
uint32_t ProtagonistView::GetProtagonistPartEndLength(std::shared_ptr<ProtagonistAttributeItem> item) {
    HOTFIX_FN(ProtagonistView, GetProtagonistPartEndLength, 0, item);
    const uint32_t min = mImageLengthMin;
    const uint32_t max = mImageLengthMax;
    // The unsigned subtraction of squares below needs min to be no greater than max, or it would
    // wrap to a huge number.
    if (min > max) {
        Log::LogError("@@@@mImageLengthMin > mImageLengthMax!!!");
        return min;
    }
    // A null item counts as level 0 with top 0, so it takes the full-length return below.
    const uint32_t level = item ? item->GetLevel() : 0;
    const int64_t maxLevel = item ? item->GetMaxLevel() : 0;
    // A level at or above the top (also of an empty table, whose top is 0) grows the part full;
    // this also keeps the division below from dividing by zero.
    if (static_cast<int64_t>(level) >= maxLevel) return max;
    const uint32_t n = level * (max * max - min * min);
    const int64_t q = static_cast<int64_t>(static_cast<uint64_t>(n)) / maxLevel;
    const int64_t s = q + static_cast<int64_t>(min * min);
    return static_cast<uint32_t>(std::sqrt(static_cast<double>(static_cast<float>(s))));
}

void ProtagonistView::SetProtagonistPartTween(engine::GameObject* obj, uint32_t startLength, uint32_t endLength,
                                              float time) {
    HOTFIX_VOID(ProtagonistView, SetProtagonistPartTween, 0, obj, startLength, endLength, time);
    engine::Ref<engine::GameObject> target(obj);
    // The getter returns the fixed start length and not the part's present size, so growth begins
    // at startLength even though RefreshCommon left the part at 0.
    auto tween = engine::Tweens::Float([startLength] { return static_cast<float>(startLength); },
                                       [target](float value) {
                                           // Whole units, as the length is an unsigned number; a chart
                                           // closed under the running tween is left alone.
                                           if (target) Global::SetItemSizeDelta(target.get(), std::round(value));
                                       },
                                       static_cast<float>(endLength), time);
    // The completion callback holds a Ref and tests it, because the view may be gone by the time
    // the tween ends.
    engine::Ref<ProtagonistView> self(this);
    tween->OnComplete([self] {
        if (!self) return;
        // Copied before the call: the step being run assigns callBack again through RefreshPart,
        // which would otherwise replace the delegate while it is executing.
        DelegateUtils::VoidDelegate next = self->callBack;
        if (next) Global::SafelyInvoke(next);
    });
}

// Activates the panel before filling it, and skips the activation when it is already visible. The
// bundle may be null, and is handed on as it is.
void ProtagonistView::OnPressBtnItemInfo(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(ProtagonistView, OnPressBtnItemInfo, 0, bundle);
    engine::GameObject* panel = mProtagonist_UIRoot->GetProtagonist_UI_Nodes()->NodeItemInfo.get();
    if (!engine::IsAlive(panel)) {
        Log::LogError("ProtagonistView: no info panel");
        return;
    }
    if (!panel->activeInHierarchy()) Global::ShowItem(panel, true);
    if (auto* info = Global::AddComponentIfNotExist<ProtagonistItemInfoGO>(panel)) info->SetItemData(bundle);
}

void ProtagonistView::OnPressBtnItemInfoEnd() {
    HOTFIX_VOID(ProtagonistView, OnPressBtnItemInfoEnd, 0);
    Global::ShowItem(mProtagonist_UIRoot->GetProtagonist_UI_Nodes()->NodeItemInfo.get(), false);
}

// Receives the model's notices, with ty holding a ProtagonistModelType value; other values are
// ignored.
void ProtagonistView::ProtagonistModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(ProtagonistView, ProtagonistModelRefresh, 0, ty, param);
    if (ty == static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfoEnd)) {
        OnPressBtnItemInfoEnd();
    } else if (ty == static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfo)) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
        // notice with another payload still opens the panel, with a null bundle.
        auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
        OnPressBtnItemInfo(bundle ? *bundle : nullptr);
    }
}

// Looks the text up by language id, while the overload below takes finished text. Both leave a
// dead object alone, and their hotfix hooks are told apart by the index 0 or 1.
void ProtagonistView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(ProtagonistView, SetText, 0, obj, languageId);
    if (!engine::IsAlive(obj)) return;
    Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

void ProtagonistView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(ProtagonistView, SetText, 1, obj, des);
    if (!engine::IsAlive(obj)) return;
    Global::SetItemText(obj, des);
}

void ProtagonistView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(ProtagonistView, SetSprite, 0, obj, assistId);
    if (!engine::IsAlive(obj)) return;
    UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void ProtagonistView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(ProtagonistView, SetSprite, 1, obj, assistId);
    if (!engine::IsAlive(obj)) return;
    UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

Protagonist_UIRoot* ProtagonistView::GetUIRoot() {
    HOTFIX_FN(ProtagonistView, GetUIRoot, 0);
    return mProtagonist_UIRoot.get();
}

Live2DRender* ProtagonistView::GetRender() {
    HOTFIX_FN(ProtagonistView, GetRender, 0);
    return m_render.get();
}

void ProtagonistView::OnDestroy() {
    HOTFIX_VOID(ProtagonistView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // The render is empty if Init never ran, hence the test.
    if (m_render) m_render->ReturnToPool();
}

void ProtagonistView::OnEnable() {
    HOTFIX_VOID(ProtagonistView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID, the same key OnDisable removes. The two must stay paired,
    // or a disabled view would go on receiving info-button notices.
    ModelManager::GetRequired<ProtagonistModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &ProtagonistView::ProtagonistModelRefresh));
}

void ProtagonistView::OnDisable() {
    HOTFIX_VOID(ProtagonistView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<ProtagonistModel>()->RemoveDelegate(GetGUID());
}

}  // namespace client
