/*
 * Runs the growth-fund dialog for whichever fund type a subclass has set. Awake finds the controls
 * and binds the handlers, Init writes the title and sizes the list, and the list calls
 * OnCellRefresh to bind a step to a cell. While enabled, the view listens to FundModel and redraws
 * its bound cells and the buy button on each notification. The steps and the purchase state are
 * read from the model each time.
 */
#include "features/shop/FundView.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Button.h"
#include "features/shop/FundModel.h"
#include "features/shop/FundRewardNode.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopText.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

HOTFIX_EXPOSE(FundView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, _buttonBuy, _fundModel, fundType,
              _scrollList, _textTitle);
HOTFIX_EXPOSE(FundLevelView, BaseProxy_Awake);
HOTFIX_EXPOSE(FundLoginView, BaseProxy_Awake);

FundView::FundView() { HOTFIX_CTOR(FundView, 0); }

FundView::~FundView() = default;

// Has to run before Init, which uses the model and the controls found here.
void FundView::Awake() {
    HOTFIX_VOID(FundView, Awake, 0);
    UIDialog::Awake();
    _fundModel = ModelManager::GetRequired<FundModel>();
    if (engine::GameObject* bg = GetItem(NameBg)) RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &FundView::OnClickBg));
    _buttonBuy = GetItem(NameButtonBuy);
    if (_buttonBuy) RegisterButtonClick(_buttonBuy.get(), DelegateUtils::GameObjectDelegate::Method(this, &FundView::OnClickBuy));
    if (engine::GameObject* scroll = GetItem(NameScroll)) _scrollList = scroll->GetComponent<NormalCircleList>();
    if (_scrollList) _scrollList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &FundView::OnCellRefresh));
    // The title's text object is looked up inside TitleNode, not in the whole dialog.
    _textTitle = GetItem(GetItem(NameTitleNode), NameText);
    AddCountDownTimerByMornimgZeroHour(DelegateUtils::ObjectDelegate::Method(this, &FundView::OnMidnight), std::any());
}

void FundView::Init(std::any param) {
    HOTFIX_VOID(FundView, Init, 0, param);
    UIDialog::Init(param);
    TemplateManager* tables = TemplateManager::GetInstance();
    // The row is looked up by the numeric value of the fund type. Missing tables or a missing row
    // give an empty title instead of a leftover one.
    const tvrtemplate::FUNDS* row = tables ? tables->GetFund(static_cast<uint32_t>(fundType)) : nullptr;
    if (_textTitle) SetItemText(_textTitle.get(), row ? shoptext::Text(row->txt_fund_name) : std::string());
    // The old nodes go before the list is refilled, so OnCellRefresh builds new ones for the cells
    // it binds from here on.
    _rewardNodes.clear();
    if (_scrollList) _scrollList->RefreshListByCellCount(static_cast<uint32_t>(_fundModel->GetFundDataList(fundType).size()), false, true);
    RefreshBuyButton();
}

void FundView::RefreshBuyButton() {
    HOTFIX_VOID(FundView, RefreshBuyButton, 0);
    if (!_buttonBuy) return;
    const bool bought = _fundModel->HasPurchased(fundType);
    SetButtonInteractable(_buttonBuy.get(), !bought);
    Global::SetImageGray(bought, _buttonBuy.get());
}

void FundView::OnEnable() {
    HOTFIX_VOID(FundView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID, the same key OnDisable removes it by. The lambda holds a
    // bare this, so the two calls must stay paired.
    if (_fundModel) _fundModel->AddDelegate(GetGUID(), [this](int32_t kind, std::any param) { OnDataRefresh(kind, std::move(param)); });
}

void FundView::OnDisable() {
    HOTFIX_VOID(FundView, OnDisable, 0);
    UIDialog::OnDisable();
    if (_fundModel) _fundModel->RemoveDelegate(GetGUID());
}

// Neither kind nor param is looked at: each notification redraws all bound cells. The number of
// cells is not touched, since only Init sizes the list.
void FundView::OnDataRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(FundView, OnDataRefresh, 0, kind, param);
    for (auto& [cell, node] : _rewardNodes) node->Refresh();
    RefreshBuyButton();
}

// A fund type other than Level and Login, such as the initial Unknown, buys nothing.
void FundView::OnClickBuy(engine::GameObject* go) {
    HOTFIX_VOID(FundView, OnClickBuy, 0, go);
    if (fundType == FundType::Level)
        ModelManager::GetRequired<ShopChargeModel>()->BuyCashItem(FundModel::SHOP_CASH_ID_FUND_LEVEL);
    else if (fundType == FundType::Login)
        ModelManager::GetRequired<ShopChargeModel>()->BuyCashItem(FundModel::SHOP_CASH_ID_FUND_LOGIN);
}

void FundView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(FundView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// The list hands the same cell object back for different steps. The map keeps one node per cell,
// so the child lookups and the click registration are done once for it: a cell that moves from
// step 0 to step 7 only gets SetData with steps[7].
void FundView::OnCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FundView, OnCellRefresh, 0, cell, index);
    if (!cell) return;
    auto& steps = _fundModel->GetFundDataList(fundType);
    // The sign is tested before the cast, because -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= steps.size()) return;
    // The subscript inserts an empty pointer for a new cell. It is filled on the next line, so the
    // loop in OnDataRefresh, which does not test for null, finds a node in each entry.
    auto& node = _rewardNodes[cell];
    if (!node) node = std::make_unique<FundRewardNode>(cell);
    node->SetData(steps[static_cast<size_t>(index)]);
}

// The refresh goes through the model, so its other listeners get it too; this view receives it
// back in OnDataRefresh while its delegate is registered.
void FundView::OnMidnight(std::any param) {
    HOTFIX_VOID(FundView, OnMidnight, 0, param);
    if (_fundModel) _fundModel->InvokeDelegates(FundModel::kRefreshKind, std::any());
}

FundLevelView::FundLevelView() { HOTFIX_CTOR(FundLevelView, 0); }

void FundLevelView::Awake() {
    HOTFIX_VOID(FundLevelView, Awake, 0);
    // The type is put in place here, ahead of Init, which reads it for the title and the step
    // list.
    fundType = FundType::Level;
    FundView::Awake();
}

FundLoginView::FundLoginView() { HOTFIX_CTOR(FundLoginView, 0); }

void FundLoginView::Awake() {
    HOTFIX_VOID(FundLoginView, Awake, 0);
    fundType = FundType::Login;
    FundView::Awake();
}

}  // namespace client
