#pragma once
// One message bubble of a phone conversation.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Message_Conversation_Node : public BaseComponent {
public:
    explicit Message_Conversation_Node(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Sound;
    engine::Ref<engine::GameObject> Cancel;
    engine::Ref<engine::GameObject> CancelText;
    engine::Ref<engine::GameObject> PointPointPoint;
    engine::Ref<engine::GameObject> BgOpponent;
    engine::Ref<engine::GameObject> BgSelf;
    engine::Ref<engine::GameObject> RightText;
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::GameObject> LeftText;
    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> LeftTextLayout;
    engine::Ref<engine::GameObject> RightTextLayout;
    engine::Ref<engine::GameObject> Sound_Image_icon;
};

}  // namespace client
