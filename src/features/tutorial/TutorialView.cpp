/*
 * Plays the steps of the running tutorial on screen. The model sends a refresh code, Refresh picks
 * the operation for it, and the operation reads the current step from the model, works on scene
 * nodes found by path and reports with StepDone. An operation that returns without reporting does
 * not end its step. Some steps end later, through a click, the release of a long press, a loaded
 * Live2D model or the stage model's notice. Delays and the countdown are polled in Update, and
 * copies of nodes go into layers that are emptied when the overlay is cleared.
 */
#include "features/tutorial/TutorialView.h"

#include <cstdlib>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/tutorial/TutorialEnums.h"
#include "features/tutorial/TutorialItem.h"
#include "features/tutorial/TutorialLive2DParam.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialUpdateTextOrSlider.h"
#include "ui/dialogs/ItemTrace.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

constexpr const char* kTutorialLobbyView = "ui_lobby";
constexpr const char* kTutorialCardDrawView = "uiluckydraw";

std::shared_ptr<TutorialModel> TutorialViewModel() { return ModelManager::GetRequired<TutorialModel>(); }

// An unsigned decimal of a step column; 0 for text that is none.
uint32_t TutorialViewNumber(const std::string& text) { return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10)); }

std::string TutorialShowNodeError(const std::string& path, const std::string& operation) {
    return "@@@@TutorialView showNode is null which path is " + path + ".--" + operation + "()";
}

std::string TutorialParamSingleError(const std::string& operation) { return "@@@@TutorialView paramSingle is null!!--" + operation + "()"; }

// The fixed model, motion, expression and voice of the developer's model entry.
constexpr uint32_t kTutorialTestModelAsset = 993;
constexpr uint32_t kTutorialTestSoundID = 20023;
constexpr const char* kTutorialTestMotion = "Idle_01";
constexpr const char* kTutorialTestExpression = "F01";
constexpr const char* kTutorialTestNode = "Live2D_Test";

// The scene nodes of the developer's 3D entries (the camera's name ends in a blank).
constexpr const char* kTutorial3DTestIcon = "SceneRoot/scene_level/Scene_level_point/Level000/Level_feiting01_Fight/icon";
constexpr const char* kTutorial3DTestCamera = "SceneRoot/zuoweiqu_Camera ";
constexpr const char* kTutorial3DTestLevelIcon = "Scene_level_point/Level000/Level_feiting01_Fight/icon/InfoNode/BattleNode/LevelIcon";
constexpr const char* kTutorialOverlayCamera = "Game/MainCamera_Tutorial";
constexpr const char* kTutorialFingerRightDown = "uitutorial/node_effect/finger_right_down";
// The developer's mirror entry: the settings' voice slider.
constexpr const char* kTutorialSliderName = "Slider_Voice";
constexpr const char* kTutorialSliderCopy = "uitutorial/node_gameobject/Slider_Voice";
constexpr const char* kTutorialSliderSource = "UITutorial/uisetting/IndividualNode/SettingArea/CommonSetNode/ContentNode/ConversationSound/Slider_Voice";

// A snapshot of the direct children, for callers that destroy them: DestroyImmediate takes a child
// out at once and would shift the indexes of a live walk. A null node gives an empty list.
std::vector<engine::GameObject*> TutorialViewChildren(engine::GameObject* node) {
    std::vector<engine::GameObject*> out;
    if (!node) return out;
    for (int i = 0; i < node->transform()->childCount(); ++i) out.push_back(node->transform()->GetChild(i)->gameObject());
    return out;
}

// A node of that name anywhere below the root, inactive ones too.
engine::GameObject* TutorialViewFindBelow(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject() != root && t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
}

// Compares the squared distance with 1e-10, so points less than 0.00001 units apart count as the
// same and rounding in the camera conversions does not cause a move.
bool TutorialViewSamePlace(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

TutorialView::TutorialView() { HOTFIX_CTOR(TutorialView, 0); }

void TutorialView::Awake() {
    HOTFIX_VOID(TutorialView, Awake, 0);
    UIDialog::Awake();
    // The roots and layers are looked up once. One that is absent now stays null, which FindNode,
    // Copy2DNode and the clearing code check for.
    Root_UI = engine::GameObject::Find("UI");
    Root_Tutorial = engine::GameObject::Find("UITutorial");
    ui_tutorial3DNode = engine::GameObject::Find("UITutorial_3D");
    node_BG = GetItem("node_background");
    node_live2d = GetItem("node_live2d");
    node_info = GetItem("node_dialogue");
    node_newGO = GetItem("node_gameobject");
    node_effect = GetItem("node_effect");
    node_others = GetItem("node_others");
}

void TutorialView::OnEnable() {
    HOTFIX_VOID(TutorialView, OnEnable, 0);
    UIDialog::OnEnable();
    // Both subscriptions are keyed by this view's GUID, and OnDisable removes them by the same
    // key. Adding a listener here without removing it there would leave a model calling a disabled
    // view.
    TutorialViewModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &TutorialView::Refresh));
    if (std::shared_ptr<IModel> stages = sStageModelHook())
        stages->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &TutorialView::TollgateModelRefresh));
}

void TutorialView::OnDisable() {
    HOTFIX_VOID(TutorialView, OnDisable, 0);
    UIDialog::OnDisable();
    TutorialViewModel()->RemoveDelegate(GetGUID());
    if (std::shared_ptr<IModel> stages = sStageModelHook()) stages->RemoveDelegate(GetGUID());
}

void TutorialView::LoadDialogFinish() {
    HOTFIX_VOID(TutorialView, LoadDialogFinish, 0);
    // Not the base's: the overlay does not announce itself to the tutorial it shows.
    TutorialViewModel()->BeginTutorial();
}

// Base first, then the delays, the countdown and the long-press mirror, in that order.
void TutorialView::Update() {
    HOTFIX_VOID(TutorialView, Update, 0);
    UIDialog::Update();
    // Expired delays are counted and erased before a step runs, because DoCurStepTutorial can lead
    // back to DelayTimeBeforeDo, which adds to this list and would upset a loop over it. With
    // delays of 0.5 and 0.02 and a frame of 0.03, the values become 0.47 and -0.01, so one entry
    // is erased and one step is run.
    if (!mDelays.empty()) {
        const float dt = engine::Time::deltaTime();
        size_t due = 0;
        for (float& left : mDelays) {
            left -= dt;
            if (left <= 0) ++due;
        }
        std::erase_if(mDelays, [](float left) { return left <= 0; });
        for (size_t i = 0; i < due; ++i) TutorialViewModel()->DoCurStepTutorial();
    }
    // A negative start time means that no countdown runs. Started at 10.0 with an interval of 3,
    // it fires in the first frame whose time is 13.0 or later.
    if (mCountDownStartTime >= 0 && mCountDownStartTime + static_cast<float>(mCountDownIntervalTime) <= engine::Time::time()) {
        // Stopped before the call, so that a countdown started by the model during ReBeginTutorial
        // is not wiped out.
        mCountDownStartTime = -1;
        TutorialViewModel()->ReBeginTutorial();
    }
    // Polled, since the node to mirror may show up only some frames after the long press was
    // passed on.
    CopyLongPressNodeToOthersNode();
}

void TutorialView::Close() {
    HOTFIX_VOID(TutorialView, Close, 0);
    UIDialog::Close();
    HideAllTutorialNode();
    // Pending delays and the countdown go with the layers; left in place, they would drive the
    // model from Update when the overlay is next shown.
    mDelays.clear();
    mCountDownStartTime = -1;
    mIsPressing = false;
    mLongPressOriNode = nullptr;
}

