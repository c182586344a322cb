/*
 * Runs the dialog shown after a lost battle. Init builds the node bindings, registers the buttons
 * and starts loading the Live2D model once, then stores the reply and has StageResult_Fail_UIRoot
 * write it to the nodes. The model is posed later, when its ready callback arrives. The buttons
 * leave through StageResultViewRoot, UIManager or AccompanyModule, and each of them closes the
 * dialog. OnEnable and OnDisable pair the model delegates under the dialog's GUID, and OnDestroy
 * hands the render back to its pool.
 */
#include "features/stage/StageResult_FailView.h"

#include <random>
#include <string>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyModule.h"
#include "features/player/UserDataModel.h"
#include "features/stage/StageResultModel.h"
#include "features/stage/StageResultUI_Nodes.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// The advice lines, drawn 1 to 3.
constexpr uint32_t kFailAdviceFirstText = 38;
// Local x given to the loaded model; its y and z stay as they were.
constexpr float kFailModelX = 0.3f;
// The outing information has arrived.
constexpr int32_t kFailAccompanyInfo = 0;

// Gives a null Ref when the parent is not alive or the lookup returns null, so users test the node
// before touching it.
engine::Ref<engine::GameObject> FailNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

// A source set in sAdviceSource replaces the draw completely, and its result is not checked here.
// The generator is static: it is seeded on first use and then keeps its sequence across dialogs.
uint32_t FailAdviceDraw() {
    if (StageResult_Fail_UIRoot::sAdviceSource) return StageResult_Fail_UIRoot::sAdviceSource();
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<uint32_t>(1, 3)(engine);
}

}  // namespace

StageResult_Fail_UI_GameObjects::StageResult_Fail_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    ButtonLeave = FailNode(root, "ButtonLeave");
    ButtonAgain = FailNode(root, "ButtonAgain");
    Star_3 = FailNode(root, "Star_3");
    Star_2 = FailNode(root, "Star_2");
    Star_1 = FailNode(root, "Star_1");
    // Star and TotalScoreNode are bound as containers: SetStarData and SetScore pass them on as
    // the roots of their own node wrappers.
    Star = FailNode(root, "Star");
    Reminder_3 = FailNode(root, "Reminder_3");
    Reminder_2 = FailNode(root, "Reminder_2");
    Reminder_1 = FailNode(root, "Reminder_1");
    LoseText = FailNode(root, "LoseText");
    Title = FailNode(root, "Title");
    ExpBg = FailNode(root, "ExpBg");
    TotalScoreNode = FailNode(root, "TotalScoreNode");
    PortraitLive2D = FailNode(root, "PortraitLive2D");
    HOTFIX_CTOR(StageResult_Fail_UI_GameObjects, 0, root);
}

void StageResult_Fail_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResult_Fail_UI_GameObjects, Set, 0, obj); }

void StageResult_Fail_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageResult_Fail_UI_GameObjects, Set, 1, objs);
}

StageResult_Fail_UIRoot::StageResult_Fail_UIRoot(engine::GameObject* root)
    : mStageResult_Fail_UI_GameObjects(std::make_unique<StageResult_Fail_UI_GameObjects>(root)) {
    HOTFIX_CTOR(StageResult_Fail_UIRoot, 0, root);
}

// A null reply leaves the nodes untouched. Of the reply, only star and score are used; the advice
// and the name come from elsewhere.
void StageResult_Fail_UIRoot::RefreshShowUI(const std::shared_ptr<tvrprotocol::PBBattleServingACK>& reply) {
    HOTFIX_VOID(StageResult_Fail_UIRoot, RefreshShowUI, 0, reply);
    if (!reply) return;
    SetPlayerData();
    SetStarData(reply->star);
    SetScore(reply->score);
}

void StageResult_Fail_UIRoot::SetPlayerData() {
    HOTFIX_VOID(StageResult_Fail_UIRoot, SetPlayerData, 0);
    StageResult_Fail_UI_GameObjects* ui = mStageResult_Fail_UI_GameObjects.get();
    // The advice is drawn anew on every refresh, so a repeated Init can change the line.
    ui->SetText(ui->LoseText.get(), FailDes());
    ui->SetText(ui->Title.get(), ModelManager::GetRequired<UserDataModel>()->GetRoleName());
}

void StageResult_Fail_UIRoot::SetStarData(uint32_t starCount) {
    HOTFIX_VOID(StageResult_Fail_UIRoot, SetStarData, 0, starCount);
    // The wrapper is a temporary: its constructor finds the stars, SetData sets their sliders, and
    // nothing needs it afterwards. The price is a fresh lookup on each call.
    StageResultUI_Star(mStageResult_Fail_UI_GameObjects->Star.get()).SetData(starCount);
}

void StageResult_Fail_UIRoot::SetScore(uint32_t score) {
    HOTFIX_VOID(StageResult_Fail_UIRoot, SetScore, 0, score);
    // Built for this one call, like the star row.
    StageResultUI_TotalScoreNode(mStageResult_Fail_UI_GameObjects->TotalScoreNode.get()).SetData(score);
}

