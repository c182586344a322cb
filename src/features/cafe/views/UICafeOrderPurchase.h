#pragma once
// "UIOrder_Purchase": how many more order times to buy today, with the total price; the chosen
// count goes back through the opener's callback (0 when dismissed). The count lives in the count
// text and every handler reads it back from there.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UICafeOrderPurchase : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIOrder_Purchase";
    static constexpr uint32_t kTextClassLine = 629;
    // The price item's kind and id, and the price of each purchase step (GLOBAL rows).
    static constexpr uint32_t kPriceTypeGlobal = 131;
    static constexpr uint32_t kPriceIdGlobal = 132;
    static constexpr uint32_t kPriceListGlobal = 133;

    // The opening parameter.
    struct UICafeOrderPurchaseParam {
        DelegateUtils::IntDelegate callBack;
    };

    UICafeOrderPurchase();
    // Takes a shared UICafeOrderPurchaseParam.
    void Init(std::any param) override;
    void InitData();
    void OnButtonClick(engine::GameObject* go);
    void UpdateButtonState();
    void UpdateCostText();
    // The price of the shown count after the times already bought; steps past the price list
    // cost its last entry, and an empty list prices every step at 0.
    int32_t GetPriceByBuyCount();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UICafeOrderPurchase);

protected:
    void Awake() override;

private:
    // The count text as a decimal number; 0 when it holds none.
    int32_t ReadCount();
    void WriteCount(int32_t count);
    void Finish(int32_t count);

    engine::Ref<engine::GameObject> imageMask, classText, button, costNode, costText, costIcon, multipleItemPurchase,
        descriptionBg, text, buttonMinus, buttonPlus, buttonMax;
};

}  // namespace client