// The view manager's close: the layers are cleared as by Close.
void TutorialView::_OnClose() {
    HOTFIX_VOID(TutorialView, _OnClose, 0);
    UIDialog::_OnClose();
    HideAllTutorialNode();
    mDelays.clear();
    mCountDownStartTime = -1;
    mIsPressing = false;
    mLongPressOriNode = nullptr;
}

// The overlay's scene object, layers and authored nodes stay loaded for its next opening.
void TutorialView::ReleaseAssets() { HOTFIX_VOID(TutorialView, ReleaseAssets, 0); }

void TutorialView::DestroyGameObject() { HOTFIX_VOID(TutorialView, DestroyGameObject, 0); }

bool TutorialView::IsCountDownRunning() {
    HOTFIX_FN(TutorialView, IsCountDownRunning, 0);
    return mCountDownStartTime >= 0;
}

// Asks the model every time and keeps no copy, because the current step changes as steps are
// reported. The result may be null, so callers test it.
std::shared_ptr<TutorialItem> TutorialView::Step() {
    HOTFIX_FN(TutorialView, Step, 0);
    return TutorialViewModel()->GetTutorialItem();
}

// Guards an operation against a stray or late call: it gives null unless the current step is of
// the given type, and the caller then neither acts nor reports.
std::shared_ptr<TutorialItem> TutorialView::StepOf(int32_t type) {
    HOTFIX_FN(TutorialView, StepOf, 0, type);
    std::shared_ptr<TutorialItem> step = Step();
    if (!step || static_cast<int32_t>(step->GetmTemplateCurStepOper()) != type) return nullptr;
    return step;
}

// The report carries no step id, so it counts for whatever step the model holds at that moment. An
// operation must therefore report once at most, or it could end the following step as well.
void TutorialView::StepDone() {
    HOTFIX_VOID(TutorialView, StepDone, 0);
    TutorialViewModel()->SendMsgToTutorial(TutorialMessageType::ViewStepDone, {}, {});
}

// Looks below the UI root, then below the tutorial root, then in the whole scene, and the first
// hit wins. A path that exists under both roots thus gives the node in the UI root. An empty path
// gives null.
engine::GameObject* TutorialView::FindNode(const std::string& path) {
    HOTFIX_FN(TutorialView, FindNode, 0, path);
    if (path.empty()) return nullptr;
    for (engine::GameObject* root : {Root_UI, Root_Tutorial}) {
        if (!root) continue;
        if (engine::Transform* found = root->transform()->Find(path)) return found->gameObject();
    }
    return engine::GameObject::Find(path);
}

// The operations take their input from the current step, so param is not used here. PlayBGM and
// codes without a case do nothing and report nothing.
void TutorialView::Refresh(int32_t type, std::any param) {
    HOTFIX_VOID(TutorialView, Refresh, 0, type, param);
    using R = TutorialRefreshType;
    switch (static_cast<R>(type)) {
    case R::PlayEffectSound: PlayEffectSound(); break;
    case R::PlayBGM: break;
    case R::DelayTimeBeforeDo: DelayTimeBeforeDo(); break;
    case R::CountDownStart: mCountDownStartTime = engine::Time::time(); break;
    case R::CountDownStop: mCountDownStartTime = -1; break;
    case R::EnterDialogue: EnterDialogue(); break;
    case R::EnterPrefab: EnterPrefab(); break;
    case R::ShowNodeByName: ShowNodeByName(); break;
    case R::ShowNodeDialog: ShowNodeDialog(false); break;
    case R::ShowNodeEffect: ShowNodeEffect(); break;
    case R::DestroyNode: DestroyNode(); break;
    case R::HideNodeByName: HideNodeByName(); break;
    // The two hide codes clear the same things and differ only in whether the step is reported
    // afterwards.
    case R::HideNodeAll: HideNodeAll(true); break;
    case R::HideNodeAllNotPlus: HideNodeAll(false); break;
    case R::EnterTollgate: EnterTollgate(); break;
    case R::EnterMessageOrPhone: EnterMessageOrPhone(); break;
    case R::ChangeNodeImage: ChangeNodeImage(); break;
    case R::ShowNodeDialogByPos: ShowNodeDialog(true); break;
    case R::ShowDoTween: ShowDoTween(); break;
    case R::CloseDialogByName: CloseDialogByName(); break;
    case R::ForceEnterCardPool: ForceEnterCardPool(); break;
    case R::ForceMakeUpListToEnd: ForceMakeUpListToEnd(); break;
    case R::ShowNodeLive2D: ShowNodeLive2D(); break;
    case R::PlayCharacterVoice: PlayCharacterVoice(); break;
    case R::ShowNodeCopy: ShowNodeCopy(); break;
    case R::CopyEffectToNode: CopyEffectToNode(); break;
    // The two click codes prepare the node in the same way; the flag picks the callback that
    // handles the click.
    case R::ClickNodeEnd: ClickNodeEnd(false); break;
    case R::ClickSimulateClick: ClickNodeEnd(true); break;
    case R::UnRegisterClickCallback: UnRegisterClickCallback(); break;
    case R::LongPressSimulateLongPress: LongPressSimulateLongPress(); break;
    case R::Copy3DNode: Copy3DNode(); break;
    case R::ShowEffectBy3D: ShowEffectBy3D(); break;
    case R::UpdateTextOrSlider: UpdateTextOrSlider(); break;
    default: break;
    }
}

// Only code 0 is passed on, with its payload unread; other notices of the stage model are dropped.
void TutorialView::TollgateModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(TutorialView, TollgateModelRefresh, 0, type, param);
    if (type != 0) return;
    TutorialViewModel()->SendMsgToTutorial(TutorialMessageType::EnterTollgate, std::move(param), {});
}

// An accompaniment to the step, so it does not report. Without a step, or with sound id 0, nothing
// plays.
void TutorialView::PlayEffectSound() {
    HOTFIX_VOID(TutorialView, PlayEffectSound, 0);
    if (auto step = Step(); step && step->GetmTemplateEffectSoundID() != 0)
        sEffectSoundHook(static_cast<int32_t>(step->GetmTemplateEffectSoundID()));
}

// Runs the step at once when the delay is 0 or less, and also when there is no step. Otherwise the
// delay joins the list that Update counts down, so a value of 1.5 runs the step about one and a
// half seconds later.
void TutorialView::DelayTimeBeforeDo() {
    HOTFIX_VOID(TutorialView, DelayTimeBeforeDo, 0);
    auto step = Step();
    const float delay = step ? step->GetmTemplateDelayTime() : 0;
    if (delay <= 0) {
        TutorialViewModel()->DoCurStepTutorial();
        return;
    }
    mDelays.push_back(delay);
}

void TutorialView::EnterDialogue() {
    HOTFIX_VOID(TutorialView, EnterDialogue, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterDialogue));
    if (!step) return;
    const uint32_t story = TutorialViewNumber(step->GetmTemplateSingleParam());
    // 0 also comes from text that is empty or not a number. The step then stays unreported.
    if (story == 0) {
        Log::LogError("@@@@TutorialView EnterDialogue singleParam is null");
        return;
    }
    sShowStoryHook(story);
    // Reported as soon as the story has been asked for, not when it ends.
    StepDone();
}

void TutorialView::EnterPrefab() {
    HOTFIX_VOID(TutorialView, EnterPrefab, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterPrefab));
    if (!step) return;
    const std::string& name = step->GetmTemplateSingleParam();
    if (name.empty()) {
        Log::LogError("@@@@TutorialView EnterPrefab singleParam is null");
        return;
    }
    const std::vector<uint32_t>& many = step->GetmTemplateManyParam();
    std::any param;
    // Just the first entry is used, and 0 counts as none: {7, 9} opens the view with 7, while {0}
    // or an empty list opens it with an empty param.
    if (!many.empty() && many[0] != 0) param = many[0];
    // The lobby's enter-state hook is called ahead of Show, so its effect is already in place when
    // the view is asked for.
    if (name == kTutorialLobbyView) sLobbyEnterStateHook("");
    UIManager::GetInstance()->Show(name, std::move(param));
    StepDone();
}

