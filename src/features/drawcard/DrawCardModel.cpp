#include "features/drawcard/DrawCardModel.h"

#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/player/InnerLinkAtomItem.h"

namespace client {

DrawCardModel::DrawCardModel() { HOTFIX_CTOR(DrawCardModel, 0); }

void DrawCardModel::Enter(std::any param) {
    HOTFIX_VOID(DrawCardModel, Enter, 0, param);
    std::string what = "none";
    if (const auto* id = std::any_cast<uint32_t>(&param)) what = std::to_string(*id);
    if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link)
        what = "link " + (*link)->ToString();
    StandIn::Record("DrawCardModel.Enter(" + what + ")");
}

bool DrawCardModel::IsOpen(uint32_t id) {
    HOTFIX_FN(DrawCardModel, IsOpen, 0, id);
    return id == 0 ? !mOpenPools.empty() : mOpenPools.count(id) > 0;
}

void DrawCardModel::StandInSetOpenPools(std::vector<uint32_t> ids) {
    HOTFIX_VOID(DrawCardModel, StandInSetOpenPools, 0, ids);
    mOpenPools = std::set<uint32_t>(ids.begin(), ids.end());
}

}  // namespace client
