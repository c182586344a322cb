#pragma once
// The month cards: the two the yuanbao shop sells (its goods 2 and 3) and any other a notice
// names, with the days each still runs; their purchase, and the privileges of the running ones
// for PrivilegeModel. Views hear type 0 after every notice. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/OrderedMap.h"

namespace tvrprotocol {
struct PBMonthCard;
}
namespace tvrtemplate {
struct PRIVILEGE;
}

namespace client {

class MonthCardData;

class MonthCardModel : public IModel {
public:
    static constexpr const char* VIEW_NAME = "UICharge_Monthly";
    static constexpr uint32_t kMonthCardShopCategory = 66;

    MonthCardModel();
    void Init() override;
    static void Enter();
    // Yuanbao at least the price; false for a card not held.
    bool CanBuy(uint32_t id);
    void Buy(std::shared_ptr<MonthCardData> card);
    bool HasBought(uint32_t id);
    // A new list of the privilege rows of every running card, in card order; valid while the
    // tables are loaded.
    std::vector<tvrtemplate::PRIVILEGE*> GetActivatedPrivileges();
    void OnMonthCardsNotify(const std::vector<std::shared_ptr<tvrprotocol::PBMonthCard>>* cards);
    std::shared_ptr<MonthCardData> GetCard(uint32_t id);

    // In insertion order: the shop's two cards, then those first met in notices.
    OrderedMap<uint32_t, std::shared_ptr<MonthCardData>> CardList;

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(MonthCardModel);
};

}  // namespace client
