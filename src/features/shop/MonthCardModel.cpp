#include "features/shop/MonthCardModel.h"

#include "config/TemplateManager.h"
#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

MonthCardModel::MonthCardModel() { HOTFIX_CTOR(MonthCardModel, 0); }

std::vector<tvrtemplate::PRIVILEGE*> MonthCardModel::GetActivatedPrivileges() {
    HOTFIX_FN(MonthCardModel, GetActivatedPrivileges, 0);
    StandIn::Record("MonthCardModel.GetActivatedPrivileges");
    std::vector<tvrtemplate::PRIVILEGE*> rows;
    TemplateManager* tables = TemplateManager::GetInstance();
    for (uint32_t id : mPrivilegeIds)
        if (tvrtemplate::PRIVILEGE* row = tables->GetVIPPrivilegeByID(id)) rows.push_back(row);
    return rows;
}

void MonthCardModel::StandInSetActivatedPrivilegeIds(std::vector<uint32_t> ids) {
    HOTFIX_VOID(MonthCardModel, StandInSetActivatedPrivilegeIds, 0, ids);
    mPrivilegeIds = std::move(ids);
}

}  // namespace client
