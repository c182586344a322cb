#pragma once
// The customer payment pop-ups of the cafe hall: each report of a paying or leaving customer
// waits in a queue and plays, one at a time and in arrival order, as a card cloned from
// HangupNode at the template's place, for the length of the card's tween.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace tvrprotocol {
struct PBCafeCustomerPayNotify;
}

namespace client {

// Fills one card: liked, disliked or failed, with the customer's portrait, comment and pay.
class CafeBuild_HangUpPopNode : public BaseComponent {
public:
    struct Face {
        engine::Ref<engine::GameObject> CardFrame, Card, TextComment;
        engine::Ref<engine::GameObject> Reward[3], RewardIcon[3], RewardText[3];
    };

    explicit CafeBuild_HangUpPopNode(engine::GameObject* card);
    void Set(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> report);
    // A list fills nothing.
    void Set(const std::vector<std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify>>& reports);

    engine::Ref<engine::GameObject> Fail, DisLike, Like, Reward;
    Face like, dislike, fail;

private:
    void FillItem(const Face& face, int slot, uint32_t category, uint32_t id, uint32_t num);
};

class CafeBuild_HangUpPop : public engine::Behaviour {
public:
    CafeBuild_HangUpPop();
    // Makes the type known to templates ("CafeBuild_HangUpPop": HangupNode).
    static void RegisterComponent();
    // Queues the report on the first pop-up player at or below the root; nothing without one.
    static void SetHangUpPop(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify);
    void Add(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify);
    // A pooled card or a new clone of the template, placed and shown; none without a template.
    engine::GameObject* GetHangUpNode();
    void OnTweenFinish(engine::GameObject* card);
    // Reports waiting.
    size_t GetQueueCount();

    engine::Ref<engine::GameObject> HangupNode;
    bool isDoing = false;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify>> mCafeBuild_HangUpPopList;
    std::vector<engine::Ref<engine::GameObject>> mPool;
    engine::Ref<engine::Transform> parent;
    engine::Vector3 localPosition, localScale{1, 1, 1}, localEulerAngles;
};

}  // namespace client
