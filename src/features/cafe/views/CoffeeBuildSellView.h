#pragma once
// The sell menu's place among the cafe root view's menu views: it hosts the menu page on its
// "UICafe_Menu" node, hides the cafe camera while shown and leads back to the main bar.
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class CoffeeBuildSellMenuInventoryView;
class CoffeeBuildSellMenuView;
class UICoffeeBuild;

class CoffeeBuildSellView : public CoffeeBuildBaseView {
public:
    static constexpr const char* UICafe_Menu = "UICafe_Menu";
    static constexpr const char* ButtonBack = "ButtonBack";

    CoffeeBuildSellView(engine::GameObject* node, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildSellView() override;
    // The root view's dish picker, none when it has none.
    CoffeeBuildSellMenuInventoryView* GetCoffeeBuildSellMenuInventoryView();
    UICoffeeBuild* GetUICoffeeBuild();
    engine::GameObject* GetButtonBack();
    CoffeeBuildSellMenuView* GetCoffeeBuildSellMenuView();
    void RegisterButtonBack(DelegateUtils::GameObjectDelegate handler);
    void UnRegisterButtonBack();
    void OnButtonBackClick(engine::GameObject* go);
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellView);

private:
    std::unique_ptr<CoffeeBuildSellMenuView> coffeeBuildSellMenuView;
    engine::Ref<engine::GameObject> buttonBack;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    DelegateUtils::GameObjectDelegate OnClickButtonBack;
    std::shared_ptr<CoffeeBuildSellView*> mAlive;
};

}  // namespace client
