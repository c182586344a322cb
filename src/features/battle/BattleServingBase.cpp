/*
 * Holds the behaviour that the serving lists share: expanding and collapsing, drags, cell
 * registration and the long press. A derived list calls StartListAsset first, then binds its
 * scroll area and property rows, and ends with ResetListMotion; its cells pass through
 * RegisterCell as they are set up. The flag isShowAnimation is the central state: it picks the
 * next clip and goes together with whether the scroll area or the cells take the drags. Callbacks
 * reach the list through the weak `self` cell, and cell events end in the OnCell methods of the
 * derived class.
 */
#include "features/battle/BattleServingBase.h"

#include <charconv>
#include <string>

#include "core/TimerManager.h"
#include "engine/animation/Animation.h"
#include "engine/ui/ScrollRect.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/UIBattleServing.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/tween/AnimationManager.h"

namespace client {

BattleServingBase::BattleServingBase(engine::GameObject* root) : GameActor(root), self(std::make_shared<BattleServingBase*>(this)) {
    HOTFIX_CTOR(BattleServingBase, 0, root);
}

// Callbacks test both the lock and the pointer inside. A callback that has locked the cell keeps
// it alive past this destructor, and the cleared pointer then tells it that the list is gone.
BattleServingBase::~BattleServingBase() { *self = nullptr; }

void BattleServingBase::SetData(const tvrtemplate::BATTLEUNIT* unit) {
    HOTFIX_VOID(BattleServingBase, SetData, 0, unit);
    (void)unit;
}

void BattleServingBase::OnToggleValueChanged(int32_t isOn, int32_t attribute) {
    HOTFIX_VOID(BattleServingBase, OnToggleValueChanged, 0, isOn, attribute);
}

void BattleServingBase::OnCustomerTalkCallBack() { HOTFIX_VOID(BattleServingBase, OnCustomerTalkCallBack, 0); }

void BattleServingBase::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(BattleServingBase, OnButtonClick, 0, go);
    (void)go;
}

void BattleServingBase::Clear() { HOTFIX_VOID(BattleServingBase, Clear, 0); }

bool BattleServingBase::IsShowAnimation() {
    HOTFIX_FN(BattleServingBase, IsShowAnimation, 0);
    return isShowAnimation;
}

bool BattleServingBase::IsDraging() {
    HOTFIX_FN(BattleServingBase, IsDraging, 0);
    return isDraging;
}

int32_t BattleServingBase::GetSelectIndex() {
    HOTFIX_FN(BattleServingBase, GetSelectIndex, 0);
    return selectIndex;
}

// The whole name has to be a number: "12" gives 12, while "12a", "Cell12", an empty name and a
// number too large for int32_t give -1. A name like "-3" does parse, so callers check for negative
// values rather than for -1.
int32_t BattleServingBase::CellIndex(engine::GameObject* cell) {
    HOTFIX_STATIC_FN(BattleServingBase, CellIndex, 0, cell);
    if (!cell) return -1;
    const std::string& name = cell->name();
    int32_t index = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size()) return -1;
    return index;
}

void BattleServingBase::ToggleExpanded(NormalCircleList* list) {
    HOTFIX_VOID(BattleServingBase, ToggleExpanded, 0, list);
    // Without the animation component nothing switches, so the flag stays in step with what is
    // shown.
    if (!animation) return;
    if (isShowAnimation) {
        AnimationManager::GetInstance()->Play(animation.get(), kHideOptionsClip, {});
        isShowAnimation = false;
        // Collapsing brings the list back to the picked cell. Index 0 and -1, which means no pick,
        // both go to position 0.
        if (list) {
            if (selectIndex < 1) list->SetContentPos(0, false);
            else list->SetContentPosIgnoreHeight(selectIndex, false);
        }
        SetScrollRectFlag(false);
        return;
    }
    AnimationManager::GetInstance()->Play(animation.get(), kShowOptionsClip, {});
    isShowAnimation = true;
    // The flag is already set, but scrolling waits for the timer. It may fire after the list is
    // gone, hence the weak reference.
    std::weak_ptr<BattleServingBase*> weak = self;
    TimerManager::GetInstance()->AddTimer(kTapBackSeconds, DelegateUtils::VoidDelegate([weak] {
                                              auto owner = weak.lock();
                                              // Collapsed again within the delay: it stays unscrollable.
                                              if (owner && *owner && (*owner)->isShowAnimation) (*owner)->SetScrollRectFlag(true);
                                          }),
                                          {});
}

