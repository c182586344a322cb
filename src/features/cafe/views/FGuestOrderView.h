#pragma once
// "UICafe_SpecialOrder": a familiar guest's special order, with the guest's portrait and line, the
// dishes asked for against what the food cabinet holds, and the button that hands them over. It
// follows the guest events (a begun order refreshes, any completed order closes it) and the
// cabinet's store changes.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Cafe_HangUpModel;
class CoffeeBuildOrderFoodItem;
class FGuestModel;
class FGuestOrderData;

class FGuestOrderView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_SpecialOrder";
    static constexpr uint32_t kTextBagShort = 1087;

    FGuestOrderView();
    ~FGuestOrderView() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void Refresh();
    void OnDataRefresh(int32_t type, std::any param);
    void OnHangUpModelUpdate(int32_t type, std::any param);
    void UpdateFoodData();
    void OnFinishClick(engine::GameObject* go);
    void OnCloseClick(engine::GameObject* go);

    std::shared_ptr<FGuestOrderData> GetOrderData();
    std::vector<CoffeeBuildOrderFoodItem*> GetFoodList();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(FGuestOrderView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearFoodList();

    std::shared_ptr<FGuestModel> model;
    std::shared_ptr<Cafe_HangUpModel> hangUpModel;
    std::shared_ptr<FGuestOrderData> orderData;
    std::vector<std::unique_ptr<CoffeeBuildOrderFoodItem>> foodList;
    engine::Ref<engine::GameObject> startNode, finishNode, specialNode, finishButton, peopleImage, talkText, caipin_list,
        caipinPrefab;
};

}  // namespace client
