/*
 * Runs the dialog shown after a won battle: experience, stars, score, the cards that took part and
 * the rewards. Init binds the nodes, buttons, lists and Live2D model once, then stores the reply
 * and refreshes. A refresh gives the two lists only their cell counts; the lists call back for
 * each cell, and the callbacks read the same stored reply by index. The refresh also chooses which
 * of leave, next and again are offered, and those buttons continue through StageResultViewRoot or
 * send the stage request directly.
 */
#include "features/stage/StageResult_SuccessView.h"

#include <string>

#include "config/TextManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "features/stage/StageResultModel.h"
#include "features/stage/StageResultUI_CharacterNode.h"
#include "features/stage/StageResultUI_Nodes.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/PrivilegeType.h"

namespace client {

namespace {

// Passed with each of the three button registrations; the lose dialog registers its buttons
// without such a value.
constexpr float kSuccessClickInterval = 1.0f;
// Local x of the loaded model, on the other side of zero from the lose dialog's 0.3.
constexpr float kSuccessModelX = -0.9f;

// Gives a null Ref for a parent that is not alive or a name that is not found. It also serves list
// cells, where a part may be absent.
engine::Ref<engine::GameObject> SuccessNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

// Looks the stage up afresh from the current selection on each call. The result may be null, which
// both callers test.
std::shared_ptr<SingleTollgateData> SuccessSelectedStage() {
    auto model = ModelManager::GetRequired<TollgateModel>();
    return model->GetTollgateDataRoot()->GetSingleTollgateData(model->GetSelectStageId());
}

}  // namespace

StageResult_Success_UI_GameObjects::StageResult_Success_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    // The star row is the root's own child, not the first "Star" anywhere below.
    engine::Transform* star = engine::IsAlive(root) ? root->transform()->Find("Star") : nullptr;
    // Find may return null, so the game object is taken only from a transform that exists.
    resultStar = engine::Ref<engine::GameObject>(star ? star->gameObject() : nullptr);
    ButtonLeave = SuccessNode(root, "ButtonLeave");
    ButtonNext = SuccessNode(root, "ButtonNext");
    ButtonAgain = SuccessNode(root, "ButtonAgain");
    RewardBg = SuccessNode(root, "RewardBg");
    CharacterNode = SuccessNode(root, "CharacterNode");
    ExpBg = SuccessNode(root, "ExpBg");
    TotalScoreNode = SuccessNode(root, "TotalScoreNode");
    ItemNode = SuccessNode(root, "ItemNode");
    ScrollView_Reward = SuccessNode(root, "ScrollView_Reward");
    CharacterLive2D = SuccessNode(root, "CharacterLive2D");
    HOTFIX_CTOR(StageResult_Success_UI_GameObjects, 0, root);
}

void StageResult_Success_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResult_Success_UI_GameObjects, Set, 0, obj); }

void StageResult_Success_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageResult_Success_UI_GameObjects, Set, 1, objs);
}

StageResult_Success_UIRoot::StageResult_Success_UIRoot(engine::GameObject* root)
    : mStageResult_Success_UI_GameObjects(std::make_unique<StageResult_Success_UI_GameObjects>(root)) {
    // The node holder is built in the initializer list, because the lists and wrappers below start
    // from its nodes.
    StageResult_Success_UI_GameObjects* ui = mStageResult_Success_UI_GameObjects.get();
    // A missing node and a node without the list component end the same way, as a null list that
    // the refresh methods skip.
    normalCircleList_ItemNode = engine::Ref<NormalCircleList>(ui->ItemNode ? ui->ItemNode->GetComponent<NormalCircleList>() : nullptr);
    normalCircleList_ItemReward =
        engine::Ref<NormalCircleList>(ui->ScrollView_Reward ? ui->ScrollView_Reward->GetComponent<NormalCircleList>() : nullptr);
    // The three wrappers are created even when their node is null. RefreshShowUI can therefore
    // call them without testing the pointers.
    stageResultUI_CharacterNode = std::make_unique<StageResultUI_CharacterNode>(ui->CharacterNode.get());
    stageResultUI_Star = std::make_unique<StageResultUI_Star>(SuccessNode(root, "Star").get());
    stageResultUI_TotalScoreNode = std::make_unique<StageResultUI_TotalScoreNode>(ui->TotalScoreNode.get());
    HOTFIX_CTOR(StageResult_Success_UIRoot, 0, root);
}

