/*
 * Turns the pages of the chapter map, one by one, by a jump or by finger, with two holders that
 * StageMapCellData slides. nowMiddleIndex is the 0-based page in the middle: the start callback
 * fills the incoming holder, and the finish callback moves the index and covers the page that
 * left. StageMapDrag passes on its pointer events, from which the drag methods choose an axis,
 * move the holders and settle on a turn or a slide back. Nothing moves before Init, and the first
 * fill uses the tollgate type and the refresh callback set by then.
 */
#include "features/stage/StageMapMove.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "features/stage/StageMapCellData.h"
#include "features/stage/StageMap_Nodes.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

constexpr uint32_t kStageMapMoreChaptersText = 309;

TollgateDataRoot* StageMapTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

}  // namespace

StageMapMove::StageMapMove() { HOTFIX_CTOR(StageMapMove, 0); }

StageMapMove::~StageMapMove() = default;

void StageMapMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(StageMapMove, RegisterComponent, 0);
    engine::ComponentFactory::Register<StageMapMove>("StageMapMove")
        .Base<engine::Behaviour>()
        .Field("moveParam", &StageMapMove::moveParam)
        .Field("moveTime", &StageMapMove::moveTime);
}

void StageMapMove::Init(engine::GameObject* holder1, engine::GameObject* holder2) {
    HOTFIX_VOID(StageMapMove, Init, 0, holder1, holder2);
    // The StageMapCellData constructor already calls InitCell, which reads nowMiddleIndex, so the
    // index is set first. The callbacks may hold this because the cell data is owned here.
    SetNowMiddleIndex(0);
    stageMapCellData = std::make_unique<StageMapCellData>(
        holder1, holder2, [this](engine::GameObject* a, engine::GameObject* b) { InitCell(a, b); },
        [this](engine::GameObject* a, engine::GameObject* b, DirectionType d) { MoveStartCallback(a, b, d); },
        [this](engine::GameObject* a, engine::GameObject* b, DirectionType d) { MoveFinishCallback(a, b, d); });
    stageMapCellData->SetMoveTime(moveTime);
    stageMapCellData->SetTollgateType(tollgateType);
}

void StageMapMove::SetRewardBoxObj(engine::GameObject* node) {
    HOTFIX_VOID(StageMapMove, SetRewardBoxObj, 0, node);
    RewardBoxObj = node;
}

void StageMapMove::SetRewardBoxObjStatus(bool status) {
    HOTFIX_VOID(StageMapMove, SetRewardBoxObjStatus, 0, status);
    if (RewardBoxObj) RewardBoxObj->SetActive(status);
}

void StageMapMove::SetRefreshMapShowByIndexCallback(RefreshMapShowByIndexCallback callback) {
    HOTFIX_VOID(StageMapMove, SetRefreshMapShowByIndexCallback, 0, callback);
    refreshMapShowByIndexCallback = std::move(callback);
}

void StageMapMove::SetMiddleIndexUpdateCallback(MiddleIndexUpdateCallback callback) {
    HOTFIX_VOID(StageMapMove, SetMiddleIndexUpdateCallback, 0, callback);
    middleIndexUpdateCallback = std::move(callback);
}

// Kept here for the chapter counts and passed on because the cell data decides with its own copy
// whether paging is allowed. The pages are not redrawn.
void StageMapMove::SetTollgateType(TollgateType type) {
    HOTFIX_VOID(StageMapMove, SetTollgateType, 0, type);
    tollgateType = type;
    if (stageMapCellData) stageMapCellData->SetTollgateType(type);
}

int32_t StageMapMove::GetMapCount() {
    HOTFIX_FN(StageMapMove, GetMapCount, 0);
    return static_cast<int32_t>(StageMapTree()->GetOpenScenarioCount(tollgateType));
}

int32_t StageMapMove::GetMapTemplateCount() {
    HOTFIX_FN(StageMapMove, GetMapTemplateCount, 0);
    return static_cast<int32_t>(StageMapTree()->GetScenarioCount(tollgateType));
}

