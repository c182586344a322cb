#pragma once
// A shop page with one goods list ("ScrollView") for every tab.
#include "features/shop/ShopPage.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class ShopPage_SingleCellStyle : public ShopPage {
public:
    explicit ShopPage_SingleCellStyle(ShopCategory category);
    void OnInitPage() override;
    void ReloadCells() override;
    void BaseProxy_OnInitPage() { ShopPage::OnInitPage(); }
    HOTFIX_EXPOSED(ShopPage_SingleCellStyle);

    engine::Ref<NormalCircleList> mList;
};

}  // namespace client