// Defined here, where the wrapper types are complete; destroying a unique_ptr needs the full type.
StageResult_Success_UIRoot::~StageResult_Success_UIRoot() = default;

// Spreads one reply over the three wrappers: exp, star and score. The card and reward lists are
// refreshed separately by the dialog, which owns their cell callbacks.
void StageResult_Success_UIRoot::RefreshShowUI(const std::shared_ptr<tvrprotocol::PBBattleServingACK>& reply) {
    HOTFIX_VOID(StageResult_Success_UIRoot, RefreshShowUI, 0, reply);
    if (!reply) return;
    stageResultUI_CharacterNode->SetData(reply->exp);
    stageResultUI_Star->SetData(reply->star);
    stageResultUI_TotalScoreNode->SetData(reply->score);
}

void StageResult_Success_UIRoot::RefreshItemNodeListByCellCount(int32_t count) {
    HOTFIX_VOID(StageResult_Success_UIRoot, RefreshItemNodeListByCellCount, 0, count);
    // Only the number of cells is passed. Their content comes from OnItemNodeCellRefresh, so the
    // reply must be stored before this call.
    if (normalCircleList_ItemNode) normalCircleList_ItemNode->RefreshListByCellCount(count, false, true);
}

void StageResult_Success_UIRoot::RefreshItemRewardListByCellCount(int32_t count) {
    HOTFIX_VOID(StageResult_Success_UIRoot, RefreshItemRewardListByCellCount, 0, count);
    // Works like the card list, with OnItemRewardCellRefresh supplying the content.
    if (normalCircleList_ItemReward) normalCircleList_ItemReward->RefreshListByCellCount(count, false, true);
}

StageResult_Success_UI_GameObjects* StageResult_Success_UIRoot::GetStageResult_Success_UI_GameObjects() {
    HOTFIX_FN(StageResult_Success_UIRoot, GetStageResult_Success_UI_GameObjects, 0);
    return mStageResult_Success_UI_GameObjects.get();
}

NormalCircleList* StageResult_Success_UIRoot::GetNormalCircleList_ItemNode() {
    HOTFIX_FN(StageResult_Success_UIRoot, GetNormalCircleList_ItemNode, 0);
    return normalCircleList_ItemNode.get();
}

NormalCircleList* StageResult_Success_UIRoot::GetNormalCircleList_ItemReward() {
    HOTFIX_FN(StageResult_Success_UIRoot, GetNormalCircleList_ItemReward, 0);
    return normalCircleList_ItemReward.get();
}

// mAlive is a shared slot holding the dialog's address. The list callbacks keep only a weak
// pointer to it, so they can tell whether the dialog still exists without keeping anything alive.
StageResult_SuccessView::StageResult_SuccessView() : mAlive(std::make_shared<StageResult_SuccessView*>(this)) {
    HOTFIX_CTOR(StageResult_SuccessView, 0);
}

// The slot is emptied before the members are destroyed, so a list callback that fires during the
// teardown finds null and does nothing.
StageResult_SuccessView::~StageResult_SuccessView() { *mAlive = nullptr; }

