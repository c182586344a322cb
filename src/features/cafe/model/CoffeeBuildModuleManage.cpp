/*
 * Answers questions about the cafe's levels and experience, and applies property notices to the
 * cafe record. It holds no state of its own: a getter fetches the record from the module, takes a
 * level from it and, where needed, looks that level up in the template tables. Notices write
 * single fields of the same record, so the next getter call sees the change at once. Some fields
 * also raise their own notification, sent after the write and before the general
 * OnPropertyChanged.
 */
#include "features/cafe/model/CoffeeBuildModuleManage.h"

#include <any>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Localization id of the bubble text shown for property 11, with the notice's value as its
// argument.
constexpr uint32_t kTipProperty = 400;

// A value outside the enum falls through to its number, so 7 is logged as "7".
std::string TypeName(CoffeeShopAttrType type) {
    switch (type) {
        case CoffeeShopAttrType::Level: return "Level";
        case CoffeeShopAttrType::Delicious: return "Delicious";
        case CoffeeShopAttrType::Luxury: return "Luxury";
        case CoffeeShopAttrType::Popularity: return "Popularity";
    }
    return std::to_string(static_cast<int32_t>(type));
}

void UnknownType(const char* method, CoffeeShopAttrType type) {
    Log::LogError(std::string("CoffeeBuildMoudle.") + method + ": Unknown CoffeeShopAttrType " + TypeName(type));
}

// Negative values wrap rather than clamp: -1 becomes 4294967295.
uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }

// Writes val into the field when it differs; true when it did.
bool Assign(int32_t& field, int32_t val) {
    if (field == val) return false;
    field = val;
    return true;
}

}  // namespace

CoffeeBuildModuleManage::CoffeeBuildModuleManage(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    HOTFIX_CTOR(CoffeeBuildModuleManage, 0, module);
}

// Only runs the base step, as do the next three overrides; there are no fields here to set up or
// reset.
void CoffeeBuildModuleManage::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleManage, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
}

void CoffeeBuildModuleManage::AfterInitialize() {
    HOTFIX_VOID(CoffeeBuildModuleManage, AfterInitialize, 0);
    CoffeeBuildModuleComponent::AfterInitialize();
}

void CoffeeBuildModuleManage::CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
    HOTFIX_VOID(CoffeeBuildModuleManage, CollectPreloadAssets, 0, assetList);
    CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
}

void CoffeeBuildModuleManage::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleManage, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
}

std::string CoffeeBuildModuleManage::ShopName() {
    HOTFIX_FN(CoffeeBuildModuleManage, get_ShopName, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    return data ? data->name.value_or(std::string()) : std::string();
}

int32_t CoffeeBuildModuleManage::GetCafeLevel() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetCafeLevel, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    return data ? data->level : 0;
}

int32_t CoffeeBuildModuleManage::GetPeopleUpperBound() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetPeopleUpperBound, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    return data ? data->peopleUpperBound : 0;
}

uint32_t CoffeeBuildModuleManage::GetShopAttrLevel(CoffeeShopAttrType type) {
    HOTFIX_FN(CoffeeBuildModuleManage, GetShopAttrLevel, 0, type);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    // The record is checked inside each case, not before the switch, so an unknown type is logged
    // even when there is no cafe record.
    switch (type) {
        case CoffeeShopAttrType::Level: return data ? U(data->level) : 0;
        case CoffeeShopAttrType::Delicious: return data ? U(data->delicacyLevel) : 0;
        case CoffeeShopAttrType::Luxury: return data ? U(data->luxuryLevel) : 0;
        case CoffeeShopAttrType::Popularity: return data ? U(data->popularityLevel) : 0;
    }
    UnknownType("GetShopAttrLevel", type);
    return 0;
}

