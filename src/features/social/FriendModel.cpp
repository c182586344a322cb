#include "features/social/FriendModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

FriendModel::FriendModel() { HOTFIX_CTOR(FriendModel, 0); }

void FriendModel::OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify) {
    HOTFIX_VOID(FriendModel, OnPBVisitLikeAddNOTIFY, 0, notify);
    StandIn::Record("FriendModel.OnPBVisitLikeAddNOTIFY");
}

}  // namespace client
