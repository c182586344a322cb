/*
 * Keeps the player's role record and a table of resources in step with the server's messages, and
 * answers questions about both. A role notice puts a new record in place and fills the table.
 * Later notices and replies write into that record first and then fire a UserDataModelType event,
 * run a hook or call another model. The resource counts live twice, in the record's fields and in
 * m_ResDict, so a resource update has to write both. Until the first role notice there is no
 * record: a resource update then reaches the table alone, while level, property, name, intro and
 * orientation messages are dropped.
 */
#include "features/player/UserDataModel.h"

#include <any>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "core/global/TextConst.h"
#include "features/player/ProtagonistAttributeType.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/player/VIPModel.h"
#include "net/login/LoginModel.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kLevelUpView = "uiuserlevelup";

// The role record's stamina or spirit record, made when the role notice had none.
tvrprotocol::PBResourceData& RoleResource(std::shared_ptr<tvrprotocol::PBResourceData>& slot, uint32_t id) {
    // The slot is a reference to the role record's own pointer, so the record made here stays in
    // the role record. GetRoleStamina and GetRoleSpirit find it from then on, where they gave 0
    // while the pointer was empty.
    if (!slot) {
        slot = std::make_shared<tvrprotocol::PBResourceData>();
        slot->type = TemplateConst::RESOURCEITEM;
        slot->id = id;
    }
    return *slot;
}

}  // namespace

HOTFIX_EXPOSE(UserDataModel, BaseProxy_Reset, PBItemList, historyCards, fullStarCards, mListAvatar, mUserAvatar,
              pBCafeFoodDataList, pBFoodRecipesDataList, menuList, PBRoleInfo, m_ResDict);

// The avatar starts as an empty record, not as null. That holds only until the first role notice,
// which replaces the pointer with whatever avatar the notice carries.
UserDataModel::UserDataModel() : mUserAvatar(std::make_shared<tvrprotocol::PBAvatar>()) {
    HOTFIX_CTOR(UserDataModel, 0);
}

// The role record and the resource table outlive a reset, so the getters go on answering from the
// last role notice until the next one arrives.
void UserDataModel::Reset() {
    HOTFIX_VOID(UserDataModel, Reset, 0);
    IModel::Reset();
}

// Sends the event without a payload; listeners read the new state back from the model.
// SetRoleOrientation calls InvokeDelegates itself because its event carries a value.
void UserDataModel::Fire(UserDataModelType type) {
    HOTFIX_VOID(UserDataModel, Fire, 0, type);
    InvokeDelegates(static_cast<int32_t>(type));
}

// ------------------------------------------------------------------ role record

std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> UserDataModel::GetPBRoleInfo() {
    HOTFIX_FN(UserDataModel, GetPBRoleInfo, 0);
    // This is the live record, not a copy. In-place updates show through it, but a new role notice
    // swaps the pointer, so a caller that kept the old one must ask again to see later changes.
    return PBRoleInfo;
}

std::string UserDataModel::GetRoleUID() {
    HOTFIX_FN(UserDataModel, GetRoleUID, 0);
    return PBRoleInfo ? PBRoleInfo->uid.value_or("") : std::string();
}

// A name that is present but empty counts as no name, the same as an absent one.
bool UserDataModel::HasRoleName() {
    HOTFIX_FN(UserDataModel, HasRoleName, 0);
    return PBRoleInfo && PBRoleInfo->name.has_value() && !PBRoleInfo->name->empty();
}

std::string UserDataModel::GetRoleName() {
    HOTFIX_FN(UserDataModel, GetRoleName, 0);
    // HasRoleName has already checked the record and the optional, which makes this dereference
    // valid.
    if (HasRoleName()) return *PBRoleInfo->name;
    return TextManager::GetInstance()->GetLocalizationString(TextConst::DEFAULT_ROLENAME, true);
}

std::string UserDataModel::GetRoleIntro() {
    HOTFIX_FN(UserDataModel, GetRoleIntro, 0);
    return PBRoleInfo ? PBRoleInfo->signature.value_or("") : std::string();
}

std::shared_ptr<tvrprotocol::PBAvatar> UserDataModel::GetRoleAvatar() {
    HOTFIX_FN(UserDataModel, GetRoleAvatar, 0);
    return PBRoleInfo ? PBRoleInfo->avatar : nullptr;
}