// Unlike GetShopAttrLevel, an unknown type gives 0 without a log entry.
uint32_t CoffeeBuildModuleManage::GetShopAttrExp(CoffeeShopAttrType type) {
    HOTFIX_FN(CoffeeBuildModuleManage, GetShopAttrExp, 0, type);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    if (!data) return 0;
    switch (type) {
        case CoffeeShopAttrType::Level: return U(data->experience);
        case CoffeeShopAttrType::Delicious: return U(data->delicacyExp);
        case CoffeeShopAttrType::Luxury: return U(data->luxuryExp);
        case CoffeeShopAttrType::Popularity: return U(data->popularity);
    }
    return 0;
}

uint32_t CoffeeBuildModuleManage::GetShopAttrTotalExp(CoffeeShopAttrType type) {
    HOTFIX_FN(CoffeeBuildModuleManage, GetShopAttrTotalExp, 0, type);
    // This range check lets the last lookup below stand for Popularity without a test of its own;
    // a new enum value needs its own branch as well as a wider range.
    if (type < CoffeeShopAttrType::Level || type > CoffeeShopAttrType::Popularity) {
        UnknownType("GetShopAttrTotalExp", type);
        return 0;
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t level = GetShopAttrLevel(type);
    if (type == CoffeeShopAttrType::Level) {
        const auto* row = tables->GetCafeLvByLevel(level);
        // A level without a table row gives 0, here and for the other attributes, so a caller
        // dividing by the result must handle 0.
        return row ? row->cafe_exp : 0;
    }
    if (type == CoffeeShopAttrType::Delicious) {
        const auto* row = tables->GetDeliciousByLevel(level);
        return row ? row->delicious_exp : 0;
    }
    if (type == CoffeeShopAttrType::Luxury) {
        const auto* row = tables->GetDeluxeByLevel(level);
        return row ? row->deluxe_exp : 0;
    }
    const auto* row = tables->GetPopularitByLevel(level);
    return row ? row->popularity_exp : 0;
}

// The three tables store their values differently, and each branch brings its own to percent.
// delicious_value is used as it stands, a deluxe_value of 0.25 gives 25, and popularity_value is a
// remaining share, so 0.75 gives 25 too. Level has no such value and ends in the unknown type log.
float CoffeeBuildModuleManage::GetShopAttrExtraPercent(CoffeeShopAttrType type) {
    HOTFIX_FN(CoffeeBuildModuleManage, GetShopAttrExtraPercent, 0, type);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (type == CoffeeShopAttrType::Delicious) {
        const auto* row = tables->GetDeliciousByLevel(GetShopAttrLevel(type));
        return row ? static_cast<float>(row->delicious_value) : 0.0f;
    }
    if (type == CoffeeShopAttrType::Luxury) {
        const auto* row = tables->GetDeluxeByLevel(GetShopAttrLevel(type));
        return row ? row->deluxe_value * 100.0f : 0.0f;
    }
    if (type == CoffeeShopAttrType::Popularity) {
        const auto* row = tables->GetPopularitByLevel(GetShopAttrLevel(type));
        return row ? (1.0f - row->popularity_value) * 100.0f : 0.0f;
    }
    UnknownType("GetShopAttrExtraPercent", type);
    return 0.0f;
}

// Adds the experience inside the current level to the full need of the levels below it. At level 3
// with 40 experience, and rows needing 100 for level 1 and 200 for level 2, the total is 40 + 100
// + 200 = 340.
uint32_t CoffeeBuildModuleManage::GetTotalLuxury() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetTotalLuxury, 0);
    const uint32_t level = GetShopAttrLevel(CoffeeShopAttrType::Luxury);
    uint32_t total = GetShopAttrExp(CoffeeShopAttrType::Luxury);
    for (const auto& row : TemplateManager::GetInstance()->GetDeluxeList()) {
        if (!row) continue;
        // Stopping here relies on the rows being in ascending level order; a lower level listed
        // later would be left out of the sum.
        if (row->deluxe_level >= level) break;
        total += row->deluxe_exp;
    }
    return total;
}

