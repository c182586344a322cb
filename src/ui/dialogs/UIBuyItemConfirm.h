#pragma once
// "UIBuyItemConfirm": picks how many units to buy between a minimum and a maximum and confirms.
// The caller fills a BuyItemConfirmParam, sets costItem, the bounds and the texts, calls
// InvokeRefresh once so that the texts match the first number, then Show. The dialog writes
// currentCount; the refresh callback rewrites the texts and the price after every change.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/ItemNode.h"

namespace client {

class BuyItemConfirmParam;
using RefreshBuyItemCount = Delegate<void(std::shared_ptr<BuyItemConfirmParam>)>;

class BuyItemConfirmParam : public std::enable_shared_from_this<BuyItemConfirmParam> {
public:
    BuyItemConfirmParam(RefreshBuyItemCount refresh, RefreshBuyItemCount confirm);

    void InvokeRefresh();
    void InvokeConfirm();

    std::string textTitle;    // empty: the template's
    std::string textContent;  // empty: the template's
    std::string textMaxTips;
    std::string textMinTips;
    uint32_t currentCount = 1;
    uint32_t maxCount = 1;
    uint32_t minCount = 1;
    std::shared_ptr<DBItemDataBase> costItem;  // required: its count is the price shown
    RefreshBuyItemCount refreshCallback;
    RefreshBuyItemCount confirmCallback;

private:
    // Calls the callback only when it is set and bound to an object.
    void _TryCall(const RefreshBuyItemCount& callback);
};

class UIBuyItemConfirm : public UIDialog {
public:
    enum class EModifyType : int32_t { Inc = 0, Dec = 1, Max = 2 };

    static constexpr const char* VIEW_NAME = "UIBuyItemConfirm";

    UIBuyItemConfirm();
    // A missing record opens nothing.
    static void Show(std::shared_ptr<BuyItemConfirmParam> param);
    void Init(std::any param) override;

    void ModifyCount(EModifyType type);
    void OnClickBtnConfirm(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    HOTFIX_EXPOSED(UIBuyItemConfirm);

protected:
    void Awake() override;

private:
    void RefreshViewData();
    void ShowTips(const std::string& text);

    std::shared_ptr<BuyItemConfirmParam> mParam;
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mContent;
    engine::Ref<engine::GameObject> mCountText;
    engine::Ref<engine::GameObject> mCostText;
};

}  // namespace client
