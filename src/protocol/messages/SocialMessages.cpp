#include "protocol/messages/SocialMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

std::string_view Forge::WireName() const { return kWireName; }
std::string_view ForgeACK::WireName() const { return kWireName; }
std::string_view ForgeActivity::WireName() const { return kWireName; }
std::string_view ForgeInfo::WireName() const { return kWireName; }
std::string_view ForgeCompleted::WireName() const { return kWireName; }
std::string_view ForgeCompletedACK::WireName() const { return kWireName; }
std::string_view ForgeResource::WireName() const { return kWireName; }
std::string_view ForgeResourceACK::WireName() const { return kWireName; }
std::string_view ForgeCanHelpUserList::WireName() const { return kWireName; }
std::string_view ForgeCanHelpUserListACK::WireName() const { return kWireName; }
std::string_view ForgeFriendList::WireName() const { return kWireName; }
std::string_view ForgeFriendListACK::WireName() const { return kWireName; }
std::string_view ForgeFriendListACK::ForgeUser::WireName() const { return kWireName; }
std::string_view ForgeHelp::WireName() const { return kWireName; }
std::string_view ForgeHelpACK::WireName() const { return kWireName; }
std::string_view HelpForgeResourceACK::WireName() const { return kWireName; }
std::string_view ForgeLog::WireName() const { return kWireName; }
std::string_view ForgeLogList::WireName() const { return kWireName; }
std::string_view ForgeLogListACK::WireName() const { return kWireName; }
std::string_view ForgeLogListACK::ForgeList::WireName() const { return kWireName; }
std::string_view ForgeLogCollect::WireName() const { return kWireName; }
std::string_view ForgeLogCollectACK::WireName() const { return kWireName; }
std::string_view ForgeLogLike::WireName() const { return kWireName; }
std::string_view ForgeLogLikeACK::WireName() const { return kWireName; }
std::string_view CruiseInfo::WireName() const { return kWireName; }
std::string_view CruiseAdd::WireName() const { return kWireName; }
std::string_view CruiseListRequest::WireName() const { return kWireName; }
std::string_view CruiseListRequestACK::WireName() const { return kWireName; }
std::string_view CruiseStart::WireName() const { return kWireName; }
std::string_view CruiseStartACK::WireName() const { return kWireName; }
std::string_view CruiseStop::WireName() const { return kWireName; }
std::string_view CruiseStopACK::WireName() const { return kWireName; }
std::string_view CruiseReward::WireName() const { return kWireName; }
std::string_view CruiseRewardACK::WireName() const { return kWireName; }
std::string_view ChatSend::WireName() const { return kWireName; }
std::string_view ChatSendACK::WireName() const { return kWireName; }
std::string_view ChatReceiveACK::WireName() const { return kWireName; }
std::string_view ChatRecordData::WireName() const { return kWireName; }
std::string_view FriendChatRecord::WireName() const { return kWireName; }
std::string_view FriendChatRecordACK::WireName() const { return kWireName; }
std::string_view FriendChatTime::WireName() const { return kWireName; }
std::string_view FriendChatTimeACK::WireName() const { return kWireName; }
std::string_view FriendChatTimeBase::WireName() const { return kWireName; }
std::string_view FriendUpdateNum::WireName() const { return kWireName; }
std::string_view FriendUpdateNumACK::WireName() const { return kWireName; }
std::string_view GetStrangerData::WireName() const { return kWireName; }
std::string_view GetStrangerDataACK::WireName() const { return kWireName; }
std::string_view UpdateFriendACK::WireName() const { return kWireName; }
std::string_view BackdropBuy::WireName() const { return kWireName; }
std::string_view BackdropBuyACK::WireName() const { return kWireName; }
std::string_view BackdropData::WireName() const { return kWireName; }
std::string_view BackdropDataACK::WireName() const { return kWireName; }
std::string_view BackdropExchange::WireName() const { return kWireName; }
std::string_view BackdropExchangeACK::WireName() const { return kWireName; }
std::string_view PersonLine::WireName() const { return kWireName; }
std::string_view PersonalLineAllData::WireName() const { return kWireName; }
std::string_view PersonalLineAllDataACK::WireName() const { return kWireName; }
std::string_view PersonalLineDataACK::WireName() const { return kWireName; }
std::string_view PersonLineLook::WireName() const { return kWireName; }
std::string_view PersonLineLookACK::WireName() const { return kWireName; }
std::string_view PersonLineReward::WireName() const { return kWireName; }
std::string_view PersonLineRewardACK::WireName() const { return kWireName; }
std::string_view ShopGiftItem::WireName() const { return kWireName; }
std::string_view ShopGift::WireName() const { return kWireName; }
std::string_view ShopGiftACK::WireName() const { return kWireName; }
std::string_view ShopGiftItemDataACK::WireName() const { return kWireName; }
std::string_view ShopGiftRemoveItemACK::WireName() const { return kWireName; }
std::string_view ShopGiftUse::WireName() const { return kWireName; }
std::string_view ShopGiftUseACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<ItemDis>;
extern template struct Codec<PBFriend>;
extern template struct Codec<Material>;
extern template struct Codec<Sender>;
extern template struct Codec<Reward>;

