#pragma once
// One row of the business report's guest list: the guest's name, portrait and visits, then one
// line per dish group ordered with the amount and the money it made.
#include <any>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tvrprotocol {
struct PBCustomerRecord;
struct PBCustomerFood;
}  // namespace tvrprotocol

namespace client {

class CoffeeStatusGuestNode : public GameActor {
public:
    // One dish line. `cost` shows the amount ordered and `waitTime` the money.
    class FoodNode : public GameActor {
    public:
        explicit FoodNode(engine::GameObject* root);
        void SetData(std::shared_ptr<tvrprotocol::PBCustomerFood> data);

        engine::Ref<engine::Text> foodName, cost, waitTime, EmptyText;
    };

    CoffeeStatusGuestNode(engine::GameObject* root, std::any param);
    ~CoffeeStatusGuestNode() override;
    // Again on the same row: the previous dish lines go first. One line per dish group, at most
    // as many as the FGROUP table has (the rest logged).
    void SetData(std::shared_ptr<tvrprotocol::PBCustomerRecord> data);
    // How many of `listed` guest entries a report builds rows for: one per guest of the GUEST
    // table at most, the rest logged; every row is built, none recycled.
    static size_t GuestRowsShown(size_t listed);

    engine::Ref<engine::Text> guestName, enterTimes;
    std::vector<std::unique_ptr<FoodNode>> foodNodes;
    engine::Ref<engine::GameObject> foodNodePrefab, PhotoNode, headIcon, headBg;
};

}  // namespace client