void TutorialView::ShowNodeByName() {
    HOTFIX_VOID(TutorialView, ShowNodeByName, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ShowUIByName));
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError("@@@@TutorialView paramSingle is null!!--ShowNodeByName()");
        return;
    }
    // An empty path or a missing node is logged and leaves the step unreported, so the tutorial
    // does not move past something the player cannot see.
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError(TutorialShowNodeError(path, "ShowNodeByName"));
        return;
    }
    node->SetActive(true);
    StepDone();
}

// Returns whether the text was written. A missing path, node or text id gives false, and
// ShowNodeDialog then withholds its report.
bool TutorialView::SetDialogText(const std::shared_ptr<TutorialItem>& step, const std::string& operation) {
    HOTFIX_FN(TutorialView, SetDialogText, 0, step, operation);
    const std::string& textPath = step->GetmTemplateTextNode();
    if (textPath.empty()) {
        Log::LogError("@@@@TutorialView dialogNodeParam is null!!--" + operation + "()");
        return false;
    }
    engine::GameObject* textNode = FindNode(textPath);
    if (!textNode) {
        Log::LogError("@@@@TutorialView textNode is null which path is " + textPath + ".--" + operation + "()");
        return false;
    }
    if (step->GetmTemplateTextID() == 0) {
        Log::LogError("@@@@TutorialView dialogID is null");
        return false;
    }
    TextManager* texts = TextManager::GetInstance();
    // Without a text manager the node is emptied instead of keeping an earlier line, and the
    // result is still true.
    Global::SetItemText(textNode, texts ? texts->GetLocalizationString(step->GetmTemplateTextID(), true) : std::string());
    return true;
}

// Serves two step types. With placed set, the box is first laid over the node named in the
// begin_old column; otherwise it shows where it stands.
void TutorialView::ShowNodeDialog(bool placed) {
    HOTFIX_VOID(TutorialView, ShowNodeDialog, 0, placed);
    const std::string operation = placed ? "ShowNodeDialogByPos" : "ShowNodeDialog";
    auto step = StepOf(static_cast<int32_t>(placed ? TutorialType::ShowUIDialogByPos : TutorialType::ShowUIDialog));
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError("@@@@TutorialView paramSingle is null!!--" + operation + "()");
        return;
    }
    engine::GameObject* box = FindNode(path);
    if (!box) {
        Log::LogError(TutorialShowNodeError(path, operation));
        return;
    }
    if (placed) {
        const std::string& ontoPath = step->GetmTemplateBeginOld();
        engine::GameObject* onto = ontoPath.empty() ? nullptr : FindNode(ontoPath);
        // A missing target is only logged. The box then keeps its present place, and the step can
        // still be reported.
        if (ontoPath.empty())
            Log::LogError("@@@@TutorialView originalGOPath is null .--ShowNodeDialogByPos()");
        else if (!onto)
            Log::LogError("@@@@TutorialView originalGO is null which path is " + ontoPath + ".--ShowNodeDialogByPos()");
        else
            Align(box, onto);
    }
    // The box is shown before its text is set, so a step with a bad text id leaves the box visible
    // but unreported.
    box->SetActive(true);
    if (SetDialogText(step, operation)) StepDone();
}

// Takes over the world position and rotation, so the two nodes may have different parents. The
// size follows only when both are RectTransforms, and the scale is left alone.
void TutorialView::Align(engine::GameObject* node, engine::GameObject* onto) {
    HOTFIX_STATIC_VOID(TutorialView, Align, 0, node, onto);
    node->transform()->SetPosition(onto->transform()->position());
    node->transform()->SetRotation(onto->transform()->rotation());
    auto* to = dynamic_cast<engine::RectTransform*>(node->transform());
    auto* from = dynamic_cast<engine::RectTransform*>(onto->transform());
    if (to && from) to->SetSizeDelta(from->sizeDelta());
}

// Reports on every path once there is a step. A missing effect or target is logged and the
// tutorial goes on, unlike in ShowNodeDialog, where a missing box holds the step.
void TutorialView::ShowNodeEffect() {
    HOTFIX_VOID(TutorialView, ShowNodeEffect, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    engine::GameObject* effect = path.empty() ? nullptr : FindNode(path);
    if (path.empty()) {
        Log::LogError("@@@@TutorialView paramSingle is null!!--ShowNodeEffect()");
    } else if (!effect) {
        Log::LogError(TutorialShowNodeError(path, "ShowNodeEffect"));
    } else {
        const std::string& ontoPath = step->GetmTemplateBeginOld();
        engine::GameObject* onto = ontoPath.empty() ? nullptr : FindNode(ontoPath);
        if (ontoPath.empty()) {
            Log::LogError("@@@@TutorialView originalGOPath is null .--ShowNodeEffect()");
        } else if (!onto) {
            Log::LogError("@@@@TutorialView originalGO is null which path is " + ontoPath + ".--ShowNodeEffect()");
        } else {
            effect->transform()->SetPosition(onto->transform()->position());
            auto* trace = effect->GetComponent<ItemTrace>();
            // An ItemTrace from an earlier use is kept and given the new source, so repeated steps
            // on one effect do not pile up components.
            if (!trace) trace = effect->AddComponent<ItemTrace>();
            trace->SetSrcGobj(onto);
            // The effect's animation plays around its new place.
            if (auto* tween = effect->GetComponent<DoTweenClass>()) tween->Reset();
        }
        // Shown only after it has been placed, so the effect does not appear at its old position
        // first. With a missing target it shows where it was.
        effect->SetActive(true);
    }
    StepDone();
}

void TutorialView::DestroyNode() {
    HOTFIX_VOID(TutorialView, DestroyNode, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError("@@@@TutorialView paramSingle is null!!--DestroyNode()");
        return;
    }
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError(TutorialShowNodeError(path, "DestroyNode"));
        return;
    }
    // Destroyed at once and not at the end of the frame, so that a lookup by the next step can no
    // longer find the node.
    engine::DestroyImmediate(node);
    StepDone();
}

void TutorialView::HideNodeByName() {
    HOTFIX_VOID(TutorialView, HideNodeByName, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError("@@@@TutorialView paramSingle is null!!--HideNodeByName()");
        return;
    }
    if (engine::GameObject* node = FindNode(path)) {
        node->SetActive(false);
        StepDone();
        return;
    }
    // Second attempt, with the first part of the path looked up by itself. For "panel/area/hint"
    // that is "panel", and "area/hint" is then searched below it. This tells an absent root, which
    // leaves the step unreported, from a root that merely lacks the node, which is logged and
    // reported.
    const size_t slash = path.find('/');
    engine::GameObject* root = slash == std::string::npos ? nullptr : FindNode(path.substr(0, slash));
    if (!root) {
        Log::LogError("@@@@TutorialView hideNode is null which path is " + path + ".--HideNodeByName()");
        return;
    }
    // slash is a real position here: a path without one left root null and returned above.
    const std::string rest = path.substr(slash + 1);
    if (engine::Transform* below = root->transform()->Find(rest))
        below->gameObject()->SetActive(false);
    else
        Log::LogError("@@@@TutorialView ERR: hideNode is null sunPath is" + rest);
    StepDone();
}

