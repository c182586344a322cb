/*
 * Joins a two-object page mover to the view's callbacks, two optional buttons and an optional
 * navigation bar. Init has to run first: it hooks up the buttons, clones the page, builds the
 * mover and subscribes to the bar; SetCount then passes the page count on. The mover reports back
 * through InitCell, MoveStartCallback and MoveFinishCallback, which each call their own view
 * callback and then the general refresh callback. Button and bar clicks go the other way, into the
 * mover. Without a page object there is no mover, so code that needs it tests the pointer first.
 */
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"

#include <charconv>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/GameObjectMove.h"

namespace client {

namespace {

// Accepts a name only if the whole of it is a decimal number that fits: "12" gives 12, while
// "pool", "" and "12a" fail. A failed call can still have written to out, as "12a" stores 12
// before the end check rejects it, so callers must use out only on true.
bool ReadIndex(const std::string& name, int32_t& out) {
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, out);
    return !name.empty() && ec == std::errc() && p == end;
}

}  // namespace

NormalTwoGameObjectsCircleMove::NormalTwoGameObjectsCircleMove() { HOTFIX_CTOR(NormalTwoGameObjectsCircleMove, 0); }

void NormalTwoGameObjectsCircleMove::RegisterComponent() {
    HOTFIX_STATIC_VOID(NormalTwoGameObjectsCircleMove, RegisterComponent, 0);
    // The strings are the keys that tie template data to the members, so renaming a member is
    // harmless but changing a string breaks that tie.
    engine::ComponentFactory::Register<NormalTwoGameObjectsCircleMove>("NormalTwoGameObjectsCircleMove")
        .Field("moveCriticalValue", &NormalTwoGameObjectsCircleMove::moveCriticalValue)
        .Field("moveTime", &NormalTwoGameObjectsCircleMove::moveTime)
        .Field("moveImportantObj", &NormalTwoGameObjectsCircleMove::moveImportantObj)
        .Field("moveBgObj", &NormalTwoGameObjectsCircleMove::moveBgObj)
        .Field("leftButtonObj", &NormalTwoGameObjectsCircleMove::leftButtonObj)
        .Field("rightButtonObj", &NormalTwoGameObjectsCircleMove::rightButtonObj)
        .Field("navigationBarObj", &NormalTwoGameObjectsCircleMove::navigationBarObj);
}

// Defaulted here and not in the header because the header only forward-declares GameObjectMove,
// and unique_ptr needs the complete type to delete it.
NormalTwoGameObjectsCircleMove::~NormalTwoGameObjectsCircleMove() = default;

// Replaces the earlier callback and does not replay anything: pages announced before this call are
// not announced again. The same holds for the four setters below.
void NormalTwoGameObjectsCircleMove::SetRefreshShowByIndexCallback(RefreshShowByIndexCallback callback) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetRefreshShowByIndexCallback, 0, callback);
    m_refreshShowByIndexCallback = std::move(callback);
}
void NormalTwoGameObjectsCircleMove::SetMoveInitCallback(RefreshShowByIndexCallback callback) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetMoveInitCallback, 0, callback);
    m_moveInitCallback = std::move(callback);
}
void NormalTwoGameObjectsCircleMove::SetMoveStartCallback(RefreshShowByIndexCallback callback) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetMoveStartCallback, 0, callback);
    m_moveStartCallback = std::move(callback);
}
void NormalTwoGameObjectsCircleMove::SetMoveFinishCallback(RefreshShowByIndexCallback callback) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetMoveFinishCallback, 0, callback);
    m_moveFinishCallback = std::move(callback);
}
void NormalTwoGameObjectsCircleMove::SetNavigationBarObjCallback(RefreshShowByIndexCallback callback) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetNavigationBarObjCallback, 0, callback);
    m_navigationBarCallback = std::move(callback);
}

// Null until Init has built the mover. The component keeps ownership, so callers must not delete
// the result.
GameObjectMove* NormalTwoGameObjectsCircleMove::gameObjectMove() {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, gameObjectMove, 0);
    return m_gameObjectMove.get();
}
NormalCircleList* NormalTwoGameObjectsCircleMove::normalCircleList() {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, normalCircleList, 0);
    return m_normalCircleList.get();
}
// The last value given to SetCount, even one below 1 that was not passed on to the mover.
uint32_t NormalTwoGameObjectsCircleMove::count() {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, count, 0);
    return m_count;
}

