/*
 * Keeps the player's current VIP record and a table that maps each VIP level to its privileges.
 * Init builds the table from the config rows; a server push then swaps the record, sets VIPLevel
 * and notifies the listeners, the shop and PrivilegeModel, while a reward reply only replaces the
 * collected levels inside the current record. The queries work from VIPLevel, the record and the
 * table, so a handler must update these before it calls InvokeDelegates, because a listener such
 * as VIPPriorityView reads them back while it redraws.
 */
#include "features/player/VIPModel.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/VIPMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kCollectionView = "uicommon_collectionconfirm";

bool Holds(const std::vector<uint32_t>& levels, uint32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

HOTFIX_EXPOSE(VIPModel, BaseProxy_Init, isInit, VIPLevel);

// The record starts empty rather than null because the reward checks and the push handler
// dereference it without a test. The handlers keep that rule by storing only non-null records.
// mPrevVipData has no such guarantee and stays null until this first record is replaced.
VIPModel::VIPModel() : mCurrentVipData(std::make_shared<tvrprotocol::PBVipDataNOTIFY>()) {
    HOTFIX_CTOR(VIPModel, 0);
}

void VIPModel::Init() {
    HOTFIX_VOID(VIPModel, Init, 0);
    IModel::Init();
    InitPrivilegeData();
}

void VIPModel::InitPrivilegeData() {
    HOTFIX_VOID(VIPModel, InitPrivilegeData, 0);
    // Clearing first makes a repeated call a full rebuild, with no leftovers from a larger table.
    mDicPrivilegeData.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    // The bound is inclusive: a top level of 3 gives entries 0, 1, 2 and 3. Level 0 is not looked
    // up and keeps the default digest.
    for (int64_t level = 0; level <= tables->GetMAXVIPLevel(); ++level) {
        PrivilegeData data;
        if (level > 0) {
            const uint32_t vipLevel = static_cast<uint32_t>(level);
            if (!BuildPrivilegeData(vipLevel, data)) {
                // A failed build may have filled some fields already, so the digest is started
                // over and keeps only its level. The entry still exists, so CurrentPrivilegeData
                // finds it without an error.
                data = PrivilegeData();
                data.VIPlevel = vipLevel;
            }
        }
        mDicPrivilegeData[static_cast<uint32_t>(level)] = std::move(data);
    }
}

// Values of the same type are assigned, not added, so the last matching row wins: parameters 2 and
// then 5 give 5. On false, data may be half filled and the caller must discard it.
bool VIPModel::BuildPrivilegeData(uint32_t level, PrivilegeData& data) {
    HOTFIX_FN(VIPModel, BuildPrivilegeData, 0, level, data);
    TemplateManager* tables = TemplateManager::GetInstance();
    TextManager* texts = TextManager::GetInstance();
    data.VIPlevel = level;
    tvrtemplate::VIP* row = tables->GetVIPByID(level);
    if (!row) {
        Log::LogError("VIPModel:InitPrivilegeData error, no VIP row for level " + std::to_string(level) +
                      ", its privileges count as none");
        return false;
    }
    data.vipTemplate = std::make_shared<const tvrtemplate::VIP>(*row);
    for (uint32_t id : row->privilege_id) {
        tvrtemplate::PRIVILEGE* privilege = tables->GetVIPPrivilegeByID(id);
        if (!privilege) {
            Log::LogError("VIPModel:InitPrivilegeData error, no PRIVILEGE row " + std::to_string(id) + " for VIP level " +
                          std::to_string(level) + ", its privileges count as none");
            return false;
        }
        const uint32_t param = privilege->privilege_param;
        switch (static_cast<PrivilegeType>(privilege->privilege_type)) {
            case PrivilegeType::SaoDangQuanCount:
                data.Privilege_Saodang = param;
                data.Privilege_Saodang_desc = texts->GetLocalizationString(privilege->txt_desc, true);
                break;
            case PrivilegeType::BuyStaminaTimes:
                data.Privilege_StaminaExtraBuy = param;
                data.Privilege_StaminaExtraBuy_desc = texts->GetLocalizationString(privilege->txt_desc, true);
                break;
            case PrivilegeType::StaminaMax:
                data.Privilege_StaminaExtraMax = param;
                data.Privilege_StaminaExtraMax_desc = texts->GetLocalizationString(privilege->txt_desc, true);
                break;
            case PrivilegeType::ShopPrivilegeGift:
                // A gift privilege of parameter 0 grants nothing; an earlier gift stays.
                if (param != 0) {
                    // This kind keeps the id of the privilege row; the parameter serves only as
                    // the test above.
                    data.Privilege_MaxShopBagPrivilegeID = privilege->id;
                    data.Privilege_MaxShopBagPrivilege_desc = texts->GetLocalizationString(privilege->txt_desc, true);
                }
                break;
            default:
                // Types outside the four cases are skipped and do not fail the level.
                break;
        }
    }
    return true;
}

std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> VIPModel::CurrentVipData() {
    HOTFIX_FN(VIPModel, get_CurrentVipData, 0);
    return mCurrentVipData;
}

std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> VIPModel::PrevVipData() {
    HOTFIX_FN(VIPModel, get_PrevVipData, 0);
    return mPrevVipData;
}

const VIPModel::PrivilegeDataMap& VIPModel::DicPrivilegeData() {
    HOTFIX_FN(VIPModel, get_DicPrivilegeData, 0);
    return mDicPrivilegeData;
}

// Returns a copy, so the result stays valid when InitPrivilegeData rebuilds the map.
VIPModel::PrivilegeData VIPModel::CurrentPrivilegeData() {
    HOTFIX_FN(VIPModel, get_CurrentPrivilegeData, 0);
    auto it = mDicPrivilegeData.find(VIPLevel);
    if (it != mDicPrivilegeData.end()) return it->second;
    Log::LogError("VIPModel:CurrentPrivilegeData error, no privilege data for VIP level " + std::to_string(VIPLevel));
    return PrivilegeData();
}

uint32_t VIPModel::GetVIPlevel() {
    HOTFIX_FN(VIPModel, GetVIPlevel, 0);
    return VIPLevel;
}

bool VIPModel::CanCollectReward(uint32_t rewardLevel) {
    HOTFIX_FN(VIPModel, CanCollectReward, 0, rewardLevel);
    return VIPLevel != 0 && VIPLevel >= rewardLevel;
}

// A level above the current one counts as not collected even if the record lists it, because
// CanCollectReward is asked first.
bool VIPModel::HasCollectedReward(uint32_t rewardLevel) {
    HOTFIX_FN(VIPModel, HasCollectedReward, 0, rewardLevel);
    return CanCollectReward(rewardLevel) && Holds(mCurrentVipData->rewarded_levels, rewardLevel);
}

// One gap is enough for false: at level 3 with 1 and 3 collected, the loop stops at 2.
bool VIPModel::HasCollectedAllRewards() {
    HOTFIX_FN(VIPModel, HasCollectedAllRewards, 0);
    for (uint32_t level = 1; level <= VIPLevel; ++level)
        if (!Holds(mCurrentVipData->rewarded_levels, level)) return false;
    return true;
}

uint32_t VIPModel::GetMaxVIPStaminaBuy() {
    HOTFIX_FN(VIPModel, GetMaxVIPStaminaBuy, 0);
    return CurrentPrivilegeData().Privilege_StaminaExtraBuy;
}

void VIPModel::OnPBVipDataNOTIFY(std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> protocol) {
    HOTFIX_VOID(VIPModel, OnPBVipDataNOTIFY, 0, protocol);
    if (!protocol) return;
    // The old values must be read before the swap, because the comparisons below run when
    // mCurrentVipData already points to the new push.
    const uint32_t oldLevel = mCurrentVipData->level;
    const uint32_t oldMoney = mCurrentVipData->money;
    mPrevVipData = mCurrentVipData;
    // Only pointers move here: the push object itself becomes the current record, and
    // OnPBVipRewardACK later writes into it.
    mCurrentVipData = protocol;
    VIPLevel = protocol->level;
    // Level and money are compared separately. A push from level 2, money 300 to level 3, money
    // 500 raises levelChanged, the shop hook and then moneyChanged; an identical push raises none
    // of them.
    if (isInit) {
        if (protocol->level != oldLevel) {
            InvokeDelegates(static_cast<int32_t>(VIPRefreshType::levelChanged));
            // The shop leaves out the rows above the VIP level.
            sRebuildShopHook();
        }
        if (protocol->money != oldMoney) InvokeDelegates(static_cast<int32_t>(VIPRefreshType::moneyChanged));
    }
    // This stays outside the isInit block so that the silent first push also reaches
    // PrivilegeModel.
    ModelManager::GetRequired<PrivilegeModel>()->OnVipLevelChanged(VIPLevel);
    isInit = true;
}

void VIPModel::OnPBVipRewardACK(std::shared_ptr<tvrprotocol::PBVipRewardACK> protocol) {
    HOTFIX_VOID(VIPModel, OnPBVipRewardACK, 0, protocol);
    if (!protocol) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", protocol->items);
    UIManager::GetInstance()->Show(kCollectionView, std::any(bundle));
    // The reply's list replaces the old one instead of being appended. It is set before rewardGet
    // goes out, so that a redraw sees the new state.
    mCurrentVipData->rewarded_levels = protocol->rewarded_levels;
    InvokeDelegates(static_cast<int32_t>(VIPRefreshType::rewardGet));
}

void VIPModel::SendPBVipRewardREQ(uint32_t level) {
    HOTFIX_VOID(VIPModel, SendPBVipRewardREQ, 0, level);
    // The table limit is compared as int64_t, so a negative one drops every request instead of
    // turning into a huge unsigned number.
    const int64_t maxLevel = TemplateManager::GetInstance()->GetMAXVIPLevel();
    if (level < 1 || level > VIPLevel || static_cast<int64_t>(level) > maxLevel) return;
    MsgProxyManager::GetRequired<VIPMsgProxy>()->SendPBVipRewardREQ(level);
}

// Bypasses the push handler: isInit is left alone, and neither the shop hook nor PrivilegeModel is
// called.
void VIPModel::TestVIPDataNotify(uint32_t level, uint32_t money) {
    HOTFIX_VOID(VIPModel, TestVIPDataNotify, 0, level, money);
    auto data = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
    data->level = level;
    data->money = money;
    mPrevVipData = mCurrentVipData;
    mCurrentVipData = data;
    VIPLevel = level;
    InvokeDelegates(static_cast<int32_t>(VIPRefreshType::moneyChanged));
}

}  // namespace client
