#pragma once
// The draw screen "uiluckydraw": the open card pools one at a time in a two-panel pager, each
// with its name, showcase, draw buttons and prices, free-draw count-down and chest progress; the
// chest panel to pick the chest's card; the resource bars of the centred pool.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
enum class PBE_DrawType : int32_t;
}

namespace client {

class DrawCard_UIRoot;

class DrawCardView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiluckydraw";

    DrawCardView();
    ~DrawCardView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void ReleaseAssets() override;
    void DestroyGameObject() override;

    void RefreshShowByIndexCallback(engine::GameObject* obj, int32_t index);
    void MoveInitCallback(engine::GameObject* obj, int32_t index);
    void CostButtonCallback(tvrprotocol::PBE_DrawType drawType);
    void OnButtonShowBoxRewardCallBack(engine::GameObject* go);
    void ShowBoxReward(uint32_t id);
    void OnInitBoxRewardCellCallback(engine::GameObject* cell);
    void OnRefreshBoxRewardCellCallback(engine::GameObject* cell, int32_t index);
    void OnBoxRewardCellCallBack(engine::GameObject* cell);
    void OnGetBoxRewardCallBack(engine::GameObject* go);
    void CloseBoxReward(engine::GameObject* go);
    void RefreshBoxRewardSlider(engine::GameObject* obj, int32_t index);
    void RefreshBoxRewardSlider();
    void FreeTimeCountDown();
    void SetResourseShow();
    void DrawCardModelRefresh(int32_t ty, std::any param);
    void OnButtonBackCallBack(engine::GameObject* go);
    void CountDownTimerCallback(std::any param);
    void RefreshShowUI(int32_t index);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);
    // The pool centred now; 0 without pager or pool.
    uint32_t GetMiddlePoolId();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_ReleaseAssets() { UIDialog::ReleaseAssets(); }
    void BaseProxy_DestroyGameObject() { UIDialog::DestroyGameObject(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(DrawCardView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInitData = false;
    std::unique_ptr<DrawCard_UIRoot> mDrawCard_UIRoot;
    uint32_t selectBoxRewardId = 0;
    engine::Ref<engine::GameObject> selectBoxRewardObj;
    // The pool index each pager panel shows, in the order the panels were first laid out.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int32_t>> dicMiddleObj;
    // The showcase lists the panels' carousels run on.
    std::map<engine::GameObject*, std::shared_ptr<std::vector<uint32_t>>> mShowcaseLists;
};

}  // namespace client
