// UIDialog: short fixed lists of cells built straight under a panel (its children reused, cloned
// from the first or destroyed, optionally laid out on a grid with the panel sized to fit), and
// the swap of a view's plain scroll rectangles for the snapping one.
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/framework/UIDialog.h"

namespace client {

namespace {

// Anchor space has y pointing up, so (0, 1) is the parent's top-left corner. Positions measured
// from it grow to the right with positive x and downwards with negative y, which is why the layout
// code below subtracts heights.
constexpr engine::Vector2 kTopLeft{0, 1};

// Null for a null or destroyed object as well as for one without a RectTransform, so callers need
// a single test.
engine::RectTransform* ListRectOf(engine::GameObject* go) {
    return engine::IsAlive(go) ? go->GetComponent<engine::RectTransform>() : nullptr;
}

// With pivotToo false the pivot stays as the template set it. CreateListItems relies on this,
// because its positions are those of cell centres.
void AnchorTopLeft(engine::GameObject* go, bool pivotToo) {
    engine::RectTransform* rect = ListRectOf(go);
    if (!rect) return;
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    if (pivotToo) rect->SetPivot(kTopLeft);
}

void SetPanelSize(engine::RectTransform* rect, float width, float height) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// The panel's top-left corner on its parent's (for a panel whose pivot is at its centre).
void PlaceAtTopLeft(engine::RectTransform* rect) {
    // The anchors are collapsed to one point before the rect is read, because the size of a
    // stretched rect depends on its anchors. The offset is then half the size: a 400 x 300 panel
    // is placed at (200, -150).
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    const engine::Rect r = rect->rect();
    rect->SetAnchoredPosition({r.width * 0.5f, r.height * -0.5f});
}

// What a plain scroll rectangle carries over to its replacement.
struct ScrollSettings {
    engine::Ref<engine::RectTransform> content, viewport;
    bool horizontal = false, vertical = false;
    engine::ScrollRect::MovementType movementType{};
    float elasticity = 0, decelerationRate = 0, scrollSensitivity = 0;
    bool inertia = false;
    engine::Ref<engine::Scrollbar> horizontalScrollbar, verticalScrollbar;
    engine::Ref<engine::GameObject> owner;
};

// The callback runs once for each rectangle still alive when its turn comes: with its object when
// it was already right or was replaced, with null when the replacement could not be added. With no
// rectangle found it runs once with null; with a null obj it does not run. Object and callback are
// taken by value so that they outlive the caller while the routine is suspended.
engine::Routine ReplaceScrollRects(engine::Ref<engine::GameObject> obj, int32_t row, int32_t colnum,
                                   DelegateUtils::GameObjectDelegate callback) {
    if (!obj) {
        Log::LogError("Pass Scroll object is NULL!!!");
        co_return;
    }
    std::vector<engine::Ref<engine::ScrollRect>> found;
    // Passing true includes inactive children. The result is stored as Refs because each
    // replacement waits a frame, so later entries may die before they are reached.
    for (engine::ScrollRect* scroll : obj->GetComponentsInChildren<engine::ScrollRect>(true)) found.emplace_back(scroll);
    if (found.empty()) {
        Global::SafelyInvokeDoNotCheckMainThread(callback, static_cast<engine::GameObject*>(nullptr));
        co_return;
    }
    for (const auto& ref : found) {
        engine::ScrollRect* scroll = ref.get();
        if (!scroll) continue;
        // A rectangle the hook accepts is reported as it is, without a destroy or a wait.
        if (UIDialog::sIsScrollRectCorrectHook(scroll)) {
            Global::SafelyInvokeDoNotCheckMainThread(callback, scroll->gameObject());
            continue;
        }
        // Everything is copied out before the destroy, since the old component must not be read
        // after the wait.
        ScrollSettings s;
        s.content = engine::Ref<engine::RectTransform>(scroll->content());
        s.viewport = engine::Ref<engine::RectTransform>(scroll->viewport());
        s.horizontal = scroll->horizontal();
        s.vertical = scroll->vertical();
        s.movementType = scroll->movementType();
        s.elasticity = scroll->elasticity();
        s.inertia = scroll->inertia();
        s.decelerationRate = scroll->decelerationRate();
        s.scrollSensitivity = scroll->scrollSensitivity();
        s.horizontalScrollbar = engine::Ref<engine::Scrollbar>(scroll->horizontalScrollbar());
        s.verticalScrollbar = engine::Ref<engine::Scrollbar>(scroll->verticalScrollbar());
        s.owner = engine::Ref<engine::GameObject>(scroll->gameObject());
        engine::Destroy(scroll);
        // Destroy takes effect at the end of the frame, so the new component is added only in the
        // next one, when the old one has left the object.
        co_await engine::NextFrame();
        // The owner may have been destroyed during the wait. That counts as a failed replacement,
        // and the loop goes on with the remaining rectangles.
        engine::ScrollRect* correct =
            s.owner ? UIDialog::sAddScrollRectCorrectHook(s.owner.get(), row, colnum) : nullptr;
        if (!correct) {
            Global::SafelyInvokeDoNotCheckMainThread(callback, static_cast<engine::GameObject*>(nullptr));
            continue;
        }
        correct->SetContent(s.content.get());
        correct->SetHorizontal(s.horizontal);
        correct->SetVertical(s.vertical);
        correct->SetMovementType(s.movementType);
        correct->SetElasticity(s.elasticity);
        correct->SetInertia(s.inertia);
        correct->SetDecelerationRate(s.decelerationRate);
        correct->SetScrollSensitivity(s.scrollSensitivity);
        correct->SetViewport(s.viewport.get());
        correct->SetHorizontalScrollbar(s.horizontalScrollbar.get());
        correct->SetVerticalScrollbar(s.verticalScrollbar.get());
        Global::SafelyInvokeDoNotCheckMainThread(callback, correct->gameObject());
    }
}

// The children reused, cloned or destroyed until `count` cells remain; steps shared by both
// default builders.
std::vector<engine::GameObject*> ReconcileCells(UIDialog* dialog, engine::GameObject* panel, int32_t count,
                                                bool pivotToo) {
    std::vector<engine::GameObject*> cells;
    if (count <= 0 || !engine::IsAlive(panel)) {
        if (engine::IsAlive(panel)) {
            // The first child stays, hidden, as the sample of later calls.
            std::vector<engine::GameObject*> children = dialog->GetChilds(panel);
            for (size_t i = 0; i < children.size(); ++i) {
                if (i == 0)
                    dialog->ShowItem(children[i], false);
                else
                    engine::Destroy(children[i]);
            }
        }
        return cells;
    }
    for (engine::GameObject* child : dialog->GetChilds(panel)) {
        if (static_cast<int32_t>(cells.size()) < count) {
            AnchorTopLeft(child, pivotToo);
            dialog->ShowItem(child, true);
            cells.push_back(child);
        } else {
            engine::Destroy(child);
        }
    }
    // Without a child there is nothing to clone, so a positive count still gives an empty list.
    if (cells.empty()) return cells;
    engine::GameObject* sample = cells.front();
    while (static_cast<int32_t>(cells.size()) < count) {
        engine::GameObject* clone = engine::Instantiate(sample);
        // The pivot needs no setting here: the sample went through AnchorTopLeft with pivotToo in
        // the loop above, and the clone copies it.
        AnchorTopLeft(clone, false);
        // False keeps the clone's local position, rotation and scale instead of preserving its
        // place in the world, which would distort it under a scaled canvas.
        clone->transform()->SetParent(sample->transform()->parent(), false);
        dialog->ShowItem(clone, true);
        cells.push_back(clone);
    }
    return cells;
}

}  // namespace

// Leaves the placing of cells to the panel's GridLayoutGroup and only fits the panel around them.
// Without a grid the panel keeps its size.
std::vector<engine::GameObject*> UIDialog::CreateDefaultListItems(engine::GameObject* panel, int32_t count, int32_t row,
                                                                  int32_t column, bool autopos) {
    HOTFIX_FN(UIDialog, CreateDefaultListItems, 0, panel, count, row, column, autopos);
    std::vector<engine::GameObject*> cells = ReconcileCells(this, panel, count, false);
    engine::RectTransform* rect = ListRectOf(panel);
    if (!rect) return cells;
    if (auto* grid = panel->GetComponent<engine::GridLayoutGroup>()) {
        const engine::Vector2 cell = grid->cellSize(), spacing = grid->spacing();
        // One spacing per cell plus one more, so that there is a gap on both edges: 3 columns of
        // width 100 with spacing 10 give 3 * 110 + 10 = 340.
        SetPanelSize(rect, static_cast<float>(column) * (cell.x + spacing.x) + spacing.x,
                     static_cast<float>(row) * (cell.y + spacing.y) + spacing.y);
    }
    // Must follow the sizing, because the offset is half of the current size.
    if (autopos) PlaceAtTopLeft(rect);
    return cells;
}

// Unlike CreateDefaultListItems this also moves the pivot of the cells to their top-left corner,
// and it leaves the panel's size and place alone.
std::vector<engine::GameObject*> UIDialog::CreateDefaultListItemsOnce(engine::GameObject* panel, int32_t count,
                                                                      bool autopos) {
    HOTFIX_FN(UIDialog, CreateDefaultListItemsOnce, 0, panel, count, autopos);
    return ReconcileCells(this, panel, count, true);
}

std::optional<std::vector<engine::GameObject*>> UIDialog::CreateListItems(
    engine::GameObject* panel, int32_t count, int32_t row, int32_t column, float rowbegininterval, float rowinterval,
    float colbegininterval, float columninterval, bool autopos, bool matchparent) {
    HOTFIX_FN(UIDialog, CreateListItems, 0, panel, count, row, column, rowbegininterval, rowinterval, colbegininterval,
              columninterval, autopos, matchparent);
    // Autopos is passed as false because the panel gets its final size only further down; placing
    // it now would use the wrong half size.
    std::vector<engine::GameObject*> cells = CreateDefaultListItems(panel, count, row, column, false);
    engine::RectTransform* rect = ListRectOf(panel);
    if (cells.empty() || !rect) return cells;
    engine::RectTransform* first = ListRectOf(GetChilds(panel).front());
    // The first child's size stands for all cells, so the list is laid out as if they were
    // uniform. Without a RectTransform it counts as 0 x 0.
    const float w = first ? first->rect().width : 0.0f, h = first ? first->rect().height : 0.0f;
    const float fr = static_cast<float>(row), fc = static_cast<float>(column);
    // The outer margins count twice, the inner interval once per row (column) plus one.
    const float H = 2 * rowbegininterval + (fr + 1) * rowinterval + fr * h;
    // With 3 columns of width 80, a margin of 10 and an interval of 5: W = 20 + 4 * 5 + 240 = 280.
    const float W = 2 * colbegininterval + (fc + 1) * columninterval + fc * w;
    if (!matchparent) {
        SetPanelSize(rect, W, H);
    } else if (engine::RectTransform* parent = rect->parent() ? ListRectOf(rect->parent()->gameObject()) : nullptr) {
        const engine::Rect pr = parent->rect();
        // The panel takes the computed size only if that reaches the parent's in both directions;
        // otherwise it takes the parent's. Content of 600 x 300 in a parent of 500 x 400 gives 500
        // x 400. Truncation keeps a difference in the fraction, such as 400.6 against 400.2, from
        // deciding.
        if (std::trunc(pr.height) <= std::trunc(H) && std::trunc(pr.width) <= std::trunc(W))
            SetPanelSize(rect, W, H);
        else
            SetPanelSize(rect, pr.width, pr.height);
    }
    size_t index = 0;
    // Positions are cell centres. With h = 100, a margin of 10 and an interval of 5 the rows lie
    // at y = -60, -165, -270.
    float y = -h * 0.5f - rowbegininterval;
    for (int32_t r = 0; r < row; ++r) {
        if (column >= 1 && index < static_cast<size_t>(count)) {
            float x = w * 0.5f + colbegininterval;
            for (int32_t c = 0; c < column && index < static_cast<size_t>(count) && index < cells.size(); ++c) {
                engine::RectTransform* cell = ListRectOf(cells[index]);
                if (!cell) {
                    // The slot is used up; the same cell takes the next one.
                    Log::LogWarning("Transform is not RectTransform!!!");
                    continue;
                }
                cell->SetAnchorMin(kTopLeft);
                cell->SetAnchorMax(kTopLeft);
                cell->SetAnchoredPosition({x, y});
                ++index;
                x += w + columninterval;
            }
        }
        y -= h + rowinterval;
    }
    if (!autopos) return cells;
    PlaceAtTopLeft(rect);
    if (static_cast<int32_t>(cells.size()) != count) Log::LogError("GameObjects Can not Equal with Datas!!!!");
    return cells;
}

engine::Routine UIDialog::ChangeScrollCompoent(engine::GameObject* obj, int32_t row, int32_t colnum,
                                               DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_FN(UIDialog, ChangeScrollCompoent, 0, obj, row, colnum, callback);
    // This function is no coroutine itself: it wraps the raw pointer in a Ref at once and hands
    // over to a free routine that holds no pointer to the dialog, so the dialog may go away during
    // the wait.
    return ReplaceScrollRects(engine::Ref<engine::GameObject>(obj), row, colnum, std::move(callback));
}

}  // namespace client
