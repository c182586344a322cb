/*
 * Wraps one list cell object and binds a friend record to it. The constructor finds the child
 * nodes and hooks up both taps once; SetData can then be called again as the cell is reused, and
 * OnButtonClick acts on whichever record was set last. A visit is requested through
 * CoffeeBuildMsgProxy, while the card detail opens through CoffeeBuildModule.
 */
#include "features/cafe/views/CoffeeBuildPlayerListItem.h"

#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/player/PlayerAvatar.h"
#include "core/global/Global.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildPlayerListItem::CoffeeBuildPlayerListItem(engine::GameObject* cell) : GameActor(cell) {
    playerNode = FindChildObject(cell, "PlayerNode");
    // Head, name and level are searched under PlayerNode, the item and the two tap targets under
    // the cell itself, so the lookups depend on that layout.
    head = FindChildObject(playerNode.get(), "HeadNode");
    if (head) playerAvatar = Global::AddComponentIfNotExist<PlayerAvatar>(head.get());
    nameText = FindChildObject(playerNode.get(), "NameText");
    levelText = FindChildObject(playerNode.get(), "LevelText");
    if (engine::GameObject* itemObj = FindChildObject(cell, "ItemNode")) {
        ItemNode* node = itemObj->GetComponent<ItemNode>();
        itemNode = node ? node : itemObj->AddComponent<ItemNode>();
    }
    cardNodeCollider = FindChildObject(cell, "CardNodeCollider");
    buttonVisit = FindChildObject(cell, "ButtonGOTO");
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerListItem::OnButtonClick);
    if (cardNodeCollider) RegisterButtonClick(cardNodeCollider.get(), click, false);
    if (buttonVisit) RegisterButtonClick(buttonVisit.get(), click, false);
    HOTFIX_CTOR(CoffeeBuildPlayerListItem, 0, cell);
}

void CoffeeBuildPlayerListItem::SetData(std::shared_ptr<tvrprotocol::PBFriend> friendData) {
    HOTFIX_VOID(CoffeeBuildPlayerListItem, SetData, 0, friendData);
    // Stored before the null check: a null record replaces the old one and makes taps do nothing,
    // though the visuals keep their last content.
    data = friendData;
    if (!data) return;
    if (playerAvatar) playerAvatar->SetAvatar(data->avatar);
    if (nameText) SetItemText(nameText.get(), data->name.value_or(""));
    if (levelText) SetItemText(levelText.get(), std::to_string(data->level));
    if (itemNode) {
        // Switched both ways because the cell may still show the card of an earlier friend, which
        // has to be hidden for a friend without one.
        itemNode->gameObject()->SetActive(data->prayCard != nullptr);
        if (data->prayCard) itemNode->SetPBItem(data->prayCard);
    }
}

std::shared_ptr<tvrprotocol::PBFriend> CoffeeBuildPlayerListItem::GetData() {
    HOTFIX_FN(CoffeeBuildPlayerListItem, GetData, 0);
    return data;
}

void CoffeeBuildPlayerListItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerListItem, OnButtonClick, 0, go);
    if (!go || !data) return;
    auto model = ModelManager::GetRequired<CoffeeBuildModule>();
    if (go == buttonVisit.get()) {
        // A missing uid goes out as an empty string. The list closes right after the request,
        // without waiting for an answer.
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeVisitGetREQ(data->uid.value_or(""),
                                                                                  CoffeeBuildConfig::VisitFromCoffee);
        model->CloseUICafePlayerList();
    } else if (go == cardNodeCollider.get() && data->prayCard) {
        model->ShowCoffeeBuildPlayerCardTips(data->prayCard);
    }
}

void CoffeeBuildPlayerListItem::Destory() {
    HOTFIX_VOID(CoffeeBuildPlayerListItem, Destory, 0);
    GameActor::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerListItem, BaseProxy_Destory, data, playerAvatar);

}  // namespace client