template struct Codec<Forge>;
template struct Codec<ForgeACK>;
template struct Codec<ForgeActivity>;
template struct Codec<ForgeInfo>;
template struct Codec<ForgeCompleted>;
template struct Codec<ForgeCompletedACK>;
template struct Codec<ForgeResource>;
template struct Codec<ForgeResourceACK>;
template struct Codec<ForgeCanHelpUserList>;
template struct Codec<ForgeCanHelpUserListACK>;
template struct Codec<ForgeFriendList>;
template struct Codec<ForgeFriendListACK>;
template struct Codec<ForgeFriendListACK::ForgeUser>;
template struct Codec<ForgeHelp>;
template struct Codec<ForgeHelpACK>;
template struct Codec<HelpForgeResourceACK>;
template struct Codec<ForgeLog>;
template struct Codec<ForgeLogList>;
template struct Codec<ForgeLogListACK>;
template struct Codec<ForgeLogListACK::ForgeList>;
template struct Codec<ForgeLogCollect>;
template struct Codec<ForgeLogCollectACK>;
template struct Codec<ForgeLogLike>;
template struct Codec<ForgeLogLikeACK>;
template struct Codec<CruiseInfo>;
template struct Codec<CruiseAdd>;
template struct Codec<CruiseListRequest>;
template struct Codec<CruiseListRequestACK>;
template struct Codec<CruiseStart>;
template struct Codec<CruiseStartACK>;
template struct Codec<CruiseStop>;
template struct Codec<CruiseStopACK>;
template struct Codec<CruiseReward>;
template struct Codec<CruiseRewardACK>;
template struct Codec<ChatSend>;
template struct Codec<ChatSendACK>;
template struct Codec<ChatReceiveACK>;
template struct Codec<ChatRecordData>;
template struct Codec<FriendChatRecord>;
template struct Codec<FriendChatRecordACK>;
template struct Codec<FriendChatTime>;
template struct Codec<FriendChatTimeACK>;
template struct Codec<FriendChatTimeBase>;
template struct Codec<FriendUpdateNum>;
template struct Codec<FriendUpdateNumACK>;
template struct Codec<GetStrangerData>;
template struct Codec<GetStrangerDataACK>;
template struct Codec<UpdateFriendACK>;
template struct Codec<BackdropBuy>;
template struct Codec<BackdropBuyACK>;
template struct Codec<BackdropData>;
template struct Codec<BackdropDataACK>;
template struct Codec<BackdropExchange>;
template struct Codec<BackdropExchangeACK>;
template struct Codec<PersonLine>;
template struct Codec<PersonalLineAllData>;
template struct Codec<PersonalLineAllDataACK>;
template struct Codec<PersonalLineDataACK>;
template struct Codec<PersonLineLook>;
template struct Codec<PersonLineLookACK>;
template struct Codec<PersonLineReward>;
template struct Codec<PersonLineRewardACK>;
template struct Codec<ShopGiftItem>;
template struct Codec<ShopGift>;
template struct Codec<ShopGiftACK>;
template struct Codec<ShopGiftItemDataACK>;
template struct Codec<ShopGiftRemoveItemACK>;
template struct Codec<ShopGiftUse>;
template struct Codec<ShopGiftUseACK>;

}  // namespace tvrprotocol