// The first call does the setup; later calls only take over a new reply and refresh. Setup comes
// first because the refresh uses the UI root and the list callbacks.
void StageResult_SuccessView::Init(std::any param) {
    HOTFIX_VOID(StageResult_SuccessView, Init, 0, param);
    UIDialog::Init(param);
    // Guards against a second node set and repeated registrations when the dialog is initialized
    // again.
    if (!isInitData) {
        isInitData = true;
        mStageResult_Success_UIRoot = std::make_unique<StageResult_Success_UIRoot>(gameObject());
        StageResult_Success_UI_GameObjects* ui = mStageResult_Success_UIRoot->GetStageResult_Success_UI_GameObjects();
        if (ui->ButtonLeave)
            RegisterButtonClick(ui->ButtonLeave.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageResult_SuccessView::OnButtonLeave),
                                kSuccessClickInterval);
        if (ui->ButtonNext)
            RegisterButtonClick(ui->ButtonNext.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageResult_SuccessView::OnButtonNext),
                                kSuccessClickInterval);
        if (ui->ButtonAgain)
            RegisterButtonClick(ui->ButtonAgain.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageResult_SuccessView::OnButtonAgain),
                                kSuccessClickInterval);
        // The lambdas capture this weak pointer and not the dialog itself, since a list may
        // outlive it. Each call checks twice: lock fails once the slot is gone, and a null inside
        // means the dialog is being destroyed.
        std::weak_ptr<StageResult_SuccessView*> alive = mAlive;
        if (NormalCircleList* cards = mStageResult_Success_UIRoot->GetNormalCircleList_ItemNode()) {
            cards->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
                if (auto p = alive.lock(); p && *p) (*p)->OnItemNodeCellRefresh(cell, index);
            }));
            cards->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
                if (auto p = alive.lock(); p && *p) (*p)->OnCellInit(cell);
            }));
        }
        if (NormalCircleList* rewards = mStageResult_Success_UIRoot->GetNormalCircleList_ItemReward()) {
            rewards->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
                if (auto p = alive.lock(); p && *p) (*p)->OnItemRewardCellRefresh(cell, index);
            }));
            rewards->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
                if (auto p = alive.lock(); p && *p) (*p)->OnCellInit(cell);
            }));
        }
        // Loaded as HALF, where the lose dialog asks for WHOLE. The Ref is kept for OnDestroy to
        // return to the pool.
        if (!m_RenderWomen && ui->CharacterLive2D)
            m_RenderWomen = engine::Ref<Live2DRender>(Live2DRender::LoadGirlLive2D(
                ui->CharacterLive2D.get(), true, OnLive2DRenderReady::Method(this, &StageResult_SuccessView::OnLive2DReady), true, {},
                E_LIVE2D::HALF));
    }
    // Only a non-null reply replaces the stored one; with any other parameter the refresh below
    // repeats the earlier result.
    if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBBattleServingACK>>(&param); ack && *ack) mPBBattleServingACK = *ack;
    RefreshShowUI();
}

// Called when the model has loaded. Without a model component nothing is posed; after that each
// part is tested on its own, so a missing one does not stop the rest.
void StageResult_SuccessView::OnLive2DReady(Live2DRender* render) {
    HOTFIX_VOID(StageResult_SuccessView, OnLive2DReady, 0, render);
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (!model) return;
    if (Live2DAnimationControl* animation = model->aniCtrl()) {
        // Blinking goes off before the victory motion is started.
        animation->EnableEyeBlink = false;
        animation->PlayMotion(std::string("shengli_nvzhutalk"), false);
    }
    if (Live2DPartsControl* parts = model->partsCtrl()) parts->SetMutexPartsVisiable("PARTS_01_ARM_002");
    if (engine::GameObject* go = render->GetLive2DGo()) {
        engine::Vector3 p = go->transform()->localPosition();
        // Only x changes; the copy keeps y and z and must be written back to count.
        p.x = kSuccessModelX;
        go->transform()->SetLocalPosition(p);
    }
}

void StageResult_SuccessView::RefreshShowUI() {
    HOTFIX_VOID(StageResult_SuccessView, RefreshShowUI, 0);
    if (!mPBBattleServingACK) return;
    auto model = ModelManager::GetRequired<TollgateModel>();
    auto next = model->GetTollgateDataRoot()->GetNextSingleTollgateClass(model->GetSelectStageId());
    // No following stage counts as done, so the last stage offers leave and not next.
    const bool nextDone = !next || next->IsAlreadySuccessComplete();
    auto stage = SuccessSelectedStage();
    // Returns before anything is drawn, so an unknown selection leaves the nodes and buttons as
    // they were.
    if (!stage) return;
    mStageResult_Success_UIRoot->RefreshShowUI(mPBBattleServingACK);
    // The counts come from the same lists that the cell callbacks index, so cell i shows entry i.
    mStageResult_Success_UIRoot->RefreshItemNodeListByCellCount(static_cast<int32_t>(mPBBattleServingACK->servingDataList.size()));
    mStageResult_Success_UIRoot->RefreshItemRewardListByCellCount(static_cast<int32_t>(mPBBattleServingACK->items.size()));
    // Up to one completion counts as the first clear. On later clears the drop no longer holds the
    // player.
    const bool held = stage->GetCompleteTimes() <= 1 && StageResultViewRoot::IsMapHoldDrop(stage.get());
    // Exactly one of leave and next is offered. A first clear with an unfinished successor, no
    // holding drop and auto_next 1 shows next and again. With a holding drop only leave remains,
    // and with a finished successor on a replay leave and again are shown.
    const bool leaveOnly = nextDone || held || (stage->GetTemplate() && stage->GetTemplate()->auto_next == 0);
    StageResult_Success_UI_GameObjects* ui = mStageResult_Success_UIRoot->GetStageResult_Success_UI_GameObjects();
    if (ui->ButtonLeave) ui->ButtonLeave->SetActive(leaveOnly);
    if (ui->ButtonNext) ui->ButtonNext->SetActive(!leaveOnly);
    if (ui->ButtonAgain) ui->ButtonAgain->SetActive(!held);
}

