#pragma once
// "FGuestOrderList": the open special orders of the familiar guests, by guest id; a row's button opens
// the guest's order view and closes the list. An emptied list stays open without rows.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FGuestModel;
class FGuestOrderData;
class NormalCircleList;

class FGuestOrderListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "FGuestOrderList";

    FGuestOrderListView();
    ~FGuestOrderListView() override;
    void Init(std::any param) override;
    void Refresh();
    void OnDataRefresh(int32_t type, std::any param);
    void OnCellRefresh(engine::GameObject* cell, int32_t index);
    void OnRowClick(engine::GameObject* go);
    void OnCloseClick(engine::GameObject* go);
    // Read by tests: the entries in drawing order.
    std::vector<std::shared_ptr<FGuestOrderData>> GetTempList();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FGuestOrderListView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A filled cell: the entry it shows and its nodes.
    struct OrderNode {
        std::shared_ptr<FGuestOrderData> _data;
        engine::Ref<engine::GameObject> cell, _guestIcon, _guestName, _buttonName, _foodIcon, _button;
    };

    engine::Ref<NormalCircleList> _circleList;
    std::shared_ptr<FGuestModel> _model;
    std::vector<std::shared_ptr<FGuestOrderData>> _tempList;
    std::vector<OrderNode> mRows;
    // Read by the list's callbacks, which may come after the view is gone.
    std::shared_ptr<FGuestOrderListView*> mAlive;
};

}  // namespace client
