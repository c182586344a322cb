#pragma once
// The cells of one page: a clone of the template "Panel/Item" per data item, each filling itself
// from its data (ScrollPageItemCell::InitData, overridden by the page's own cell type).
#include <any>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class ScrollPageItemData {
public:
    ScrollPageItemData();
    void SetData(std::any data);
    std::any GetData();

private:
    std::any mData;
};

class ScrollPageItemCell : public engine::Behaviour {
public:
    ScrollPageItemCell();
    // Templates and clones carry the cell by this name.
    static void RegisterComponent();
    void Init(std::shared_ptr<ScrollPageItemData> data);
    // Fills the cell; nothing in the base.
    virtual void InitData(std::shared_ptr<ScrollPageItemData> data);
};

class ScrollPageItem : public engine::Behaviour {
public:
    using DataList = std::vector<std::shared_ptr<ScrollPageItemData>>;

    ScrollPageItem();

    // The page component of `obj` (added when missing), set up on its "Panel/Item" template.
    static ScrollPageItem* Init(engine::GameObject* obj, const DataList& datas);
    void Init(const DataList& datas);
    ScrollPageItemCell* CreateItem(std::shared_ptr<ScrollPageItemData> data);
    // Refills the existing cells; surplus cells hide, surplus data are ignored.
    void SetData(const DataList& list);
    std::vector<ScrollPageItemCell*> GetItemsInPage();

    engine::Ref<ScrollPageItemCell> cell;  // the template

private:
    std::vector<engine::Ref<ScrollPageItemCell>> listItem;
};

}  // namespace client
