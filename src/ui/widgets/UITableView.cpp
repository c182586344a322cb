/*
 * Shows a long list in a scroll view with few cell objects, which are reused as they leave the
 * viewport. _showList holds the visible cells in item order and _numHeadHide counts the items
 * before them, so the cell at position k shows item _numHeadHide + k. Init checks the setup and
 * fills the first screen; after that each update recycles cells, creates cells and sets the
 * movement type, in that order. Contents come from delegates, which have to be set before Init for
 * the first fill to show anything. Vertical positions run downwards as negative numbers,
 * horizontal ones to the right as positive.
 */
#include "ui/widgets/UITableView.h"

#include <algorithm>
#include <cmath>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"

namespace client {

namespace {

// A tail cell is recycled only this far beyond the viewport's far side.
constexpr float kTailMargin = 10.0f;

// A missing object or rectangle counts as size zero.
engine::Vector2 SizeOf(engine::GameObject* go) {
    engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
    return rect ? rect->rect().size() : engine::Vector2{};
}

}  // namespace

UITableView::UITableView() { HOTFIX_CTOR(UITableView, 0); }

void UITableView::SetCell(engine::GameObject* cell) {
    HOTFIX_VOID(UITableView, set_Cell, 0, cell);
    m_Cell = cell;
}
void UITableView::SetHeadPadding(int32_t value) {
    HOTFIX_VOID(UITableView, set_HeadPadding, 0, value);
    m_HeadPadding = value;
}
void UITableView::SetFootPadding(int32_t value) {
    HOTFIX_VOID(UITableView, set_FootPadding, 0, value);
    m_FootPadding = value;
}
void UITableView::SetPadding(int32_t value) {
    HOTFIX_VOID(UITableView, set_Padding, 0, value);
    m_Padding = value;
}
void UITableView::SetCache(uint32_t value) {
    HOTFIX_VOID(UITableView, set_Cache, 0, value);
    // This is the least number of cells to keep shown, not a limit on the pool; 0 means no
    // minimum.
    m_Cache = value;
}

void UITableView::Init() {
    HOTFIX_VOID(UITableView, Init, 0);
    if (!m_Cell) {
        Log::LogError("cell is null");
        return;
    }
    engine::RectTransform* c = content();
    engine::RectTransform* v = viewport();
    if (!c || !v || c->parent() != v) {
        Log::LogError("should set content and viewport ,and viewport is content parent");
        return;
    }
    if (_inited) return;
    // Pivot and anchors at the top left make cell positions count from the content's top left
    // corner, which the signs in the position code rely on.
    c->SetPivot({0, 1});
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({0, 1});
    // InitialFill reads the content size as the length to fill, so it has to start as one
    // viewport.
    c->SetSizeDelta(v->rect().size());
    c->SetLocalPosition({0, 0, 0});
    // The template itself stays hidden; CreateCell activates the copies.
    m_Cell->SetActive(false);
    InitialFill();
    if (IsVertical()) SetHorizontal(false);
    // Set last, so Update leaves the table alone until the first fill is done.
    _inited = true;
}

void UITableView::SetNumOfCellDelegate(NumOfCellDelegate d) {
    HOTFIX_VOID(UITableView, SetNumOfCellDelegate, 0, d);
    _numOfCell = std::move(d);
}
void UITableView::SetOnShowCellDelegate(OnShowCellDelegate d) {
    HOTFIX_VOID(UITableView, SetOnShowCellDelegate, 0, d);
    _onShowCell = std::move(d);
}
void UITableView::SetOnHideCellDelegate(OnHideCellDelegate d) {
    HOTFIX_VOID(UITableView, SetOnHideCellDelegate, 0, d);
    _onHideCell = std::move(d);
}

int32_t UITableView::GetNumCell() {
    HOTFIX_FN(UITableView, GetNumCell, 0);
    if (!_numOfCell) return 0;
    // A call that yields no value counts as an empty list.
    return Global::SafelyInvoke(_numOfCell).value_or(0);
}

bool UITableView::inited() {
    HOTFIX_FN(UITableView, get_inited, 0);
    return _inited;
}
int32_t UITableView::numHeadHide() {
    HOTFIX_FN(UITableView, get_numHeadHide, 0);
    return _numHeadHide;
}
const std::deque<engine::GameObject*>& UITableView::showList() {
    HOTFIX_FN(UITableView, get_showList, 0);
    return _showList;
}
int32_t UITableView::unusedCount() {
    HOTFIX_FN(UITableView, get_unusedCount, 0);
    // May include cells destroyed elsewhere, since CreateCell drops those only when it meets them.
    return static_cast<int32_t>(_unusedCells.size());
}

void UITableView::Update() {
    HOTFIX_VOID(UITableView, Update, 0);
    if (!_inited) return;
    UpdateTable();
}

void UITableView::UpdateTable() {
    HOTFIX_VOID(UITableView, UpdateTable, 0);
    // Recycling first lets NeedCreate reuse the freed cells, and the movement type depends on the
    // final set of cells.
    NeedRecly();
    NeedCreate();
    NeedRestricted();
}

// Lays cells out from item 0 until they pass the viewport. For a vertical view of 250, head
// padding 10, padding 5, foot padding 20, no minimum and cells of 100, they sit at -10, -115 and
// -220; s is then -320, the loop stops, and the content becomes 340 long.
void UITableView::InitialFill() {
    HOTFIX_VOID(UITableView, InitialFill, 0);
    const bool vertical = IsVertical();
    const int32_t count = GetNumCell();
    const float contentSize = ContentSize();
    float s = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        bool pastMinimum = m_Cache == 0 || static_cast<uint32_t>(i) >= m_Cache;
        if (pastMinimum && std::fabs(s) > contentSize) break;
        engine::GameObject* cell = CreateCell();
        // Shown before it is measured, so a size that the show callback gives the cell counts in
        // the layout.
        ShowCell(i, cell);
        float pad = static_cast<float>(i == 0 ? m_HeadPadding : m_Padding);
        s += vertical ? -pad : pad;
        SetAxisPos(cell, s);
        _showList.push_back(cell);
        float size = AxisSize(cell);
        s += vertical ? -size : size;
    }
    SetContentSize(std::max(std::fabs(s) + static_cast<float>(m_FootPadding), ContentSize()));
}

