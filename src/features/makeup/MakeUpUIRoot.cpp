/*
 * Looks up the view's nodes by name once, so that later code reaches them through fields instead
 * of searching the hierarchy. MakeUpUIRoot owns the node table and hands out a plain pointer to
 * it, which is valid as long as the root object lives. Building the root also reads the brush's
 * authored position and then moves the brush to the origin, so the position has to be taken at
 * that moment.
 */
#include "features/makeup/MakeUpUIRoot.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"

namespace client {

namespace {

// Gives an empty reference when the parent is missing, so a lost container leaves its children
// empty too and the lookups after it go on. Users therefore test a node before touching it.
engine::Ref<engine::GameObject> MakeUpNode(engine::GameObject* below, const std::string& name) {
    return engine::Ref<engine::GameObject>(below ? Global::GetGameObject(below, name) : nullptr);
}

}  // namespace

MakeUpUIGameObjects::MakeUpUIGameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (root) Bind(root);
    else Log::LogError("GameObject is null");
    HOTFIX_CTOR(MakeUpUIGameObjects, 0, root);
}

void MakeUpUIGameObjects::Bind(engine::GameObject* root) {
    HOTFIX_VOID(MakeUpUIGameObjects, Bind, 0, root);
    ButtonBackToPhone = MakeUpNode(root, "btn_back");
    ButtonCancel = MakeUpNode(root, "btn_cancel");
    ButtonSave = MakeUpNode(root, "ButtonSave");
    ButtonStore = MakeUpNode(root, "ButtonStore");
    ButtonDoMakeUp = MakeUpNode(root, "ButtonMakeup");
    ButtonHide = MakeUpNode(root, "ButtonHide");
    ButtonFilter = MakeUpNode(root, "ButtonFilter");
    ButtonClear = MakeUpNode(root, "ButtonClear");
    GroupTalks = MakeUpNode(root, "Talks");
    ButtonInteraction = MakeUpNode(root, "ButtonInteraction");
    ButtonOneKeyQuick = MakeUpNode(root, "ButtonQuick");
    ButtonRecording = MakeUpNode(root, "ButtonRecording");
    GroupUIMaking = MakeUpNode(root, "UIMakingUI");
    ToggleInstant = MakeUpNode(root, "Toggle_Instant");
    GroupTipsBg = MakeUpNode(root, "TipsBg");
    GroupTagNode = MakeUpNode(root, "TagNode");
    ProtoTag = MakeUpNode(root, "Tag");
    BackgroundImage = MakeUpNode(root, "m_background");
    FX_UI_exskin_01 = MakeUpNode(root, "FX_UI_exskin_01");
    FX_UI_exskin_02 = MakeUpNode(root, "FX_UI_exskin_02");
    FX_UI_exskin_03 = MakeUpNode(root, "FX_UI_exskin_hair_01");
    ScrollViewValues = MakeUpNode(root, "ScrollViewValues");
    // Both scroll views have a child called "Content", so each is searched below its own scroll
    // view; a search from the root couldn't tell the two apart.
    ContentValues = MakeUpNode(ScrollViewValues.get(), "Content");
    ProtoValue = MakeUpNode(ScrollViewValues.get(), "value_proto");
    CommonText = MakeUpNode(ScrollViewValues.get(), "CommonText");
    // This has to be bound before the two lookups that follow, which start from it. The same holds
    // for Recommandation, FingerRoot and Charm.
    ScrollViewTypes = MakeUpNode(root, "ScrollViewTypes");
    ContentTypes = MakeUpNode(ScrollViewTypes.get(), "Content");
    ProtoType = MakeUpNode(ScrollViewTypes.get(), "type_proto");
    MakeUp_Brush = MakeUpNode(root, "Brush");
    MakeUp_cheek = MakeUpNode(root, "image_cheek");
    MakeUp_eyeball = MakeUpNode(root, "image_eyeball");
    MakeUp_cotton = MakeUpNode(root, "image_cotton");
    MakeUp_hair = MakeUpNode(root, "image_hair");
    MakeUp_brow = MakeUpNode(root, "image_brow");
    MakeUp_liner = MakeUpNode(root, "image_liner");
    MakeUp_shadow = MakeUpNode(root, "image_shadow");
    MakeUp_lip = MakeUpNode(root, "image_lip");
    Recommandation = MakeUpNode(root, "Recommandation");
    Recommandation1 = MakeUpNode(Recommandation.get(), "RecommendTag1");
    Recommandation2 = MakeUpNode(Recommandation.get(), "RecommendTag2");
    FingerRoot = MakeUpNode(root, "Finger");
    ImageFinger = MakeUpNode(FingerRoot.get(), "image_finger");
    Charm = MakeUpNode(root, "CharmInfo");
    CharmItemInfo = MakeUpNode(Charm.get(), "ItemInfo");
    CharmNode = MakeUpNode(Charm.get(), "CharmNode");
    // The animator sits on the Talks node itself, so without that node the reference stays empty
    // and callers skip the expand and collapse animations.
    if (GroupTalks) TypeValueAnimator = engine::Ref<engine::Animator>(GroupTalks->GetComponent<engine::Animator>());
}

MakeUpUIRoot::MakeUpUIRoot(engine::GameObject* root)
    : mMakeUpUIGameObjects(std::make_unique<MakeUpUIGameObjects>(root)) {
    engine::GameObject* brush = mMakeUpUIGameObjects->MakeUp_Brush.get();
    // Without a brush, or with one that has no RectTransform, mBrushDefaultPos keeps its initial
    // value.
    if (auto* rect = brush ? dynamic_cast<engine::RectTransform*>(brush->transform()) : nullptr) {
        // Saved before the next line overwrites it; swapping the two would record the origin as
        // the default position.
        mBrushDefaultPos = rect->anchoredPosition();
        rect->SetAnchoredPosition({0, 0});
    }
    HOTFIX_CTOR(MakeUpUIRoot, 0, root);
}

engine::Vector2 MakeUpUIRoot::BrushDefaultPos() const {
    HOTFIX_FN(MakeUpUIRoot, get_BrushDefaultPos, 0);
    return mBrushDefaultPos;
}

// The table stays owned by this object, so callers must not delete it or hold it beyond the root's
// life.
MakeUpUIGameObjects* MakeUpUIRoot::GetMakeUpUIGameObjects() {
    HOTFIX_FN(MakeUpUIRoot, GetMakeUpUIGameObjects, 0);
    return mMakeUpUIGameObjects.get();
}

void MakeUpUIRoot::Init() { HOTFIX_VOID(MakeUpUIRoot, Init, 0); }

}  // namespace client
