/*
 * Declares a dialog that owns one item wrapper for each list cell it has been given. The list owns
 * the scrolling and asks for rows by cell and index, and the dialog maps the cell to its wrapper
 * and the index to a table row.
 */
#pragma once
// "UICafe_VisitRewardsList": every visit reward row, with the interaction total it needs, what it
// gives and whether it was collected.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class NormalCircleList;
// A forward declaration is enough for the vector of unique_ptr below, as long as the destructor is
// defined where the type is complete.
class UICafeVisitRewardItem;

class UICafeVisitRewardUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_VisitRewardsList";

    UICafeVisitRewardUI();
    ~UICafeVisitRewardUI() override;
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);
    void OnRegisterCellRefresh(engine::GameObject* cell, int32_t index);
    UICafeVisitRewardItem* GetUICafeVisitRewardItem(engine::GameObject* cell, int32_t index);
    void ClearRewardObject();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UICafeVisitRewardUI);

protected:
    void Awake() override;

private:
    void OnInitCell(engine::GameObject* cell);

    engine::Ref<engine::GameObject> imageMask, bg;
    engine::Ref<NormalCircleList> normalCircleList;
    // Grows as the list creates cells, not with the number of rows.
    std::vector<std::unique_ptr<UICafeVisitRewardItem>> uICafeVisitRewardItemList;
};

}  // namespace client
