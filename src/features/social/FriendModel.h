#pragma once
// The player's friends. Stand-in (docs/stand-ins.md): the visit record notice is recorded; no
// friend list is kept.
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBVisitRecAddNOTIFY;
}

namespace client {

class FriendModel : public IModel {
public:
    FriendModel();
    // Counts the visits of friends among the notice's records.
    void OnPBVisitLikeAddNOTIFY(std::shared_ptr<tvrprotocol::PBVisitRecAddNOTIFY> notify);
};

}  // namespace client
