#pragma once
// The privilege line of an item icon: the text of one privilege kind in its text node, its root
// node shown only while there is text. It reads the active privileges when it wakes and when its
// kind changes, not when the active set changes later.
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/player/PrivilegeModel.h"

namespace client {

class PrivilegeLabel : public engine::Behaviour {
public:
    PrivilegeLabel();
    // Makes the label and the privilege kinds' names known to icon templates
    // ("PrivilegeLabel": privilege, root, text).
    static void RegisterComponentType();

    // A new kind refreshes the label; the same kind again does nothing.
    void SetPrivilegeType(PrivilegeType type);
    void Refresh();
    // The text for the label's kind: none for no kind (0) or a kind that is not active.
    std::optional<std::string> GetLabelText();

    PrivilegeType privilege = PrivilegeType{};
    // Optional: shown exactly while the text is neither none nor empty.
    engine::Ref<engine::GameObject> root;
    // Optional: receives the text (none clears it).
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
};

}  // namespace client
