/*
 * Declares the dialog and the two types that hold its scene nodes. The view owns the root object,
 * which holds the node set by value, so all three end together. The reply kept by the view is what
 * its refresh and button handlers work from.
 */
#pragma once
// "uicommon_bigcard": the end of a one-item draw, above the show that still holds the card: the
// price of one more single draw of the pool, draw again, and collect (back to the draw screen).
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
// A forward declaration is enough because this header only holds a shared_ptr to the reply; code
// that reads its fields must include the message header.
struct PBShopDrawACK;
}

namespace client {

class DrawCardSingleCard_UI_GameObjects : public BaseComponent {
public:
    explicit DrawCardSingleCard_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> BackBg, Button_Again, Button_Collect, Text_One_Cost, One_Times, Item_Icon, Center;
};

class DrawCardSingleCard_UIRoot {
public:
    explicit DrawCardSingleCard_UIRoot(engine::GameObject* rootObject);
    // Points into this object, so the caller does not own it and must not keep it longer than the
    // root.
    DrawCardSingleCard_UI_GameObjects* GetDrawCardSingleCard_UI_GameObjects();

private:
    DrawCardSingleCard_UI_GameObjects mDrawCardSingleCard_UI_GameObjects;
};

class DrawCardSingleCardView : public UIDialog {
public:
    // Same string as DrawCardModel::UICommon_BigCard; the two have to change together.
    static constexpr const char* VIEW_NAME = "uicommon_bigcard";

    DrawCardSingleCardView();
    ~DrawCardSingleCardView() override;

    void Init(std::any param) override;
    void RefreshShowUI();
    void OnButton_AgainCallBack(engine::GameObject* go);
    void OnButton_CollectCallBack(engine::GameObject* go);
    void OnBackBgCallBack(engine::GameObject* go);
    void DrawCardModelRefresh(int32_t ty, std::any param);
    void SetText(engine::GameObject* obj, const std::string& des);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assistId);
    void SetSprite(engine::GameObject* obj, int32_t assistId);

    // The qualified calls bypass virtual dispatch, so these reach UIDialog's own versions and not
    // the overrides below.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(DrawCardSingleCardView);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Null until Init receives a reply, and null again if a later Init brings another type, so
    // check it before reading the pool id.
    std::shared_ptr<tvrprotocol::PBShopDrawACK> mPBShopDrawACK;
    bool isInitData = false;
    // Created by the first Init and null before that.
    std::unique_ptr<DrawCardSingleCard_UIRoot> mDrawCardSingleCard_UIRoot;
};

}  // namespace client