engine::GameObject* UITableView::CreateCell() {
    HOTFIX_FN(UITableView, CreateCell, 0);
    engine::GameObject* cell = nullptr;
    while (!_unusedCells.empty() && !cell) {
        engine::GameObject* pooled = _unusedCells.front();
        _unusedCells.pop_front();
        // A pooled cell destroyed in the meantime is dropped and the next one is tried.
        if (engine::IsAlive(pooled)) cell = pooled;
    }
    if (!cell) cell = engine::Instantiate(m_Cell.get());
    cell->transform()->SetParent(content(), false);
    // Restores the template's place across the scroll direction; the caller then sets the position
    // along it.
    cell->transform()->SetLocalPosition(m_Cell->transform()->localPosition());
    cell->SetActive(true);
    return cell;
}

// Sends no hide callback. NeedRecly sends it beforehand, while ResetTableView and ReclyBackCell
// recycle without one.
void UITableView::Recycle(engine::GameObject* cell) {
    HOTFIX_VOID(UITableView, Recycle, 0, cell);
    _unusedCells.push_back(cell);
    if (engine::IsAlive(cell)) cell->SetActive(false);
}

void UITableView::NeedRecly() {
    HOTFIX_VOID(UITableView, NeedRecly, 0);
    const bool vertical = IsVertical();
    // A loop, not a recursion: each round may recycle at the head and then at the tail, so a
    // round that does both can leave one cell fewer than the minimum.
    while (!_showList.empty()) {
        if (m_Cache != 0 && _showList.size() <= m_Cache) return;
        bool changed = false;
        const float viewSize = ViewSize();
        engine::GameObject* head = _showList.front();
        // Adding the content position turns a cell position into a viewport one. A vertical head
        // at -10 with size 100 ends at -110; with the content at 120 that is 10, above the top
        // edge, so the cell goes.
        float headFar = FarEdge(head) + ContentPos();
        if (vertical ? headFar > 0.0f : headFar < 0.0f) {
            // The hidden count is still the head's own item index here; it may only grow after the
            // callback.
            HideCell(_numHeadHide, head);
            _showList.pop_front();
            Recycle(head);
            ++_numHeadHide;
            changed = true;
        }
        if (!_showList.empty()) {
            engine::GameObject* tail = _showList.back();
            float tailNear = AxisPos(tail) + ContentPos();
            // The margin keeps a cell just made at the edge from being recycled at once: in a view
            // of 250 with padding 5, a new cell can start as low as about -255, and recycling
            // begins below -260.
            if (vertical ? tailNear < -kTailMargin - viewSize : tailNear > viewSize + kTailMargin) {
                HideCell(_numHeadHide + static_cast<int32_t>(_showList.size()) - 1, tail);
                _showList.pop_back();
                Recycle(tail);
                changed = true;
            }
        }
        if (!changed) return;
    }
}

