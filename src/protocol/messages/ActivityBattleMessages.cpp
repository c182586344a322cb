#include "protocol/messages/ActivityBattleMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

std::string_view ActivityInfo::WireName() const { return kWireName; }
std::string_view ActivityInfo::Ally::WireName() const { return kWireName; }
std::string_view ActivityInfo::Ally::Character::WireName() const { return kWireName; }
std::string_view ActivityItemPos::WireName() const { return kWireName; }
std::string_view ActivityBattleBossAttack::WireName() const { return kWireName; }
std::string_view ActivityBattleDamage::WireName() const { return kWireName; }
std::string_view ActivityBattleInfo::WireName() const { return kWireName; }
std::string_view ActivityBattleTime::WireName() const { return kWireName; }
std::string_view ActivityEnter::WireName() const { return kWireName; }
std::string_view ActivityEnterACK::WireName() const { return kWireName; }
std::string_view ActivityExit::WireName() const { return kWireName; }
std::string_view ActivityExitACK::WireName() const { return kWireName; }
std::string_view ActivityAssistFriends::WireName() const { return kWireName; }
std::string_view ActivityAssistFriendsACK::WireName() const { return kWireName; }
std::string_view ActivityAssistFriendsACK::Ally::WireName() const { return kWireName; }
std::string_view ActivityAssistFriendsACK::Ally::Character::WireName() const { return kWireName; }
std::string_view ActivityBattleEnter::WireName() const { return kWireName; }
std::string_view ActivityBattleEnterACK::WireName() const { return kWireName; }
std::string_view ActivityBattleTurn::WireName() const { return kWireName; }
std::string_view ActivityBattleTurnACK::WireName() const { return kWireName; }
std::string_view ActivityBattleTurnACK::CardAttackAction::WireName() const { return kWireName; }
std::string_view ActivityBattleRevival::WireName() const { return kWireName; }
std::string_view ActivityBattleRevivalACK::WireName() const { return kWireName; }
std::string_view ActivityBattleReward::WireName() const { return kWireName; }
std::string_view ActivityBattleRewardACK::WireName() const { return kWireName; }
std::string_view ActivityReward::WireName() const { return kWireName; }
std::string_view ActivityRewardACK::WireName() const { return kWireName; }
std::string_view AssistFriends::WireName() const { return kWireName; }
std::string_view AssistFriendsAck::WireName() const { return kWireName; }
std::string_view FriendAssistItem::WireName() const { return kWireName; }
std::string_view AssistMembers::WireName() const { return kWireName; }
std::string_view AssistMembersACK::WireName() const { return kWireName; }
std::string_view AssistMemberInfo::WireName() const { return kWireName; }
std::string_view AssistMemberBase::WireName() const { return kWireName; }
std::string_view AssistMemberBase::Skill::WireName() const { return kWireName; }
std::string_view AssistMemberBase::AidInfo::WireName() const { return kWireName; }
std::string_view SelectAssistFriend::WireName() const { return kWireName; }
std::string_view AssistReward::WireName() const { return kWireName; }
std::string_view AssistRewardACK::WireName() const { return kWireName; }
std::string_view PromotionInfo::WireName() const { return kWireName; }
std::string_view PromotionInfo::Promotion::WireName() const { return kWireName; }
std::string_view PromotionCompleted::WireName() const { return kWireName; }
std::string_view PromotionCompletedACK::WireName() const { return kWireName; }
std::string_view PromotionData::WireName() const { return kWireName; }
std::string_view PromotionReward::WireName() const { return kWireName; }
std::string_view PromotionRewardACK::WireName() const { return kWireName; }
std::string_view HotchpotchBase::WireName() const { return kWireName; }
std::string_view HotchpotchData::WireName() const { return kWireName; }
std::string_view HotchpotchDataACK::WireName() const { return kWireName; }
std::string_view HotchpotchList::WireName() const { return kWireName; }
std::string_view HotchpotchListACK::WireName() const { return kWireName; }
std::string_view HotchpotchReward::WireName() const { return kWireName; }
std::string_view HotchpotchRewardACK::WireName() const { return kWireName; }
std::string_view PayActivity::WireName() const { return kWireName; }
std::string_view PayActivityDataACK::WireName() const { return kWireName; }
std::string_view PayActivityStart::WireName() const { return kWireName; }
std::string_view PayActivityEnd::WireName() const { return kWireName; }
std::string_view DedicationBase::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<Resource>;
extern template struct Codec<Bonus>;
extern template struct Codec<PBFriend>;
extern template struct Codec<Reward>;

template struct Codec<ActivityInfo>;
template struct Codec<ActivityInfo::Ally>;
template struct Codec<ActivityInfo::Ally::Character>;
template struct Codec<ActivityItemPos>;
template struct Codec<ActivityBattleBossAttack>;
template struct Codec<ActivityBattleDamage>;
template struct Codec<ActivityBattleInfo>;
template struct Codec<ActivityBattleTime>;
template struct Codec<ActivityEnter>;
template struct Codec<ActivityEnterACK>;
template struct Codec<ActivityExit>;
template struct Codec<ActivityExitACK>;
template struct Codec<ActivityAssistFriends>;
template struct Codec<ActivityAssistFriendsACK>;
template struct Codec<ActivityAssistFriendsACK::Ally>;
template struct Codec<ActivityAssistFriendsACK::Ally::Character>;
template struct Codec<ActivityBattleEnter>;
template struct Codec<ActivityBattleEnterACK>;
template struct Codec<ActivityBattleTurn>;
template struct Codec<ActivityBattleTurnACK>;
template struct Codec<ActivityBattleTurnACK::CardAttackAction>;
template struct Codec<ActivityBattleRevival>;
template struct Codec<ActivityBattleRevivalACK>;
template struct Codec<ActivityBattleReward>;
template struct Codec<ActivityBattleRewardACK>;
template struct Codec<ActivityReward>;
template struct Codec<ActivityRewardACK>;
template struct Codec<AssistFriends>;
template struct Codec<AssistFriendsAck>;
template struct Codec<FriendAssistItem>;
template struct Codec<AssistMembers>;
template struct Codec<AssistMembersACK>;
template struct Codec<AssistMemberInfo>;
template struct Codec<AssistMemberBase>;
template struct Codec<AssistMemberBase::Skill>;
template struct Codec<AssistMemberBase::AidInfo>;
template struct Codec<SelectAssistFriend>;
template struct Codec<AssistReward>;
template struct Codec<AssistRewardACK>;
template struct Codec<PromotionInfo>;
template struct Codec<PromotionInfo::Promotion>;
template struct Codec<PromotionCompleted>;
template struct Codec<PromotionCompletedACK>;
template struct Codec<PromotionData>;
template struct Codec<PromotionReward>;
template struct Codec<PromotionRewardACK>;
template struct Codec<HotchpotchBase>;
template struct Codec<HotchpotchData>;
template struct Codec<HotchpotchDataACK>;
template struct Codec<HotchpotchList>;
template struct Codec<HotchpotchListACK>;
template struct Codec<HotchpotchReward>;
template struct Codec<HotchpotchRewardACK>;
template struct Codec<PayActivity>;
template struct Codec<PayActivityDataACK>;
template struct Codec<PayActivityStart>;
template struct Codec<PayActivityEnd>;
template struct Codec<DedicationBase>;

}  // namespace tvrprotocol
