/*
 * Shows the visit rewards in a recycled list. Awake hooks the list's two callbacks, so that
 * OnInitCell wraps each new cell object in an item and OnRegisterCellRefresh later finds that item
 * again and hands it a table row. Init starts the filling by telling the list how many rows the
 * prize table has. The callbacks have to be registered before that, because the list reaches the
 * rows through them.
 */
#include "features/cafe/views/UICafeVisitRewardUI.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/UICafeVisitRewardItem.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

UICafeVisitRewardUI::UICafeVisitRewardUI() { HOTFIX_CTOR(UICafeVisitRewardUI, 0); }

// Defaulted here and not in the header, because destroying the unique_ptr items needs the complete
// UICafeVisitRewardItem type.
UICafeVisitRewardUI::~UICafeVisitRewardUI() = default;

void UICafeVisitRewardUI::Awake() {
    HOTFIX_VOID(UICafeVisitRewardUI, Awake, 0);
    UIDialog::Awake();
    imageMask = GetItem("image_mask");
    bg = GetItem("Bg");
    // The mask and the background share one handler, so a click on either closes the dialog.
    for (const auto* go : {&imageMask, &bg})
        if (*go) RegisterButtonClick(go->get(), DelegateUtils::GameObjectDelegate::Method(this, &UICafeVisitRewardUI::OnButtonClick));
    engine::GameObject* scrollView = GetItem("ScrollView");
    normalCircleList = scrollView ? scrollView->GetComponent<NormalCircleList>() : nullptr;
    if (normalCircleList) {
        normalCircleList->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback::Method(this, &UICafeVisitRewardUI::OnInitCell));
        normalCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &UICafeVisitRewardUI::OnRegisterCellRefresh));
    }
}

void UICafeVisitRewardUI::OnInitCell(engine::GameObject* cell) {
    HOTFIX_VOID(UICafeVisitRewardUI, OnInitCell, 0, cell);
    // The list may report a cell that already has a wrapper; a second one for the same cell would
    // never be found by the lookup, which returns the first match.
    if (!cell || GetUICafeVisitRewardItem(cell, 0)) return;
    uICafeVisitRewardItemList.push_back(std::make_unique<UICafeVisitRewardItem>(cell));
}

void UICafeVisitRewardUI::Init(std::any param) {
    HOTFIX_VOID(UICafeVisitRewardUI, Init, 0, param);
    UIDialog::Init(std::move(param));
    SetData();
}

void UICafeVisitRewardUI::SetData() {
    HOTFIX_VOID(UICafeVisitRewardUI, SetData, 0);
    if (!normalCircleList) return;
    const auto count = static_cast<int32_t>(TemplateManager::GetInstance()->GetSocialPrizeDic().size());
    normalCircleList->RefreshListByCellCount(count, false, true);
    // Puts the content back at position 0 after the refresh, so the dialog does not open at an
    // earlier scroll offset.
    normalCircleList->SetContentPos(0, true);
}

void UICafeVisitRewardUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICafeVisitRewardUI, OnButtonClick, 0, go);
    if (!go) return;
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeVisitRewardUI();
}

void UICafeVisitRewardUI::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UICafeVisitRewardUI, OnRegisterCellRefresh, 0, cell, index);
    const auto& rows = TemplateManager::GetInstance()->GetSocialPrizeDic();
    // The table is read afresh here, so the index is checked against its present size and not
    // against the count given to the list.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    // The index is a position in the table's iteration order, not a prize id: index 0 takes the
    // first entry, whatever its key.
    if (UICafeVisitRewardItem* item = GetUICafeVisitRewardItem(cell, index))
        item->SetData((rows.begin() + index)->second);
}

UICafeVisitRewardItem* UICafeVisitRewardUI::GetUICafeVisitRewardItem(engine::GameObject* cell, int32_t index) {
    HOTFIX_FN(UICafeVisitRewardUI, GetUICafeVisitRewardItem, 0, cell, index);
    // Matches on the cell object alone; the index plays no part, which is why OnInitCell can pass
    // 0.
    for (const auto& item : uICafeVisitRewardItemList)
        if (item && cell && item->GetParent() == cell) return item.get();
    return nullptr;
}

void UICafeVisitRewardUI::ClearRewardObject() { HOTFIX_VOID(UICafeVisitRewardUI, ClearRewardObject, 0); }

HOTFIX_EXPOSE(UICafeVisitRewardUI, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