// Clears what the tutorial has put on screen without unloading the overlay. Nodes below the
// dialogue, effect and Live2D layers are only hidden, because later steps show them again by path.
// What lies below node_gameobject, node_others and the 3D root was copied while running, and is
// destroyed.
void TutorialView::HideAllTutorialNode() {
    HOTFIX_VOID(TutorialView, HideAllTutorialNode, 0);
    auto children = [](engine::GameObject* layer) {
        std::vector<engine::GameObject*> out;
        if (!layer) return out;
        for (int i = 0; i < layer->transform()->childCount(); ++i) out.push_back(layer->transform()->GetChild(i)->gameObject());
        return out;
    };
    auto destroyAll = [&children](engine::GameObject* layer) {
        std::vector<engine::GameObject*> all = children(layer);
        // Walks the snapshot from last to first, so removing a child does not disturb the ones
        // still to come.
        for (auto it = all.rbegin(); it != all.rend(); ++it) engine::DestroyImmediate(*it);
    };
    // Background nodes keep their active state and lose only the click component, so a click on
    // them no longer reaches a callback of a past step.
    for (engine::GameObject* child : children(node_BG))
        if (auto* click = child->GetComponent<EventTriggerClick>()) engine::DestroyImmediate(click);
    for (engine::GameObject* child : children(node_info)) child->SetActive(false);
    destroyAll(node_newGO);
    for (engine::GameObject* child : children(node_effect)) child->SetActive(false);
    for (engine::GameObject* child : children(node_live2d)) child->SetActive(false);
    // Released after the Live2D nodes were hidden, so none of those nodes still displays the
    // render's texture when it goes back.
    ReleaseRender();
    destroyAll(ui_tutorial3DNode);
    destroyAll(node_others);
}

void TutorialView::HideNodeAll(bool report) {
    HOTFIX_VOID(TutorialView, HideNodeAll, 0, report);
    HideAllTutorialNode();
    if (report) StepDone();
}

void TutorialView::EnterTollgate() {
    HOTFIX_VOID(TutorialView, EnterTollgate, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterTollgate));
    if (!step) return;
    const uint32_t stage = TutorialViewNumber(step->GetmTemplateSingleParam());
    // Text that is not a number ends up here too, and no stage is entered.
    if (stage == 0) {
        Log::LogError("@@@@TutorialView EnterTollgate tollgate id is 0");
        return;
    }
    // The stage model's entered-stage notice ends the step.
    sEnterTollgateHook(stage);
}

// Needs a nonzero type in the single param and a nonzero story id as first entry of the list. A
// param of "2" with the list {501} calls the hook with 2 and 501; a 0 in either place is logged
// and leaves the step unreported.
void TutorialView::EnterMessageOrPhone() {
    HOTFIX_VOID(TutorialView, EnterMessageOrPhone, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterMessageOrPhone));
    if (!step) return;
    const std::vector<uint32_t>& many = step->GetmTemplateManyParam();
    if (many.empty()) {
        Log::LogError("@@@EnterMessageOrPhone err: manyParams is null or count is 0");
        return;
    }
    const uint32_t type = TutorialViewNumber(step->GetmTemplateSingleParam());
    if (type == 0) {
        Log::LogError("@@@EnterMessageOrPhone err: type is 0");
        return;
    }
    if (many[0] == 0) {
        Log::LogError("@@@EnterMessageOrPhone err: story id is 0");
        return;
    }
    sShowPhoneHook(type, many[0]);
    StepDone();
}

void TutorialView::ChangeNodeImage() {
    HOTFIX_VOID(TutorialView, ChangeNodeImage, 0);
    auto step = Step();
    if (!step || step->GetmTemplateSingleParam().empty()) return;
    const std::string& name = step->GetmTemplateSingleParam();
    engine::GameObject* node = nullptr;
    // Searches by name only among the copies in node_gameobject, so the source in the real view
    // keeps its picture. This relies on Copy2DNode giving a copy the name of its source. The first
    // match ends the search, inactive nodes included.
    if (node_newGO)
        for (engine::Transform* t : node_newGO->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject() != node_newGO && t->gameObject()->name() == name) {
                node = t->gameObject();
                break;
            }
    if (!node) {
        Log::LogError(TutorialShowNodeError(name, "ChangeNodeImage"));
        return;
    }
    // For this operation the war-chess grid column holds the image's asset id.
    const uint32_t asset = TutorialViewNumber(step->GetmTemplateWarChessGrid());
    if (step->GetmTemplateWarChessGrid().empty()) {
        Log::LogError("@@@@TutorialView err :ChangeNodeImage() assetID is null");
        return;
    }
    // A node without an Image gets one first, so that there is a component to take the loaded
    // picture.
    if (!node->GetComponent<engine::Image>()) node->AddComponent<engine::Image>();
    LoadAndSetImage(static_cast<int32_t>(asset), {}, node, false);
    StepDone();
}

void TutorialView::ShowDoTween() {
    HOTFIX_VOID(TutorialView, ShowDoTween, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ShowDoTween));
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    const std::string& name = step->GetmTemplateEndNew();
    if (path.empty() || name.empty()) {
        Log::LogError("@@@@TutorialView paramSingle or end_new is null!!--ShowDoTween()");
        return;
    }
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError(TutorialShowNodeError(path, "ShowDoTween"));
        return;
    }
    // A node can carry several tweens. The ones with the wanted name are started, and the node is
    // activated only if at least one matched. The step is reported in both cases, so a wrong tween
    // name does not hold the tutorial.
    bool matched = false;
    for (DoTweenClass* tween : node->GetComponents<DoTweenClass>())
        if (tween->doTweenName == name) {
            tween->PlayLoops(0);
            matched = true;
        }
    if (matched) node->SetActive(true);
    StepDone();
}

void TutorialView::CloseDialogByName() {
    HOTFIX_VOID(TutorialView, CloseDialogByName, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::CloseDialogByName));
    if (!step) return;
    if (step->GetmTemplateSingleParam().empty()) {
        Log::LogError("@@@@TutorialView CloseDialogByName singleParam is null");
        return;
    }
    // The view manager closes the view by its name, and the step is reported right after the
    // request.
    UIManager::GetInstance()->Close(step->GetmTemplateSingleParam());
    StepDone();
}

void TutorialView::ForceEnterCardPool() {
    HOTFIX_VOID(TutorialView, ForceEnterCardPool, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterCardPool));
    if (!step) return;
    // The weekday is taken at UTC+8, so the pool changes at the same moment for players in
    // different time zones.
    const uint32_t weekday =
        TimeUtil::DayOfWeekToUint(TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp()).DayOfWeek());
    // The step names a global value by its id, and that value is the list of pools, one for each
    // weekday.
    const std::vector<uint32_t>& pools =
        TemplateManager::GetInstance()->GetGlobalValueUintList(TutorialViewNumber(step->GetmTemplateSingleParam()));
    // Weekdays count from 1 and the list from 0, so weekday 3 opens pools[2]. Weekday 0, or a list
    // shorter than the weekday, has no pool; the tutorial is then ended through EndTutorialErr
    // instead of being left on this step.
    if (weekday == 0 || pools.size() < weekday) {
        Log::LogError("@@@ForceEnterCardPool err: card pool id is 0");
        TutorialViewModel()->EndTutorialErr();
        return;
    }
    UIManager::GetInstance()->Show(kTutorialCardDrawView, std::any(pools[weekday - 1]));
    StepDone();
}

void TutorialView::ForceMakeUpListToEnd() {
    HOTFIX_VOID(TutorialView, ForceMakeUpListToEnd, 0);
    // Asked whatever the step; the step goes on without waiting for the list's tween.
    sMakeUpTypesScrollHook(1.0f);
    if (StepOf(static_cast<int32_t>(TutorialType::ForceMakeUpListToEnd))) StepDone();
}

Live2DRender* TutorialView::GetRenderToTexture() {
    HOTFIX_FN(TutorialView, GetRenderToTexture, 0);
    return mRenderToTexture.get();
}

bool TutorialView::IsPressing() {
    HOTFIX_FN(TutorialView, IsPressing, 0);
    return mIsPressing;
}

