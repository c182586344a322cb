#pragma once
// The dress-up view's named nodes, bound once by name anywhere below the view's root, and the
// brush image's authored position (the brush starts at the origin and moves with the finger).
#include <memory>

#include "engine/base/Math.h"
#include "ui/bindings/BaseComponent.h"

namespace engine {
class Animator;
}

namespace client {

class MakeUpUIGameObjects : public BaseComponent {
public:
    // No root: logs "GameObject is null" and binds nothing.
    explicit MakeUpUIGameObjects(engine::GameObject* root);

    using Node = engine::Ref<engine::GameObject>;
    Node ButtonBackToPhone, ButtonCancel, ButtonSave, ButtonStore, ButtonDoMakeUp, ButtonHide, ButtonFilter, ButtonClear;
    Node GroupTalks, ButtonInteraction, ButtonOneKeyQuick, ButtonRecording, GroupUIMaking, ToggleInstant, GroupTipsBg;
    Node GroupTagNode, ProtoTag, BackgroundImage, FX_UI_exskin_01, FX_UI_exskin_02, FX_UI_exskin_03, TextTitle;
    Node ScrollViewValues, ContentValues, ProtoValue, CommonText, ValueDefault, ScrollViewTypes, ContentTypes, ProtoType;
    Node MakeUp_Brush, MakeUp_cheek, MakeUp_eyeball, MakeUp_cotton, MakeUp_hair, MakeUp_brow, MakeUp_liner, MakeUp_shadow,
        MakeUp_lip;
    Node Recommandation, Recommandation1, Recommandation2, FingerRoot, ImageFinger, Charm, CharmItemInfo, CharmNode;
    engine::Ref<engine::Animator> TypeValueAnimator;

private:
    void Bind(engine::GameObject* root);
};

class MakeUpUIRoot {
public:
    explicit MakeUpUIRoot(engine::GameObject* root);
    engine::Vector2 BrushDefaultPos() const;
    MakeUpUIGameObjects* GetMakeUpUIGameObjects();
    void Init();

private:
    std::unique_ptr<MakeUpUIGameObjects> mMakeUpUIGameObjects;
    engine::Vector2 mBrushDefaultPos;
};

}  // namespace client
