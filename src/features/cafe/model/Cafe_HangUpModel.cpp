#include "features/cafe/model/Cafe_HangUpModel.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/player/InnerLinkAtomItem.h"

namespace client {

Cafe_HangUpModel::Cafe_HangUpModel() { HOTFIX_CTOR(Cafe_HangUpModel, 0); }

void Cafe_HangUpModel::Enter(std::any param) {
    HOTFIX_VOID(Cafe_HangUpModel, Enter, 0, param);
    std::string what = "none";
    if (const auto* group = std::any_cast<uint32_t>(&param)) what = std::to_string(*group);
    if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link)
        what = "link " + (*link)->ToString();
    StandIn::Record("Cafe_HangUpModel.Enter(" + what + ")");
}

uint32_t Cafe_HangUpModel::GetCapBoardBagSingleItemNum(uint32_t fGroupId) {
    HOTFIX_FN(Cafe_HangUpModel, GetCapBoardBagSingleItemNum, 0, fGroupId);
    const auto it = mBag.find(fGroupId);
    return it == mBag.end() ? 0u : it->second;
}

void Cafe_HangUpModel::StandInSetCapBoardBag(std::vector<std::tuple<uint32_t, uint32_t>> bag) {
    HOTFIX_VOID(Cafe_HangUpModel, StandInSetCapBoardBag, 0, bag);
    mBag.clear();
    for (const auto& [group, num] : bag) mBag[group] = num;
    InvokeDelegates(kCapBoardUpdate);
}

}  // namespace client
