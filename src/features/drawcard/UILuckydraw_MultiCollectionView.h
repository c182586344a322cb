/*
 * Declares the result view in three layers. The first type finds the scene nodes by name, the
 * second owns that set and adds the list component found on the content node, and the view owns
 * the second and works through its getters. The view creates this chain on its first Init, so
 * until then the root pointer is null and RefreshShowUI returns at once.
 */
#pragma once
// "uiluckydraw_multicollection": the end of a draw of several items: every drawn item at once in
// reply order with the new cards marked, the price of one more multiple draw, draw again (after
// the chest question when the chest is full) and collect (back to the draw screen).
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
// Declared only by name: the view holds these through shared_ptr, which allows an incomplete type
// here. Code that reads their fields must include the message headers.
struct PBItemDis;
struct PBShopDrawACK;
}  // namespace tvrprotocol

namespace client {

class NormalCircleList;

class UILuckydraw_MultiCollection_UI_GameObjects : public BaseComponent {
public:
    explicit UILuckydraw_MultiCollection_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    // Each reference can be empty when its node isn't found.
    engine::Ref<engine::GameObject> Button_Again, Button_Collect, ContentNode, Text_Multi_Cost, Ten_Times, icon_2;
};

class UILuckydraw_MultiCollection_UIRoot {
public:
    explicit UILuckydraw_MultiCollection_UIRoot(engine::GameObject* rootObject);
    UILuckydraw_MultiCollection_UI_GameObjects* GetUILuckydraw_MultiCollection_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    // Must stay ahead of normalCircleList in meaning: the constructor body reads ContentNode from
    // it to find the list.
    UILuckydraw_MultiCollection_UI_GameObjects mUILuckydraw_MultiCollection_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList;
};

class UILuckydraw_MultiCollectionView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiluckydraw_multicollection";

    UILuckydraw_MultiCollectionView();
    ~UILuckydraw_MultiCollectionView() override;

    void Init(std::any param) override;
    void RefreshShowUI();
    void OnRefreshListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitListCellCallback(engine::GameObject* cell);
    void OnButton_AgainCallBack(engine::GameObject* go);
    void OnButton_CollectCallBack(engine::GameObject* go);
    void OnLeaveCallBack(engine::GameObject* go);
    void DrawCardModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    // The qualified call goes straight to UIDialog; an unqualified Init would dispatch back to the
    // override.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UILuckydraw_MultiCollectionView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Supplies the pool id and draw type for the next draw; null disables drawing again.
    std::shared_ptr<tvrprotocol::PBShopDrawACK> mPBShopDrawACK;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> listPBItemDis;
    // Guards the one-time binding in Init.
    bool isInitData = false;
    std::unique_ptr<UILuckydraw_MultiCollection_UIRoot> mUILuckydraw_MultiCollection_UIRoot;
};

}  // namespace client