engine::GameObject* TutorialView::GetLongPressOriNode() {
    HOTFIX_FN(TutorialView, GetLongPressOriNode, 0);
    return mLongPressOriNode.get();
}

// Only starts the loading and does not report; OnLoadLive2DModelFinished does that once the model
// is ready. Path, asset and group are required, while a missing motion, expression or sound does
// not stop the model from showing.
void TutorialView::ShowNodeLive2D() {
    HOTFIX_VOID(TutorialView, ShowNodeLive2D, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    const uint32_t asset = step->GetmTemplateLive2DAssetID();
    const uint32_t group = step->GetmTemplateLive2DGroupID();
    if (path.empty() || asset == 0 || group == 0) {
        Log::LogError("@@@@TutorialView Live2D null param--Node:" + path + ".AssetID:" + std::to_string(asset) +
                      ".GroupID:" + std::to_string(group) + ".MotionID:" + step->GetmTemplateLive2DMotionID() +
                      ".SoundID:" + std::to_string(step->GetmTemplateLive2DSoundID()) + ".");
        return;
    }
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError("@@@@TutorialView Live2D GameObject not find which path is " + path);
        return;
    }
    node->SetActive(true);
    auto* image = node->GetComponent<engine::RawImage>();
    if (!image) {
        Log::LogError("TUTORIAL SHOW LIVE2D ERROR!!!CAN NOT FIND RAWIMAGE.");
        return;
    }
    // Nothing shows until the model is ready.
    image->SetColor(engine::Color::clear());
    // Travels with the load request and comes back through the render's Param, so the callback
    // works with the values of the step that asked, even if the current step has changed.
    auto param = std::make_shared<TutorialLive2DParam>(node, asset, group, step->GetmTemplateLive2DMotionID(),
                                                       step->GetmTemplateLive2DSoundID(), step->GetmTemplateLive2dExpressionID());
    // Created on first use and kept until ReleaseRender.
    if (!mRenderToTexture) {
        mRenderToTexture = engine::Ref<Live2DRender>(Live2DRender::Create());
        mRenderToTexture->SetRenderGameObject(node);
    }
    mRenderToTexture->SetAssetID(asset, OnLive2DRenderReady::Method(this, &TutorialView::OnLoadLive2DModelFinished), std::any(param));
}