// Fills gaps at both ends, at most one cell per end in a round, until a round adds none. The head
// side ends when no hidden items are left and the tail side when the item count is reached.
void UITableView::NeedCreate() {
    HOTFIX_VOID(UITableView, NeedCreate, 0);
    const bool vertical = IsVertical();
    const float padding = static_cast<float>(m_Padding);
    const float foot = static_cast<float>(m_FootPadding);
    for (;;) {
        bool created = false;
        const float viewSize = ViewSize();
        // Head side.
        if (_numHeadHide > 0) {
            float a;
            if (!_showList.empty()) {
                // The near edge of the first shown cell, against which the new one is placed.
                a = AxisPos(_showList.front());
            } else if (vertical) {
                // Nothing shown: the new head cell ends on the foot-padding line of the viewport.
                a = -(viewSize - foot) - ContentPos() - padding;
            } else {
                a = (viewSize - foot) - ContentPos() + padding;
            }
            float inView = a + ContentPos();
            // True while the first cell starts inside the viewport, which leaves a gap before it.
            if (vertical ? inView < 0.0f : inView > 0.0f) {
                engine::GameObject* cell = CreateCell();
                // The item just before the first shown one; the count drops only after the cell is
                // in the list.
                ShowCell(_numHeadHide - 1, cell);
                float size = AxisSize(cell);
                // Leaves the padding between the two: with a at -220, size 100 and padding 5, the
                // new cell starts at -115 and ends at -215.
                SetAxisPos(cell, vertical ? a + (size + padding) : a - padding - size);
                _showList.push_front(cell);
                --_numHeadHide;
                if (_numHeadHide == 0) {
                    // Item 0 back at the head padding, with nothing moving on screen.
                    float f = vertical ? -AxisPos(cell) - static_cast<float>(m_HeadPadding)
                                       : -AxisPos(cell) + static_cast<float>(m_HeadPadding);
                    // The content moves by -f and the cells by +f, so their sum on screen stays
                    // the same. A vertical item 0 at -40 with head padding 10 gives f = 30 and
                    // lands on -10. Such drift arises when hidden items were inserted or removed,
                    // or came back with another size.
                    engine::Vector3 p = content()->localPosition();
                    (vertical ? p.y : p.x) -= f;
                    content()->SetLocalPosition(p);
                    for (engine::GameObject* shown : _showList) SetAxisPos(shown, AxisPos(shown) + f);
                }
                created = true;
            }
        }
        // Tail side.
        const int32_t count = GetNumCell();
        if (_numHeadHide + static_cast<int32_t>(_showList.size()) < count) {
            // With nothing shown, the tail starts at the viewport's own origin.
            float c = _showList.empty() ? -ContentPos() : FarEdge(_showList.back());
            float inView = c + ContentPos();
            if (vertical ? inView > -viewSize : inView < viewSize) {
                engine::GameObject* cell = CreateCell();
                // The list size gives the next item only until the cell is pushed.
                ShowCell(_numHeadHide + static_cast<int32_t>(_showList.size()), cell);
                SetAxisPos(cell, vertical ? c - padding : c + padding);
                _showList.push_back(cell);
                float far = FarEdge(cell);
                // The far edge plus the foot padding, but at least one viewport: far -320 and foot
                // 20 give 340.
                float length = vertical ? std::max(viewSize, std::fabs(far - foot))
                                        : std::max(viewSize, std::fabs(far + foot));
                // While items remain after the tail the content may grow but not shrink; the exact
                // length is set once the last item is shown.
                if (_numHeadHide + static_cast<int32_t>(_showList.size()) < count)
                    length = std::max(length, ContentSize());
                SetContentSize(length);
                created = true;
            }
        }
        if (!created) return;
    }
}

