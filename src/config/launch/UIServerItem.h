#pragma once
// A row of the login screen's server list: the server's name, one badge for the server's state and
// a mark on the selected server. The row template sets the badge objects and the label.
#include <cstdint>
#include <memory>

#include <optional>

#include "config/launch/ServerNode.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace client {

class UIServerItem : public engine::Behaviour {
public:
    UIServerItem();
    // Shows one server: its id, its name in the label (when set), exactly one badge of its state
    // (none for a state outside the four) and the selected mark when it is the stored selected
    // server. None changes nothing.
    void SetServerNode(const std::shared_ptr<ServerNode>& data);
    // The id of the server the row shows, read when the row is clicked.
    int32_t ServerID();

    engine::Ref<engine::GameObject> m_StateNone;
    engine::Ref<engine::GameObject> m_StateRecommend;
    engine::Ref<engine::GameObject> m_StateNew;
    engine::Ref<engine::GameObject> m_StateHot;
    engine::Ref<engine::GameObject> m_SelectedMark;
    engine::Ref<engine::Text> m_TextServerName;

    // The stored selected server id (-1 when none was ever selected), from the player's
    // preferences; none when the hook is not installed.
    using SelectServerIDHook = Hook<std::optional<int32_t>()>;
    static inline SelectServerIDHook sSelectServerIDHook{"UIServerItem:SelectServerID"};

private:
    int32_t mServerID = 0;
};

}  // namespace client
