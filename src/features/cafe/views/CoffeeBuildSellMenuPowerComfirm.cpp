/*
 * Shows the player's operate points next to an OK button and keeps the cost, the points and a
 * check flag for its getters. The owner pushes values in through SetData, and button clicks are
 * passed on to whatever OnClickCallBack holds.
 */
#include "features/cafe/views/CoffeeBuildSellMenuPowerComfirm.h"

#include <string>

#include "features/cafe/views/DishViewNodes.h"

namespace client {

// mAlive is set in the initialiser list because the click guard takes it in the body.
CoffeeBuildSellMenuPowerComfirm::CoffeeBuildSellMenuPowerComfirm(engine::GameObject* node) : GameActor(node), mAlive(std::make_shared<CoffeeBuildSellMenuPowerComfirm*>(this)) {
    buttonOK = dishnodes::Find(node, ButtonOK);
    text_Ope_Value = dishnodes::Find(node, Text_Ope_Value);
    if (buttonOK)
        RegisterButtonClick(buttonOK.get(),
                            dishnodes::Guard(mAlive, &CoffeeBuildSellMenuPowerComfirm::OnButtonClick), true);
    HOTFIX_CTOR(CoffeeBuildSellMenuPowerComfirm, 0, node);
}

CoffeeBuildSellMenuPowerComfirm::~CoffeeBuildSellMenuPowerComfirm() { *mAlive = nullptr; }

// Only the available points are written to the label; the cost and the flag are just stored. With
// a cost of 8 and 20 points the text reads 20.
void CoffeeBuildSellMenuPowerComfirm::SetData(uint32_t cost, uint32_t operate, bool check) {
    HOTFIX_VOID(CoffeeBuildSellMenuPowerComfirm, SetData, 0, cost, operate, check);
    current = cost;
    max = operate;
    isCheck = check;
    if (text_Ope_Value) SetItemText(text_Ope_Value.get(), std::to_string(max));
}

void CoffeeBuildSellMenuPowerComfirm::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellMenuPowerComfirm, OnButtonClick, 0, go);
    // The copy keeps the loop valid if a callee replaces OnClickCallBack.
    const DelegateUtils::GameObjectDelegate callback = OnClickCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn(go);
}

void CoffeeBuildSellMenuPowerComfirm::Destory() {
    HOTFIX_VOID(CoffeeBuildSellMenuPowerComfirm, Destory, 0);
}

uint32_t CoffeeBuildSellMenuPowerComfirm::GetCurrent() {
    HOTFIX_FN(CoffeeBuildSellMenuPowerComfirm, GetCurrent, 0);
    return current;
}

uint32_t CoffeeBuildSellMenuPowerComfirm::GetMax() {
    HOTFIX_FN(CoffeeBuildSellMenuPowerComfirm, GetMax, 0);
    return max;
}

bool CoffeeBuildSellMenuPowerComfirm::GetIsCheck() {
    HOTFIX_FN(CoffeeBuildSellMenuPowerComfirm, GetIsCheck, 0);
    return isCheck;
}

HOTFIX_EXPOSE(CoffeeBuildSellMenuPowerComfirm, BaseProxy_Destory);

}  // namespace client
