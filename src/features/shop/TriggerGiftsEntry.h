#pragma once
// The lobby's trigger-gift button: the name and count-down of the offer with the most time left;
// a tap queues its prompt. It hides when an offer is bought or gone, until the next push.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace client {

class TriggerGiftData;
class TriggerGiftsModel;

class TriggerGiftsEntry : public engine::Behaviour {
public:
    TriggerGiftsEntry();
    // "TriggerGiftsEntry": nameText, countDownText, button.
    static void RegisterComponentType();

    void Show();
    void Hide();
    void Refresh();
    void CountDownTick();
    void OnModelUpdate(int32_t ty, std::any param);
    void OnClick(engine::GameObject* go);

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::GameObject> button;
    std::string guid;
    std::shared_ptr<TriggerGiftsModel> model;
    std::shared_ptr<TriggerGiftData> data;
    int32_t remindSeconds = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