// The content is only as long as the cells made so far, so its borders are not the list's ends.
// Movement is therefore unrestricted in the middle and elastic only when an end of the list is
// pulled into view.
void UITableView::NeedRestricted() {
    HOTFIX_VOID(UITableView, NeedRestricted, 0);
    if (_showList.empty()) {
        SetMovementType(MovementType::Elastic);
        return;
    }
    const bool vertical = IsVertical();
    const float pos = ContentPos();
    const float viewSize = ViewSize();
    if (_numHeadHide == 0) {
        float head = AxisPos(_showList.front()) + pos;
        float pad = static_cast<float>(m_HeadPadding);
        // With head padding 10, item 0 rests at -10; pulled down by 5 it is at -15, and the view
        // turns elastic.
        if (vertical ? head < -pad : head > pad) {
            SetMovementType(MovementType::Elastic);
            return;
        }
    }
    if (_numHeadHide + static_cast<int32_t>(_showList.size()) >= GetNumCell()) {
        float tail = FarEdge(_showList.back()) + pos;
        float pad = static_cast<float>(m_FootPadding);
        // In a view of 250 with foot padding 20, the last cell's end above -230 means the list was
        // scrolled past its end.
        if (vertical ? tail > pad - viewSize : tail < viewSize - pad) {
            SetMovementType(MovementType::Elastic);
            return;
        }
    }
    SetMovementType(MovementType::Unrestricted);
}

// Starts again from item 0 with the present data but keeps the pool, so the new fill reuses the
// old cells.
void UITableView::ResetTableView() {
    HOTFIX_VOID(UITableView, ResetTableView, 0);
    for (engine::GameObject* cell : _showList) Recycle(cell);
    _showList.clear();
    _numHeadHide = 0;
    if (content()) content()->SetLocalPosition({0, 0, 0});
    // Init would return early with the flag still set. If its checks fail, the table stays idle.
    _inited = false;
    Init();
}

void UITableView::ReclyBackCell(int32_t start) {
    HOTFIX_VOID(UITableView, ReclyBackCell, 0, start);
    if (_showList.empty()) return;
    // start is a position in _showList, not an item index, and is limited to the existing cells.
    size_t k = static_cast<size_t>(std::clamp(start, 0, static_cast<int32_t>(_showList.size()) - 1));
    for (size_t i = k; i < _showList.size(); ++i) Recycle(_showList[i]);
    _showList.erase(_showList.begin() + static_cast<std::ptrdiff_t>(k), _showList.end());
}

// Expects the data to hold the new item already, since the cells are filled from it again. With 3
// hidden and items 3 to 6 shown, inserting at 4 refills the second cell, recycles the two after
// it, and NeedCreate makes them anew with shifted items.
void UITableView::Insert(int32_t idx) {
    HOTFIX_VOID(UITableView, Insert, 0, idx);
    const int32_t shown = static_cast<int32_t>(_showList.size());
    if (idx < _numHeadHide) {
        // An item before the visible part only shifts the indices; the shown cells keep their
        // contents.
        ++_numHeadHide;
    } else if (idx < _numHeadHide + shown) {
        ShowCell(idx, _showList[static_cast<size_t>(idx - _numHeadHide)]);
        if (idx - _numHeadHide + 1 < shown) ReclyBackCell(idx - _numHeadHide + 1);
        NeedCreate();
    }
}

void UITableView::RemoveAt(int32_t idx) {
    HOTFIX_VOID(UITableView, RemoveAt, 0, idx);
    if (idx < _numHeadHide) {
        --_numHeadHide;
    } else if (idx < _numHeadHide + static_cast<int32_t>(_showList.size())) {
        // The removed cell and those after it go back to the pool, and NeedCreate asks for the
        // item count again, so the data must already lack the item.
        ReclyBackCell(idx - _numHeadHide);
        NeedCreate();
    }
}