// Call it once, after the object fields are filled: each call clones the page and builds a new
// mover.
void NormalTwoGameObjectsCircleMove::Init() {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, Init, 0);
    RegisterEvent();
    if (moveImportantObj) CreatemMoveCellData();
    if (navigationBarObj) {
        // A bar object without a NormalCircleList is ignored; m_normalCircleList then stays empty
        // and later bar refreshes are skipped.
        if (auto* list = navigationBarObj->GetComponent<NormalCircleList>()) {
            m_normalCircleList = list;
            list->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(
                this, &NormalTwoGameObjectsCircleMove::OnRefreshNormalCircleListCellCallback));
            list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(
                this, &NormalTwoGameObjectsCircleMove::OnInitNormalCircleListCellCallback));
        }
    }
}

void NormalTwoGameObjectsCircleMove::RegisterEvent() {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, RegisterEvent, 0);
    // Either button may be left out of a template; the pages can still be moved through the other
    // one, the bar or code.
    if (leftButtonObj)
        Global::RegisterButtonClick(leftButtonObj.get(),
                                    DelegateUtils::GameObjectDelegate::Method(this, &NormalTwoGameObjectsCircleMove::LeftMove),
                                    true);
    if (rightButtonObj)
        Global::RegisterButtonClick(rightButtonObj.get(),
                                    DelegateUtils::GameObjectDelegate::Method(this, &NormalTwoGameObjectsCircleMove::RightMove),
                                    true);
}

// Clones a page beside its original, under the same parent, so both share one coordinate space.
// The original must not be null; CreatemMoveCellData is reached only after that test for the page,
// and tests the background itself.
engine::GameObject* NormalTwoGameObjectsCircleMove::CopyGameObject(engine::GameObject* original) {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, CopyGameObject, 0, original);
    engine::Transform* parent = original->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(original, parent, false);
    copy->SetName(original->name() + "_Copy");
    auto* from = original->GetComponent<engine::RectTransform>();
    auto* to = copy->GetComponent<engine::RectTransform>();
    // Offsets carry size and position together. The local position is overwritten below, so what
    // lasts from this step is the original's size.
    if (from && to) {
        to->SetOffsetMin(from->offsetMin());
        to->SetOffsetMax(from->offsetMax());
    }
    copy->transform()->SetLocalScale({1, 1, 1});
    // Not the origin: the mover puts the page in its slot anyway.
    copy->transform()->SetLocalPosition({1, 1, 1});
    return copy;
}

// Builds the mover around the designed page and its clone and routes its three notifications to
// this component. Needs moveImportantObj to be set.
void NormalTwoGameObjectsCircleMove::CreatemMoveCellData() {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, CreatemMoveCellData, 0);
    engine::GameObject* copy = CopyGameObject(moveImportantObj.get());
    m_gameObjectMove = std::make_unique<GameObjectMove>(
        moveImportantObj.get(), copy,
        GameObjectMove::MoveCellCallback::Method(this, &NormalTwoGameObjectsCircleMove::InitCell),
        GameObjectMove::MoveCellCallback::Method(this, &NormalTwoGameObjectsCircleMove::MoveStartCallback),
        GameObjectMove::MoveCellCallback::Method(this, &NormalTwoGameObjectsCircleMove::MoveFinishCallback));
    // This is the one place where the editor values reach the mover, so changing moveTime or
    // moveCriticalValue after Init is not passed on.
    m_gameObjectMove->SetMoveTime(moveTime);
    m_gameObjectMove->SetMoveCriticalValue(moveCriticalValue);
    // The background gets a clone of its own, so that each of the two pages can have one;
    // GetBgByMoveObj asks the mover for the match.
    if (moveBgObj) {
        engine::GameObject* bgCopy = CopyGameObject(moveBgObj.get());
        m_gameObjectMove->SetMoveBg(moveBgObj.get(), bgCopy);
    }
}

// Calls one view callback twice, once per page. With a at page 2 and b at page 3 the view gets (a,
// 2) and then (b, 3).
void NormalTwoGameObjectsCircleMove::Callback(const RefreshShowByIndexCallback& callback, engine::GameObject* a,
                                              engine::GameObject* b, int32_t i, int32_t j) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, Callback, 0, callback, a, b, i, j);
    if (!callback) return;
    Global::SafelyInvoke(callback, a, i);
    Global::SafelyInvoke(callback, b, j);
}