void BattleServingBase::SetScrollRectFlag(bool flag) {
    HOTFIX_VOID(BattleServingBase, SetScrollRectFlag, 0, flag);
    // The scroll area and the cells' listeners are switched against each other: with true the
    // ScrollRect is on and the listeners are off, with false the reverse, so the two do not
    // compete for one drag.
    if (scrollView)
        if (auto* scroll = scrollView->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(flag);
    SetCellsDragFlag(!flag);
}

void BattleServingBase::SetCellsDragFlag(bool flag) {
    HOTFIX_VOID(BattleServingBase, SetCellsDragFlag, 0, flag);
    for (const auto& cell : cellGos)
        if (cell)
            if (auto* listener = cell->GetComponent<EventTriggerListener>()) listener->SetEnabled(flag);
}

void BattleServingBase::OnDragStart(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(BattleServingBase, OnDragStart, 0, go, data);
    isDraging = true;
}

void BattleServingBase::OnDragMove(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(BattleServingBase, OnDragMove, 0, go, data);
    // Once the list has expanded, isShowAnimation keeps the further move events of the same drag
    // from toggling it back.
    if (!isDraging || !data) return;
    // An upward drag expands the collapsed list.
    if (data->position.y > data->pressPosition.y && !isShowAnimation) PlayListAnimation();
}

void BattleServingBase::OnDragEnd(engine::GameObject* go, engine::PointerEventData* data) {
    HOTFIX_VOID(BattleServingBase, OnDragEnd, 0, go, data);
    isDraging = false;
}

void BattleServingBase::StartListAsset() {
    HOTFIX_VOID(BattleServingBase, StartListAsset, 0);
    engine::GameObject* root = parent.get();
    animation = root ? root->GetComponent<engine::Animation>() : nullptr;
    // BindPropertyRows appends to this vector and rows are addressed by position, so leftovers of
    // an earlier start would shift them.
    propertyItemNodes.clear();
    cellGos.clear();
}

void BattleServingBase::BindListScrollView(const std::string& name) {
    HOTFIX_VOID(BattleServingBase, BindListScrollView, 0, name);
    scrollView = FindChildObject(parent.get(), name);
    if (!scrollView) return;
    std::weak_ptr<BattleServingBase*> weak = self;
    using PD = EventTriggerListener::PointerDelegate;
    // Taking the handler as a member pointer lets one helper wrap all three drag events; each
    // wrapper does nothing once the list is gone.
    auto drag = [weak](void (BattleServingBase::*handler)(engine::GameObject*, engine::PointerEventData*)) {
        return PD([weak, handler](engine::GameObject* go, engine::PointerEventData* data) {
            if (auto owner = weak.lock(); owner && *owner) ((*owner)->*handler)(go, data);
        });
    };
    RegisterDrag(scrollView.get(), drag(&BattleServingBase::OnDragStart), drag(&BattleServingBase::OnDragMove),
                 drag(&BattleServingBase::OnDragEnd), PD());
}

void BattleServingBase::BindPropertyRows(int32_t count, bool plateItemShown) {
    HOTFIX_VOID(BattleServingBase, BindPropertyRows, 0, count, plateItemShown);
    // Rows missing below the root are skipped, so a position need not match the number in the
    // name: without ItemNode2, ItemNode3 sits at position 1.
    for (int32_t n = 1; n <= count; ++n)
        if (engine::GameObject* row = FindChildObject(parent.get(), "ItemNode" + std::to_string(n))) {
            row->SetActive(false);
            propertyItemNodes.emplace_back(row);
        }
    if (uIBattleServing)
        if (BattleServingPlateItem* plate = uIBattleServing->GetPlateItem())
            if (engine::GameObject* item = plate->ItemNode()) item->SetActive(plateItemShown);
}

BattleServingAuncelStar* BattleServingBase::StarBalance() {
    HOTFIX_STATIC_FN(BattleServingBase, StarBalance, 0);
    UILogicView* view = UIManager::GetInstance()->FindView(UIPaths::UIStage_Auncel);
    // The cast gives null for a missing dialog and for one of another class, so callers need a
    // single test.
    return view ? dynamic_cast<BattleServingAuncelStar*>(view->uiDialog()) : nullptr;
}

void BattleServingBase::ResetListMotion() {
    HOTFIX_VOID(BattleServingBase, ResetListMotion, 0);
    isShowAnimation = false;
    SetScrollRectFlag(false);
    selectIndex = -1;
}

void BattleServingBase::RegisterCell(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingBase, RegisterCell, 0, cell);
    if (!cell) return;
    std::weak_ptr<BattleServingBase*> weak = self;
    // The long-press events carry just an int, so their callbacks capture the cell and test the
    // reference before use.
    engine::Ref<engine::GameObject> ref = cell;
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([weak](engine::GameObject* go) {
                            if (auto owner = weak.lock(); owner && *owner) (*owner)->OnCellClick(go);
                        }),
                        true);
    using PD = EventTriggerListener::PointerDelegate;
    // The cells belong to the screen's recycled list and outlive this list.
    auto drag = [weak](void (BattleServingBase::*handler)(engine::GameObject*, engine::PointerEventData*)) {
        return PD([weak, handler](engine::GameObject* go, engine::PointerEventData* data) {
            if (auto owner = weak.lock(); owner && *owner) ((*owner)->*handler)(go, data);
        });
    };
    RegisterDrag(cell, drag(&BattleServingBase::OnDragStart), drag(&BattleServingBase::OnDragMove), drag(&BattleServingBase::OnDragEnd), PD());
    bool known = false;
    for (const auto& go : cellGos) known = known || go.get() == cell;
    if (!known) cellGos.emplace_back(cell);
    // An existing trigger is reused, since a recycled cell keeps its components; setting the
    // callbacks anew points it at this list instead of an earlier one.
    auto* trigger = cell->GetComponent<LongPressEventTrigger>();
    if (!trigger) trigger = cell->AddComponent<LongPressEventTrigger>();
    trigger->durationThreshold = kLongPressSeconds;
    trigger->mEventCallback = DelegateUtils::IntDelegate([weak, ref](int) {
        if (auto owner = weak.lock(); owner && *owner && ref) (*owner)->OnCellLongPress(ref.get());
    });
    trigger->mExitCallback = DelegateUtils::IntDelegate([weak, ref](int) {
        if (auto owner = weak.lock(); owner && *owner && ref) (*owner)->OnCellLongPressRelease(ref.get());
    });
}

