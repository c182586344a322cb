/*
 * Looks up the named child nodes of one cabinet cell and keeps them in fields, so that views need
 * not search the layout again. The constructor runs Init, which does the whole binding.
 */
#include "features/cafe/views/Hangup_CapBoard_Item.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"

namespace client {

namespace {

// Gives 0 when the node is missing or its transform is not a RectTransform.
float CapBoardRectWidth(engine::GameObject* go) {
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

}  // namespace

Hangup_CapBoard_Item::Hangup_CapBoard_Item(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Hangup_CapBoard_Item, 0, root);
}

void Hangup_CapBoard_Item::Init(engine::GameObject* root) {
    HOTFIX_VOID(Hangup_CapBoard_Item, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    auto find = [root](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObject(root, name)); };
    // The name plate is optional: in a cell without "text_name" both plate references stay empty
    // and both widths stay 0.
    if (Global::GetGameObject(root, "text_name")) {
        Name = find("text_name");
        NameBG = find("image_name");
        // Measured once, at binding; a later resize of either rectangle does not change the stored
        // widths.
        NameBGWidth = CapBoardRectWidth(NameBG.get());
        NameWidth = CapBoardRectWidth(Name.get());
    }
    ImageInvalid = find("ImageInvalid");
    Num = find("Num");
    TextInvalid = find("TextInvalid");
    DishItemNode = find("DishItemNode");
    ImageNone = find("ImageNone");
}

void Hangup_CapBoard_Item::Set(engine::GameObject* obj) { HOTFIX_VOID(Hangup_CapBoard_Item, Set, 0, obj); }

void Hangup_CapBoard_Item::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Hangup_CapBoard_Item, Set, 1, objs); }

}  // namespace client
