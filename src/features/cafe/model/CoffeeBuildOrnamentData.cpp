/*
 * Fills an ornament record from a server item and answers questions about it. Whether it is placed
 * or was ever owned is not stored here: the module's ornament component is asked by id on each
 * call, and the answer is false while the module or the component is missing. The recycle check
 * needs no record, since it works from the ORNAMENT table and the player's item count.
 */
#include "features/cafe/model/CoffeeBuildOrnamentData.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

CoffeeBuildOrnamentData::CoffeeBuildOrnamentData(CoffeeBuildModule* cafeModel) : model(cafeModel) {
    HOTFIX_CTOR(CoffeeBuildOrnamentData, 0, cafeModel);
}

CoffeeBuildOrnamentData::CoffeeBuildOrnamentData(const CoffeeBuildOrnamentData& other)
    : sid(other.sid),
      id(other.id),
      count(other.count),
      templateData(other.templateData),
      isNew(other.isNew),
      partial(false),
      model(other.model) {
    HOTFIX_CTOR(CoffeeBuildOrnamentData, 1, other);
}

void CoffeeBuildOrnamentData::CopyFrom(const tvrprotocol::PBItem& item) {
    HOTFIX_VOID(CoffeeBuildOrnamentData, CopyFrom, 0, item);
    // A record with id 0 has not been filled yet, so its first item raises no error. The row in
    // templateData is not looked up again here.
    if (id != 0 && id != item.id) Log::LogError("OrnamentData.CopyFrom: diff id!");
    sid = item.sid;
    id = item.id;
    count = item.num;
    isNew = false;
}

bool CoffeeBuildOrnamentData::isInUse() {
    HOTFIX_FN(CoffeeBuildOrnamentData, get_isInUse, 0);
    // The component is asked by id alone, so it could not tell the entry of the unplaced copies
    // from the placed one; that entry has to be answered before the call.
    if (partial || !model) return false;
    auto ornaments = model->GetModuleComponent<CoffeeBuildModuleOrnament>();
    return ornaments && ornaments->IsOrnamentInUse(id);
}

bool CoffeeBuildOrnamentData::isEverOwned() {
    HOTFIX_FN(CoffeeBuildOrnamentData, get_isEverOwned, 0);
    if (!model) return false;
    auto ornaments = model->GetModuleComponent<CoffeeBuildModuleOrnament>();
    return ornaments && ornaments->IsOrnamentEverOwned(id);
}

std::shared_ptr<DBItemDataBase> CoffeeBuildOrnamentData::GetDBItemDataBase() {
    HOTFIX_FN(CoffeeBuildOrnamentData, GetDBItemDataBase, 0);
    auto item = std::make_shared<DBItemDataBase>();
    // Without a row the caller gets a default item, not null. The owned count is not carried over
    // in either case.
    if (!templateData) return item;
    item->itemType = templateData->type;
    item->ID = templateData->id;
    item->icon = templateData->icon;
    item->quality = static_cast<int32_t>(templateData->quality);
    item->NameKey = templateData->txt_name;
    return item;
}

bool CoffeeBuildOrnamentData::WillRecycle(uint32_t id, uint32_t count) {
    HOTFIX_STATIC_FN(CoffeeBuildOrnamentData, WillRecycle, 0, id, count);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::ORNAMENT* row = tables ? tables->GetOrnamentByID(id) : nullptr;
    if (!row) return false;
    // In 64 bits, so that a huge purchase cannot wrap round to "fits".
    const uint64_t held = ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(TemplateConst::ORNAMENT, id);
    // With a maxcount of 5 and 3 held, adding 2 gives 5 < 5, which still fits, while adding 3
    // gives 5 < 6 and returns true.
    return static_cast<uint64_t>(row->maxcount) < static_cast<uint64_t>(count) + held;
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentData, sid, id, count, templateData, isNew, partial, model);

}  // namespace client