// Without this, the release that ends a long press could also count as a tap. GiveCellTapBack has
// to follow, or the cell stays without its click handler.
void BattleServingBase::TakeCellTap(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingBase, TakeCellTap, 0, cell);
    if (cell) UnRegisterButtonClick(cell, true);
}

void BattleServingBase::GiveCellTapBack(engine::GameObject* cell) {
    HOTFIX_VOID(BattleServingBase, GiveCellTapBack, 0, cell);
    if (!cell) return;
    std::weak_ptr<BattleServingBase*> weak = self;
    engine::Ref<engine::GameObject> ref = cell;
    // The delay lets the release pass before the click handler returns. List and cell are tested
    // when the timer fires, as either may have gone meanwhile. Drags and long press were not taken
    // away, so only the tap is registered again.
    TimerManager::GetInstance()->AddTimer(kTapBackSeconds, DelegateUtils::VoidDelegate([weak, ref] {
                                              auto owner = weak.lock();
                                              if (!owner || !*owner || !ref) return;
                                              BattleServingBase* list = *owner;
                                              list->RegisterButtonClick(ref.get(), DelegateUtils::GameObjectDelegate([weak](engine::GameObject* go) {
                                                                            if (auto o = weak.lock(); o && *o) (*o)->OnCellClick(go);
                                                                        }),
                                                                        true);
                                          }),
                                          {});
}

}  // namespace client