void UITableView::UpdateCellIdx(int32_t idx) {
    HOTFIX_VOID(UITableView, UpdateCellIdx, 0, idx);
    // An item out of view needs nothing, as its cell is filled when it scrolls in.
    if (idx >= _numHeadHide && idx < _numHeadHide + static_cast<int32_t>(_showList.size()))
        ShowCell(idx, _showList[static_cast<size_t>(idx - _numHeadHide)]);
}

// Destroys the pooled cells too, unlike ResetTableView, and leaves the table idle until Init runs
// again.
void UITableView::Clear() {
    HOTFIX_VOID(UITableView, Clear, 0);
    for (engine::GameObject* cell : _showList)
        if (engine::IsAlive(cell)) engine::DestroyImmediate(cell);
    for (engine::GameObject* cell : _unusedCells)
        if (engine::IsAlive(cell)) engine::DestroyImmediate(cell);
    _showList.clear();
    _unusedCells.clear();
    _numHeadHide = 0;
    engine::RectTransform* c = content();
    engine::RectTransform* v = viewport();
    if (c && v) {
        c->SetLocalPosition({0, 0, 0});
        c->SetSizeDelta(v->sizeDelta());
    }
    _inited = false;
}

void UITableView::ShowCell(int32_t idx, engine::GameObject* cell) {
    HOTFIX_VOID(UITableView, ShowCell, 0, idx, cell);
    if (_onShowCell) Global::SafelyInvoke(_onShowCell, idx, cell);
}

void UITableView::HideCell(int32_t idx, engine::GameObject* cell) {
    HOTFIX_VOID(UITableView, HideCell, 0, idx, cell);
    if (_onHideCell) Global::SafelyInvoke(_onHideCell, idx, cell);
}

bool UITableView::IsVertical() const {
    HOTFIX_FN(UITableView, IsVertical, 0);
    return vertical();
}

float UITableView::AxisPos(engine::GameObject* go) const {
    HOTFIX_FN(UITableView, AxisPos, 0, go);
    engine::Vector3 p = go->transform()->localPosition();
    return IsVertical() ? p.y : p.x;
}

void UITableView::SetAxisPos(engine::GameObject* go, float value) {
    HOTFIX_VOID(UITableView, SetAxisPos, 0, go, value);
    // Read first, so that the coordinates off the scroll axis are kept.
    engine::Vector3 p = go->transform()->localPosition();
    (IsVertical() ? p.y : p.x) = value;
    go->transform()->SetLocalPosition(p);
}

float UITableView::AxisSize(engine::GameObject* go) const {
    HOTFIX_FN(UITableView, AxisSize, 0, go);
    engine::Vector2 size = SizeOf(go);
    return IsVertical() ? size.y : size.x;
}

float UITableView::ContentPos() const {
    HOTFIX_FN(UITableView, ContentPos, 0);
    engine::Vector3 p = content()->localPosition();
    return IsVertical() ? p.y : p.x;
}

float UITableView::ContentSize() const {
    HOTFIX_FN(UITableView, ContentSize, 0);
    engine::Vector2 size = content()->rect().size();
    return IsVertical() ? size.y : size.x;
}

void UITableView::SetContentSize(float value) {
    HOTFIX_VOID(UITableView, SetContentSize, 0, value);
    content()->SetSizeWithCurrentAnchors(IsVertical() ? engine::RectTransform::Axis::Vertical
                                                      : engine::RectTransform::Axis::Horizontal,
                                         value);
}

float UITableView::ViewSize() const {
    HOTFIX_FN(UITableView, ViewSize, 0);
    engine::Vector2 size = viewport()->rect().size();
    return IsVertical() ? size.y : size.x;
}

// Takes a cell's position as its near edge, so the cell's pivot must lie at its top or left. A
// vertical cell at -115 with size 100 ends at -215.
float UITableView::FarEdge(engine::GameObject* cell) const {
    HOTFIX_FN(UITableView, FarEdge, 0, cell);
    return IsVertical() ? AxisPos(cell) - AxisSize(cell) : AxisPos(cell) + AxisSize(cell);
}

}  // namespace client
