#pragma once
// What the shop was opened with: "ShopModel.Enter(<category>, <tab>)" from the opening parameter
// of "uimall_main" in the view manager, "" while the shop is not queued.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Journal.h"

#include "features/shop/ShopView.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace shoptest {

inline std::shared_ptr<client::ShopView::OpenParam> OpenedShopParam() {
    client::UIManager* ui = client::UIManager::GetInstance();
    if (!ui->IsInQueue(client::ShopView::VIEW_NAME)) return nullptr;
    client::UILogicView* view = ui->FindView(client::ShopView::VIEW_NAME);
    const auto* param = view ? std::any_cast<std::shared_ptr<client::ShopView::OpenParam>>(&view->externParam) : nullptr;
    return param ? *param : nullptr;
}

inline std::string OpenedShop() {
    auto param = OpenedShopParam();
    if (!param) return "";
    return "ShopModel.Enter(" + std::to_string(static_cast<int32_t>(param->Category)) + ", " +
           std::to_string(param->SubCategory) + ")";
}

// Runs the close callback the shop was opened with, as its back button does; false without one.
inline bool CloseOpenedShop() {
    auto param = OpenedShopParam();
    client::UIManager::GetInstance()->Close(client::ShopView::VIEW_NAME);
    if (!param || !param->ShopCloseCallback) return false;
    param->ShopCloseCallback();
    return true;
}

// The test journal, then the shop's opening as "ShopModel.Enter(<category>, <tab>)" when the
// shop is queued; the shop is closed again, so that the next opening shows too.
inline std::vector<std::string> JournalWithShop() {
    std::vector<std::string> calls = testsupport::Journal::Calls();
    const std::string shop = OpenedShop();
    if (!shop.empty()) {
        calls.push_back(shop);
        client::UIManager::GetInstance()->Close(client::ShopView::VIEW_NAME);
    }
    return calls;
}

}  // namespace shoptest
