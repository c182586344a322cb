/*
 * Gathers the named objects of one message bubble into public fields for the code that fills it.
 * The constructor runs Init, which looks up nearly everything from the root; the sound icon alone
 * is searched from another found object, which gives the lookups one fixed order.
 */
#include "ui/widgets/Message_Conversation_Node.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

// Init comes before the constructor's hotfix hook, so the fields are already bound when that hook
// runs.
Message_Conversation_Node::Message_Conversation_Node(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Message_Conversation_Node, 0, root);
}

void Message_Conversation_Node::Init(engine::GameObject* root) {
    HOTFIX_VOID(Message_Conversation_Node, Init, 0, root);
    // With a null or destroyed root nothing below is assigned: a new instance stays unbound, and
    // one already bound keeps its old objects.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    Sound = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Sound"));
    Cancel = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Cancel"));
    CancelText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CancelText"));
    PointPointPoint = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "PointPointPoint"));
    BgOpponent = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BgOpponent"));
    BgSelf = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "BgSelf"));
    RightText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "RightText"));
    Right = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Right"));
    LeftText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LeftText"));
    Left = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Left"));
    LeftTextLayout = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LeftTextLayout"));
    RightTextLayout = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "RightTextLayout"));
    // Searched from Sound, not from the root, so an Image_icon elsewhere in the bubble is not
    // picked up. Sound must be assigned first; on a repeated Init an earlier position would search
    // the previous bubble's Sound.
    Sound_Image_icon = engine::Ref<engine::GameObject>(Global::GetGameObject(Sound.get(), "Image_icon"));
}

void Message_Conversation_Node::Set(engine::GameObject* obj) { HOTFIX_VOID(Message_Conversation_Node, Set, 0, obj); }

void Message_Conversation_Node::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Message_Conversation_Node, Set, 1, objs); }

}  // namespace client