void StageResult_SuccessView::OnItemNodeCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageResult_SuccessView, OnItemNodeCellRefresh, 0, cell, index);
    // The list supplies the index, so it is checked against the current reply. The negative test
    // comes before the cast to size_t, which would turn -1 into a huge number.
    if (!cell || index < 0 || !mPBBattleServingACK || static_cast<size_t>(index) >= mPBBattleServingACK->servingDataList.size()) return;
    const auto& entry = mPBBattleServingACK->servingDataList[static_cast<size_t>(index)];
    if (!entry) return;
    // The reply carries only the card's sid and the experience gained; the card itself comes from
    // the player's data and may not be found there.
    auto card = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(entry->sid);
    if (!card) return;
    if (auto* icon = cell->GetComponent<ItemNode>()) icon->SetPBItem(card->GetPBItem());
    // RootNode is only a marker here: cells without it get the icon but neither slider nor growth
    // text.
    if (!SuccessNode(cell, "RootNode")) return;
    // The slider is driven through the hook, which gets the card's sid, the gained experience and
    // the slider node.
    if (engine::GameObject* slider = SuccessNode(cell, "Slider").get()) sPlayCardHook(entry->sid, entry->exp, slider, nullptr);
    // A gain of 120 reads "+120", and a gain of 0 reads "+0".
    SetText(SuccessNode(cell, "Growth").get(), "+" + std::to_string(entry->exp));
}

void StageResult_SuccessView::OnItemRewardCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageResult_SuccessView, OnItemRewardCellRefresh, 0, cell, index);
    if (!cell || index < 0 || !mPBBattleServingACK || static_cast<size_t>(index) >= mPBBattleServingACK->items.size()) return;
    const auto& reward = mPBBattleServingACK->items[static_cast<size_t>(index)];
    auto* icon = cell->GetComponent<ItemNode>();
    // Needs both the icon component and the reward entry; either one missing leaves the cell
    // alone.
    if (!icon || !reward) return;
    // The icon is given a PBItemDis, so category, id and num are copied into a new one; its other
    // fields keep their defaults.
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = reward->category;
    item->id = reward->id;
    item->num = reward->num;
    icon->SetPBItemDis(item);
    icon->SetPrivilegeType(item->category, item->id, PrivilegeType::BattleCoin);
}

// Registered for both lists, with no setup of its own beyond the hotfix macro.
void StageResult_SuccessView::OnCellInit(engine::GameObject* cell) { HOTFIX_VOID(StageResult_SuccessView, OnCellInit, 0, cell); }

void StageResult_SuccessView::CloseSelf() {
    HOTFIX_VOID(StageResult_SuccessView, CloseSelf, 0);
    UIManager::GetInstance()->Close(GetWindowName());
}

void StageResult_SuccessView::OnButtonLeave(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_SuccessView, OnButtonLeave, 0, go);
    // Uses the enter id, not the selected one: after a first clear Show may have moved it to the
    // next stage, and the map then opens there.
    StageResultViewRoot::ShowMap(ModelManager::GetRequired<TollgateModel>()->GetSelectEnterStageId(), false, 0);
    CloseSelf();
}

void StageResult_SuccessView::OnButtonNext(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_SuccessView, OnButtonNext, 0, go);
    // Starts from the finished stage, because StageToNext looks up the successor itself.
    StageResultViewRoot::StageToNext(ModelManager::GetRequired<TollgateModel>()->GetSelectStageId());
    CloseSelf();
}

