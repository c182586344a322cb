#pragma once
// One friend of the pray card friend list: avatar, name, level and pray card; a tap on the card
// shows it, "ButtonGOTO" visits the friend's cafe.
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace client {

class ItemNode;
class PlayerAvatar;

class CoffeeBuildPlayerListItem : public GameActor {
public:
    explicit CoffeeBuildPlayerListItem(engine::GameObject* cell);

    void SetData(std::shared_ptr<tvrprotocol::PBFriend> friendData);
    std::shared_ptr<tvrprotocol::PBFriend> GetData();
    void OnButtonClick(engine::GameObject* go);
    void Destory() override;

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerListItem);

private:
    engine::Ref<engine::GameObject> playerNode, head, nameText, levelText, cardNodeCollider, buttonVisit;
    engine::Ref<PlayerAvatar> playerAvatar;
    engine::Ref<ItemNode> itemNode;
    std::shared_ptr<tvrprotocol::PBFriend> data;
};

}  // namespace client