uint32_t UserDataModel::GetRoleLevel() {
    HOTFIX_FN(UserDataModel, GetRoleLevel, 0);
    return PBRoleInfo ? PBRoleInfo->level : 0;
}

uint32_t UserDataModel::GetRoleExp() {
    HOTFIX_FN(UserDataModel, GetRoleExp, 0);
    return PBRoleInfo ? PBRoleInfo->exp : 0;
}

// Two things can be absent here: the whole record, or the stamina part of a record that came
// without one. Both give 0.
uint32_t UserDataModel::GetRoleStamina() {
    HOTFIX_FN(UserDataModel, GetRoleStamina, 0);
    return PBRoleInfo && PBRoleInfo->stamina ? PBRoleInfo->stamina->value : 0;
}

uint32_t UserDataModel::GetRoleSpirit() {
    HOTFIX_FN(UserDataModel, GetRoleSpirit, 0);
    return PBRoleInfo && PBRoleInfo->spirit ? PBRoleInfo->spirit->value : 0;
}

uint32_t UserDataModel::GetRoleCash() {
    HOTFIX_FN(UserDataModel, GetRoleCash, 0);
    return PBRoleInfo ? PBRoleInfo->cash : 0;
}

uint32_t UserDataModel::GetRoleCoin() {
    HOTFIX_FN(UserDataModel, GetRoleCoin, 0);
    return PBRoleInfo ? PBRoleInfo->coin : 0;
}

uint32_t UserDataModel::GetRoleYuanbao() {
    HOTFIX_FN(UserDataModel, GetRoleYuanbao, 0);
    return PBRoleInfo ? PBRoleInfo->yuanbao : 0;
}

uint32_t UserDataModel::GetRoleJiban() {
    HOTFIX_FN(UserDataModel, GetRoleJiban, 0);
    return PBRoleInfo ? PBRoleInfo->jiban : 0;
}

uint32_t UserDataModel::GetRoleOperation() {
    HOTFIX_FN(UserDataModel, GetRoleOperation, 0);
    return PBRoleInfo ? PBRoleInfo->operation : 0;
}

uint32_t UserDataModel::GetRoleOperationLevel() {
    HOTFIX_FN(UserDataModel, GetRoleOperationLevel, 0);
    return PBRoleInfo ? PBRoleInfo->operationLevel : 0;
}

// Goes through the bag's item count, which answers for resources from the role record.
// GetResourceCount reads m_ResDict instead, so before the first role notice the table may already
// hold a count that this method does not see.
uint32_t UserDataModel::GetRoleResourceValue(uint32_t resourceId) {
    HOTFIX_FN(UserDataModel, GetRoleResourceValue, 0, resourceId);
    return GetPBItemCount(TemplateConst::RESOURCEITEM, resourceId);
}

std::shared_ptr<tvrprotocol::PBResourceData> UserDataModel::GetResourceData(uint32_t id) {
    HOTFIX_FN(UserDataModel, GetResourceData, 0, id);
    auto it = m_ResDict.find(id);
    if (it != m_ResDict.end()) return it->second;
    Log::LogError("can not find the resource data by id: " + std::to_string(id));
    return std::make_shared<tvrprotocol::PBResourceData>();
}

uint32_t UserDataModel::GetResourceCount(uint32_t resourceId) {
    HOTFIX_FN(UserDataModel, GetResourceCount, 0, resourceId);
    // The dereference needs no check because an unknown id gets a new empty record, at the price
    // of an error line for each such call.
    return GetResourceData(resourceId)->value;
}

// Without a role record the level is 0, and the row for level 0 is looked up. A row with
// stamina_max 100 and a VIP extra of 20 gives 120; a stamina_max of 0 counts as 1 and gives 21.
// With no row the result is 1 and the VIP extra is left out.
uint32_t UserDataModel::GetMaxStamina() {
    HOTFIX_FN(UserDataModel, GetMaxStamina, 0);
    tvrtemplate::PLAYERLV* row = TemplateManager::GetInstance()->GetPLAYERLVById(GetRoleLevel());
    if (!row) {
        Log::LogError("UserDataModel:GetMaxStamina error, PLAYERLV is null!");
        return 1;
    }
    const uint32_t levelMax = row->stamina_max == 0 ? 1 : row->stamina_max;
    return levelMax + ModelManager::GetRequired<VIPModel>()->CurrentPrivilegeData().Privilege_StaminaExtraMax;
}

