/*
 * Resolves the main view's nodes by name at construction and keeps them as references. Nodes whose
 * names repeat, or that belong to a group, are searched below that group, so each group is
 * resolved before its children. The rest are searched from the root and do not depend on one
 * another.
 */
#include "features/cafe/views/Cafe_HangUp_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Cafe_HangUp_UI_GameObjects::Cafe_HangUp_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    // Binding happens within the constructor, so an owner such as Cafe_HangUp_UIRoot can read the
    // fields right after constructing this member.
    Init(root);
    HOTFIX_CTOR(Cafe_HangUp_UI_GameObjects, 0, root);
}

void Cafe_HangUp_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(Cafe_HangUp_UI_GameObjects, Init, 0, root);
    // With a dead root the error is logged and no field is assigned, leaving the references empty
    // on a new object.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // Searches below a group and turns a missing group into an empty reference, so one absent
    // group leaves its children empty instead of passing a null parent to the lookup.
    auto under = [](const engine::Ref<engine::GameObject>& parent, const char* name) {
        return engine::Ref<engine::GameObject>(parent ? Global::GetGameObject(parent.get(), name) : nullptr);
    };
    Upper = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Upper"));
    // The name ScrollView is used under both Upper and Lower. Searching from the group decides
    // which one is meant: this is the cap board's, and the one below Lower is the menu's.
    CapBoardScrollView = under(Upper, "ScrollView");
    Upper_Bg = under(Upper, "Bg");
    Arrow = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Arrow"));
    // The node name contains a space and brackets, so the field name cannot match it; the string
    // must equal the name in the scene exactly.
    Arrow_1 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Arrow (1)"));
    TextLV = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "TextLV"));
    text_capacity = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_capacity"));
    ButtonArrange = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonArrange"));
    text_button_arrange = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_button_arrange"));
    Update = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Update"));
    // text_cost also occurs under Doing, so the group must be the starting point here too.
    Update_text_cost = under(Update, "text_cost");
    Update_image_cost_type = under(Update, "image_cost_type");
    button_update = under(Update, "button_update");
    CantUpdate = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CantUpdate"));
    button_cantupdate = under(CantUpdate, "button_cantupdate");
    image_cant_cost_type = under(CantUpdate, "image_cant_cost_type");
    text_cant_cost = under(CantUpdate, "text_cant_cost");
    NoUpdate = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "NoUpdate"));
    // Unlike the buttons of Update and CantUpdate, this one is searched from the root, so it can
    // be found even if NoUpdate is not.
    button_noupdate = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "button_noupdate"));
    text_button_noupdate = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_button_noupdate"));
    MaxLevel = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "MaxLevel"));
    text_MaxLevel = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_MaxLevel"));
    Lower = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Lower"));
    MenuScrollView = under(Lower, "ScrollView");
    Toggle_0 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_0"));
    Toggle_1 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_1"));
    Toggle_2 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_2"));
    Toggle_3 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_3"));
    Toggle_4 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_4"));
    Toggle_5 = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Toggle_5"));
    text_empty = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_empty"));
    Bag = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Bag"));
    Doing = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Doing"));
    // The children of Doing include names used elsewhere, such as Bg and text_cost; the field
    // prefix records the group they came from.
    Doing_TextSlider = under(Doing, "TextSlider");
    Doing_Slider = under(Doing, "Slider");
    Doing_button_now = under(Doing, "button_now");
    Doing_image_cost = under(Doing, "image_cost");
    Doing_text_cost = under(Doing, "text_cost");
    Doing_TextTitle = under(Doing, "TextTitle");
    Doing_Bg = under(Doing, "Bg");
    Doing_make_count = under(Doing, "make_count");
    Doing_itemNode = under(Doing, "itemNode");
    // The countdown and finish nodes are searched from the root again, independent of Doing.
    text_countdown_time = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_countdown_time"));
    button_finish = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "button_finish"));
    text_button_finish = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "text_button_finish"));
    ButtonBack = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ButtonBack"));
    Background = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Background"));
}

void Cafe_HangUp_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(Cafe_HangUp_UI_GameObjects, Set, 0, obj); }

void Cafe_HangUp_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Cafe_HangUp_UI_GameObjects, Set, 1, objs); }

}  // namespace client