// 0 means either no cafe record or no table row for the level; callers cannot tell the two apart.
uint32_t CoffeeBuildModuleManage::GetMaxCoin() {
    HOTFIX_FN(CoffeeBuildModuleManage, GetMaxCoin, 0);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    if (!data) return 0;
    const auto* row = TemplateManager::GetInstance()->GetCafeLvByLevel(U(data->level));
    return row ? row->coin_max : 0;
}

// Ids 1 to 10 each set one field and need a cafe record; id 11 only shows a bubble and works
// without one. If operationOccupied is 2, id 9 with value 3 stores 3, raises
// OnOperationOccupiedUpdate with 3 and then OnPropertyChanged. Repeating that notice raises only
// OnPropertyChanged.
void CoffeeBuildModuleManage::OnPBCafePropertyUpdateNOTIFY(std::shared_ptr<tvrprotocol::PBCafePropertyUpdateNOTIFY> notify) {
    HOTFIX_VOID(CoffeeBuildModuleManage, OnPBCafePropertyUpdateNOTIFY, 0, notify);
    if (!notify) return;
    const int32_t val = notify->val;
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    // The payload is an int32_t, and std::any_cast needs the exact type. The level notification
    // from SetCafeLevel carries a uint32_t instead.
    auto raise = [this](CoffeeBuildRefreshType type, int32_t value) {
        coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(type), std::any(value));
    };
    if (data && notify->id >= 1 && notify->id <= 10) {
        switch (notify->id) {
            case 1:
                if (Assign(data->experience, val)) raise(CoffeeBuildRefreshType::OnCafeExperienceUpdate, val);
                break;
            case 2: SetCafeLevel(val); break;
            case 3: Assign(data->luxuryExp, val); break;
            case 4: Assign(data->luxuryLevel, val); break;
            case 5: Assign(data->delicacyExp, val); break;
            case 6:
                if (Assign(data->delicacyLevel, val)) raise(CoffeeBuildRefreshType::OnCafeDelicacyLevelUpdate, val);
                break;
            case 7: Assign(data->popularity, val); break;
            case 8: Assign(data->popularityLevel, val); break;
            case 9:
                if (Assign(data->operationOccupied, val)) raise(CoffeeBuildRefreshType::OnOperationOccupiedUpdate, val);
                break;
            case 10: Assign(data->peopleUpperBound, val); break;
            default: break;
        }
    } else if (notify->id == 11) {
        TextManager* texts = TextManager::GetInstance();
        BubbleTipsModel::Show(cafetext::Format(texts ? texts->GetLocalizationString(kTipProperty, true) : std::string(),
                                               {std::to_string(val)}),
                              {});
    }
    // Reached for unknown ids, unchanged values and a missing record too, so listeners must not
    // take it as proof of a change.
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPropertyChanged));
}

// An unchanged level returns early, so a repeated notice queues no second window. Going from 4 to
// 5 queues a window with 4 and 5, stores 5 and then notifies, so listeners of OnPBCafeLvUpdate
// already read the new level. The old level must be copied before the store.
void CoffeeBuildModuleManage::SetCafeLevel(int32_t level) {
    HOTFIX_VOID(CoffeeBuildModuleManage, SetCafeLevel, 0, level);
    std::shared_ptr<tvrprotocol::PBCafeData> data = coffeeBuildModule->GetPBCafeData();
    if (!data || data->level == level) return;
    auto record = std::make_shared<CafeUpgradeSuccessUIParamData>();
    record->oldLevel = U(data->level);
    record->newLevel = U(level);
    coffeeBuildModule->EnqueueCafePopQueue(std::any(record));
    data->level = level;
    coffeeBuildModule->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBCafeLvUpdate), std::any(U(level)));
}

HOTFIX_EXPOSE(CoffeeBuildModuleManage, BaseProxy_Initialize, BaseProxy_AfterInitialize, BaseProxy_CollectPreloadAssets,
              BaseProxy_SetPBCafeData);

}  // namespace client
