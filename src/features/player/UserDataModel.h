#pragma once
// The client's copy of the player: the role record the server pushes after login, the six
// resources, the item bag with its cards, the player's cafe dishes, recipes and menu slots, and
// the avatars the player may choose. Everything comes from the server's pushes and a few
// replies; views hear of changes through UserDataModelType events. Main thread only.
//
// The role record is the received message itself: later pushes change its fields in place, so
// whoever holds it sees them. Every change is applied before its event fires, so a listener that
// reads the model back sees the new state.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "ui/tween/ScreenManager.h"

namespace tvrprotocol {
struct PBRoleInfoNOTIFY;
struct PBResourceData;
struct PBUpdateResourceNOTIFY;
struct PBPlayerLevelNOTIFY;
struct PBPropertyNOTIFY;
struct PBSetRoleNameACK;
struct PBSetSignatureACK;
struct PBScreenOrientationACK;
struct PBAvatar;
struct PBAvatarSetACK;
struct PBItem;
struct PBItemModifyNOTIFY;
struct PBItemRemoveNOTIFY;
struct PBItemSetAttrACK;
struct PBHistoryCardsNOTIFY;
struct PBCafeFood;
struct PBCafeMenuFood;
struct PBFoodInitNOTIFY;
struct PBFoodAddNOTIFY;
struct PBFoodModifyNOTIFY;
struct PBRecipeAddNOTIFY;
struct PBRecipeRemoveNOTIFY;
struct PBCafeSaveMenuACK;
struct PBSettingInfo;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct PROFILE;
struct FRAME;
}  // namespace tvrtemplate

namespace client {

class Bundle;
class CCardData;

// The model's events. 10, 12, 13, 14 and 18 are never fired.
enum class UserDataModelType : int32_t {
    UpdateResource_Stamina = 1,
    UpdateResource_Spirit = 2,
    UpdateResource_Cash = 3,
    UpdateResource_Coin = 4,
    UpdateResource_Yuanbao = 5,
    UpdateResource_JiBan = 6,
    UpdateResource_Any = 7,
    UpdateLevelAndExp = 8,
    UpdateLevelUp = 9,
    UpdateAffinity = 10,
    UpdateOperate = 11,
    UpdateCooking = 12,
    UpdateEloquence = 13,
    UpdateCharm = 14,
    UpdateAvatar = 15,
    UpdateCardLock = 16,
    UpdateCardUnLock = 17,
    UpdateFoodData = 18,
    UpdateScreenOrientation = 19,
    UpdatePBItem = 99,
    UpdateRoleName = 100,
    UPdateRoleIntro = 101,
};

class UserDataModel : public IModel {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;
    using AvatarList = std::vector<std::shared_ptr<tvrprotocol::PBAvatar>>;

    UserDataModel();
    // Drops the listeners only; the data stays.
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    // ---- role record (none before the first role notice; the getters then give 0, "" or none)
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> GetPBRoleInfo();
    std::string GetRoleUID();
    bool HasRoleName();
    // The name, or the default role name text (386) for a role without one.
    std::string GetRoleName();
    std::string GetRoleIntro();
    std::shared_ptr<tvrprotocol::PBAvatar> GetRoleAvatar();
    uint32_t GetRoleLevel();
    uint32_t GetRoleExp();
    uint32_t GetRoleStamina();
    uint32_t GetRoleSpirit();
    uint32_t GetRoleCash();
    uint32_t GetRoleCoin();
    uint32_t GetRoleYuanbao();
    uint32_t GetRoleJiban();
    uint32_t GetRoleOperation();
    uint32_t GetRoleOperationLevel();
    // The count of a resource (item type 6) by its id.
    uint32_t GetRoleResourceValue(uint32_t resourceId);
    // The resource table's record; a new empty one (not stored), after an error line, for an id
    // without one.
    std::shared_ptr<tvrprotocol::PBResourceData> GetResourceData(uint32_t id);
    uint32_t GetResourceCount(uint32_t resourceId);
    // The level's stamina cap (at least 1) plus the VIP level's extra; 1 for a level without a row.
    uint32_t GetMaxStamina();
    bool IsMaxStamina();
    // The orientation the server keeps for the player; Portrait for any unknown value.
    ClientOrientation GetServerOrientation();
    std::string GetHtml5Key();

