/*
 * Layers the view in three parts: a binding of named nodes, a UI root that owns this binding and
 * caches the list component, and the dialog that owns the root and shares the reply. The root
 * exists only after the first Init, so the methods that draw or register depend on that call.
 */
#pragma once
// "uistage_sweep": what a quick finish of a cleared stage brought in, one row per run with its
// number, its experience and its items. It only shows the server's reply; a tap on the panel
// closes it and the stage entry beneath is on top again.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
// A forward declaration is enough here, since the header only holds and returns shared pointers to
// the reply.
struct PBQuickBattleACK;
}

namespace client {

class NormalCircleList;

// References to nodes looked up by name under the root; each can be empty and is tested before
// use.
class StageQuickFinsh_UI_GameObjects : public BaseComponent {
public:
    explicit StageQuickFinsh_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Scroll_View, SweepResult, fullScreenBg;
};

// Hands out raw pointers that the caller must not delete. The binding is valid as long as this
// root; the list may be null.
class StageQuickFinsh_UIRoot {
public:
    explicit StageQuickFinsh_UIRoot(engine::GameObject* root);
    StageQuickFinsh_UI_GameObjects* GetStageQuickFinsh_UI_GameObjects();
    NormalCircleList* GetNormalCircleList_RewardNode();

private:
    std::unique_ptr<StageQuickFinsh_UI_GameObjects> mStageQuickFinsh_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList_RewardNode;
};

class StageQuickFinshView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uistage_sweep";

    StageQuickFinshView();
    ~StageQuickFinshView() override;
    void Init(std::any param) override;
    // Init calls this once, after building the UI root; it would fail without one.
    void RegisterEvent();
    void RefreshShowUI();
    void OnInitRewardNodeListCellCallback(engine::GameObject* cell);
    void OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index);
    void OnRefreshSingleRewardNodeListCellCallback(engine::GameObject* runCell, engine::GameObject* itemCell, int32_t index);
    void OnInitSingleRewardNodeListCellCallback(engine::GameObject* cell);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t textId);
    void SetSprite(engine::GameObject* node, uint32_t pictureId);
    void SetSprite(engine::GameObject* node, int32_t pictureId);
    void StageQuickFinshModelRefresh(int32_t kind, std::any param);
    std::shared_ptr<tvrprotocol::PBQuickBattleACK> GetReply();

    // The qualified call goes straight to the base class instead of dispatching to the override
    // above.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(StageQuickFinshView);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Set by the first Init and not set back by this class, so nodes are bound and callbacks
    // registered once.
    bool isInitData = false;
    std::unique_ptr<StageQuickFinsh_UIRoot> mStageQuickFinsh_UIRoot;
    // Replaced only when Init receives a non-null reply; the cell callbacks read it again on each
    // refresh.
    std::shared_ptr<tvrprotocol::PBQuickBattleACK> mPBQuickBattleACK;
    std::shared_ptr<StageQuickFinshView*> mAlive;
};

}  // namespace client