int32_t StageMapMove::GetNowMiddleIndex() {
    HOTFIX_FN(StageMapMove, GetNowMiddleIndex, 0);
    return nowMiddleIndex;
}

void StageMapMove::SetNowMiddleIndex(int32_t index) {
    HOTFIX_VOID(StageMapMove, SetNowMiddleIndex, 0, index);
    nowMiddleIndex = index;
    for (const auto& call : middleIndexUpdateCallback.callables())
        if (call.IsCallable()) call.fn();
}

// Orders count from 1 and indices from 0, so order 3 becomes index 2. The refresh puts both
// holders back on their resting slots and fills them anew.
void StageMapMove::SetMiddleOrder(uint32_t order) {
    HOTFIX_VOID(StageMapMove, SetMiddleOrder, 0, order);
    SetNowMiddleIndex(static_cast<int32_t>(order) - 1);
    RefreshCell();
}

void StageMapMove::RefreshCell() {
    HOTFIX_VOID(StageMapMove, RefreshCell, 0);
    if (stageMapCellData) stageMapCellData->Refresh();
}

void StageMapMove::Refresh() {
    HOTFIX_VOID(StageMapMove, Refresh, 0);
    RefreshCell();
}

bool StageMapMove::CheckIsCanMove() {
    HOTFIX_FN(StageMapMove, CheckIsCanMove, 0);
    return stageMapCellData && stageMapCellData->CheckIsCanMove();
}

// At rest the waiting holder is on the right slot, so it gets the next page, kept under its
// transition page until a turn brings it in.
void StageMapMove::InitCell(engine::GameObject* a, engine::GameObject* b) {
    HOTFIX_VOID(StageMapMove, InitCell, 0, a, b);
    RefreshMiddleCell(a, nowMiddleIndex, false);
    RefreshMiddleCell(b, nowMiddleIndex + 1, true);
    if (b) b->transform()->SetAsFirstSibling();
    if (a) a->transform()->SetAsLastSibling();
}

// With 5 chapters open, index 4 can be shown, while index 5 or -1 leaves the transition page up
// and passes false to the callbacks. isShowLoading does the same to a page that is open.
void StageMapMove::RefreshMiddleCell(engine::GameObject* holder, int32_t index, bool isShowLoading) {
    HOTFIX_VOID(StageMapMove, RefreshMiddleCell, 0, holder, index, isShowLoading);
    const int32_t open = GetMapCount();
    StageMap_SingleMapNode page(holder);
    const bool outside = index < 0 || index >= open;
    if (page.TransitionPage) page.TransitionPage->SetActive(outside || isShowLoading);
    for (const auto& call : refreshMapShowByIndexCallback.callables())
        if (call.IsCallable()) call.fn(holder, index, !outside && !isShowLoading);
}

// A jump takes two slides. For orderId 5 the index is set to 3, the first slide brings in a
// transition page, and MoveFinishCallback calls LeftMove again for a second slide that brings in
// index 4, the page of order 5. The index is written directly here, so the listeners hear only of
// the final one.
void StageMapMove::LeftMove(int32_t orderId, bool isShowLoading) {
    HOTFIX_VOID(StageMapMove, LeftMove, 0, orderId, isShowLoading);
    if (isShowLoading) {
        nowMiddleIndex = orderId - 2;
        moveStatusType = MoveStatusType::LoadingAndLeftMove;
    }
    if (nowMiddleIndex < GetMapCount() - 1 && CheckIsCanMove()) stageMapCellData->LeftMove(false, false);
}

void StageMapMove::RightMove(int32_t orderId, bool isShowLoading) {
    HOTFIX_VOID(StageMapMove, RightMove, 0, orderId, isShowLoading);
    if (isShowLoading) {
        // One above the target this time: orderId 2 starts from index 2 and ends on index 1.
        nowMiddleIndex = orderId;
        moveStatusType = MoveStatusType::LoadingAndRightMove;
    }
    if (nowMiddleIndex > 0 && CheckIsCanMove()) stageMapCellData->RightMove(false, false);
}