// Replays according to battle_type: 0 goes through the map with the entry open, 1 sends the stage
// request directly, and any other value only closes. Without a stage or template it returns early
// and the dialog stays open.
void StageResult_SuccessView::OnButtonAgain(engine::GameObject* go) {
    HOTFIX_VOID(StageResult_SuccessView, OnButtonAgain, 0, go);
    auto stage = SuccessSelectedStage();
    if (!stage || !stage->GetTemplate()) return;
    const uint32_t id = stage->GetStageId();
    const uint32_t type = stage->GetTemplate()->battle_type;
    if (type == 0) {
        StageResultViewRoot::ShowMap(id, true, 0);
    } else if (type == 1) {
        // This way skips the entry view, so the enter condition is tested here before the request
        // is sent.
        if (ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->CheckEnterTollgateCondition(id, 1, false))
            MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(id);
    }
    CloseSelf();
}

void StageResult_SuccessView::StageResultModelRefresh(int32_t kind, std::any param) {
    // Registered in OnEnable but does nothing itself outside the hotfix macro.
    HOTFIX_VOID(StageResult_SuccessView, StageResultModelRefresh, 0, kind, param);
}

void StageResult_SuccessView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(StageResult_SuccessView, SetText, 0, node, textId);
    // The id is resolved to localized text first; a node that is not alive is skipped before the
    // lookup.
    if (engine::IsAlive(node)) SetItemText(node, TextManager::GetInstance()->GetLocalizationString(textId, true));
}

void StageResult_SuccessView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(StageResult_SuccessView, SetText, 1, node, text);
    if (engine::IsAlive(node)) SetItemText(node, text);
}

void StageResult_SuccessView::SetSprite(engine::GameObject* node, uint32_t pictureId) {
    HOTFIX_VOID(StageResult_SuccessView, SetSprite, 0, node, pictureId);
    // Casts for LoadAndSetImage, which the signed overload calls with its id unchanged.
    if (engine::IsAlive(node)) LoadAndSetImage(static_cast<int32_t>(pictureId), {}, node, false);
}

void StageResult_SuccessView::SetSprite(engine::GameObject* node, int32_t pictureId) {
    HOTFIX_VOID(StageResult_SuccessView, SetSprite, 1, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(pictureId, {}, node, false);
}

std::shared_ptr<tvrprotocol::PBBattleServingACK> StageResult_SuccessView::GetReply() {
    HOTFIX_FN(StageResult_SuccessView, GetReply, 0);
    return mPBBattleServingACK;
}

Live2DRender* StageResult_SuccessView::GetRender() {
    HOTFIX_FN(StageResult_SuccessView, GetRender, 0);
    // The dialog keeps the Ref, so the caller only borrows the render; null before it is loaded
    // and after OnDestroy.
    return m_RenderWomen.get();
}

void StageResult_SuccessView::OnEnable() {
    HOTFIX_VOID(StageResult_SuccessView, OnEnable, 0);
    UIDialog::OnEnable();
    // Stored under the GUID, which OnDisable uses to remove it. Unlike the lose dialog, this one
    // does not listen to AccompanyModule.
    ModelManager::GetRequired<StageResultModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageResult_SuccessView::StageResultModelRefresh));
}

void StageResult_SuccessView::OnDisable() {
    HOTFIX_VOID(StageResult_SuccessView, OnDisable, 0);
    UIDialog::OnDisable();
    // Must use the same GUID as OnEnable, or the delegate would stay registered while the dialog
    // is disabled.
    ModelManager::GetRequired<StageResultModel>()->RemoveDelegate(GetGUID());
}

void StageResult_SuccessView::OnDestroy() {
    HOTFIX_VOID(StageResult_SuccessView, OnDestroy, 0);
    // Returned first and cleared second; the null Ref then makes a repeated call skip the pool.
    if (m_RenderWomen) m_RenderWomen->ReturnToPool();
    m_RenderWomen = nullptr;
    UIDialog::OnDestroy();
}

void StageResult_SuccessView::Update() {
    HOTFIX_VOID(StageResult_SuccessView, Update, 0);
    UIDialog::Update();
}

// Names the base-class forwards and isInitData for hotfix code, so renaming one of them means
// changing this list as well.
HOTFIX_EXPOSE(StageResult_SuccessView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_OnDestroy, BaseProxy_Update,
              isInitData);

}  // namespace client
