/*
 * Splits a won battle's result dialog into three layers. StageResult_SuccessView is the UIDialog
 * that takes the init parameter, button and cell callbacks and holds the battle reply.
 * StageResult_Success_UIRoot holds the two lists and the character, star and score nodes, and
 * takes the reply through RefreshShowUI. StageResult_Success_UI_GameObjects keeps the references
 * to the scene objects. The view owns the root and the root owns the objects, so both go when the
 * view does.
 */
#pragma once
// "uistage_victoryresult": a won serving battle. Stars, total score, the heroine's experience gain,
// each played card with its gain, the rewards, and leave, next and again as the stage allows.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
// A forward declaration is enough because shared_ptr can hold and copy an incomplete type; code
// that reads the reply's fields needs the full message header.
struct PBBattleServingACK;
}

namespace client {

class Live2DRender;
class NormalCircleList;
class StageResultUI_CharacterNode;
class StageResultUI_Star;
class StageResultUI_TotalScoreNode;

class StageResult_Success_UI_GameObjects : public BaseComponent {
public:
    explicit StageResult_Success_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> resultStar, ButtonLeave, ButtonNext, ButtonAgain, RewardBg, CharacterNode, ExpBg, TotalScoreNode,
        ItemNode, ScrollView_Reward, CharacterLive2D;
};

class StageResult_Success_UIRoot {
public:
    explicit StageResult_Success_UIRoot(engine::GameObject* root);
    // Declared here so it can be defined where the three node types are complete; unique_ptr
    // cannot delete a type that is only forward declared.
    ~StageResult_Success_UIRoot();
    void RefreshShowUI(const std::shared_ptr<tvrprotocol::PBBattleServingACK>& reply);
    void RefreshItemNodeListByCellCount(int32_t count);
    void RefreshItemRewardListByCellCount(int32_t count);
    StageResult_Success_UI_GameObjects* GetStageResult_Success_UI_GameObjects();
    NormalCircleList* GetNormalCircleList_ItemNode();
    NormalCircleList* GetNormalCircleList_ItemReward();

private:
    // Members are destroyed in reverse order, so the nodes and list references below go before
    // this holder does.
    std::unique_ptr<StageResult_Success_UI_GameObjects> mStageResult_Success_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList_ItemNode;
    engine::Ref<NormalCircleList> normalCircleList_ItemReward;
    std::unique_ptr<StageResultUI_CharacterNode> stageResultUI_CharacterNode;
    std::unique_ptr<StageResultUI_Star> stageResultUI_Star;
    std::unique_ptr<StageResultUI_TotalScoreNode> stageResultUI_TotalScoreNode;
};

class StageResult_SuccessView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uistage_victoryresult";
    // The serving battle's animated level bar of an owned card (serial id, gain, slider, level text).
    using PlayCardHook = Hook<void(uint32_t sid, uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText)>;
    static inline PlayCardHook sPlayCardHook{"StageResult_SuccessView:PlayCard"};

    StageResult_SuccessView();
    ~StageResult_SuccessView() override;
    void Init(std::any param) override;
    void RefreshShowUI();
    void OnItemNodeCellRefresh(engine::GameObject* cell, int32_t index);
    void OnItemRewardCellRefresh(engine::GameObject* cell, int32_t index);
    void OnCellInit(engine::GameObject* cell);
    void OnLive2DReady(Live2DRender* render);
    void OnButtonLeave(engine::GameObject* go);
    void OnButtonNext(engine::GameObject* go);
    void OnButtonAgain(engine::GameObject* go);
    void StageResultModelRefresh(int32_t kind, std::any param);
    // A plain int argument also lands here by integral conversion, so a negative value would turn
    // into a very large id; text goes to the string overload.
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetSprite(engine::GameObject* node, uint32_t pictureId);
    void SetSprite(engine::GameObject* node, int32_t pictureId);
    std::shared_ptr<tvrprotocol::PBBattleServingACK> GetReply();
    Live2DRender* GetRender();

    // The qualified UIDialog calls bypass virtual dispatch, so these run the base step alone and
    // do not re-enter this class's overrides.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(StageResult_SuccessView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CloseSelf();

    bool isInitData = false;
    std::unique_ptr<StageResult_Success_UIRoot> mStageResult_Success_UIRoot;
    std::shared_ptr<tvrprotocol::PBBattleServingACK> mPBBattleServingACK;
    engine::Ref<Live2DRender> m_RenderWomen;
    // A copy of this pointer keeps the small cell alive, not the view whose address it is typed to
    // hold.
    std::shared_ptr<StageResult_SuccessView*> mAlive;
};

}  // namespace client
