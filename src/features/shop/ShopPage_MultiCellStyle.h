#pragma once
// The cash page: three goods lists (the first three children of "Pages"), list i for tab i.
#include <array>

#include "features/shop/ShopPage.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class ShopPage_MultiCellStyle : public ShopPage {
public:
    explicit ShopPage_MultiCellStyle(ShopCategory category);
    void OnInitPage() override;
    void ReloadCells() override;
    void BaseProxy_OnInitPage() { ShopPage::OnInitPage(); }
    HOTFIX_EXPOSED(ShopPage_MultiCellStyle);

    std::array<engine::Ref<NormalCircleList>, 3> mLists;
};

}  // namespace client
