// UIDialog: the drawing order of the view's canvases and effect sorters. Each draws at the view's
// base depth (its place in the view manager's list x 100 + its sorting base) plus the order
// relative to the view that the template gave it when the dialog woke, or that a view set later.
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIWidgetSeam.h"

namespace client {

// Must run while the components still hold the template's relative values, since the refresh
// methods overwrite them with absolute ones. Inactive children are included, so parts shown later
// are sorted too.
void UIDialog::AwakeInitSortingOrder() {
    HOTFIX_VOID(UIDialog, AwakeInitSortingOrder, 0);
    m_CanvasSortingOrder.clear();
    for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
        engine::GameObject* go = canvas->gameObject();
        m_CanvasSortingOrder[go->GetInstanceID()] = {engine::Ref<engine::GameObject>(go), canvas->sortingOrder()};
    }
    for (RendererSorter* sorter : gameObject()->GetComponentsInChildren<RendererSorter>(true))
        m_EffectSortingOrder[sorter->GetInstanceID()] = {engine::Ref<RendererSorter>(sorter), sorter->order};
}

// Computes from the stored relative order, so repeated calls do not accumulate: base 300 and order
// 2 give 302 each time. Entries of destroyed canvases are skipped.
void UIDialog::RefreshUISortingOrder() {
    HOTFIX_VOID(UIDialog, RefreshUISortingOrder, 0);
    for (const auto& [id, entry] : m_CanvasSortingOrder)
        if (entry.first) UIWidgetSeam::Get()->SetCanvasSortingOrder(entry.first.get(), mBaseDepth + entry.second);
}

// Destroyed sorters arrive as null and are dropped by the check in RefreshSpecifyRendererSorter.
void UIDialog::RefreshEffectSortingOrder() {
    HOTFIX_VOID(UIDialog, RefreshEffectSortingOrder, 0);
    for (const auto& [id, entry] : m_EffectSortingOrder) RefreshSpecifyRendererSorter(entry.first.get(), entry.second + mBaseDepth);
}

void UIDialog::AddEffectSortingOrder(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, AddEffectSortingOrder, 0, go);
    if (!engine::IsAlive(go)) return;
    RendererSorter* sorter = go->GetComponent<RendererSorter>();
    if (!sorter) {
        Log::LogError("RendererSorter is null at : " + mWindowName);
        return;
    }
    // The sorter's order is read as relative to the view, so it must not yet include the base
    // depth; the refresh below adds that.
    m_EffectSortingOrder[sorter->GetInstanceID()] = {engine::Ref<RendererSorter>(sorter), sorter->order};
    RefreshEffectSortingOrder();
}

void UIDialog::AddSpecifyRendererSorter(RendererSorter* sorter) {
    HOTFIX_VOID(UIDialog, AddSpecifyRendererSorter, 0, sorter);
    if (!engine::IsAlive(sorter)) return;
    // Recorded first, because the next call replaces sorter->order with the absolute value. Only
    // this sorter is refreshed, not the whole map.
    AddRendererSorterToDict(sorter, sorter->order);
    RefreshSpecifyRendererSorter(sorter, sorter->order + mBaseDepth);
}

void UIDialog::AddRendererSorterToDict(RendererSorter* sorter, int32_t order) {
    HOTFIX_VOID(UIDialog, AddRendererSorterToDict, 0, sorter, order);
    if (!engine::IsAlive(sorter)) return;
    // Keyed by instance id, so adding a sorter again replaces its earlier order.
    m_EffectSortingOrder[sorter->GetInstanceID()] = {engine::Ref<RendererSorter>(sorter), order};
}

// Takes the absolute order, base depth already included.
void UIDialog::RefreshSpecifyRendererSorter(RendererSorter* sorter, int32_t value) {
    HOTFIX_VOID(UIDialog, RefreshSpecifyRendererSorter, 0, sorter, value);
    if (!engine::IsAlive(sorter)) return;
    sorter->order = value;
    sorter->Apply();
}

// Creates the sorter if the object has none. The relative order comes from the argument and not
// from the component, so it can be called again for a sorter that was already refreshed without
// adding the base twice.
void UIDialog::SetEffectRelativeSortingOrder(engine::GameObject* go, int32_t value) {
    HOTFIX_VOID(UIDialog, SetEffectRelativeSortingOrder, 0, go, value);
    if (!engine::IsAlive(go)) return;
    RendererSorter* sorter = Global::AddComponentIfNotExist<RendererSorter>(go);
    if (!sorter) {
        Log::LogError("RendererSorter is null at : " + mWindowName);
        return;
    }
    AddRendererSorterToDict(sorter, value);
    RefreshEffectSortingOrder();
}

}  // namespace client
