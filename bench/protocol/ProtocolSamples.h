#pragma once
// Four records as the game exchanges them, each built twice with the same values: as our
// record and as the reference protocol-buffer library's message (reference_messages.proto).
// The benchmark times both codecs on them; the cross-check test proves the two agree.
//
//   heartbeat  the envelope the client sends around a heartbeat request
//   cafe       a player's cafe: areas with their places, owned ornaments, dishes, equipment, menu
//   role       the role notification with every field set
//   friends    the friend list: several hundred friends with names, signatures, avatars, cards

#include <memory>
#include <string_view>

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "reference_messages.pb.h"

namespace protocolsamples {

std::shared_ptr<tvrprotocol::PBNetMsg> OurHeartBeatEnvelope();
qvnref::PBNetMsg ReferenceHeartBeatEnvelope();

std::shared_ptr<tvrprotocol::PBCafeData> OurCafe();
qvnref::PBCafeData ReferenceCafe();

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> OurRoleInfo();
qvnref::PBRoleInfoNOTIFY ReferenceRoleInfo();

std::shared_ptr<tvrprotocol::PBRequestFriendDataACK> OurFriendList();
qvnref::PBRequestFriendDataACK ReferenceFriendList();

}  // namespace protocolsamples