bool UserDataModel::IsMaxStamina() {
    HOTFIX_FN(UserDataModel, IsMaxStamina, 0);
    if (!PBRoleInfo) return false;
    // Stamina above the cap also counts as full: 130 against a cap of 120 gives true.
    return GetRoleStamina() >= GetMaxStamina();
}

ClientOrientation UserDataModel::GetServerOrientation() {
    HOTFIX_FN(UserDataModel, GetServerOrientation, 0);
    // The stored number is compared with both enumerators before the cast, since
    // SetRoleOrientation and the role notice keep whatever number the server sent.
    if (PBRoleInfo && (PBRoleInfo->screenOrientation == static_cast<int32_t>(ClientOrientation::Portrait) ||
                       PBRoleInfo->screenOrientation == static_cast<int32_t>(ClientOrientation::Landscape)))
        return static_cast<ClientOrientation>(PBRoleInfo->screenOrientation);
    return ClientOrientation::Portrait;
}

std::string UserDataModel::GetHtml5Key() {
    HOTFIX_FN(UserDataModel, GetHtml5Key, 0);
    return std::string();
}

// ------------------------------------------------------------------ pushes and replies

void UserDataModel::OnPBRoleInfoNOTIFY(std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> info) {
    HOTFIX_VOID(UserDataModel, OnPBRoleInfoNOTIFY, 0, info);
    if (!info) {
        Log::LogError("@@@OnPBRoleInfoNOTIFY PBRoleInfoNOTIFY is null");
        return;
    }
    // The message itself becomes the record and takes the place of any earlier one. This method
    // fires no UserDataModelType event of its own.
    PBRoleInfo = info;
    mUserAvatar = info->avatar;  // shared: an avatar change shows in the role record
    // Stamina enters the table by value, so a notice without it sets the count to 0 and the
    // table's record stays separate from the role's. Spirit enters by record: the table and the
    // role record then share one object, and a notice without it leaves the earlier table entry
    // alone.
    TryAddResourceData(TemplateConst::RESOURCE_STAMINA_ID, info->stamina ? info->stamina->value : 0u);
    TryAddResourceData(TemplateConst::RESOURCE_SPIRIT_ID, info->spirit);
    TryAddResourceData(TemplateConst::RESOURCE_CASH_ID, info->cash);
    TryAddResourceData(TemplateConst::RESOURCE_COIN_ID, info->coin);
    TryAddResourceData(TemplateConst::RESOURCE_YUANBAO_ID, info->yuanbao);
    TryAddResourceData(TemplateConst::RESOURCE_JIBAN_ID, info->jiban);
    sSettingInfoHook(info->setting);
    ModelManager::GetRequired<LoginModel>()->SaveRoleInfoInServer();
}

void UserDataModel::TryAddResourceData(uint32_t id, uint32_t count) {
    HOTFIX_VOID(UserDataModel, TryAddResourceData, 0, id, count);
    auto it = m_ResDict.find(id);
    if (it != m_ResDict.end() && it->second) {
        // Changing the count in place keeps the record valid for whoever already holds it.
        it->second->value = count;
        return;
    }
    // The new record gets only its count; the id is kept as the map key, and the record's own id
    // and type are not set.
    auto data = std::make_shared<tvrprotocol::PBResourceData>();
    data->value = count;
    m_ResDict[id] = data;
}

void UserDataModel::TryAddResourceData(uint32_t id, std::shared_ptr<tvrprotocol::PBResourceData> data) {
    HOTFIX_VOID(UserDataModel, TryAddResourceData, 1, id, data);
    // Keeping null out matters because GetResourceCount dereferences the table's records
    // unchecked.
    if (!data) return;
    m_ResDict[id] = data;
}