std::string StageResult_Fail_UIRoot::FailDes() {
    HOTFIX_FN(StageResult_Fail_UIRoot, FailDes, 0);
    const uint32_t r = FailAdviceDraw();
    // The built-in draw stays within 1 to 3, but a replaced source may not. Such a value gives an
    // empty advice line, not an unrelated text.
    if (r < 1 || r > 3) return std::string();
    // Draws 1, 2 and 3 map to text ids 38, 39 and 40, so these three rows must stay consecutive.
    return TextManager::GetInstance()->GetLocalizationString(kFailAdviceFirstText + r - 1, true);
}

StageResult_Fail_UI_GameObjects* StageResult_Fail_UIRoot::GetStageResult_Fail_UI_GameObjects() {
    HOTFIX_FN(StageResult_Fail_UIRoot, GetStageResult_Fail_UI_GameObjects, 0);
    return mStageResult_Fail_UI_GameObjects.get();
}

StageResult_FailView::StageResult_FailView() { HOTFIX_CTOR(StageResult_FailView, 0); }

StageResult_FailView::~StageResult_FailView() = default;

// Can run more than once on the same dialog. The setup is done on the first call only, while the
// reply and the refresh are handled on each call.
void StageResult_FailView::Init(std::any param) {
    HOTFIX_VOID(StageResult_FailView, Init, 0, param);
    UIDialog::Init(param);
    // Without this flag a second Init would rebuild the node set and register the button handlers
    // again.
    if (!isInitData) {
        isInitData = true;
        mStageResult_Fail_UIRoot = std::make_unique<StageResult_Fail_UIRoot>(gameObject());
        StageResult_Fail_UI_GameObjects* ui = mStageResult_Fail_UIRoot->GetStageResult_Fail_UI_GameObjects();
        auto bind = [this](const engine::Ref<engine::GameObject>& node, void (StageResult_FailView::*handler)(engine::GameObject*)) {
            // A layout that lacks one of the buttons still opens; that button simply gets no
            // handler.
            if (node) RegisterButtonClick(node.get(), DelegateUtils::GameObjectDelegate::Method(this, handler));
        };
        bind(ui->ButtonLeave, &StageResult_FailView::OnButtonLeave);
        bind(ui->ButtonAgain, &StageResult_FailView::OnButtonAgain);
        bind(ui->Reminder_1, &StageResult_FailView::OnReminder1);
        bind(ui->Reminder_2, &StageResult_FailView::OnReminder2);
        bind(ui->Reminder_3, &StageResult_FailView::OnReminder3);
        // The result is kept as a Ref so that OnDestroy can return it to the pool. The ready
        // callback receives the render as an argument and does not depend on this field being set.
        if (!m_RenderWomen && ui->PortraitLive2D)
            m_RenderWomen = engine::Ref<Live2DRender>(Live2DRender::LoadGirlLive2D(
                ui->PortraitLive2D.get(), true, OnLive2DRenderReady::Method(this, &StageResult_FailView::OnLive2DReady), true, {},
                E_LIVE2D::WHOLE));
    }
    // A parameter of another type, or a null reply, keeps the reply stored earlier, and
    // RefreshShowUI then shows that one again.
    if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBBattleServingACK>>(&param); ack && *ack) servingACK = *ack;
    RefreshShowUI();
}

// Poses the model once it is loaded. The animation, the parts and the position are each tested
// separately, so a model lacking one still gets the others.
void StageResult_FailView::OnLive2DReady(Live2DRender* render) {
    HOTFIX_VOID(StageResult_FailView, OnLive2DReady, 0, render);
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (!model) return;
    if (Live2DAnimationControl* animation = model->aniCtrl()) {
        // Eye blinking is switched off before the motion starts.
        animation->EnableEyeBlink = false;
        animation->PlayMotion(std::string("shibai_nvzhutalk"), false);
    }
    if (Live2DPartsControl* parts = model->partsCtrl()) parts->SetMutexPartsVisiable("PARTS_01_ARM_001");
    if (engine::GameObject* go = render->GetLive2DGo()) {
        // p is a local copy, so the new x takes effect only through SetLocalPosition.
        engine::Vector3 p = go->transform()->localPosition();
        p.x = kFailModelX;
        go->transform()->SetLocalPosition(p);
    }
}

void StageResult_FailView::RefreshShowUI() {
    HOTFIX_VOID(StageResult_FailView, RefreshShowUI, 0);
    // The UI root exists only after the first Init, so this must not be called with a reply before
    // that.
    if (servingACK) mStageResult_Fail_UIRoot->RefreshShowUI(servingACK);
}

void StageResult_FailView::CloseSelf() {
    HOTFIX_VOID(StageResult_FailView, CloseSelf, 0);
    UIManager::GetInstance()->Close(GetWindowName());
}

void StageResult_FailView::OnButtonLeave(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_FailView, OnButtonLeave, 0, go);
    // Returns to the map at the lost stage without opening its entry.
    StageResultViewRoot::ShowMap(ModelManager::GetRequired<TollgateModel>()->GetSelectStageId(), false, 0);
    CloseSelf();
}

