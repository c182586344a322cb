/*
 * The static Init finds or adds the page component, takes the cell under "Panel/Item" as the
 * template, hides it and lets the member Init clone it once per data item. Each clone is filled
 * through the virtual InitData, so a derived cell type decides what is shown. SetData later reuses
 * the clones held in listItem and creates none.
 */
#include "ui/widgets/ScrollPageItem.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ScrollPageItemData::ScrollPageItemData() { HOTFIX_CTOR(ScrollPageItemData, 0); }

void ScrollPageItemData::SetData(std::any data) {
    HOTFIX_VOID(ScrollPageItemData, SetData, 0, data);
    mData = std::move(data);
}

std::any ScrollPageItemData::GetData() {
    HOTFIX_FN(ScrollPageItemData, GetData, 0);
    return mData;
}

ScrollPageItemCell::ScrollPageItemCell() { HOTFIX_CTOR(ScrollPageItemCell, 0); }

void ScrollPageItemCell::RegisterComponent() {
    HOTFIX_STATIC_VOID(ScrollPageItemCell, RegisterComponent, 0);
    engine::ComponentFactory::Register<ScrollPageItemCell>("ScrollPageItemCell");
}

// Forwards to the virtual InitData, so a derived cell's filling also runs through this entry.
void ScrollPageItemCell::Init(std::shared_ptr<ScrollPageItemData> data) {
    HOTFIX_VOID(ScrollPageItemCell, Init, 0, data);
    InitData(std::move(data));
}

void ScrollPageItemCell::InitData(std::shared_ptr<ScrollPageItemData> data) { HOTFIX_VOID(ScrollPageItemCell, InitData, 0, data); }

ScrollPageItem::ScrollPageItem() { HOTFIX_CTOR(ScrollPageItem, 0); }

ScrollPageItem* ScrollPageItem::Init(engine::GameObject* obj, const DataList& datas) {
    HOTFIX_STATIC_FN(ScrollPageItem, Init, 0, obj, datas);
    if (!engine::IsAlive(obj)) return nullptr;
    ScrollPageItem* page = obj->GetComponent<ScrollPageItem>();
    if (!page) page = obj->AddComponent<ScrollPageItem>();
    engine::Transform* item = obj->transform()->Find("Panel/Item");
    ScrollPageItemCell* templ = item ? item->gameObject()->GetComponent<ScrollPageItemCell>() : nullptr;
    // Without a template the component is still returned, but it has no cells, and CreateItem
    // gives null as long as cell is unset.
    if (!templ) {
        Log::LogError("ScrollPageItem: no cell template at Panel/Item under " + obj->name());
        return page;
    }
    // Must be set before the page's Init, because CreateItem clones from it.
    page->cell = templ;
    templ->gameObject()->SetActive(false);
    page->Init(datas);
    return page;
}

void ScrollPageItem::Init(const DataList& datas) {
    HOTFIX_VOID(ScrollPageItem, Init, 1, datas);
    // Appends to listItem without clearing it, so a further call adds cells. A failed clone leaves
    // no entry, and later cells then move up one place.
    for (const auto& data : datas)
        if (ScrollPageItemCell* created = CreateItem(data)) listItem.emplace_back(created);
}

ScrollPageItemCell* ScrollPageItem::CreateItem(std::shared_ptr<ScrollPageItemData> data) {
    HOTFIX_FN(ScrollPageItem, CreateItem, 0, data);
    if (!cell) return nullptr;
    ScrollPageItemCell* copy = engine::Instantiate(cell.get(), cell->transform()->parent(), false);
    if (!copy) return nullptr;
    // The template was hidden, so its clone has to be switched on before it is filled.
    copy->gameObject()->SetActive(true);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->InitData(std::move(data));
    return copy;
}

void ScrollPageItem::SetData(const DataList& list) {
    HOTFIX_VOID(ScrollPageItem, SetData, 0, list);
    for (size_t i = 0; i < listItem.size(); ++i) {
        ScrollPageItemCell* item = listItem[i].get();
        // A cell that is gone is skipped, but its index still counts: the cell at i shows list[i]
        // and no other.
        if (!item) continue;
        // With four cells and three data items, the cell at index 3 is hidden; a later, longer
        // list shows it again.
        if (i >= list.size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->gameObject()->SetActive(true);
        item->InitData(list[i]);
    }
}

std::vector<ScrollPageItemCell*> ScrollPageItem::GetItemsInPage() {
    HOTFIX_FN(ScrollPageItem, GetItemsInPage, 0);
    std::vector<ScrollPageItemCell*> out;
    // Hidden cells are included, so the result's size is the number of cells, not of data items
    // shown.
    for (const auto& item : listItem) out.push_back(item.get());
    return out;
}

}  // namespace client
