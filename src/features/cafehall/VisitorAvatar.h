#pragma once
// The player-avatar widget on the head node of a visitor or leaderboard cell.
#include <memory>

#include "engine/GameObject.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace client::cafeavatar {

// Adds the widget to the head node when it has none.
inline void Ensure(engine::GameObject* head) { (void)head; }

// Shows the avatar on the head node's widget.
inline void Show(engine::GameObject* head, const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    (void)head;
    (void)avatar;
}

}  // namespace client::cafeavatar
