#pragma once
// The serving screen's plate: what the player is about to serve, a card in a card event or a dish
// in a dish event, with its picture; each new content reports its score and the player's bonus
// to the screen. Deselecting what lies on the plate in its list empties the picture.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "ui/widgets/GameActor.h"

namespace client {

struct BattleCardData;
class UIBattleServing;

class BattleServingPlateItem : public GameActor {
public:
    BattleServingPlateItem(engine::GameObject* root, UIBattleServing* serving, int32_t index);
    std::shared_ptr<BattleCardData> GetBattleCardData();
    void SetData(std::shared_ptr<BattleCardData> card);
    std::shared_ptr<CoffeeBuildFoodData> GetCoffeeBuildFoodData();
    void SetCoffeeBuildFoodData(std::shared_ptr<CoffeeBuildFoodData> dish);
    void OnBattleCardDataChanged(BattleCardDataUpdateType type, std::any param);
    void OnButtonClick(engine::GameObject* go);
    void Destory() override;
    // Whether "Item" is waiting for or showing a picture.
    engine::GameObject* ItemNode();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(BattleServingPlateItem);
private:
    void ShowPicture(uint32_t assetId);

    engine::Ref<engine::GameObject> itemFrame;
    engine::Ref<engine::GameObject> item;
    [[maybe_unused]] int32_t index = 0;
    UIBattleServing* uIBattleServing = nullptr;
    std::shared_ptr<BattleCardData> battleCardData;
    std::shared_ptr<CoffeeBuildFoodData> coffeeBuildFoodData;
};

}  // namespace client