void NormalTwoGameObjectsCircleMove::RefreshMoveObjCallback(engine::GameObject* a, engine::GameObject* b, int32_t i,
                                                            int32_t j) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, RefreshMoveObjCallback, 0, a, b, i, j);
    if (!m_refreshShowByIndexCallback) return;
    // View code has often just run on these pages and may have destroyed one. The test for b comes
    // after the call for a, because that call can destroy b as well.
    if (engine::IsAlive(a)) Global::SafelyInvoke(m_refreshShowByIndexCallback, a, i);
    if (engine::IsAlive(b)) Global::SafelyInvoke(m_refreshShowByIndexCallback, b, j);
}

// The init callback goes first, so the view can prepare both pages before the refresh callback
// fills them.
void NormalTwoGameObjectsCircleMove::InitCell(engine::GameObject* a, engine::GameObject* b, int32_t i, int32_t j) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, InitCell, 0, a, b, i, j);
    Callback(m_moveInitCallback, a, b, i, j);
    RefreshMoveObjCallback(a, b, i, j);
}

// Refreshes both pages as the move begins, so the incoming page has its content while it slides in
// and not only once it has arrived.
void NormalTwoGameObjectsCircleMove::MoveStartCallback(engine::GameObject* a, engine::GameObject* b, int32_t i,
                                                       int32_t j) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, MoveStartCallback, 0, a, b, i, j);
    Callback(m_moveStartCallback, a, b, i, j);
    RefreshMoveObjCallback(a, b, i, j);
}

// Runs when a move ends: the view's callback, then the bar and the buttons for the new middle
// page, and last the page contents.
void NormalTwoGameObjectsCircleMove::MoveFinishCallback(engine::GameObject* a, engine::GameObject* b, int32_t i,
                                                        int32_t j) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, MoveFinishCallback, 0, a, b, i, j);
    Callback(m_moveFinishCallback, a, b, i, j);
    // Refreshing the bar makes its cells compare themselves with the new middle index again. The
    // mover is tested too, since m_gameObjectMove is still null while make_unique is constructing
    // it.
    if (m_normalCircleList && m_gameObjectMove)
        m_normalCircleList->RefreshListByCellCount(m_gameObjectMove->GetCount(), false, true);
    SetLefRightButtonStatus();
    RefreshMoveObjCallback(a, b, i, j);
}

// The left button leads to higher indices and the right one to lower, so each hides at its own
// end. With 3 pages, index 0 shows only left, index 1 shows both and index 2 shows only right.
void NormalTwoGameObjectsCircleMove::SetLefRightButtonStatus() {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetLefRightButtonStatus, 0);
    const int32_t middle = GetMiddleIndex();
    if (leftButtonObj) leftButtonObj->SetActive(middle + 1 < static_cast<int32_t>(m_count));
    if (rightButtonObj) rightButtonObj->SetActive(middle > 0);
}

// A count below 1 is stored, but the mover, buttons and bar keep their previous state.
void NormalTwoGameObjectsCircleMove::SetCount(int32_t count) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetCount, 0, count);
    m_count = static_cast<uint32_t>(count);
    if (count < 1) return;
    // The mover takes the count before the bar is refreshed, because the bar's cells read the
    // middle index from the mover.
    if (m_gameObjectMove) m_gameObjectMove->SetCount(count);
    // Here the buttons depend on the count alone: 1 page hides both, 2 or more show both. The rule
    // that looks at the position is applied when a move finishes.
    if (leftButtonObj) leftButtonObj->SetActive(count > 1);
    if (rightButtonObj) rightButtonObj->SetActive(count > 1);
    if (m_normalCircleList) m_normalCircleList->RefreshListByCellCount(count, false, true);
}

// Does nothing before Init. The index is handed on without a range check, and the bar is refreshed
// afterwards so that it marks the new page.
void NormalTwoGameObjectsCircleMove::SetMiddleIndex(int32_t index) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, SetMiddleIndex, 0, index);
    if (!m_gameObjectMove) return;
    m_gameObjectMove->SetMiddleIndex(index);
    if (m_normalCircleList) m_normalCircleList->RefreshListByCellCount(m_gameObjectMove->GetCount(), false, true);
}