void StageResult_FailView::OnButtonAgain(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_FailView, OnButtonAgain, 0, go);
    // Same stage as leaving, but with the entry shown, so the player can start it again from
    // there.
    StageResultViewRoot::ShowMap(ModelManager::GetRequired<TollgateModel>()->GetSelectStageId(), true, 0);
    CloseSelf();
}

// The advice buttons close this dialog before they open their target, whereas leave and again call
// ShowMap first.
void StageResult_FailView::OnReminder1(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_FailView, OnReminder1, 0, go);
    CloseSelf();
    UIManager::GetInstance()->Show(DRAW_VIEW_NAME, std::any());
}

void StageResult_FailView::OnReminder2(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_FailView, OnReminder2, 0, go);
    CloseSelf();
    UIManager::GetInstance()->Show(CARD_BAG_VIEW_NAME, std::any());
}

void StageResult_FailView::OnReminder3(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_FailView, OnReminder3, 0, go);
    CloseSelf();
    // The outings are entered through their module, not by showing a view by name.
    ModelManager::GetRequired<AccompanyModule>()->Enter(0, false);
}

// Has no effect of its own beyond the hotfix macro, yet OnEnable registers it and so its signature
// must match the delegate type.
void StageResult_FailView::StageResultModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageResult_FailView, StageResultModelRefresh, 0, kind, param);
}

void StageResult_FailView::AccompanyModuleRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageResult_FailView, AccompanyModuleRefresh, 0, kind, param);
    // Other kinds are ignored, and param is not read for any kind.
    if (kind == kFailAccompanyInfo) CloseSelf();
}

void StageResult_FailView::SetText(engine::GameObject* node, uint32_t textId) {
    // The number at the end of the macro tells overloads of one name apart: 0 for the text id, 1
    // for the string.
    HOTFIX_VOID(StageResult_FailView, SetText, 0, node, textId);
    if (engine::IsAlive(node)) SetItemText(node, TextManager::GetInstance()->GetLocalizationString(textId, true));
}

void StageResult_FailView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(StageResult_FailView, SetText, 1, node, text);
    if (engine::IsAlive(node)) SetItemText(node, text);
}

void StageResult_FailView::SetSprite(engine::GameObject* node, uint32_t pictureId) {
    HOTFIX_VOID(StageResult_FailView, SetSprite, 0, node, pictureId);
    // LoadAndSetImage is given a signed id, so the unsigned overload casts first; the two
    // otherwise do the same.
    if (engine::IsAlive(node)) LoadAndSetImage(static_cast<int32_t>(pictureId), {}, node, false);
}

void StageResult_FailView::SetSprite(engine::GameObject* node, int32_t pictureId) {
    HOTFIX_VOID(StageResult_FailView, SetSprite, 1, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(pictureId, {}, node, false);
}

std::shared_ptr<tvrprotocol::PBBattleServingACK> StageResult_FailView::GetReply() {
    HOTFIX_FN(StageResult_FailView, GetReply, 0);
    return servingACK;
}

Live2DRender* StageResult_FailView::GetRender() {
    // A borrowed pointer: the dialog keeps the Ref, and after OnDestroy this gives null.
    HOTFIX_FN(StageResult_FailView, GetRender, 0);
    return m_RenderWomen.get();
}

void StageResult_FailView::OnEnable() {
    HOTFIX_VOID(StageResult_FailView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which both delegates are stored. OnDisable removes them with the
    // same key, so a registration added here needs its counterpart there.
    ModelManager::GetRequired<StageResultModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageResult_FailView::StageResultModelRefresh));
    ModelManager::GetRequired<AccompanyModule>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageResult_FailView::AccompanyModuleRefresh));
}

void StageResult_FailView::OnDisable() {
    HOTFIX_VOID(StageResult_FailView, OnDisable, 0);
    UIDialog::OnDisable();
    // Once removed, the outing information can no longer close this dialog while it is disabled.
    ModelManager::GetRequired<StageResultModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<AccompanyModule>()->RemoveDelegate(GetGUID());
}

void StageResult_FailView::OnDestroy() {
    HOTFIX_VOID(StageResult_FailView, OnDestroy, 0);
    // The render has to go back to the pool before the Ref is cleared, as the pointer is gone
    // afterwards. Clearing it also keeps a second OnDestroy from returning it twice.
    if (m_RenderWomen) m_RenderWomen->ReturnToPool();
    m_RenderWomen = nullptr;
    UIDialog::OnDestroy();
}

void StageResult_FailView::Update() {
    HOTFIX_VOID(StageResult_FailView, Update, 0);
    UIDialog::Update();
}

// Lists the members opened to hotfix code: the base-class forwards and the private flag
// isInitData. A renamed member must be renamed here too.
HOTFIX_EXPOSE(StageResult_FailView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_OnDestroy, BaseProxy_Update,
              isInitData);

}  // namespace client