// Second half of ShowNodeLive2D: makes the image visible, reports the step and starts the voice
// line.
void TutorialView::OnLoadLive2DModelFinished(Live2DRender* render) {
    HOTFIX_VOID(TutorialView, OnLoadLive2DModelFinished, 0, render);
    // Uses the held render and not the argument. After ReleaseRender it is null, so a model that
    // finishes loading once the overlay was cleared is logged and otherwise ignored.
    Live2DRender* own = mRenderToTexture.get();
    if (!own) {
        Log::LogError("@@@Tutorial live2D not set");
        return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, for instance
    // for the Bundle that the developer's entry passes.
    const auto* held = std::any_cast<std::shared_ptr<TutorialLive2DParam>>(&own->Param());
    if (!held || !*held) return;
    std::shared_ptr<TutorialLive2DParam> param = *held;
    engine::GameObject* node = param->GetLive2DNode();
    auto* image = node ? node->GetComponent<engine::RawImage>() : nullptr;
    if (!image) {
        Log::LogError("TUTORIAL SHOW LIVE2D ERROR!!!CAN NOT FIND RAWIMAGE.");
        return;
    }
    // Undoes the transparent colour set when the loading began.
    image->SetColor(engine::Color::white());
    // The type check keeps a model that arrives late from ending a step of another kind.
    if (StepOf(static_cast<int32_t>(TutorialType::ShowUILive2D))) StepDone();
    // Sound id 0 means that the model appears without a voice.
    if (param->GetLive2DSoundID() != 0) {
        param->SetLive2DRender(own);
        sVoiceHook(static_cast<int32_t>(param->GetLive2DSoundID()), OnSoundStartCallback::Method(this, &TutorialView::OnPlaySound),
                   std::any(param));
    }
}

// Gives the started audio source to the model's audio control. The render, its model or the
// control can be gone by the time the sound starts, so each is tested first.
void TutorialView::OnPlaySound(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(TutorialView, OnPlaySound, 0, handle, assetId, source, userData);
    Live2DRender* render = mRenderToTexture.get();
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (model && model->audioCtrl()) model->audioCtrl()->SetAudioSource(source);
}

// Plays a line without tying it to a Live2D model, so no start callback is passed. The step is
// reported without waiting for the line to end, and also when the sound id is 0, which is only
// logged.
void TutorialView::PlayCharacterVoice() {
    HOTFIX_VOID(TutorialView, PlayCharacterVoice, 0);
    auto step = Step();
    if (!step) return;
    if (const uint32_t sound = step->GetmTemplateLive2DSoundID(); sound != 0)
        sVoiceHook(static_cast<int32_t>(sound), {}, {});
    else
        Log::LogError("@@@@Tutorial PlayCharacterVoice err :param is 0");
    StepDone();
}

void TutorialView::ReleaseRender() {
    HOTFIX_VOID(TutorialView, ReleaseRender, 0);
    // Back to the render pool, with its model and texture released.
    if (Live2DRender* render = mRenderToTexture.get()) render->ReturnToPool();
    // Dropped along with the return, because the pool may hand the render to another user. The
    // next Live2D step creates its own.
    mRenderToTexture = nullptr;
}

void TutorialView::TutorialTest() {
    HOTFIX_VOID(TutorialView, TutorialTest, 0);
    TutorialTestLive2D();
}

// Runs the same loading as ShowNodeLive2D, but with fixed values, a Bundle as param and a callback
// of its own. It does not report, so a running tutorial stays on its step.
void TutorialView::TutorialTestLive2D() {
    HOTFIX_VOID(TutorialView, TutorialTestLive2D, 0);
    engine::GameObject* node = FindNode(kTutorialTestNode);
    // FindNode needs the path from a root; this fallback finds the bare name at any depth below
    // the tutorial root.
    if (!node && Root_Tutorial) node = TutorialViewFindBelow(Root_Tutorial, kTutorialTestNode);
    if (!node) {
        Log::LogError("@@@@@@@@@Live2D_Test can not be found .");
        return;
    }
    node->SetActive(true);
    if (!node->GetComponent<engine::RawImage>()) {
        Log::LogError("TUTORIAL SHOW LIVE2D ERROR!!!CAN NOT FIND RAWIMAGE.");
        return;
    }
    auto bag = std::make_shared<Bundle>();
    // Wrapped in std::string because the callback reads the value back as that type, and not as a
    // const char*.
    bag->SetValue("motionName", std::string(kTutorialTestMotion));
    bag->SetValue("expressionName", std::string(kTutorialTestExpression));
    bag->SetValue("soundID", kTutorialTestSoundID);
    if (!mRenderToTexture) {
        mRenderToTexture = engine::Ref<Live2DRender>(Live2DRender::Create());
        mRenderToTexture->SetRenderGameObject(node);
    }
    mRenderToTexture->SetAssetID(kTutorialTestModelAsset,
                                 OnLive2DRenderReady::Method(this, &TutorialView::OnLoadLive2DModelFinished_Test), std::any(bag));
}

// Plays motion, expression and voice directly on the model's controls. An empty name or a missing
// animation control skips that part alone.
void TutorialView::OnLoadLive2DModelFinished_Test(Live2DRender* render) {
    HOTFIX_VOID(TutorialView, OnLoadLive2DModelFinished_Test, 0, render);
    if (!render) return;
    const auto* held = std::any_cast<std::shared_ptr<Bundle>>(&render->Param());
    Live2DComponent* model = render->Live2DComp();
    if (!held || !*held || !model) return;
    std::shared_ptr<Bundle> bag = *held;
    const std::string motion = bag->GetValue<std::string>("motionName");
    const std::string expression = bag->GetValue<std::string>("expressionName");
    if (model->aniCtrl()) {
        if (!motion.empty()) model->aniCtrl()->PlayMotion(motion, false);
        if (!expression.empty()) model->aniCtrl()->PlayExpression(expression);
    }
    if (const uint32_t sound = bag->GetValue<uint32_t>("soundID"); sound != 0) {
        // Other voices are stopped first, so that the test line does not sound over one still
        // playing.
        sStopVoicesHook();
        sVoiceHook(static_cast<int32_t>(sound), OnSoundStartCallback::Method(this, &TutorialView::OnPlaySound), {});
    }
}

// Makes a copy of a source node in one of the overlay's layers, with the same name, place and
// size, and ties it to its source through ItemTrace. It does not report; the callers decide that.
// A null source or layer gives null.
engine::GameObject* TutorialView::Copy2DNode(engine::GameObject* source, engine::GameObject* layer) {
    HOTFIX_FN(TutorialView, Copy2DNode, 0, source, layer);
    if (!source || !layer) return nullptr;
    // A first clone with its enable-time tweens switched off is the model of the copy, so the
    // copy never plays the source's entrance.
    // The first clone waits below an inactive holder, so that it never wakes either.
    engine::GameObject* holder = engine::GameObject::Create("TutorialCopyHolder");
    holder->SetActive(false);
    engine::GameObject* quiet = engine::Instantiate(source, holder->transform(), false);
    for (DoTweenClass* tween : quiet->GetComponentsInChildren<DoTweenClass>(true)) tween->isEnablePlay = false;
    engine::GameObject* copy = engine::Instantiate(quiet, layer->transform(), false);
    // Takes the first clone with it. The copy already hangs below the layer and is not affected.
    engine::DestroyImmediate(holder);
    // The source's own name is needed for later steps, which find the copy by path, such as
    // "uitutorial/node_gameobject/Slider_Voice", or by bare name as ChangeNodeImage does.
    copy->SetName(source->name());
    copy->SetLayer(COPY_2D_LAYER);
    copy->SetActive(true);
    // The copy was attached without keeping its world transform, so place, rotation and size are
    // taken from the source here.
    Align(copy, source);
    auto* trace = copy->GetComponent<ItemTrace>();
    if (!trace) trace = copy->AddComponent<ItemTrace>();
    trace->SetSrcGobj(source);
    return copy;
}

void TutorialView::ShowNodeCopy() {
    HOTFIX_VOID(TutorialView, ShowNodeCopy, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError(TutorialParamSingleError("ShowNodeCopy"));
        return;
    }
    engine::GameObject* source = FindNode(path);
    if (!source) {
        Log::LogError(TutorialShowNodeError(path, "ShowNodeCopy"));
        return;
    }
    // Placed in node_gameobject, so the copy goes away when the overlay is next cleared.
    engine::GameObject* copy = Copy2DNode(source, node_newGO);
    if (!copy) return;
    // Drawn in the overlay's order, not in the sorting of the source's own canvases.
    for (engine::Canvas* canvas : copy->GetComponentsInChildren<engine::Canvas>(false)) canvas->SetOverrideSorting(false);
    StepDone();
}

// Clones an effect onto the node named in begin_old. The clone becomes a child of that node and
// not of an overlay layer, so it lives as long as the target does.
void TutorialView::CopyEffectToNode() {
    HOTFIX_VOID(TutorialView, CopyEffectToNode, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError(TutorialParamSingleError("CopyEffectToNode"));
        return;
    }
    engine::GameObject* effect = FindNode(path);
    if (!effect) {
        Log::LogError(TutorialShowNodeError(path, "CopyEffectToNode"));
        return;
    }
    const std::string& targetPath = step->GetmTemplateBeginOld();
    engine::GameObject* target = targetPath.empty() ? nullptr : FindNode(targetPath);
    if (targetPath.empty()) {
        Log::LogError("@@@@TutorialView originalGOPath is null .--CopyEffectToNode()");
    } else if (!target) {
        Log::LogError("@@@@TutorialView originalGO is null which path is " + targetPath + ".--CopyEffectToNode()");
    } else {
        engine::GameObject* clone = engine::Instantiate(effect);
        // The world transform is kept on attaching, so the clone does not take on the parent's
        // scale; zeroing the local position then centres it on the target.
        clone->transform()->SetParent(target->transform(), true);
        clone->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        clone->SetActive(true);
    }
    // Also reached when the target was missing and nothing was cloned, while a missing effect
    // returned above without a report.
    StepDone();
}

void TutorialView::Copy3DNode() {
    HOTFIX_VOID(TutorialView, Copy3DNode, 0);
    auto step = Step();
    if (!step) return;
    // A configured depth of 0 counts as not set and gives the default depth.
    const uint32_t depth = TemplateManager::GetInstance()->GetGlobalValueUint(GLOBAL_COPY_CAMERA_DEPTH);
    Copy3DNodeOf(step->GetmTemplateSingleParam(), step->GetmTemplateBeginOld(), depth == 0 ? DEFAULT_COPY_CAMERA_DEPTH : static_cast<float>(depth));
}

// Copies a 3D scene object below the tutorial's 3D root, along with a copy of the camera that
// films it. A missing object or 3D root stops without a report. A missing camera is only logged,
// and the object is still copied.
void TutorialView::Copy3DNodeOf(const std::string& path, const std::string& cameraPath, float cameraDepth) {
    HOTFIX_VOID(TutorialView, Copy3DNodeOf, 0, path, cameraPath, cameraDepth);
    if (path.empty()) {
        Log::LogError(TutorialParamSingleError("Copy3DNode"));
        return;
    }
    engine::GameObject* source = FindNode(path);
    if (!source) {
        Log::LogError(TutorialShowNodeError(path, "Copy3DNode"));
        return;
    }
    if (!ui_tutorial3DNode) {
        Log::LogError("@@@@TutorialView UITutorial_3D is null.--Copy3DNode()");
        return;
    }
    engine::GameObject* cameraNode = cameraPath.empty() ? nullptr : FindNode(cameraPath);
    if (cameraPath.empty()) {
        Log::LogError("@@@@TutorialView originalGOPath(3D Camera) is null .--Copy3DNode()");
    } else if (!cameraNode) {
        Log::LogError("@@@@TutorialView originalGO is null which path is " + cameraPath + ".--Copy3DNode()");
    } else if (!TutorialViewFindBelow(ui_tutorial3DNode, cameraNode->name())) {
        // One copied camera per scene camera: a later copy of the same camera's view reuses it.
        engine::GameObject* clone = engine::Instantiate(cameraNode);
        // The name is what the check above looks for, so it must match the scene camera's or each
        // further copy would add another camera.
        clone->SetName(cameraNode->name());
        if (auto* camera = clone->GetComponent<engine::Camera>()) {
            // The 3D root's canvas is drawn through the copied camera from here on.
            if (auto* canvas = ui_tutorial3DNode->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(camera);
            // Clearing only the depth leaves the picture of cameras with a lower depth standing
            // behind the copied object. Clearing the colour as well would blank the scene.
            camera->SetClearFlags(engine::CameraClearFlags::Depth);
            camera->SetDepth(cameraDepth);
            camera->SetCullingMask(COPY_3D_CULLING_MASK);
        }
        // Below the 3D root in every case, so that clearing the overlay removes it.
        clone->transform()->SetParent(ui_tutorial3DNode->transform(), true);
        // Set to the scene camera's place and rotation, so that the copied object is seen from the
        // same angle as its source.
        Align(clone, cameraNode);
    }
    engine::GameObject* copy = engine::Instantiate(source);
    copy->transform()->SetParent(ui_tutorial3DNode->transform(), true);
    copy->SetName(source->name());
    Align(copy, source);
    // Set on the children as well, because a camera's culling mask tests the layer of each object
    // by itself and not that of its parent.
    copy->SetLayerRecursively(COPY_3D_LAYER);
    auto* trace = copy->GetComponent<ItemTrace>();
    if (!trace) trace = copy->AddComponent<ItemTrace>();
    trace->SetSrcGobj(source);
    StepDone();
}

// Uses a fixed camera depth of 100, where a tutorial step takes it from the global values. On
// success it reports like a step, so a running tutorial moves on.
void TutorialView::Tutorial3DCopyTest() {
    HOTFIX_VOID(TutorialView, Tutorial3DCopyTest, 0);
    Copy3DNodeOf(kTutorial3DTestIcon, kTutorial3DTestCamera, 100);
}

void TutorialView::ShowEffectBy3D() {
    HOTFIX_VOID(TutorialView, ShowEffectBy3D, 0);
    auto step = Step();
    if (!step) return;
    // The columns map to the effect (single param), the node to point at (begin_old), the camera
    // that films that node (end_new) and the camera that draws the effect (end_old).
    ShowEffectBy3DOf(step->GetmTemplateSingleParam(), step->GetmTemplateBeginOld(), step->GetmTemplateEndNew(), step->GetmTemplateEndOld());
}

// Puts an overlay effect over an object of the 3D scene by converting the object's position from
// one camera to the other.
void TutorialView::ShowEffectBy3DOf(const std::string& effectPath, const std::string& targetPath, const std::string& sceneCameraPath,
                                    const std::string& overlayCameraPath) {
    HOTFIX_VOID(TutorialView, ShowEffectBy3DOf, 0, effectPath, targetPath, sceneCameraPath, overlayCameraPath);
    const std::string* paths[] = {&effectPath, &targetPath, &sceneCameraPath, &overlayCameraPath};
    // An empty path stops here without a report, whereas a path whose node cannot be found is
    // logged and reported below, so the tutorial goes on.
    for (const std::string* path : paths)
        if (path->empty()) {
            Log::LogError("@@@@TutorialView ShowEffectBy3D err: a path is null.");
            return;
        }
    engine::GameObject* nodes[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        nodes[i] = FindNode(*paths[i]);
        if (!nodes[i]) {
            Log::LogError("@@@@TutorialView ShowEffectBy3D err: node is null which path is " + *paths[i] + ".");
            StepDone();
            return;
        }
    }
    engine::GameObject* effect = nodes[0];
    auto* sceneCamera = nodes[2]->GetComponent<engine::Camera>();
    auto* overlayCamera = nodes[3]->GetComponent<engine::Camera>();
    if (sceneCamera && overlayCamera) {
        // The target's world position becomes a screen point of the scene camera, and that point a
        // world position for the overlay camera, so the effect covers the target although the
        // cameras stand apart. The point's z is the distance from the scene camera, and it becomes
        // the distance in front of the overlay camera.
        const engine::Vector3 screen = sceneCamera->WorldToScreenPoint(nodes[1]->transform()->position());
        const engine::Vector3 world = overlayCamera->ScreenToWorldPoint(screen);
        if (!TutorialViewSamePlace(world, effect->transform()->position())) effect->transform()->SetPosition(world);
    }
    // Reset after the move, so that the animation takes the new position as its base.
    if (auto* tween = effect->GetComponent<DoTweenClass>()) tween->Reset();
    if (!effect->activeSelf()) effect->SetActive(true);
    StepDone();
}

void TutorialView::Tutorial3DEffectTest() {
    HOTFIX_VOID(TutorialView, Tutorial3DEffectTest, 0);
    ShowEffectBy3DOf(kTutorialFingerRightDown, kTutorial3DTestLevelIcon, kTutorial3DTestCamera, kTutorialOverlayCamera);
}

void TutorialView::UpdateTextOrSlider() {
    HOTFIX_VOID(TutorialView, UpdateTextOrSlider, 0);
    auto step = Step();
    if (!step) return;
    // The single param names the copy, and begin_old the real control that it follows.
    UpdateTextOrSliderOf(step->GetmTemplateSingleParam(), step->GetmTemplateBeginOld());
}

// Attaches the mirroring component to the copy and binds it to the source, after which the copy
// follows without further calls. A missing node on either side is logged, and the step is reported
// all the same.
void TutorialView::UpdateTextOrSliderOf(const std::string& copyPath, const std::string& sourcePath) {
    HOTFIX_VOID(TutorialView, UpdateTextOrSliderOf, 0, copyPath, sourcePath);
    engine::GameObject* source = sourcePath.empty() ? nullptr : FindNode(sourcePath);
    engine::GameObject* copy = copyPath.empty() ? nullptr : FindNode(copyPath);
    if (source && copy)
        copy->AddComponent<TutorialUpdateTextOrSlider>()->SetItemData(source);
    else
        Log::LogError("@@@UpdateTextOrSlider err: originalGO or tutorialGO is null");
    StepDone();
}

// Copies the slider into node_gameobject and then binds the copy by its fixed path, which works
// because the copy keeps the source's name.
void TutorialView::TutorialUpdateTextOrSliderTest() {
    HOTFIX_VOID(TutorialView, TutorialUpdateTextOrSliderTest, 0);
    engine::GameObject* source = FindNode(kTutorialSliderName);
    if (!source) {
        Log::LogError(TutorialShowNodeError(kTutorialSliderName, "ShowNodeCopy"));
        return;
    }
    engine::GameObject* copy = Copy2DNode(source, node_newGO);
    if (!copy) return;
    for (engine::Canvas* canvas : copy->GetComponentsInChildren<engine::Canvas>(false)) canvas->SetOverrideSorting(false);
    // One report for the pair, so that a running tutorial moves on by one step.
    UpdateTextOrSliderOf(kTutorialSliderCopy, kTutorialSliderSource);
}

// Prepares a node for the player's click and does not report; the registered callback does so
// after the click.
void TutorialView::ClickNodeEnd(bool simulate) {
    HOTFIX_VOID(TutorialView, ClickNodeEnd, 0, simulate);
    const std::string operation = simulate ? "ClickSimulateClick" : "ClickNodeEnd";
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError(TutorialParamSingleError(operation));
        return;
    }
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError("@@@@TutorialView clickNode is null which path is " + path + ".--" + operation + "()");
        return;
    }
    // The node's own view may have left it disabled, and then the click that ends the step could
    // not happen.
    Global::SetButtonInteractable(node, true);
    EventTriggerClick::Register(node,
                                simulate ? DelegateUtils::GameObjectDelegate::Method(this, &TutorialView::OnClickSimulateClick)
                                         : DelegateUtils::GameObjectDelegate::Method(this, &TutorialView::OnClickEnd),
                                true);
}

