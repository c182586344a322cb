/*
 * Holds the compiled code for one family of records: for each, the method that gives its wire name
 * and the explicit instantiation of its codec. The serializer's table takes the addresses of a
 * codec's write, read and instance-test functions, which these instantiations emit. Both halves
 * list the same records in the same order, nested ones right after their parent, so a gap in
 * either shows when they are compared. A new record of the family needs an entry in both halves,
 * and one in the type list to get a key.
 */
#include "protocol/messages/AccountMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The unqualified kWireName is looked up in the scope of the record itself, so the same body gives
// a different name for each. RowOf reads the same constant as T::kWireName, which keeps the name a
// record reports equal to the one it is listed under.
std::string_view CardData::WireName() const { return kWireName; }
// For a nested record the lookup goes on to the enclosing class when neither the record nor its
// bases have the constant: Param would then quietly report the name of CardData. RowOf's qualified
// T::kWireName does not look outwards, so for a type in the list the same omission fails to
// compile there.
std::string_view CardData::Param::WireName() const { return kWireName; }
std::string_view CardData::Param::Skill::WireName() const { return kWireName; }
std::string_view CardData::Param::XinfaPos::WireName() const { return kWireName; }
std::string_view CardData::Param::XinfaSuit::WireName() const { return kWireName; }
std::string_view CardAddACK::WireName() const { return kWireName; }
std::string_view CardBagAdd::WireName() const { return kWireName; }
std::string_view CardBagMaxSizeACK::WireName() const { return kWireName; }
std::string_view CardModifyACK::WireName() const { return kWireName; }
std::string_view SoulExchangeData::WireName() const { return kWireName; }
std::string_view SoulExchangeDataACK::WireName() const { return kWireName; }
std::string_view SoulExchangeCard::WireName() const { return kWireName; }
// The order of these definitions has no bearing on keys. SoulExchangeCard stands before
// SoulExchange here, while the key order puts a name before any longer one that begins with it.
std::string_view SoulExchange::WireName() const { return kWireName; }
std::string_view SoulExchangeACK::WireName() const { return kWireName; }
std::string_view GroupData::WireName() const { return kWireName; }
std::string_view GroupData::GroupTeam::WireName() const { return kWireName; }
std::string_view GroupDataACK::WireName() const { return kWireName; }
std::string_view GroupDataAll::WireName() const { return kWireName; }
std::string_view GroupDataAllACK::WireName() const { return kWireName; }
std::string_view GroupDataUseDraw::WireName() const { return kWireName; }
// A record with the ACK ending is a type of its own, with its own constant; nothing here ties it
// to the record of the shorter name, so a change to one has to be carried to the other by hand
// where both need it.
std::string_view GroupDataUseDrawACK::WireName() const { return kWireName; }
std::string_view GroupDataUseSkin::WireName() const { return kWireName; }
std::string_view GroupDataUseSkinACK::WireName() const { return kWireName; }
std::string_view GroupCrush::WireName() const { return kWireName; }
std::string_view GroupCrushInfo::WireName() const { return kWireName; }
std::string_view GroupCrushModify::WireName() const { return kWireName; }
std::string_view GroupCrushAddValueACK::WireName() const { return kWireName; }
std::string_view ItemData::WireName() const { return kWireName; }
// CardData, ItemData and XinFaData each have a nested Param, three unrelated types. Their wire
// names must include the parent to stay apart: KeyOfWireName keeps one key per name, so with a
// bare "Param" two of the three could not be found by name.
std::string_view ItemData::Param::WireName() const { return kWireName; }
std::string_view ItemDis::WireName() const { return kWireName; }
std::string_view Material::WireName() const { return kWireName; }
std::string_view MaterialData::WireName() const { return kWireName; }
std::string_view MaterialBagInfo::WireName() const { return kWireName; }
std::string_view MaterialBagUpdate::WireName() const { return kWireName; }
std::string_view MaterialRemove::WireName() const { return kWireName; }
std::string_view TicketData::WireName() const { return kWireName; }
std::string_view TicketDataACK::WireName() const { return kWireName; }
std::string_view XinFaData::WireName() const { return kWireName; }
std::string_view XinFaData::Param::WireName() const { return kWireName; }
std::string_view XinFaAdd::WireName() const { return kWireName; }
std::string_view XinFaBag::WireName() const { return kWireName; }
std::string_view XinFaModify::WireName() const { return kWireName; }
std::string_view LearnXinFa::WireName() const { return kWireName; }
std::string_view LearnXinfaACK::WireName() const { return kWireName; }
std::string_view XinfaItem::WireName() const { return kWireName; }
std::string_view XinfaItem::XinfaItemAttr::WireName() const { return kWireName; }
// Not the same record as XinFaBag above: the two C++ names differ only in the case of one letter.
// Lookups by type and by wire name both tell such names apart, so a slip in the case picks another
// record instead of failing.
std::string_view XinfaBag::WireName() const { return kWireName; }
std::string_view XinfaBagACK::WireName() const { return kWireName; }
std::string_view XinfaAddItemACK::WireName() const { return kWireName; }
std::string_view XinfaModifyItemACK::WireName() const { return kWireName; }
std::string_view XinfaRemoveItemACK::WireName() const { return kWireName; }
std::string_view XinfaUseACK::WireName() const { return kWireName; }
std::string_view XinfaLock::WireName() const { return kWireName; }
std::string_view XinfaLockACK::WireName() const { return kWireName; }
std::string_view XinfaSell::WireName() const { return kWireName; }
std::string_view XinfaSellACK::WireName() const { return kWireName; }
std::string_view XinfaUpgrade::WireName() const { return kWireName; }
std::string_view XinfaUpgradeACK::WireName() const { return kWireName; }
std::string_view XinfaCompound::WireName() const { return kWireName; }
std::string_view XinfaCompoundACK::WireName() const { return kWireName; }
std::string_view Team::WireName() const { return kWireName; }
std::string_view TeamBaseInfo::WireName() const { return kWireName; }
std::string_view TeamBaseInfoACK::WireName() const { return kWireName; }
std::string_view SetTeam::WireName() const { return kWireName; }
std::string_view SetTeamACK::WireName() const { return kWireName; }
std::string_view SetTeamName::WireName() const { return kWireName; }
std::string_view SetTeamNameACK::WireName() const { return kWireName; }
std::string_view SetDefaultTeam::WireName() const { return kWireName; }
std::string_view SetDefaultTeamACK::WireName() const { return kWireName; }
std::string_view SetAttackTeam::WireName() const { return kWireName; }
std::string_view SetAttackTeamACK::WireName() const { return kWireName; }
std::string_view SetDefenseTeam::WireName() const { return kWireName; }
std::string_view SetDefenseTeamACK::WireName() const { return kWireName; }
std::string_view UpdatePVPTeam::WireName() const { return kWireName; }
std::string_view UpdatePVPTeamACK::WireName() const { return kWireName; }
std::string_view UpdatePVPUserList::WireName() const { return kWireName; }
std::string_view UpdatePVPUserListACK::WireName() const { return kWireName; }
std::string_view UpdatePVPChallengeACK::WireName() const { return kWireName; }
std::string_view UpdatePVPRefreshACK::WireName() const { return kWireName; }
std::string_view AllyPosInfo::WireName() const { return kWireName; }
std::string_view SetAllyIndex::WireName() const { return kWireName; }
std::string_view SyncAllyIndex::WireName() const { return kWireName; }
std::string_view Resource::WireName() const { return kWireName; }
std::string_view DeltaResource::WireName() const { return kWireName; }
std::string_view Reward::WireName() const { return kWireName; }
std::string_view Bonus::WireName() const { return kWireName; }
std::string_view AttributeData::WireName() const { return kWireName; }
std::string_view RoleBase::WireName() const { return kWireName; }
std::string_view AwardStamina::WireName() const { return kWireName; }
std::string_view AwardStaminaACK::WireName() const { return kWireName; }
std::string_view BuyStamina::WireName() const { return kWireName; }
std::string_view BuyStaminaACK::WireName() const { return kWireName; }
std::string_view ResetUpdateResACK::WireName() const { return kWireName; }
std::string_view FirstLoginACK::WireName() const { return kWireName; }
std::string_view DailyLoginACK::WireName() const { return kWireName; }
std::string_view DailyLoginACK::DailyActivity::WireName() const { return kWireName; }
std::string_view ClearDataACK::WireName() const { return kWireName; }
std::string_view Setting::WireName() const { return kWireName; }
std::string_view GetTutorialOrder::WireName() const { return kWireName; }
std::string_view GetTutorialOrderACK::WireName() const { return kWireName; }
std::string_view SetTutorialOrder::WireName() const { return kWireName; }
std::string_view SetTutorialOrderACK::WireName() const { return kWireName; }
std::string_view SetTutorialTriggerState::WireName() const { return kWireName; }
std::string_view SetTutorialTriggerStateACK::WireName() const { return kWireName; }
std::string_view MonthCardBuy::WireName() const { return kWireName; }
std::string_view MonthCardBuyACK::WireName() const { return kWireName; }
std::string_view MonthCardData::WireName() const { return kWireName; }
std::string_view MonthCardDataACK::WireName() const { return kWireName; }
std::string_view GiftBag::WireName() const { return kWireName; }
std::string_view GiftBagACK::WireName() const { return kWireName; }
std::string_view GiftBagGet::WireName() const { return kWireName; }
std::string_view GiftBagGetACK::WireName() const { return kWireName; }
std::string_view GiftGMACK::WireName() const { return kWireName; }
// Where wire names follow the C++ names, folding decides the place of these records: "GMCardAdd"
// sorts after "GiftBag", as 'm' (109) is greater than 'i' (105), while by plain character codes
// 'M' (77) would put it before.
std::string_view GMAddAttribute::WireName() const { return kWireName; }
std::string_view GMAddEvent::WireName() const { return kWireName; }
std::string_view GMCardAdd::WireName() const { return kWireName; }
std::string_view GMCardBagExtend::WireName() const { return kWireName; }
std::string_view GMSetCharacterLevel::WireName() const { return kWireName; }
std::string_view GMSetCharacterLevelACK::WireName() const { return kWireName; }
std::string_view GMSetPlayerLevel::WireName() const { return kWireName; }
std::string_view GMSetPlayerLevelACK::WireName() const { return kWireName; }
std::string_view GMTriggerEvent::WireName() const { return kWireName; }
std::string_view TestMsg::WireName() const { return kWireName; }
std::string_view TestMsgACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBFriend>;
// Keeps this unit from generating the non-inline codec members of these two records when a codec
// below uses them; another unit has to hold the matching definition. The declarations stand ahead
// of the instantiations because one that needed such a codec would otherwise instantiate it first.
extern template struct Codec<TutorialTriggerState>;

