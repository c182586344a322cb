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
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "features/tutorial/TutorialEnums.h"
#include "features/tutorial/TutorialItem.h"
#include "features/tutorial/TutorialModel.h"
#include "ui/dialogs/ItemTrace.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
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

}  // namespace

TutorialView::TutorialView() { HOTFIX_CTOR(TutorialView, 0); }

void TutorialView::Awake() {
    HOTFIX_VOID(TutorialView, Awake, 0);
    UIDialog::Awake();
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

void TutorialView::Update() {
    HOTFIX_VOID(TutorialView, Update, 0);
    UIDialog::Update();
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
    if (mCountDownStartTime >= 0 && mCountDownStartTime + static_cast<float>(mCountDownIntervalTime) <= engine::Time::time()) {
        mCountDownStartTime = -1;
        TutorialViewModel()->ReBeginTutorial();
    }
}

void TutorialView::Close() {
    HOTFIX_VOID(TutorialView, Close, 0);
    UIDialog::Close();
    HideAllTutorialNode();
    mDelays.clear();
    mCountDownStartTime = -1;
}

// The view manager's close: the layers are cleared as by Close.
void TutorialView::_OnClose() {
    HOTFIX_VOID(TutorialView, _OnClose, 0);
    UIDialog::_OnClose();
    HideAllTutorialNode();
    mDelays.clear();
    mCountDownStartTime = -1;
}

// The overlay's scene object, layers and authored nodes stay loaded for its next opening.
void TutorialView::ReleaseAssets() { HOTFIX_VOID(TutorialView, ReleaseAssets, 0); }

void TutorialView::DestroyGameObject() { HOTFIX_VOID(TutorialView, DestroyGameObject, 0); }

bool TutorialView::IsCountDownRunning() {
    HOTFIX_FN(TutorialView, IsCountDownRunning, 0);
    return mCountDownStartTime >= 0;
}

std::shared_ptr<TutorialItem> TutorialView::Step() {
    HOTFIX_FN(TutorialView, Step, 0);
    return TutorialViewModel()->GetTutorialItem();
}

std::shared_ptr<TutorialItem> TutorialView::StepOf(int32_t type) {
    HOTFIX_FN(TutorialView, StepOf, 0, type);
    std::shared_ptr<TutorialItem> step = Step();
    if (!step || static_cast<int32_t>(step->GetmTemplateCurStepOper()) != type) return nullptr;
    return step;
}

void TutorialView::StepDone() {
    HOTFIX_VOID(TutorialView, StepDone, 0);
    TutorialViewModel()->SendMsgToTutorial(TutorialMessageType::ViewStepDone, {}, {});
}

engine::GameObject* TutorialView::FindNode(const std::string& path) {
    HOTFIX_FN(TutorialView, FindNode, 0, path);
    if (path.empty()) return nullptr;
    for (engine::GameObject* root : {Root_UI, Root_Tutorial}) {
        if (!root) continue;
        if (engine::Transform* found = root->transform()->Find(path)) return found->gameObject();
    }
    return engine::GameObject::Find(path);
}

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
    default:
        // The talking character, node copies and simulated input come with the dress-up's issue.
        break;
    }
}

void TutorialView::TollgateModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(TutorialView, TollgateModelRefresh, 0, type, param);
    if (type != 0) return;
    TutorialViewModel()->SendMsgToTutorial(TutorialMessageType::EnterTollgate, std::move(param), {});
}