// Fills the holder that is coming in, a from the left or b from the right. It may still carry the
// neighbour of the other side, so each turn fills it again. A slide back does not come here.
void StageMapMove::MoveStartCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction) {
    HOTFIX_VOID(StageMapMove, MoveStartCallback, 0, a, b, direction);
    const bool loading = moveStatusType != MoveStatusType::None;
    if (direction == DirectionType::Right)
        RefreshMiddleCell(a, nowMiddleIndex - 1, loading);
    else
        RefreshMiddleCell(b, nowMiddleIndex + 1, loading);
    SetRewardBoxObjStatus(false);
}

void StageMapMove::MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, DirectionType direction) {
    HOTFIX_VOID(StageMapMove, MoveFinishCallback, 0, a, b, direction);
    if (moveStatusType != MoveStatusType::None) {
        const MoveStatusType jump = moveStatusType;
        // Cleared before the second slide starts; otherwise MoveStartCallback would cover its page
        // too, and this branch would run again at its end.
        moveStatusType = MoveStatusType::None;
        if (jump == MoveStatusType::LoadingAndRightMove)
            RightMove(0, false);
        else
            LeftMove(0, false);
        SetRewardBoxObjStatus(true);
        return;
    }
    if (direction == DirectionType::Right) {
        // The index moves first, and the neighbour is counted from the new one. Turning right from
        // index 3 makes it 2, and b, the page that left, is refilled as index 3 under its
        // transition page.
        SetNowMiddleIndex(nowMiddleIndex - 1);
        RefreshMiddleCell(b, nowMiddleIndex + 1, true);
        SetRewardBoxObjStatus(true);
        if (a) a->transform()->SetAsLastSibling();
    } else {
        SetNowMiddleIndex(nowMiddleIndex + 1);
        RefreshMiddleCell(a, nowMiddleIndex - 1, true);
        SetRewardBoxObjStatus(true);
        if (b) b->transform()->SetAsLastSibling();
    }
}

void StageMapMove::SetDragDirectionType(DragDirectionType type) {
    HOTFIX_VOID(StageMapMove, SetDragDirectionType, 0, type);
    dragDirectionType = type;
    // A sideways drag locks the vertical scroll, so the page does not scroll while it turns; None
    // leaves the scroll as it was.
    if (dragScrollRect && type != DragDirectionType::None) dragScrollRect->SetVertical(type == DragDirectionType::UpDown);
}

// Each failure returns the zero vector. The drag code uses only differences between two points of
// a holder, in which the anchor shift at the end cancels out.
engine::Vector2 StageMapMove::ScreenPointToLocalPointInRectangle(engine::GameObject* holder, engine::Vector2 screenPoint) {
    HOTFIX_FN(StageMapMove, ScreenPointToLocalPointInRectangle, 0, holder, screenPoint);
    if (!engine::IsAlive(holder)) {
        engine::Debug::LogError("IsInRectContains object is NULL!!!");
        return {};
    }
    auto* rect = holder->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogError(holder->name() + " panelRectTransform is null!!");
        return {};
    }
    engine::Transform* parent = holder->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!parentRect) {
        engine::Debug::LogError(holder->name() + " or parent can not find RectTransform!!");
        return {};
    }
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screenPoint, engine::Camera::main(), local)) {
        engine::Debug::LogError("ScreenPointToLocalPointInRectangle Failed!! ");
        return {};
    }
    const engine::Rect area = parentRect->rect();
    // For a parent with a centred pivot, this moves the origin to the centre of the holder's
    // anchors. With anchors on the left edge of a parent 640 wide, x grows by 320 and that edge
    // reads 0; centred anchors add nothing.
    local.x += (0.5f - (rect->anchorMin().x + rect->anchorMax().x) * 0.5f) * area.width;
    local.y += (0.5f - (rect->anchorMin().y + rect->anchorMax().y) * 0.5f) * area.height;
    return local;
}

