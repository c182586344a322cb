#pragma once
// The idle business. Stand-in (docs/stand-ins.md): the food cabinet's bag is what a test put in
// (StandInSetCapBoardBag, which tells the listeners change 0, as a food-store notice would);
// Enter is recorded.
#include <any>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "core/IModel.h"

namespace client {

class Cafe_HangUpModel : public IModel {
public:
    // Raised after a food-store notice replaced the cabinet's stock.
    static constexpr int32_t kCapBoardUpdate = 0;

    Cafe_HangUpModel();
    // Recorded with the food group when the parameter is one ("Cafe_HangUpModel.Enter(10)"), with
    // the link when it is an inner link ("(link 1001,3)").
    void Enter(std::any param);
    // How many of that food group the cabinet's bag holds; 0 when none.
    uint32_t GetCapBoardBagSingleItemNum(uint32_t fGroupId);

    // (food group id, count) pairs; replaces the bag and raises change 0.
    void StandInSetCapBoardBag(std::vector<std::tuple<uint32_t, uint32_t>> bag);

private:
    std::map<uint32_t, uint32_t> mBag;
};

}  // namespace client
