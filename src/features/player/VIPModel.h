#pragma once
// The player's VIP level and money as the server pushes them, the per-level digest of the level
// privileges that other features compute with (stamina cap, stamina purchases), and the rules of
// the one-time level rewards. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBVipDataNOTIFY;
struct PBVipRewardACK;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct VIP;
}

namespace client {

// The model's events; none carries a parameter.
enum class VIPRefreshType : int32_t { levelChanged = 0, moneyChanged = 1, rewardGet = 2 };

class VIPModel : public IModel {
public:
    // What one VIP level's privileges of the first four kinds amount to. A level without privileges
    // of a kind keeps 0 and no text.
    class PrivilegeData {
    public:
        uint32_t VIPlevel = 0;
        uint32_t Privilege_Saodang = 0;
        std::optional<std::string> Privilege_Saodang_desc;
        uint32_t Privilege_StaminaExtraBuy = 0;
        std::optional<std::string> Privilege_StaminaExtraBuy_desc;
        uint32_t Privilege_StaminaExtraMax = 0;
        std::optional<std::string> Privilege_StaminaExtraMax_desc;
        uint32_t Privilege_MaxShopBagPrivilegeID = 0;
        std::optional<std::string> Privilege_MaxShopBagPrivilege_desc;

    private:
        friend class VIPModel;
        std::shared_ptr<const tvrtemplate::VIP> vipTemplate;  // a copy: the tables may be reloaded
    };
    using PrivilegeDataMap = std::map<uint32_t, PrivilegeData>;

    VIPModel();
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }
    // One digest for every level from 0 to the top VIP level.
    void InitPrivilegeData();

    // The push applied last (an empty record before the first) and the one before it (none
    // before the first push).
    std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> CurrentVipData();
    std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> PrevVipData();
    const PrivilegeDataMap& DicPrivilegeData();
    // The digest of the current level; the all-zero digest, after an error line, for a level that
    // has none.
    PrivilegeData CurrentPrivilegeData();

    uint32_t GetVIPlevel();
    // Level rewards up to the current level may be collected, none at level 0.
    bool CanCollectReward(uint32_t rewardLevel);
    bool HasCollectedReward(uint32_t rewardLevel);
    // Every level from 1 to the current one has been collected (true at level 0).
    bool HasCollectedAllRewards();
    // The extra stamina purchases of the current level.
    uint32_t GetMaxVIPStaminaBuy();

    // A VIP data push: the first after login only takes the data; later ones tell the listeners
    // of a new level (and have the shop rebuild) or new money. Every push rebuilds the active
    // privileges.
    void OnPBVipDataNOTIFY(std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> protocol);
    // A collected reward: the collection dialog shows the items, the collected levels are the
    // reply's.
    void OnPBVipRewardACK(std::shared_ptr<tvrprotocol::PBVipRewardACK> protocol);
    // Asks for the reward of a level from 1 to the current one (and within the table); other
    // levels are dropped.
    void SendPBVipRewardREQ(uint32_t level);
    // The debug console's "testvip": new data with no collected levels, heard as a money change
    // only.
    void TestVIPDataNotify(uint32_t level, uint32_t money);

    bool isInit = false;
    uint32_t VIPLevel = 0;

    // A new VIP level, to the shop, which leaves out the rows above it
    // (ShopModel::RebuildAllShopItemData); the shop lies above the player data.
    using RebuildShopHook = Hook<void()>;
    static inline RebuildShopHook sRebuildShopHook{"VIPModel:RebuildAllShopItemData"};

    HOTFIX_EXPOSED(VIPModel);

private:
    // The digest of one level from 1 on; false, with an error line, when a row is missing.
    bool BuildPrivilegeData(uint32_t level, PrivilegeData& data);

    std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> mCurrentVipData;
    std::shared_ptr<tvrprotocol::PBVipDataNOTIFY> mPrevVipData;
    PrivilegeDataMap mDicPrivilegeData;
};

}  // namespace client