void TutorialView::OnClickEnd(engine::GameObject* clicked) {
    HOTFIX_VOID(TutorialView, OnClickEnd, 0, clicked);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ClickNodeEnd));
    // The callback can outlive its step, so a click counts only while a ClickNodeEnd step is
    // current and only on the node which that step names.
    if (!step || !clicked || clicked != FindNode(step->GetmTemplateSingleParam())) return;
    // Sent before the report, with the ids read from the step that was clicked and not from its
    // successor.
    TutorialViewModel()->BITutorialClick(step->GetmTemplateOrderID(), step->GetmTemplateStepID());
    StepDone();
}

// The player clicks a copy in the overlay, and this carries the click out on the source named in
// begin_old, so that the real view reacts as if it had been clicked itself.
void TutorialView::OnClickSimulateClick(engine::GameObject* clicked) {
    HOTFIX_VOID(TutorialView, OnClickSimulateClick, 0, clicked);
    auto step = Step();
    if (!step) return;
    const std::string& sourcePath = step->GetmTemplateBeginOld();
    const std::string& copyPath = step->GetmTemplateSingleParam();
    if (sourcePath.empty() || copyPath.empty()) {
        Log::LogError(TutorialParamSingleError("OnClickSimulateClick"));
        return;
    }
    engine::GameObject* source = FindNode(sourcePath);
    engine::GameObject* copy = FindNode(copyPath);
    const bool stepOn = step->GetmTemplateCurStepOper() == TutorialType::ClickSimulateClick;
    // One test covers a vanished source or copy, a step of another type and a click on some other
    // node. In each case the source is not touched and the step goes on waiting.
    if (!source || !stepOn || !copy || clicked != copy) {
        Log::LogError("@@@@TutorialView clickOriginalNodePath is null which path is " + sourcePath + ".--OnClickSimulateClick()");
        return;
    }
    auto* toggle = source->GetComponent<engine::Toggle>();
    // Flipped before the callback runs, so a callback that reads the toggle sees the new value.
    if (toggle) toggle->SetIsOn(!toggle->isOn());
    // The source's own callback, directly: no repeat interval, interactable, drag or sound checks.
    auto* click = source->GetComponent<EventTriggerClick>();
    // A click callback on the source takes precedence. Without one, a toggle has done its part by
    // flipping, and only a source without a toggle falls back to its Button. For a source with
    // both a callback and a Button, the Button is not invoked.
    if (click && click->onClick) {
        Global::SafelyInvoke(click->onClick, source);
    } else if (!toggle) {
        if (auto* button = source->GetComponent<engine::Button>())
            button->onClick.Invoke();
        else
            Log::LogError("@@@@Tutorial err: OnClickSimulateClick() button is null ");
    }
    TutorialViewModel()->BITutorialClick(step->GetmTemplateOrderID(), step->GetmTemplateStepID());
    StepDone();
}