engine::Vector2 StageMapMove::PointerFor(engine::GameObject* holder) {
    HOTFIX_FN(StageMapMove, PointerFor, 0, holder);
    // A finger on the screen is the pointer; otherwise the mouse.
    if (engine::Input::touchCount() > 0) return ScreenPointToLocalPointInRectangle(holder, engine::Input::GetTouch(0).position);
    const engine::Vector3 p = engine::Input::mousePosition();
    return ScreenPointToLocalPointInRectangle(holder, {p.x, p.y});
}

void StageMapMove::OnTeamMemberBeginDragCallBack(engine::GameObject* holder) {
    HOTFIX_VOID(StageMapMove, OnTeamMemberBeginDragCallBack, 0, holder);
    if (!CheckIsCanMove()) return;
    SetDragDirectionType(DragDirectionType::None);
    nowDirectionType = DirectionType::None;
    beginPos = PointerFor(holder);
    dragStatus = DragStatusType::Doing;
    dragObj = holder;
    if (engine::GameObject* mask = engine::IsAlive(holder) ? Global::GetGameObjectNoErrorLog(holder, "Mask") : nullptr)
        dragScrollRect = mask->GetComponent<engine::ScrollRect>();
    if (engine::IsAlive(holder)) holder->transform()->SetAsFirstSibling();
}

void StageMapMove::DragUpdate() {
    HOTFIX_VOID(StageMapMove, DragUpdate, 0);
    if (dragStatus != DragStatusType::Doing) return;
    const engine::Vector2 pos = PointerFor(dragObj.get());
    const float dx = pos.x - beginPos.x, dy = pos.y - beginPos.y;
    // The axis is chosen once per drag, past a distance of 10. A move of 8 across and 7 up is
    // about 10.6 long and counts as sideways; a tie counts as up-down.
    if (dragDirectionType == DragDirectionType::None && std::sqrt(dx * dx + dy * dy) > 10.0f) {
        if (std::fabs(dx) > std::fabs(dy)) {
            SetDragDirectionType(DragDirectionType::LeftRight);
        } else {
            SetDragDirectionType(DragDirectionType::UpDown);
            // Done leaves the rest of the gesture to the scroll: later updates return at the top,
            // and the end of the drag skips Move.
            dragStatus = DragStatusType::Done;
        }
    }
    if (dragDirectionType == DragDirectionType::LeftRight) SetAnchoredPosition(dragObj.get(), pos);
}

void StageMapMove::SetAnchoredPosition(engine::GameObject* holder, engine::Vector2 pos) {
    HOTFIX_VOID(StageMapMove, SetAnchoredPosition, 0, holder, pos);
    if (!engine::IsAlive(holder)) {
        engine::Debug::LogError("SetAnchoredPosition paramer obj is null!!");
        return;
    }
    auto* rect = holder->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogError(holder->name() + " not has RectTransform Component!!!!");
        return;
    }
    const float dx = pos.x - beginPos.x, dy = pos.y - beginPos.y;
    const float w = rect->rect().width;
    // For an offset near zero, more vertical than sideways, or of a full width and more, the
    // holders stay where the last update put them.
    if ((dx > -0.01f && dx < 0.01f) || std::fabs(dy) > std::fabs(dx) || std::fabs(dx) >= w) return;
    nowDirectionType = dx > 0 ? DirectionType::Right : DirectionType::Left;
    // No page follows the last chapter in the tables, so there is nothing to pull in. If later
    // chapters exist but are not open, the drag still moves and Move slides it back.
    if (dx < 0 && GetMapTemplateCount() == nowMiddleIndex + 1) return;
    // The page follows for half its width at most: at 640 wide, an offset of 400 moves it 320.
    stageMapCellData->DragMove(std::clamp(dx, -w / 2, w / 2));
    SetRewardBoxObjStatus(false);
}

void StageMapMove::OnTeamMemberEndDragCallBack(engine::GameObject* holder) {
    HOTFIX_VOID(StageMapMove, OnTeamMemberEndDragCallBack, 0, holder);
    if (CheckIsCanMove() && dragStatus != DragStatusType::Done) Move(holder, PointerFor(holder));
}