    // ---- pushes and replies
    void OnPBRoleInfoNOTIFY(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info);
    void OnPBUpdateResourceNOTIFY(std::shared_ptr<tvrprotocol::PBUpdateResourceNOTIFY> notify);
    void OnPBPlayerLevelNOTIFY(std::shared_ptr<tvrprotocol::PBPlayerLevelNOTIFY> notify);
    void OnPBPropertyNOTIFY(std::shared_ptr<tvrprotocol::PBPropertyNOTIFY> notify);
    void SetRoleName(std::shared_ptr<tvrprotocol::PBSetRoleNameACK> ack);
    void SetRoleIntro(std::shared_ptr<tvrprotocol::PBSetSignatureACK> ack);
    void SetRoleOrientation(std::shared_ptr<tvrprotocol::PBScreenOrientationACK> ack);
    // The resource table by value (an existing record takes the count) or by record (none is
    // ignored; the record replaces any earlier one).
    void TryAddResourceData(uint32_t id, uint32_t count);
    void TryAddResourceData(uint32_t id, std::shared_ptr<tvrprotocol::PBResourceData> data);

    // ---- the bag: lookups take the first entry in bag order and never sum entries
    PBItemList_t GetPBItemByType(uint32_t type);
    std::shared_ptr<tvrprotocol::PBItem> GetPBItem(uint32_t type, uint32_t id);
    std::shared_ptr<tvrprotocol::PBItem> GetPBItemBySID(uint32_t sid);
    // Resources (type 6) from the role record; any other type the first entry's `num`.
    uint32_t GetPBItemCount(uint32_t type, uint32_t id);
    std::shared_ptr<CCardData> GetCardDataBySID(uint32_t sid);
    std::vector<std::shared_ptr<CCardData>> GetCardDataList();
    // One card per card id: the highest property total, the smaller sid among equal totals, in
    // the order the ids first appear.
    std::vector<std::shared_ptr<CCardData>> GetNoRepeatCardDataList();
    std::shared_ptr<CCardData> GetNoRepeatCardDataBySId(uint32_t sid);
    bool IsHistoryCard(uint32_t id, bool fullStar);
    const std::vector<uint32_t>& GetHistoryCardList();
    // Whether the bag's first entry of each wanted item holds enough; the short ones in detail.
    bool IsHaveAllPbItems(const PBItemList_t& wanted, PBItemList_t& detail);
    // Copies of an item for previews: as it is, one star up (level 1, exp 0), one upgrade up.
    std::shared_ptr<tvrprotocol::PBItem> GetSamePBItem(std::shared_ptr<tvrprotocol::PBItem> item);
    std::shared_ptr<tvrprotocol::PBItem> GetSameUpStarPBItem(std::shared_ptr<tvrprotocol::PBItem> item);
    std::shared_ptr<tvrprotocol::PBItem> GetSameUpgradePBItem(std::shared_ptr<tvrprotocol::PBItem> item);

