#pragma once
// One friend in the visit leaderboard: the rank (an image for the first three, a number after),
// the friend's head, name and visit count, and a button to visit the friend's cafe.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace client {

class UICafeVistorLeaderboardViewItem : public GameActor {
public:
    explicit UICafeVistorLeaderboardViewItem(engine::GameObject* cell);
    void SetData(std::shared_ptr<tvrprotocol::PBFriend> data, int32_t rank);
    void OnButtonClick(engine::GameObject* go);
    // Drops the friend only: the cell object belongs to the list.
    void Destory() override;
    std::shared_ptr<tvrprotocol::PBFriend> GetData();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UICafeVistorLeaderboardViewItem);

private:
    engine::Ref<engine::GameObject> rankNumeber, priceText, imageBG, priceIcon, playerNode, head, nameText, objectNode, objectText,
        buttonVisit;
    std::shared_ptr<tvrprotocol::PBFriend> data;
};

}  // namespace client
