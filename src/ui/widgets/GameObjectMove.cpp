/*
 * Pages through a row of cells with only two page objects: one rests in the middle, the other
 * waits beside it and is reused on whichever side is needed. listObj[0] is the page at rest and
 * listObj[1] the neighbour, while listPos holds the left, middle and right places. A drag moves
 * both pages through Update, and its release, or a call to MoveTo, starts a pair of tweens in
 * LeftMove or RightMove. The end of one tween leads to OnSlideEnd, which swaps the roles after a
 * real page change. isMoveStatus is set for the length of a slide, and further moves and drags are
 * refused while it holds.
 */
#include "ui/widgets/GameObjectMove.h"

#include <cmath>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace client {

namespace {

// A missing object or one without a RectTransform counts as 0 wide.
float WidthOf(engine::GameObject* go) {
    engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

}  // namespace

// The places must be known before Refresh puts the pages on them, and the init callback fills both
// cells before drags are registered.
GameObjectMove::GameObjectMove(engine::GameObject* first, engine::GameObject* second, MoveCellCallback initCallback,
                               MoveCellCallback startCallback, MoveCellCallback finishCallback)
    : initCellCallback(initCallback),
      moveStartCallback(startCallback),
      moveFinishCallback(finishCallback),
      mSelf(std::make_shared<GameObjectMove*>(this)) {
    engine::Vector3 rest = first ? first->transform()->localPosition() : engine::Vector3{};
    float w = 0.0f;
    engine::GameObject* ui = engine::GameObject::Find("UI");
    if (ui && ui->rectTransform()) {
        w = ui->rectTransform()->rect().width;
    } else {
        // Without the canvas the three rest positions coincide: the pages stay where they are.
        Log::LogError("GameObjectMove: can not find the UI object.");
    }
    // One canvas width separates the places: with rest x 0 and a width of 1080, x is -1080, 0 and
    // 1080.
    listPos = {rest - engine::Vector3{w, 0, 0}, rest, rest + engine::Vector3{w, 0, 0}};
    obj1 = first;
    obj2 = second;
    Refresh();
    if (initCellCallback) Global::SafelyInvoke(initCellCallback, listObj[0].get(), listObj[1].get(), middleIndex,
                                               middleIndex + 1);
    RegisterDrag(obj1.get());
    RegisterDrag(obj2.get());
    HOTFIX_CTOR(GameObjectMove, 0, first, second, initCallback, startCallback, finishCallback);
}

// The drag and tween callbacks hold their own share of mSelf, so nulling the pointer inside turns
// those that fire later into no-ops.
GameObjectMove::~GameObjectMove() { *mSelf = nullptr; }

void GameObjectMove::RegisterDrag(engine::GameObject* page) {
    HOTFIX_VOID(GameObjectMove, RegisterDrag, 0, page);
    if (!page) return;
    // The listener's drag slots give the page only; the pointer is read where the drag is.
    std::shared_ptr<GameObjectMove*> self = mSelf;
    Global::RegisterBeginDragEvent(page, DelegateUtils::GameObjectDelegate([self](engine::GameObject* go) {
        if (*self) (*self)->OnBeginDrag(go, PointerPosition());
    }));
    Global::RegisterEndDragEvent(page, DelegateUtils::GameObjectDelegate([self](engine::GameObject* go) {
        if (*self) (*self)->OnEndDrag(go, PointerPosition());
    }));
}

// Read when a slide is created, so a slide already running keeps its old duration.
void GameObjectMove::SetMoveTime(float seconds) {
    HOTFIX_VOID(GameObjectMove, SetMoveTime, 0, seconds);
    moveTime = seconds;
}
// A fraction of the page's width; OnEndDrag compares the dragged distance with it.
void GameObjectMove::SetMoveCriticalValue(float fraction) {
    HOTFIX_VOID(GameObjectMove, SetMoveCriticalValue, 0, fraction);
    moveCriticalValue = fraction;
}
// Changes just the bound that later moves check; the pages and middleIndex stay as they are.
void GameObjectMove::SetCount(int32_t n) {
    HOTFIX_VOID(GameObjectMove, SetCount, 0, n);
    count = n;
}
int32_t GameObjectMove::GetCount() {
    HOTFIX_FN(GameObjectMove, GetCount, 0);
    return count;
}
int32_t GameObjectMove::GetMiddleIndex() {
    HOTFIX_FN(GameObjectMove, GetMiddleIndex, 0);
    return middleIndex;
}

void GameObjectMove::SetMoveBg(engine::GameObject* bg1, engine::GameObject* bg2) {
    HOTFIX_VOID(GameObjectMove, SetMoveBg, 0, bg1, bg2);
    objBg1 = bg1;
    objBg2 = bg2;
}

// Backgrounds belong to obj1 and obj2, not to the roles in listObj, so the pairing survives Swap.
engine::GameObject* GameObjectMove::GetBgByMoveObj(engine::GameObject* obj) {
    HOTFIX_FN(GameObjectMove, GetBgByMoveObj, 0, obj);
    if (obj && obj == obj1.get()) return objBg1.get();
    if (obj && obj == obj2.get()) return objBg2.get();
    return nullptr;
}

// Undoes any earlier Swap as well: obj1 is the middle page again and obj2 waits on the right.
void GameObjectMove::Refresh() {
    HOTFIX_VOID(GameObjectMove, Refresh, 0);
    if (!obj1 || !obj2) return;
    listObj = {obj1, obj2};
    SetAnchoredPosition(obj1.get(), listPos[1]);
    SetAnchoredPosition(obj2.get(), listPos[2]);
}

void GameObjectMove::ResetPos() {
    HOTFIX_VOID(GameObjectMove, ResetPos, 0);
    Refresh();
}

// Jumps without a slide. The finish callback runs even when i is already the middle index, and its
// last argument can be one past the end: with count 5 and i 4 it gets 4 and 5.
void GameObjectMove::SetMiddleIndex(int32_t i) {
    HOTFIX_VOID(GameObjectMove, SetMiddleIndex, 0, i);
    if (i < 0 || i >= count) return;
    middleIndex = i;
    Refresh();
    if (moveFinishCallback) Global::SafelyInvoke(moveFinishCallback, listObj[0].get(), listObj[1].get(), i, i + 1);
}

// However far away i is, there is one slide: going from 2 to 5 moves the pages a single place
// left, and the neighbour is announced as cell 5.
void GameObjectMove::MoveTo(int32_t i) {
    HOTFIX_VOID(GameObjectMove, MoveTo, 0, i);
    if (i < 0 || i >= count || i == middleIndex) return;
    if (i > middleIndex) LeftMove(false, false, i);
    else RightMove(false, false, i);
}

// Goes to a higher index by sliding both pages left, or with isReset returns them to their places
// after a drag. A nextMiddleIndex of -1 means the adjacent cell. Refused at the last cell and
// during a slide.
void GameObjectMove::LeftMove(bool isFormNowPosMove, bool isReset, int32_t nextMiddleIndex) {
    HOTFIX_VOID(GameObjectMove, LeftMove, 0, isFormNowPosMove, isReset, nextMiddleIndex);
    if (middleIndex >= count - 1 || isMoveStatus) return;
    if (!listObj[0] || !listObj[1]) return;
    isMoveStatus = true;
    engine::GameObject* s0 = listObj[0].get();
    engine::GameObject* s1 = listObj[1].get();
    // After an earlier left move the neighbour is still on the left, so it has to be put on the
    // right before it can slide in. A drag has already placed both pages, and they go on from
    // there.
    if (!isFormNowPosMove) {
        SetAnchoredPosition(s0, listPos[1]);
        SetAnchoredPosition(s1, listPos[2]);
    }
    if (isReset) {
        // Puts the neighbour at sibling index 0 and the middle page right after it.
        s1->transform()->SetAsFirstSibling();
        s0->transform()->SetSiblingIndex(1);
        Slide(s0, listPos[1], false, true, true, nextMiddleIndex);
        Slide(s1, listPos[2], true, true, true, nextMiddleIndex);
    } else {
        Slide(s0, listPos[0], false, true, false, nextMiddleIndex);
        Slide(s1, listPos[1], true, true, false, nextMiddleIndex);
        // The callback gets the left page first, then the right one, with their indices in the
        // same order. After a drag, Update may already have announced the same pair, so the
        // callback has to bear a repeat.
        if (moveStartCallback)
            Global::SafelyInvoke(moveStartCallback, s0, s1, middleIndex,
                                 nextMiddleIndex == -1 ? middleIndex + 1 : nextMiddleIndex);
    }
}

// Mirror of LeftMove towards lower indices: the neighbour comes in from the left. Refused at cell
// 0 and during a slide.
void GameObjectMove::RightMove(bool isFormNowPosMove, bool isReset, int32_t nextMiddleIndex) {
    HOTFIX_VOID(GameObjectMove, RightMove, 0, isFormNowPosMove, isReset, nextMiddleIndex);
    if (middleIndex < 1 || isMoveStatus) return;
    if (!listObj[0] || !listObj[1]) return;
    isMoveStatus = true;
    engine::GameObject* s0 = listObj[0].get();
    engine::GameObject* s1 = listObj[1].get();
    if (!isFormNowPosMove) {
        SetAnchoredPosition(s0, listPos[1]);
        SetAnchoredPosition(s1, listPos[0]);
    }
    if (isReset) {
        Slide(s0, listPos[1], false, false, true, nextMiddleIndex);
        Slide(s1, listPos[0], true, false, true, nextMiddleIndex);
        s1->transform()->SetAsFirstSibling();
        s0->transform()->SetSiblingIndex(1);
    } else {
        Slide(s0, listPos[2], false, false, false, nextMiddleIndex);
        Slide(s1, listPos[1], true, false, false, nextMiddleIndex);
        // s1 is the left page here, so it goes first: moving from 3 to 2 passes s1, s0, 2, 3.
        if (moveStartCallback)
            Global::SafelyInvoke(moveStartCallback, s1, s0,
                                 nextMiddleIndex == -1 ? middleIndex - 1 : nextMiddleIndex, middleIndex);
    }
}

// Both pages of a move are given the same duration, and only the one with ends set reports
// completion, so OnSlideEnd runs once per move and not once per page.
void GameObjectMove::Slide(engine::GameObject* go, engine::Vector3 to, bool ends, bool left, bool isReset,
                           int32_t nextMiddleIndex) {
    HOTFIX_VOID(GameObjectMove, Slide, 0, go, to, ends, left, isReset, nextMiddleIndex);
    auto tween = engine::Tweens::LocalMove(go->transform(), to, moveTime, false);
    if (!ends) return;
    std::shared_ptr<GameObjectMove*> self = mSelf;
    tween->OnComplete([self, left, isReset, nextMiddleIndex] {
        if (*self) (*self)->OnSlideEnd(left, isReset, nextMiddleIndex);
    });
}

// Clears the moving flag before the finish callback, so that the callback itself can start the
// next move. A reset changes neither the roles nor the index and calls nothing.
void GameObjectMove::OnSlideEnd(bool left, bool isReset, int32_t nextMiddleIndex) {
    HOTFIX_VOID(GameObjectMove, OnSlideEnd, 0, left, isReset, nextMiddleIndex);
    isMoveStatus = false;
    if (!isReset) Swap();
    if (isReset) return;
    if (!moveFinishCallback) return;
    // After Swap, listObj[0] is the page that came in and listObj[1] the one that left. The latter
    // is reported as the direct neighbour even after a jump: from 2 to 5 the callback gets 4 and
    // 5, not 2 and 5.
    if (left) {
        middleIndex = nextMiddleIndex == -1 ? middleIndex + 1 : nextMiddleIndex;
        Global::SafelyInvoke(moveFinishCallback, listObj[1].get(), listObj[0].get(), middleIndex - 1, middleIndex);
    } else {
        middleIndex = nextMiddleIndex == -1 ? middleIndex - 1 : nextMiddleIndex;
        Global::SafelyInvoke(moveFinishCallback, listObj[0].get(), listObj[1].get(), middleIndex, middleIndex + 1);
    }
}

void GameObjectMove::Swap() {
    HOTFIX_VOID(GameObjectMove, Swap, 0);
    std::swap(listObj[0], listObj[1]);
}

// Looks at slides only; it stays true while a finger is dragging a page.
bool GameObjectMove::CheckIsCanMove() {
    HOTFIX_FN(GameObjectMove, CheckIsCanMove, 0);
    return !isMoveStatus;
}

// Remembers the start in the parent's space, the same space Update and OnEndDrag measure in.
// Clearing the direction makes the next movement announce its neighbour anew.
void GameObjectMove::OnBeginDrag(engine::GameObject* page, engine::Vector2 screenPoint) {
    HOTFIX_VOID(GameObjectMove, OnBeginDrag, 0, page, screenPoint);
    if (isMoveStatus) return;
    beginPos = ToAnchored(page, screenPoint);
    dragStatus = DragStatusType::Doing;
    dragObj = page;
    nowDragDirection = DirectionType::None;
}

void GameObjectMove::OnEndDrag(engine::GameObject* page, engine::Vector2 screenPoint) {
    HOTFIX_VOID(GameObjectMove, OnEndDrag, 0, page, screenPoint);
    if (isMoveStatus) return;
    if (!page || !page->rectTransform()) {
        Log::LogError((page ? page->name() : std::string()) + " not has RectTransform Component!!!!");
        return;
    }
    engine::Vector2 p = ToAnchored(page, screenPoint);
    float d = p.x - beginPos.x;
    // With a width of 1000 and a fraction of 0.2, a drag of 200 still springs back and one of 201
    // changes the page. The first and last cells force a reset towards their outer side.
    bool isShort = std::fabs(d) <= WidthOf(page) * moveCriticalValue;
    if (p.x > beginPos.x) RightMove(true, isShort || middleIndex == 0, -1);
    else LeftMove(true, isShort || middleIndex == count - 1, -1);
    dragStatus = DragStatusType::Done;
    dragObj = nullptr;
}

// Moves the pages with the pointer during a drag, then lines up the backgrounds.
void GameObjectMove::Update() {
    HOTFIX_VOID(GameObjectMove, Update, 0);
    if (!isMoveStatus && dragStatus == DragStatusType::Doing && dragObj) {
        engine::GameObject* page = dragObj.get();
        if (!page->rectTransform()) {
            Log::LogError(page->name() + " not has RectTransform Component!!!!");
        } else {
            float dx = ToAnchored(page, PointerPosition()).x - beginPos.x;
            if (std::fabs(dx) >= 0.01f && std::fabs(dx) <= WidthOf(page)) {
                bool follow = true;
                // The direction is remembered so that the start callback fires when the drag takes
                // a side, not on each frame. Crossing the start point to the other side fires it
                // again, because the same neighbour page must then show a different cell.
                if (dx > 0 && nowDragDirection != DirectionType::Right) {
                    if (middleIndex == 0) {
                        follow = false;
                    } else {
                        nowDragDirection = DirectionType::Right;
                        if (moveStartCallback)
                            Global::SafelyInvoke(moveStartCallback, listObj[1].get(), listObj[0].get(),
                                                 middleIndex - 1, middleIndex);
                    }
                } else if (dx < 0 && nowDragDirection != DirectionType::Left) {
                    if (middleIndex >= count - 1) {
                        follow = false;
                    } else {
                        nowDragDirection = DirectionType::Left;
                        if (moveStartCallback)
                            Global::SafelyInvoke(moveStartCallback, listObj[0].get(), listObj[1].get(), middleIndex,
                                                 middleIndex + 1);
                    }
                }
                if (follow) {
                    engine::Vector3 offset{dx, 0, 0};
                    SetAnchoredPosition(listObj[0].get(), listPos[1] + offset);
                    // The neighbour keeps one canvas width from the middle page: with rest x 0,
                    // width 1080 and dx 100, the pages stand at 100 and -980.
                    SetAnchoredPosition(listObj[1].get(), (dx > 0 ? listPos[0] : listPos[2]) + offset);
                }
            }
        }
    }
    // Runs outside the drag check, so backgrounds follow the tweens too. Only x is copied; each
    // background keeps its own y and z.
    if (objBg1 && objBg2 && obj1 && obj2) {
        for (auto [bg, page] : {std::pair{objBg1.get(), obj1.get()}, std::pair{objBg2.get(), obj2.get()}}) {
            engine::Vector3 p = bg->transform()->localPosition();
            p.x = page->transform()->localPosition().x;
            bg->transform()->SetLocalPosition(p);
        }
    }
}

// Despite the name this sets the local position, which matches listPos, taken from localPosition
// in the constructor.
void GameObjectMove::SetAnchoredPosition(engine::GameObject* obj, engine::Vector3 pos) {
    HOTFIX_VOID(GameObjectMove, SetAnchoredPosition, 0, obj, pos);
    if (!obj) {
        Log::LogError("SetAnchoredPosition paramer obj is null!!");
        return;
    }
    if (!obj->rectTransform()) {
        Log::LogError(obj->name() + " not has RectTransform Component!!!!");
        return;
    }
    obj->transform()->SetLocalPosition(pos);
}

// Gives the screen point in the parent's space, measured from the middle of the object's anchors
// when the parent's pivot is central. Failures log and return zero.
engine::Vector2 GameObjectMove::ToAnchored(engine::GameObject* obj, engine::Vector2 screenPoint) {
    HOTFIX_FN(GameObjectMove, ToAnchored, 0, obj, screenPoint);
    if (!obj) {
        Log::LogError("IsInRectContains object is NULL!!!");
        return {};
    }
    engine::RectTransform* rect = obj->rectTransform();
    if (!rect) {
        Log::LogError(obj->name() + " panelRectTransform is null!!");
        return {};
    }
    engine::Transform* parent = rect->parent();
    engine::RectTransform* parentRect = parent ? parent->gameObject()->rectTransform() : nullptr;
    if (!parentRect) {
        Log::LogError(obj->name() + " or parent can not find RectTransform!!");
        return {};
    }
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screenPoint,
                                                                         engine::Camera::main(), local)) {
        Log::LogError("ScreenPointToLocalPointInRectangle Failed!! ");
        return {};
    }
    engine::Rect pr = parentRect->rect();
    // Anchors in the middle add nothing. Anchors on the left edge of a parent 1000 wide add 500,
    // so the parent's centre reads as 500.
    local.x += (0.5f - (rect->anchorMin().x + rect->anchorMax().x) / 2.0f) * pr.width;
    local.y += (0.5f - (rect->anchorMin().y + rect->anchorMax().y) / 2.0f) * pr.height;
    return local;
}

// The first touch wins over the mouse, which is read only when nothing touches the screen.
engine::Vector2 GameObjectMove::PointerPosition() {
    HOTFIX_STATIC_FN(GameObjectMove, PointerPosition, 0);
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition().xy();
}

}  // namespace client
