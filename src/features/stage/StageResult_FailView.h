/*
 * Declares the lose dialog in three layers. The lowest holds the named nodes,
 * StageResult_Fail_UIRoot owns that holder and writes a battle reply into it, and the dialog owns
 * the root, the reply and the Live2D render and reacts to buttons and model events. The root is
 * created by the first Init, so the refresh depends on Init having run.
 */
#pragma once
// "uistage_loseresult": a lost serving battle. Stars, total score, a random advice line, the
// player's name, leave and again, and three advice buttons: the card draw, the card bag and the
// outings. It closes itself when the outing information arrives.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
// Only references and shared pointers to the reply appear here, so the declaration is enough; the
// .cpp includes the full message.
struct PBBattleServingACK;
}

namespace client {

class Live2DRender;

class StageResult_Fail_UI_GameObjects : public BaseComponent {
public:
    explicit StageResult_Fail_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    // Any of these may be null when the layout lacks the name; test before use.
    engine::Ref<engine::GameObject> ButtonLeave, ButtonAgain, Star_3, Star_2, Star_1, Star, Reminder_3, Reminder_2, Reminder_1, LoseText,
        Title, ExpBg, TotalScoreNode, PortraitLive2D;
};

class StageResult_Fail_UIRoot {
public:
    // Draws the advice line: a number from 1 to 3, each as likely (replaced by tests).
    static inline std::function<uint32_t()> sAdviceSource;

    explicit StageResult_Fail_UIRoot(engine::GameObject* root);
    void RefreshShowUI(const std::shared_ptr<tvrprotocol::PBBattleServingACK>& reply);
    void SetPlayerData();
    void SetStarData(uint32_t starCount);
    void SetScore(uint32_t score);
    // Empty when the draw falls outside 1 to 3.
    std::string FailDes();
    // Borrowed; it lives as long as this root.
    StageResult_Fail_UI_GameObjects* GetStageResult_Fail_UI_GameObjects();

private:
    std::unique_ptr<StageResult_Fail_UI_GameObjects> mStageResult_Fail_UI_GameObjects;
};

class StageResult_FailView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uistage_loseresult";
    static constexpr const char* DRAW_VIEW_NAME = "uiluckydraw";
    static constexpr const char* CARD_BAG_VIEW_NAME = "uicard_inventory";

    StageResult_FailView();
    // Defined in the .cpp, where Live2DRender is a complete type.
    ~StageResult_FailView() override;
    void Init(std::any param) override;
    void RefreshShowUI();
    void OnLive2DReady(Live2DRender* render);
    void OnButtonLeave(engine::GameObject* go);
    void OnButtonAgain(engine::GameObject* go);
    void OnReminder1(engine::GameObject* go);
    void OnReminder2(engine::GameObject* go);
    void OnReminder3(engine::GameObject* go);
    void StageResultModelRefresh(int32_t kind, std::any param);
    void AccompanyModuleRefresh(int32_t kind, std::any param);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetSprite(engine::GameObject* node, uint32_t pictureId);
    void SetSprite(engine::GameObject* node, int32_t pictureId);
    std::shared_ptr<tvrprotocol::PBBattleServingACK> GetReply();
    Live2DRender* GetRender();

    // The qualified calls reach UIDialog's own versions and bypass the overrides below, so a
    // replacement for an override can still run the base step without calling itself.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(StageResult_FailView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CloseSelf();

    // Set by the first Init and not reset afterwards.
    bool isInitData = false;
    // Null until the first Init.
    std::unique_ptr<StageResult_Fail_UIRoot> mStageResult_Fail_UIRoot;
    // Survives an Init that brings no reply.
    std::shared_ptr<tvrprotocol::PBBattleServingACK> servingACK;
    // Filled by the first Init when the portrait node exists, and cleared in OnDestroy.
    engine::Ref<Live2DRender> m_RenderWomen;
};

}  // namespace client
