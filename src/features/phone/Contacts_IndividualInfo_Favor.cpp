/*
 * Binds the favor panel by looking up its nodes by name under one root object and keeping a
 * reference to each. The constructor runs Init, so a live root gives a filled binding straight
 * away.
 */
#include "features/phone/Contacts_IndividualInfo_Favor.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

Contacts_IndividualInfo_Favor::Contacts_IndividualInfo_Favor(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Contacts_IndividualInfo_Favor, 0, root);
}

void Contacts_IndividualInfo_Favor::Init(engine::GameObject* root) {
    HOTFIX_VOID(Contacts_IndividualInfo_Favor, Init, 0, root);
    // A dead or null root is logged and nothing is assigned. In a new object the references stay
    // empty; on a later Init call they keep what they held before, gameObject included.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // The strings are node names in the panel's layout, so renaming a node there means changing
    // its string here too.
    FullLevel = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "FullLevel"));
    CountTotalText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CountTotalText"));
    SlashLine = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "SlashLine"));
    CountValueText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CountValueText"));
    CountTextNode = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "CountTextNode"));
    Fill = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Fill"));
    FillArea = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "FillArea"));
    Background = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Background"));
    Slider = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "Slider"));
    FavorText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "FavorText"));
    LevelText = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "LevelText"));
}

void Contacts_IndividualInfo_Favor::Set(engine::GameObject* obj) { HOTFIX_VOID(Contacts_IndividualInfo_Favor, Set, 0, obj); }

// The 1 tells this overload apart from the single-object Set above, which uses 0.
void Contacts_IndividualInfo_Favor::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(Contacts_IndividualInfo_Favor, Set, 1, objs); }

}  // namespace client
