#include "features/lobbystate/RedDotModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/standin/StandIn.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "ui/framework/Bundle.h"

namespace client {

RedDotModel::RedDotModel() { HOTFIX_CTOR(RedDotModel, 0); }

void RedDotModel::SetServerRedDot(ServerRedDotType id, uint32_t num) {
    HOTFIX_VOID(RedDotModel, SetServerRedDot, 0, id, num);
    StandIn::Record("RedDotModel.SetServerRedDot(" + std::to_string(static_cast<int32_t>(id)) + ", " + std::to_string(num) + ")");
}

bool RedDotModel::IsShowRedDot(ERedDotType type) {
    HOTFIX_FN(RedDotModel, IsShowRedDot, 0, type);
    if (type != ERedDotType::CAFE_MAKEFOODFINISH && type != ERedDotType::CAFE_CAPBOARDUPLEVEL) return false;
    return sHangUpRedDotHook.Installed() && sHangUpRedDotHook(type);
}

bool RedDotModel::GetRedDot(ERedDotType type, std::any param) {
    HOTFIX_FN(RedDotModel, GetRedDot, 0, type, param);
    auto album = [] { return ModelManager::GetRequired<Company_Album_CharactorListModel>(); };
    switch (type) {
        case ERedDotType::Company_Album_ShowPointByAllCCPeople:
            return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpen(kAlbumModule) && album()->IsShowPointByAllCCPeople();
        case ERedDotType::Company_Album_ShowPointByCCPeopleId: {
            const auto* ccPeopleId = std::any_cast<uint32_t>(&param);
            return ccPeopleId && album()->IsShowPointByCCPeopleId(*ccPeopleId);
        }
        case ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId: {
            const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
            if (!bundle || !*bundle || !(*bundle)->Contains("ccPeopleId") || !(*bundle)->Contains("ccPlaceId")) return false;
            return album()->IsShowPointByCCPeopleIdAndCCPlaceId((*bundle)->GetValue<uint32_t>("ccPeopleId"),
                                                                (*bundle)->GetValue<uint32_t>("ccPlaceId"));
        }
        default: return IsShowRedDot(type);
    }
}

}  // namespace client
