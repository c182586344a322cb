#pragma once
// The privilege line of an item icon: the text of one privilege kind, its root node shown only
// while there is text. It reads the active privileges when it wakes and when its kind changes,
// not when the active set changes later.
//
// The engine has no text widget yet: the text the label's text node is to receive is kept
// (GetShownText) until the node can take it.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "features/player/PrivilegeModel.h"

namespace client {

class PrivilegeLabel : public engine::Behaviour {
public:
    PrivilegeLabel();
    // A new kind refreshes the label; the same kind again does nothing.
    void SetPrivilegeType(PrivilegeType type);
    void Refresh();
    // The text for the label's kind: none for no kind (0) or a kind that is not active.
    std::optional<std::string> GetLabelText();
    // What the text node shows since the last refresh.
    std::optional<std::string> GetShownText();

    PrivilegeType privilege = PrivilegeType{};
    // Optional: shown exactly while the text is neither none nor empty.
    engine::Ref<engine::GameObject> root;

protected:
    void Awake() override;

private:
    std::optional<std::string> mShownText;
};

}  // namespace client
