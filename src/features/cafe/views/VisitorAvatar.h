#pragma once
// The player-avatar widget on the head node of a visitor or leaderboard cell.
#include <memory>

#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "features/player/PlayerAvatar.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace client::cafeavatar {

// Adds the widget to the head node when it has none.
inline PlayerAvatar* Ensure(engine::GameObject* head) { return head ? Global::AddComponentIfNotExist<PlayerAvatar>(head) : nullptr; }

// Shows the avatar on the head node's widget.
inline void Show(engine::GameObject* head, const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    if (PlayerAvatar* widget = Ensure(head)) widget->SetAvatar(avatar);
}

}  // namespace client::cafeavatar
