#pragma once
// The order board: the first order of the order component with its guest, line and rarity, the
// order panel while the order is open, and the reward view for an order that is served. Shown, it
// takes over the top bar and hides the main bar; hidden, it tells the server the player left.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class CoffeeBuildModule;
class CoffeeBuildOrderData;
class CoffeeBuildOrderStartItem;
class UICoffeeBuild;

class CoffeeBuildOrderView : public CoffeeBuildBaseView {
public:
    static constexpr uint32_t kTextNoOrdersLeft = 635;

    CoffeeBuildOrderView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildOrderView() override;
    void SetData(bool isInit);
    void ShowRewardUI(std::shared_ptr<CoffeeBuildOrderData> order);
    void UpdateCustom(std::shared_ptr<CoffeeBuildOrderData> order);
    void UpdateQuality(std::shared_ptr<CoffeeBuildOrderData> order);
    UICoffeeBuild* GetUICoffeeBuild();
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void OnButtonClick(engine::GameObject* go);
    void OnDataRefresh(int32_t type, std::any param);
    // The reward view was dismissed: the next order, or the board closes.
    void OnRewardUIClosed();
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildOrderView);

    CoffeeBuildOrderStartItem* GetCoffeeBuildOrderStartItem();
    std::shared_ptr<CoffeeBuildOrderData> GetCurrentOrderData();

private:
    engine::Ref<engine::GameObject> guestPortrait, image, talk, text, bg2, bg2Image, bgCollider, start, finsh;
    std::unique_ptr<CoffeeBuildOrderStartItem> coffeeBuildOrderStartItem;
    std::shared_ptr<CoffeeBuildOrderData> currentOrderData;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    engine::Ref<engine::GameObject> root;
    std::shared_ptr<CoffeeBuildModule> buildModule;
    // Whether the board is in the order system (shown and not yet left).
    bool isEntered = false;
    // Read by the model and reward callbacks, which may come after the board is gone.
    std::shared_ptr<CoffeeBuildOrderView*> mSelf;
};

}  // namespace client