void UserDataModel::OnPBUpdateResourceNOTIFY(std::shared_ptr<tvrprotocol::PBUpdateResourceNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBUpdateResourceNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBUpdateResourceNOTIFY PBUpdateResourceNOTIFY is null");
        return;
    }
    for (const std::shared_ptr<tvrprotocol::PBResourceData>& entry : notify->resource) {
        if (!entry) {
            Log::LogError("Server PBUpdateResourceNOTIFY.resource has null value.");
            continue;
        }
        // The table keeps the message's entry itself, in place of the earlier record. This comes
        // before the switch, so an entry with an unknown id is stored too.
        TryAddResourceData(entry->id, entry);
        // Before the role record only the table takes the entry; its events still tell the views.
        tvrprotocol::PBRoleInfoNOTIFY* role = PBRoleInfo.get();
        switch (entry->id) {
            case TemplateConst::RESOURCE_STAMINA_ID:
                if (role) {
                    // The values are copied into the role's own stamina record instead of pointing
                    // it at the entry, so anyone holding that record sees the change.
                    tvrprotocol::PBResourceData& stamina = RoleResource(role->stamina, entry->id);
                    stamina.value = entry->value;
                    stamina.today_buy_times = entry->today_buy_times;
                }
                // Runs after both the table and the role record have the new value, so the hook
                // can read either.
                sStaminaChangedHook();
                Fire(UserDataModelType::UpdateResource_Stamina);
                break;
            case TemplateConst::RESOURCE_SPIRIT_ID:
                if (role) {
                    tvrprotocol::PBResourceData& spirit = RoleResource(role->spirit, entry->id);
                    spirit.value = entry->value;
                    spirit.today_buy_times = entry->today_buy_times;
                }
                Fire(UserDataModelType::UpdateResource_Spirit);
                break;
            case TemplateConst::RESOURCE_CASH_ID:
                if (role) role->cash = entry->value;
                Fire(UserDataModelType::UpdateResource_Cash);
                break;
            case TemplateConst::RESOURCE_COIN_ID:
                if (role) role->coin = entry->value;
                Fire(UserDataModelType::UpdateResource_Coin);
                break;
            case TemplateConst::RESOURCE_YUANBAO_ID:
                if (role) role->yuanbao = entry->value;
                Fire(UserDataModelType::UpdateResource_Yuanbao);
                break;
            case TemplateConst::RESOURCE_JIBAN_ID:
                if (role) role->jiban = entry->value;
                Fire(UserDataModelType::UpdateResource_JiBan);
                break;
            default:
                Log::LogError("UserDataModel.OnPBUpdateResourceNOTIFY: Unknown RESOURCEITEM id " +
                              std::to_string(entry->id));
                break;
        }
        // Fires once for each entry that is not null, after its specific event, and also for an
        // unknown id. A notice with three valid entries fires it three times.
        Fire(UserDataModelType::UpdateResource_Any);
    }
}

void UserDataModel::OnPBPlayerLevelNOTIFY(std::shared_ptr<tvrprotocol::PBPlayerLevelNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBPlayerLevelNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBPlayerLevelNOTIFY PBPlayerLevelNOTIFY is null");
        return;
    }
    if (!PBRoleInfo) {
        Log::LogError("@@@OnPBPlayerLevelNOTIFY no role record yet, the level notice is ignored");
        return;
    }
    PBRoleInfo->exp = notify->exp;
    // The old level has to be read before the next lines overwrite it; the level-up test, the
    // dialog and the hook all need it.
    const uint32_t oldLevel = PBRoleInfo->level;
    const uint32_t newLevel = notify->level;
    PBRoleInfo->level = newLevel;
    Fire(UserDataModelType::UpdateLevelAndExp);
    // An equal or lower level ends here, with only UpdateLevelAndExp fired. A jump from 12 to 14
    // goes on as one level-up with 12 and 14, not as two.
    if (oldLevel >= newLevel) return;
    Fire(UserDataModelType::UpdateLevelUp);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("old level", oldLevel).SetValue("new level", newLevel);
    UIManager::GetInstance()->PushWaitForShow(kLevelUpView, std::any(bundle));
    sLevelUpHook(oldLevel, newLevel);
    ModelManager::GetRequired<LoginModel>()->SaveRoleInfoInServer();
}

