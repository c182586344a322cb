#pragma once
// The suggestion panel of a card event ("Talk_selected" beside the card list): the customer's
// question about two attributes, a best and a normal answer, and the planned card sitting on the
// answer its score reaches. The highlighted answer serves the plate's card, the card opens the
// list; both wait for the panel's appearance ("Best_Answer" sequence) to end once.
#include <memory>

#include "engine/scene/GameObject.h"

namespace tvrtemplate {
struct BATTLEUNIT;
}

namespace client {

class BattleServingCard;
class CoffeeShopBattleData;
class UIBattleServing;

class UIStage_Serving_CoffeeTalk_Selected {
public:
    static constexpr uint32_t kQuestionText = 1091;
    static constexpr uint32_t kChooseTheHighlightedText = 1093;

    UIStage_Serving_CoffeeTalk_Selected(BattleServingCard* card, UIBattleServing* serving);
    ~UIStage_Serving_CoffeeTalk_Selected();
    void Init(engine::GameObject* go);
    void SetData(const tvrtemplate::BATTLEUNIT* unit);
    void SetUI(const tvrtemplate::BATTLEUNIT* unit, const std::shared_ptr<CoffeeShopBattleData>& data);
    void OnCardCallback(engine::GameObject* go);
    void OnSelectStatusCallback(engine::GameObject* go);
    void OnNormalStatusCallback(engine::GameObject* go);
    engine::GameObject* Root();
    bool IsTweenClassFinish();

    engine::Ref<engine::GameObject> Normal_Card_icon, Normal_Selected_Text, Normal_Selected_BG, Normal_Selected_BG_Animation,
        Normal_Question_Text, Normal_BG, Normal_Answer, Best_Card_icon, Best_Selected_Text, Best_Selected_BG,
        Best_Selected_BG_Animation, Best_Normal_Question_Text, Best_Normal_BG, Best_Answer, Question_Text, MY_question;
    engine::Ref<engine::GameObject> parent;

private:
    BattleServingCard* battleServingCard = nullptr;
    UIBattleServing* uIBattleServing = nullptr;
    bool isTweenClassFinish = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace client
