#pragma once
// A server red dot as the server pushes it, straight into the red-dot model (tests of the
// features that clear one).
#include <cstdint>
#include <memory>

#include "core/ModelManager.h"
#include "features/lobbystate/RedDotModel.h"
#include "protocol/messages/SessionMessages.h"

namespace testsupport {

inline void PushServerRedDot(uint32_t id, uint32_t num) {
    auto notify = std::make_shared<tvrprotocol::PBServerEventNOTIFY>();
    notify->id = id;
    notify->num = num;
    client::ModelManager::GetRequired<client::RedDotModel>()->OnServerEventNOTIFY(notify);
}

inline int32_t ServerRedDot(uint32_t id) { return client::ModelManager::GetRequired<client::RedDotModel>()->GetServerRedDot(id); }

}  // namespace testsupport