void UserDataModel::OnPBPropertyNOTIFY(std::shared_ptr<tvrprotocol::PBPropertyNOTIFY> notify) {
    HOTFIX_VOID(UserDataModel, OnPBPropertyNOTIFY, 0, notify);
    if (!notify) {
        Log::LogError("@@@OnPBPropertyNOTIFY PBPropertyNOTIFY is null");
        return;
    }
    if (!PBRoleInfo) {
        Log::LogError("@@@OnPBPropertyNOTIFY no role record yet, the property notice is ignored");
        return;
    }
    tvrprotocol::PBRoleInfoNOTIFY& role = *PBRoleInfo;
    for (const auto& entry : notify->property) {
        if (!entry) {
            Log::LogError("Server PBPropertyNOTIFY.property has null value.");
            continue;
        }
        const auto value = static_cast<uint32_t>(entry->exp);
        const auto level = static_cast<uint32_t>(entry->level);
        const auto type = static_cast<ProtagonistAttributeType>(entry->type);
        // Set afresh for each entry, so a change to Operate does not carry over to the entries
        // after it.
        bool operateChanged = false;
        switch (type) {
            case ProtagonistAttributeType::Operate:
                // Compared before the value is overwritten. The test looks at the value alone: 40
                // to 45 leads to UpdateOperate, while a repeated 40 does not.
                operateChanged = role.operation != value;
                role.operation = value;
                role.operationLevel = level;
                // Runs for each Operate entry, whether or not the value changed.
                ModelManager::GetRequired<UserPrefsModel>()->ClearMenuReadState();
                break;
            case ProtagonistAttributeType::Affinity:
                role.affinity = value;
                role.affinityLevel = level;
                break;
            case ProtagonistAttributeType::Cooking:
                role.cooking = value;
                role.cookingLevel = level;
                break;
            case ProtagonistAttributeType::Eloquence:
                role.eloquence = value;
                role.eloquenceLevel = level;
                break;
            case ProtagonistAttributeType::Charm:
                role.charm = value;
                role.charmLevel = level;
                break;
            default:
                // Inside the switch this continues the outer loop, so an unknown type skips the
                // ProtagonistModel call and the event below.
                continue;
        }
        // Called once the role fields are written and before UpdateOperate, so listeners to that
        // event run after both steps.
        ModelManager::GetRequired<ProtagonistModel>()->SetProtagonistAttributeItemByType(type);
        if (operateChanged) Fire(UserDataModelType::UpdateOperate);
    }
}

void UserDataModel::SetRoleName(std::shared_ptr<tvrprotocol::PBSetRoleNameACK> ack) {
    HOTFIX_VOID(UserDataModel, SetRoleName, 0, ack);
    if (!ack || !PBRoleInfo) return;
    PBRoleInfo->name = ack->name;
    ModelManager::GetRequired<LoginModel>()->SaveRoleInfoInServer();
    // Fired last, when the name is already in the record. The naming dialog waits for this report
    // before it closes.
    Fire(UserDataModelType::UpdateRoleName);
}

void UserDataModel::SetRoleIntro(std::shared_ptr<tvrprotocol::PBSetSignatureACK> ack) {
    HOTFIX_VOID(UserDataModel, SetRoleIntro, 0, ack);
    // The null test must come first because the return code is read from the reply. A refused
    // reply leaves the old intro in place and fires nothing.
    if (!ack || !Global::CheckServerMsgRet(ack->ret) || !PBRoleInfo) return;
    PBRoleInfo->signature = ack->signature;
    Fire(UserDataModelType::UPdateRoleIntro);
}

void UserDataModel::SetRoleOrientation(std::shared_ptr<tvrprotocol::PBScreenOrientationACK> ack) {
    HOTFIX_VOID(UserDataModel, SetRoleOrientation, 0, ack);
    if (!ack || !PBRoleInfo) return;
    // Stored as received, even if it is no known orientation; GetServerOrientation turns such a
    // number into Portrait when it is read.
    PBRoleInfo->screenOrientation = ack->orientation;
    // The payload is the raw stored number, not a ClientOrientation, so a listener has to unpack
    // it with the field's own type and handle unknown values itself.
    InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateScreenOrientation),
                    std::any(PBRoleInfo->screenOrientation));
}

}  // namespace client