// An explicit instantiation compiles every member defined up to this point, used or not, so the
// definitions of the codec's members must be visible above it. The program may hold just one such
// line per record: repeating it in another family breaks the one-definition rule.
template struct Codec<CardData>;
// Instantiating the parent's codec does not cover this one: Codec<CardData::Param> is a separate
// specialisation, so each nested record needs its own line, however deep it lies.
template struct Codec<CardData::Param>;
template struct Codec<CardData::Param::Skill>;
template struct Codec<CardData::Param::XinfaPos>;
template struct Codec<CardData::Param::XinfaSuit>;
template struct Codec<CardAddACK>;
template struct Codec<CardBagAdd>;
template struct Codec<CardBagMaxSizeACK>;
template struct Codec<CardModifyACK>;
// These lines can stand in any order. If an earlier codec has already used a later one implicitly,
// the explicit instantiation that follows is still valid.
template struct Codec<SoulExchangeData>;
template struct Codec<SoulExchangeDataACK>;
template struct Codec<SoulExchangeCard>;
template struct Codec<SoulExchange>;
template struct Codec<SoulExchangeACK>;
template struct Codec<GroupData>;
template struct Codec<GroupData::GroupTeam>;
template struct Codec<GroupDataACK>;
template struct Codec<GroupDataAll>;
template struct Codec<GroupDataAllACK>;
template struct Codec<GroupDataUseDraw>;
template struct Codec<GroupDataUseDrawACK>;
template struct Codec<GroupDataUseSkin>;
template struct Codec<GroupDataUseSkinACK>;
template struct Codec<GroupCrush>;
template struct Codec<GroupCrushInfo>;
template struct Codec<GroupCrushModify>;
template struct Codec<GroupCrushAddValueACK>;
template struct Codec<ItemData>;
template struct Codec<ItemData::Param>;
template struct Codec<ItemDis>;
template struct Codec<Material>;
template struct Codec<MaterialData>;
template struct Codec<MaterialBagInfo>;
template struct Codec<MaterialBagUpdate>;
template struct Codec<MaterialRemove>;
template struct Codec<TicketData>;
template struct Codec<TicketDataACK>;
// The spelling counts here as well: the records written XinFa and those written Xinfa are
// different template arguments, and each takes its own instantiation.
template struct Codec<XinFaData>;
template struct Codec<XinFaData::Param>;
template struct Codec<XinFaAdd>;
template struct Codec<XinFaBag>;
template struct Codec<XinFaModify>;
template struct Codec<LearnXinFa>;
template struct Codec<LearnXinfaACK>;
template struct Codec<XinfaItem>;
template struct Codec<XinfaItem::XinfaItemAttr>;
template struct Codec<XinfaBag>;
template struct Codec<XinfaBagACK>;
template struct Codec<XinfaAddItemACK>;
template struct Codec<XinfaModifyItemACK>;
template struct Codec<XinfaRemoveItemACK>;
template struct Codec<XinfaUseACK>;
template struct Codec<XinfaLock>;
template struct Codec<XinfaLockACK>;
template struct Codec<XinfaSell>;
template struct Codec<XinfaSellACK>;
template struct Codec<XinfaUpgrade>;
template struct Codec<XinfaUpgradeACK>;
template struct Codec<XinfaCompound>;
template struct Codec<XinfaCompoundACK>;
template struct Codec<Team>;
template struct Codec<TeamBaseInfo>;
template struct Codec<TeamBaseInfoACK>;
// Requests and their ACK records alike get the whole codec, reading and writing, since RowOf fills
// both pointers for any record. Which side sends a record is not expressed here.
template struct Codec<SetTeam>;
template struct Codec<SetTeamACK>;
template struct Codec<SetTeamName>;
template struct Codec<SetTeamNameACK>;
template struct Codec<SetDefaultTeam>;
template struct Codec<SetDefaultTeamACK>;
template struct Codec<SetAttackTeam>;
template struct Codec<SetAttackTeamACK>;
template struct Codec<SetDefenseTeam>;
template struct Codec<SetDefenseTeamACK>;
template struct Codec<UpdatePVPTeam>;
template struct Codec<UpdatePVPTeamACK>;
template struct Codec<UpdatePVPUserList>;
template struct Codec<UpdatePVPUserListACK>;
template struct Codec<UpdatePVPChallengeACK>;
template struct Codec<UpdatePVPRefreshACK>;
template struct Codec<AllyPosInfo>;
template struct Codec<SetAllyIndex>;
template struct Codec<SyncAllyIndex>;
template struct Codec<Resource>;
template struct Codec<DeltaResource>;
template struct Codec<Reward>;
template struct Codec<Bonus>;
template struct Codec<AttributeData>;
template struct Codec<RoleBase>;
template struct Codec<AwardStamina>;
template struct Codec<AwardStaminaACK>;
template struct Codec<BuyStamina>;
template struct Codec<BuyStaminaACK>;
template struct Codec<ResetUpdateResACK>;
template struct Codec<FirstLoginACK>;
template struct Codec<DailyLoginACK>;
// A nested record in the type list has a key of its own and can be encoded alone; Encode finds it
// by its exact type without going through DailyLoginACK.
template struct Codec<DailyLoginACK::DailyActivity>;
template struct Codec<ClearDataACK>;
template struct Codec<Setting>;
template struct Codec<GetTutorialOrder>;
template struct Codec<GetTutorialOrderACK>;
template struct Codec<SetTutorialOrder>;
template struct Codec<SetTutorialOrderACK>;
template struct Codec<SetTutorialTriggerState>;
template struct Codec<SetTutorialTriggerStateACK>;
template struct Codec<MonthCardBuy>;
template struct Codec<MonthCardBuyACK>;
template struct Codec<MonthCardData>;
template struct Codec<MonthCardDataACK>;
template struct Codec<GiftBag>;
template struct Codec<GiftBagACK>;
template struct Codec<GiftBagGet>;
template struct Codec<GiftBagGetACK>;
template struct Codec<GiftGMACK>;
// No build switch guards the GM records or the test messages after them, so they are compiled into
// every build. Taking one out of the type list would also change the total that the serializer's
// static_assert checks, and move the keys of types sorted after it.
template struct Codec<GMAddAttribute>;
template struct Codec<GMAddEvent>;
template struct Codec<GMCardAdd>;
template struct Codec<GMCardBagExtend>;
template struct Codec<GMSetCharacterLevel>;
template struct Codec<GMSetCharacterLevelACK>;
template struct Codec<GMSetPlayerLevel>;
template struct Codec<GMSetPlayerLevelACK>;
template struct Codec<GMTriggerEvent>;
template struct Codec<TestMsg>;
// A record missing from this list can go unnoticed while this file compiles: where other units see
// only declarations of the codec's members, the gap shows at link time, when the table's function
// pointers find no definition.
template struct Codec<TestMsgACK>;

}  // namespace tvrprotocol
