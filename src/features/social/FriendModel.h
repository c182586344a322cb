#pragma once
// The player's friends. Stand-in (docs/stand-ins.md): the friend list of the last friend data
// reply, its two cafe orders and the visit counts; no applications, chat or friend operations.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBFriend;
struct PBRequestFriendDataACK;
struct PBVisitRecAddNOTIFY;
}  // namespace tvrprotocol

namespace client {

enum class FriendModelType : int32_t { RefreshAll = 0 };

class FriendModel : public IModel {
public:
    FriendModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    // Keeps the reply's friends in the server's order and raises RefreshAll.
    void OnPBRequestFriendDataACK(std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> ack);
    // Counts the visits of friends among the notice's records.
    void OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify);

    // The friends in the server's order.
    const std::vector<std::shared_ptr<tvrprotocol::PBFriend>>& GetFriendList();
    // Most visits first; equal counts keep the list's order.
    std::vector<std::shared_ptr<tvrprotocol::PBFriend>> FriendListCafe();
    // Friends with a pray card first, then the others, each in the list's order.
    std::vector<std::shared_ptr<tvrprotocol::PBFriend>> FriendListPray();

    HOTFIX_EXPOSED(FriendModel);

private:
    std::vector<std::shared_ptr<tvrprotocol::PBFriend>> friendList;
};

}  // namespace client