void StageMapMove::Move(engine::GameObject* holder, engine::Vector2 end) {
    HOTFIX_VOID(StageMapMove, Move, 0, holder, end);
    if (dragDirectionType != DragDirectionType::LeftRight) return;
    // Shown before the slide starts, since a real turn hides the box again in MoveStartCallback,
    // while a slide back reaches neither callback and would leave it hidden.
    SetRewardBoxObjStatus(true);
    auto* rect = engine::IsAlive(holder) ? holder->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        if (engine::IsAlive(holder)) engine::Debug::LogError(holder->name() + " not has RectTransform Component!!!!");
        return;
    }
    // moveParam is the share of the width a drag must exceed: at 0.25 and 640 wide, more than 160.
    const bool passed = std::fabs(end.x - beginPos.x) > rect->rect().width * moveParam;
    const int32_t open = GetMapCount();
    if (end.x > beginPos.x) {
        // The second argument asks for a slide back, here after a short drag or on the first page.
        if (nowMiddleIndex >= 0) stageMapCellData->RightMove(true, !(passed && nowMiddleIndex != 0));
    } else if (nowMiddleIndex < open) {
        const bool lastOpen = nowMiddleIndex == open - 1;
        // With 5 of 8 chapters open, a long enough drag to the left on index 4 shows the message
        // and slides back; with all 8 open, index 7 slides back without it.
        if (passed && lastOpen && nowMiddleIndex < GetMapTemplateCount() - 1) {
            TextManager* texts = TextManager::GetInstance();
            MsgBoxOkView::Show(texts ? texts->GetLocalizationString(kStageMapMoreChaptersText, true) : std::string(), {},
                               true, Constant::TEXT_MSGBOX_DEFAULT_OK);
        }
        stageMapCellData->LeftMove(true, !(passed && !lastOpen));
    }
    dragStatus = DragStatusType::Done;
    SetDragDirectionType(DragDirectionType::None);
    dragObj = nullptr;
}

void StageMapMove::SetIconStatus(engine::GameObject* node, bool status) {
    HOTFIX_VOID(StageMapMove, SetIconStatus, 0, node, status);
    if (!engine::IsAlive(node)) return;
    if (engine::Transform* icon = node->transform()->Find("image_cardexchange_card")) icon->gameObject()->SetActive(status);
}

void StageMapMove::RegisterEvent() { HOTFIX_VOID(StageMapMove, RegisterEvent, 0); }

StageMapDrag::StageMapDrag() { HOTFIX_CTOR(StageMapDrag, 0); }

void StageMapDrag::RegisterComponent() {
    HOTFIX_STATIC_VOID(StageMapDrag, RegisterComponent, 0);
    engine::ComponentFactory::Register<StageMapDrag>("StageMapDrag").Base<engine::Behaviour>();
}

// Without a ScrollRect on the same object the three drag handlers do nothing, paging included.
void StageMapDrag::Start() {
    HOTFIX_VOID(StageMapDrag, Start, 0);
    scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
}

// The scroll and the map both get the gesture, since its axis is not known yet; DragUpdate later
// switches vertical scrolling by the axis it finds.
void StageMapDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(StageMapDrag, OnBeginDrag, 0, eventData);
    if (!scrollRect) return;
    scrollRect->OnBeginDrag(eventData);
    if (stageMapMove) stageMapMove->OnTeamMemberBeginDragCallBack(parentObj.get());
}

void StageMapDrag::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(StageMapDrag, OnDrag, 0, eventData);
    if (!scrollRect) return;
    scrollRect->OnDrag(eventData);
    if (stageMapMove) stageMapMove->DragUpdate();
}

void StageMapDrag::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(StageMapDrag, OnEndDrag, 0, eventData);
    if (!scrollRect) return;
    scrollRect->OnEndDrag(eventData);
    if (stageMapMove) stageMapMove->OnTeamMemberEndDragCallBack(parentObj.get());
}

}  // namespace client