// Also -1 after Init if the template has no moveImportantObj, so callers must allow for it before
// using the result as an index.
int32_t NormalTwoGameObjectsCircleMove::GetMiddleIndex() {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, GetMiddleIndex, 0);
    return m_gameObjectMove ? m_gameObjectMove->GetMiddleIndex() : -1;
}

// Returns the index of the middle page, not an object, despite the name.
int32_t NormalTwoGameObjectsCircleMove::GetMiddleObj() {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, GetMiddleObj, 0);
    return GetMiddleIndex();
}

engine::GameObject* NormalTwoGameObjectsCircleMove::GetBgByMoveObj(engine::GameObject* obj) {
    HOTFIX_FN(NormalTwoGameObjectsCircleMove, GetBgByMoveObj, 0, obj);
    return m_gameObjectMove ? m_gameObjectMove->GetBgByMoveObj(obj) : nullptr;
}

// The parameter is there to fit the click delegate; which object was clicked makes no difference
// to the move. RightMove works the same way.
void NormalTwoGameObjectsCircleMove::LeftMove(engine::GameObject* go) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, LeftMove, 0, go);
    if (m_gameObjectMove) m_gameObjectMove->LeftMove(false, false, -1);
}

void NormalTwoGameObjectsCircleMove::RightMove(engine::GameObject* go) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, RightMove, 0, go);
    if (m_gameObjectMove) m_gameObjectMove->RightMove(false, false, -1);
}

// Moves to a page by index, as the bar's clicks do. The index is not compared with m_count here.
void NormalTwoGameObjectsCircleMove::ListCellCallback(int32_t index) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, ListCellCallback, 0, index);
    if (m_gameObjectMove) m_gameObjectMove->MoveTo(index);
}

// Runs for a bar cell when the list refreshes it. The view's callback comes first, so the page
// marks set below win over whatever it did to those two children.
void NormalTwoGameObjectsCircleMove::OnRefreshNormalCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, OnRefreshNormalCircleListCellCallback, 0, cell, index);
    if (m_navigationBarCallback) Global::SafelyInvoke(m_navigationBarCallback, cell, index);
    // The callback above may have destroyed the cell, hence the test after it.
    if (!m_gameObjectMove || !engine::IsAlive(cell)) return;
    engine::GameObject* opened = Global::GetGameObjectNoErrorLog(cell, "OpenedPage");
    engine::GameObject* closed = Global::GetGameObjectNoErrorLog(cell, "ClosedPage");
    // A cell needs both children to be marked; with only one of them it is left as the view made
    // it.
    if (!opened || !closed) return;
    // Exactly one of the two children is shown: with page 2 in the middle, cell 2 shows
    // "OpenedPage" and cell 3 shows "ClosedPage".
    const bool current = index == m_gameObjectMove->GetMiddleIndex();
    opened->SetActive(current);
    closed->SetActive(!current);
}

// No index is bound to the click. OnClickNavigationCell reads it from the cell's name when the
// click comes, so a cell renamed for another page leads to that page.
void NormalTwoGameObjectsCircleMove::OnInitNormalCircleListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, OnInitNormalCircleListCellCallback, 0, cell);
    // Bound to this component, so a click after it is gone calls nothing.
    Global::RegisterButtonClick(
        cell, DelegateUtils::GameObjectDelegate::Method(this, &NormalTwoGameObjectsCircleMove::OnClickNavigationCell), true);
}

void NormalTwoGameObjectsCircleMove::OnClickNavigationCell(engine::GameObject* cell) {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, OnClickNavigationCell, 0, cell);
    int32_t index = 0;
    // A cell named "3" moves to page 3; a name that is not a whole number makes the click do
    // nothing.
    if (engine::IsAlive(cell) && ReadIndex(cell->name(), index)) ListCellCallback(index);
}

// Passes the frame tick on to the mover, which is a plain object held by this component.
void NormalTwoGameObjectsCircleMove::Update() {
    HOTFIX_VOID(NormalTwoGameObjectsCircleMove, Update, 0);
    if (m_gameObjectMove) m_gameObjectMove->Update();
}

}  // namespace client
