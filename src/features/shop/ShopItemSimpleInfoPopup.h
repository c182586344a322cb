#pragma once
// "uimall_simpleiteminfo": a goods' name, description, icon and price with its buy button; the
// base of the shop's purchase popups. The buy runs the currency and limit checks, the ornament
// recycle question, the waiting overlay and the record's Buy; the popup stays open and follows
// the shop model's refreshes.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ShopModel;
struct ShopItemData;

class ShopItemSimpleInfoPopup : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimall_simpleiteminfo";

    ShopItemSimpleInfoPopup();

    virtual void RefreshStatus();
    virtual void OnClickBackground(engine::GameObject* go);
    virtual void OnClickBuy(engine::GameObject* go);
    virtual void OnShopModelRefresh(int32_t type, std::any param);

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(ShopItemSimpleInfoPopup);

    // The checks and the purchase of inputNum with the first or the second price.
    void TryBuy(bool secondPrice);

    std::shared_ptr<ShopModel> model;
    std::shared_ptr<ShopItemData> shopItemData;
    int32_t inputNum = 1;
    engine::Ref<engine::GameObject> commonText, item, nameText, descText, costNumText, costIconImg, buttonBuy;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetText(engine::GameObject* node, const std::string& text);
    // A node of the popup's own panel: "Content" is the root's child of that name, any other name
    // the panel's child of that name; a name the panel has no child of, the first node of that
    // name anywhere. The rows and bands below the panel reuse the panel's names (a row's "Item", a
    // list's "Content", a band's "ClassText"), which a lookup by name alone would find twice.
    engine::GameObject* PanelNode(const std::string& name);
};

}  // namespace client
