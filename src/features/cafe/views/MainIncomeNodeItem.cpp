#include "features/cafe/views/MainIncomeNodeItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

MainIncomeNodeItem::MainIncomeNodeItem(engine::GameObject* node, UICoffeeBuild* root) : GameActor(node) {
    StandIn::Record(std::string("MainIncomeNodeItem(") + (node ? node->name() : std::string("none")) + ")");
    if (engine::Transform* button = node ? FindChildTransform(node->transform(), "mainButtonCollect") : nullptr) {
        mainButtonCollect = button->gameObject();
        RegisterButtonClick(mainButtonCollect.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &MainIncomeNodeItem::OnCollectClick), true);
    }
    HOTFIX_CTOR(MainIncomeNodeItem, 0, node, root);
}

void MainIncomeNodeItem::SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status) {
    HOTFIX_VOID(MainIncomeNodeItem, SetCurrentGold, 0, status);
    StandIn::Record("MainIncomeNodeItem.SetCurrentGold(" + (status ? std::to_string(status->current_gold) + ", " + std::to_string(status->current_exp) : std::string("none")) + ")");
}

void MainIncomeNodeItem::OnCollectClick(engine::GameObject* go) {
    HOTFIX_VOID(MainIncomeNodeItem, OnCollectClick, 0, go);
    StandIn::Record("MainIncomeNodeItem.Collect");
}

void MainIncomeNodeItem::Destory() {
    HOTFIX_VOID(MainIncomeNodeItem, Destory, 0);
    StandIn::Record("MainIncomeNodeItem.Destory");
}

HOTFIX_EXPOSE(MainIncomeNodeItem, BaseProxy_Destory);

}  // namespace client