// Works on the node named by this step and not on one remembered from an earlier click step, so
// the table has to repeat the path. A missing node leaves the step unreported.
void TutorialView::UnRegisterClickCallback() {
    HOTFIX_VOID(TutorialView, UnRegisterClickCallback, 0);
    auto step = Step();
    if (!step) return;
    const std::string& path = step->GetmTemplateSingleParam();
    if (path.empty()) {
        Log::LogError(TutorialParamSingleError("UnRegisterCallback"));
        return;
    }
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError("@@@@TutorialView clickNode is null which path is " + path + ".--UnRegisterCallback()");
        return;
    }
    UnRegisterButtonClick(node, true);
    StepDone();
}

// Sets up a node whose long press is passed on to a real control. It only registers callbacks:
// OnLongPress forwards the press, Update copies what the control brings up, and OnLongPressRelease
// clears that copy and reports.
void TutorialView::LongPressSimulateLongPress() {
    HOTFIX_VOID(TutorialView, LongPressSimulateLongPress, 0);
    auto step = Step();
    if (!step) return;
    // Live nodes only: the press node, the control that reacts to long presses and what it brings up.
    engine::GameObject* press = engine::GameObject::Find(step->GetmTemplateSingleParam());
    engine::GameObject* source = engine::GameObject::Find(step->GetmTemplateBeginOld());
    engine::GameObject* mirror = engine::GameObject::Find(step->GetmTemplateEndNew());
    // Stored before the test below, so a node left from an earlier step is replaced even when this
    // one is not found.
    mLongPressOriNode = mirror;
    if (!press || !source || !mirror) return;
    auto* trigger = press->GetComponent<LongPressEventTrigger>();
    if (!trigger) trigger = press->AddComponent<LongPressEventTrigger>();
    trigger->durationThreshold = LONG_PRESS_SECONDS;
    // The callbacks run later, when the press node may already be destroyed, so they hold a Ref
    // and not the bare pointer.
    engine::Ref<engine::GameObject> pressed(press);
    trigger->mEventCallback = DelegateUtils::IntDelegate::Bind(this, [this, pressed](int) { OnLongPress(pressed.get()); });
    trigger->mExitCallback = DelegateUtils::IntDelegate::Bind(this, [this, pressed](int) { OnLongPressRelease(pressed.get()); });
}

void TutorialView::OnLongPress(engine::GameObject* node) {
    HOTFIX_VOID(TutorialView, OnLongPress, 0, node);
    auto step = StepOf(static_cast<int32_t>(TutorialType::LongPressSimulateLongPress));
    if (!step) return;
    engine::GameObject* press = engine::GameObject::Find(step->GetmTemplateSingleParam());
    engine::GameObject* source = engine::GameObject::Find(step->GetmTemplateBeginOld());
    // A press on a node other than the step's is ignored. If the press node can no longer be
    // found, the press is accepted as long as the source is there.
    if ((press && node != press) || !source) return;
    auto* trigger = source->GetComponent<LongPressEventTrigger>();
    if (!trigger || !trigger->mEventCallback) {
        Log::LogError("@@@@OnLongPress err :LongPressEventTrigger is null which obj is " + source->name());
        return;
    }
    // Calls the source's own long-press callback directly, so the source needs no touch of its
    // own.
    Global::SafelyInvoke(trigger->mEventCallback, 0);
    // Set after the source has reacted. From now on Update watches for the node it brings up and
    // copies it.
    mIsPressing = true;
}

// Forwards the release to the source first and checks the step's type only at the end, so the
// source can leave its pressed state before the step is judged.
void TutorialView::OnLongPressRelease(engine::GameObject* node) {
    HOTFIX_VOID(TutorialView, OnLongPressRelease, 0, node);
    auto step = Step();
    if (!step) return;
    engine::GameObject* press = engine::GameObject::Find(step->GetmTemplateSingleParam());
    engine::GameObject* source = engine::GameObject::Find(step->GetmTemplateBeginOld());
    if (!press || !source) return;
    auto* trigger = source->GetComponent<LongPressEventTrigger>();
    if (!trigger || !trigger->mExitCallback) {
        Log::LogError("@@@@OnLongPress err :LongPressEventTrigger is null which obj is " + source->name());
        return;
    }
    Global::SafelyInvoke(trigger->mExitCallback, 0);
    // A release before the mirror showed only forwards the release.
    if (!node_others || node_others->transform()->childCount() == 0) return;
    // Cleared before the copies are destroyed: with node_others empty again, Update would
    // otherwise copy the node anew while it is still visible.
    mLongPressOriNode = nullptr;
    std::vector<engine::GameObject*> mirrors = TutorialViewChildren(node_others);
    for (auto it = mirrors.rbegin(); it != mirrors.rend(); ++it) engine::DestroyImmediate(*it);
    // The step ends only after a press that brought up the copy, and only when the release comes
    // from the step's own press node.
    if (step->GetmTemplateCurStepOper() == TutorialType::LongPressSimulateLongPress && node == press) {
        mIsPressing = false;
        TutorialViewModel()->BITutorialClick(step->GetmTemplateOrderID(), step->GetmTemplateStepID());
        StepDone();
    }
}

// Runs every frame but makes one copy per press, since a filled node_others stops it. Until the
// node is active in the hierarchy it tries again in the next frame. OnLongPressRelease takes a
// child in this layer as the sign that the player has seen the result.
void TutorialView::CopyLongPressNodeToOthersNode() {
    HOTFIX_VOID(TutorialView, CopyLongPressNodeToOthersNode, 0);
    if (!mIsPressing || !node_others || node_others->transform()->childCount() > 0) return;
    engine::GameObject* mirror = mLongPressOriNode.get();
    if (!mirror || !mirror->activeInHierarchy()) return;
    Copy2DNode(mirror, node_others);
}

HOTFIX_EXPOSE(TutorialView, BaseProxy_LoadDialogFinish, BaseProxy_Close, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_Update, BaseProxy__OnClose, BaseProxy_ReleaseAssets, BaseProxy_DestroyGameObject);

}  // namespace client