void TutorialView::PlayEffectSound() {
    HOTFIX_VOID(TutorialView, PlayEffectSound, 0);
    if (auto step = Step(); step && step->GetmTemplateEffectSoundID() != 0)
        sEffectSoundHook(static_cast<int32_t>(step->GetmTemplateEffectSoundID()));
}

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
    if (story == 0) {
        Log::LogError("@@@@TutorialView EnterDialogue singleParam is null");
        return;
    }
    sShowStoryHook(story);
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
    if (!many.empty() && many[0] != 0) param = many[0];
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
    engine::GameObject* node = FindNode(path);
    if (!node) {
        Log::LogError(TutorialShowNodeError(path, "ShowNodeByName"));
        return;
    }
    node->SetActive(true);
    StepDone();
}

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
    Global::SetItemText(textNode, texts ? texts->GetLocalizationString(step->GetmTemplateTextID(), true) : std::string());
    return true;
}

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
        if (ontoPath.empty())
            Log::LogError("@@@@TutorialView originalGOPath is null .--ShowNodeDialogByPos()");
        else if (!onto)
            Log::LogError("@@@@TutorialView originalGO is null which path is " + ontoPath + ".--ShowNodeDialogByPos()");
        else
            Align(box, onto);
    }
    box->SetActive(true);
    if (SetDialogText(step, operation)) StepDone();
}

void TutorialView::Align(engine::GameObject* node, engine::GameObject* onto) {
    HOTFIX_STATIC_VOID(TutorialView, Align, 0, node, onto);
    node->transform()->SetPosition(onto->transform()->position());
    node->transform()->SetRotation(onto->transform()->rotation());
    auto* to = dynamic_cast<engine::RectTransform*>(node->transform());
    auto* from = dynamic_cast<engine::RectTransform*>(onto->transform());
    if (to && from) to->SetSizeDelta(from->sizeDelta());
}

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
            if (!trace) trace = effect->AddComponent<ItemTrace>();
            trace->SetSrcGobj(onto);
        }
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
    const size_t slash = path.find('/');
    engine::GameObject* root = slash == std::string::npos ? nullptr : FindNode(path.substr(0, slash));
    if (!root) {
        Log::LogError("@@@@TutorialView hideNode is null which path is " + path + ".--HideNodeByName()");
        return;
    }
    const std::string rest = path.substr(slash + 1);
    if (engine::Transform* below = root->transform()->Find(rest))
        below->gameObject()->SetActive(false);
    else
        Log::LogError("@@@@TutorialView ERR: hideNode is null sunPath is" + rest);
    StepDone();
}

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
        for (auto it = all.rbegin(); it != all.rend(); ++it) engine::DestroyImmediate(*it);
    };
    for (engine::GameObject* child : children(node_BG))
        if (auto* click = child->GetComponent<EventTriggerClick>()) engine::DestroyImmediate(click);
    for (engine::GameObject* child : children(node_info)) child->SetActive(false);
    destroyAll(node_newGO);
    for (engine::GameObject* child : children(node_effect)) child->SetActive(false);
    for (engine::GameObject* child : children(node_live2d)) child->SetActive(false);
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
    if (stage == 0) {
        Log::LogError("@@@@TutorialView EnterTollgate tollgate id is 0");
        return;
    }
    // The stage model's entered-stage notice ends the step.
    sEnterTollgateHook(stage);
}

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
    const uint32_t asset = TutorialViewNumber(step->GetmTemplateWarChessGrid());
    if (step->GetmTemplateWarChessGrid().empty()) {
        Log::LogError("@@@@TutorialView err :ChangeNodeImage() assetID is null");
        return;
    }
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
    UIManager::GetInstance()->Close(step->GetmTemplateSingleParam());
    StepDone();
}

void TutorialView::ForceEnterCardPool() {
    HOTFIX_VOID(TutorialView, ForceEnterCardPool, 0);
    auto step = StepOf(static_cast<int32_t>(TutorialType::ForceEnterCardPool));
    if (!step) return;
    const uint32_t weekday =
        TimeUtil::DayOfWeekToUint(TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp()).DayOfWeek());
    const std::vector<uint32_t>& pools =
        TemplateManager::GetInstance()->GetGlobalValueUintList(TutorialViewNumber(step->GetmTemplateSingleParam()));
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
    // The dress-up list's scroll comes with the dress-up's issue; the step goes on at once.
    if (StepOf(static_cast<int32_t>(TutorialType::ForceMakeUpListToEnd))) StepDone();
}

HOTFIX_EXPOSE(TutorialView, BaseProxy_LoadDialogFinish, BaseProxy_Close, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_Update, BaseProxy__OnClose, BaseProxy_ReleaseAssets, BaseProxy_DestroyGameObject);

}  // namespace client