    void OnPBItemAdd(PBItemList_t items);
    // The whole bag (after a login, or again after a relogin): it takes the place of what is held.
    void OnPBItemBag(PBItemList_t items);
    void OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify);
    void OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify);
    void OnPBItemAttrACK(std::shared_ptr<tvrprotocol::PBItemSetAttrACK> ack);
    void OnHistoryCardsNotify(std::shared_ptr<tvrprotocol::PBHistoryCardsNOTIFY> notify);

    // ---- cafe dishes, recipes and menu slots
    bool IsFoodUnlock(uint32_t fGroupId);
    const std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>>& GetPBCafeFoodDataList();
    const std::vector<uint32_t>& GetPBFoodRecipesDataList();
    const std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>>& GetPBFoodMenuList();
    std::shared_ptr<tvrprotocol::PBCafeFood> GetPBCafeFoodDataByGroupID(uint32_t groupId);
    void OnPBFoodInitNOTIFY(std::shared_ptr<tvrprotocol::PBFoodInitNOTIFY> notify);
    void OnPBFoodAddNOTIFY(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify);
    void OnPBFoodModifyNOTIFY(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify);
    void OnPBRecipeAddNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify);
    void OnPBRecipeRemoveNOTIFY(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify);
    void UpdateMenu(std::shared_ptr<tvrprotocol::PBCafeSaveMenuACK> ack);

    // ---- avatars
    // Rebuilds the choice list: profile pictures, then the art of the cards owned (history) and
    // of those at full stars, each card only when its person has love levels; then sorted.
    void RefreshUserAvatarList();
    // The current avatar first, then profile pictures, then cards from the highest quality down
    // and by ascending id; profile pictures, and the two arts of one card, keep their order.
    void SortUserAvatarList(AvatarList& list);
    // The list itself: the settings view re-sorts it in place when the current avatar changes.
    AvatarList& ListAvatar();
    const std::vector<std::shared_ptr<const tvrtemplate::FRAME>>& ListAvatarFrame();
    void OnPBAvatarSetACK(std::shared_ptr<tvrprotocol::PBAvatarSetACK> ack);

    // ---- what the player data hands to the features above it, which install these hooks
    // The role record's settings, to the certification reward (CertRewardModel::ONPBSetttinInfo).
    using SettingInfoHook = Hook<void(std::shared_ptr<tvrprotocol::PBSettingInfo> info)>;
    static inline SettingInfoHook sSettingInfoHook{"UserDataModel:ONPBSetttinInfo"};
    // A stamina change, to the stamina reminder (GameNotificationCenter).
    using StaminaChangedHook = Hook<void()>;
    static inline StaminaChangedHook sStaminaChangedHook{"UserDataModel:RefreshStaminaFullNotificationData"};
    // A level-up, to the growth funds (FundModel::OnRoleLevelChanged).
    using LevelUpHook = Hook<void(uint32_t oldLevel, uint32_t newLevel)>;
    static inline LevelUpHook sLevelUpHook{"UserDataModel:OnRoleLevelChanged"};
    // An arrived item that may start a tutorial ("id" and "type" in the bundle), to the tutorial
    // as a HaveGoods trigger (TutorialModel::TriggerTutorial).
    using HaveGoodsHook = Hook<void(std::shared_ptr<Bundle> goods)>;
    static inline HaveGoodsHook sHaveGoodsHook{"UserDataModel:TriggerTutorial"};
    // The dish and recipe pushes, to the cafe's dish component once the player data holds them
    // (CoffeeBuildModuleFood).
    using FoodInitHook = Hook<void()>;
    static inline FoodInitHook sFoodInitHook{"UserDataModel:OnPBFoodInitNotify"};
    using FoodAddHook = Hook<void(std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify)>;
    static inline FoodAddHook sFoodAddHook{"UserDataModel:OnPBFoodAddNOTIFY"};
    using FoodModifyHook = Hook<void(std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify)>;
    static inline FoodModifyHook sFoodModifyHook{"UserDataModel:OnPBFoodModifyNOTIFY"};
    using RecipeAddHook = Hook<void(std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify)>;
    static inline RecipeAddHook sRecipeAddHook{"UserDataModel:OnPBRecipeAddNOTIFY"};
    using RecipeRemoveHook = Hook<void(std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify)>;
    static inline RecipeRemoveHook sRecipeRemoveHook{"UserDataModel:OnPBRecipeRemoveNOTIFY"};
    // A dish that changed its row (an upgrade), to the cafe's global pop-up queue as a
    // FoodUpgradeSuccessUIParamData (CoffeeBuildModule::EnqueueCafeGlobalPopQueue).
    using FoodUpgradeHook = Hook<void(int32_t oldFoodId, int32_t newFoodId, int32_t foodGroupId)>;
    static inline FoodUpgradeHook sFoodUpgradeHook{"UserDataModel:EnqueueCafeGlobalPopQueue"};

    HOTFIX_EXPOSED(UserDataModel);

private:
    void Fire(UserDataModelType type);
    // Whether the avatar is the current one (a profile picture by type and id, a card also by art).
    bool IsCurrentAvatar(const tvrprotocol::PBAvatar& avatar);

    PBItemList_t PBItemList;
    std::vector<uint32_t> historyCards;
    std::vector<uint32_t> fullStarCards;
    AvatarList mListAvatar;
    // Copies of the rows: the tables may be reloaded while the model lives.
    std::vector<std::shared_ptr<const tvrtemplate::PROFILE>> mListProfile;
    std::vector<std::shared_ptr<const tvrtemplate::FRAME>> mListFrame;
    std::shared_ptr<tvrprotocol::PBAvatar> mUserAvatar;
    std::vector<std::shared_ptr<tvrprotocol::PBCafeFood>> pBCafeFoodDataList;
    std::vector<uint32_t> pBFoodRecipesDataList;
    std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>> menuList;
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> PBRoleInfo;
    std::map<uint32_t, std::shared_ptr<tvrprotocol::PBResourceData>> m_ResDict;
};

}  // namespace client
