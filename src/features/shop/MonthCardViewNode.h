#pragma once
// One card panel of "UICharge_Monthly": the card's benefit lines (built once), its price and old
// price, the days left while it runs, and its buy button, on while the card does not run.
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client {

class MonthCardData;
class MonthCardModel;

class MonthCardViewNode : public GameActor {
public:
    MonthCardViewNode(engine::GameObject* root, std::shared_ptr<MonthCardData> data);

    void Refresh();
    void OnClickBuy(engine::GameObject* obj);
    // The answer to the top-up prompt, shared by every panel: yes closes the month cards and
    // opens the shop's cash page.
    static void OnShortOfYuanbaoAnswer(bool yes);

    std::shared_ptr<MonthCardData> _data;
    std::shared_ptr<MonthCardModel> _model;
    engine::Ref<engine::GameObject> _textOldPrice;
    engine::Ref<engine::GameObject> _textDaysLeft;
    engine::Ref<engine::GameObject> _buttonBuy;
    engine::Ref<engine::GameObject> _textNewPrice;
};

}  // namespace client
