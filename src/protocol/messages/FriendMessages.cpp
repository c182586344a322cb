/*
 * Gives the friend, chat, mail and ranking messages their compiled parts: the WireName overrides
 * and the Codec instantiations. A caller holding a Message reference reaches the concrete type's
 * name through the virtual call, while Codec<T> is selected by static type. Both lists run in the
 * same order, one entry per message struct, nested one included, so a new message needs a line in
 * each. CodecImpl.h is included because an explicit instantiation can only emit members whose
 * definitions are visible at that point.
 */
#include "protocol/messages/FriendMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The unqualified kWireName is looked up in the class being defined, so identical bodies return
// different names. The view refers to a string literal and therefore stays valid after the message
// is destroyed. A declared override left without its definition here shows up as a link error, not
// a compile error.
std::string_view PBFriend::WireName() const { return kWireName; }
std::string_view PBRequestFriendDataREQ::WireName() const { return kWireName; }
std::string_view PBRequestFriendDataACK::WireName() const { return kWireName; }
std::string_view PBFriendOperateREQ::WireName() const { return kWireName; }
std::string_view PBFriendOperateACK::WireName() const { return kWireName; }
std::string_view PBFriendApplyListNOTIFY::WireName() const { return kWireName; }
std::string_view PBFriendGetCafeDataREQ::WireName() const { return kWireName; }
std::string_view PBFriendGetCafeACK::WireName() const { return kWireName; }
std::string_view PBChatMsg::WireName() const { return kWireName; }
std::string_view PBChatGetRecordREQ::WireName() const { return kWireName; }
std::string_view PBChatGetRecordACK::WireName() const { return kWireName; }
std::string_view PBChatSendREQ::WireName() const { return kWireName; }
std::string_view PBChatSendACK::WireName() const { return kWireName; }
std::string_view PBChatBanInfo::WireName() const { return kWireName; }
std::string_view PBChatMsgNOTIFY::WireName() const { return kWireName; }
std::string_view PBChatMsgReadREQ::WireName() const { return kWireName; }
std::string_view PBChatMsgReadACK::WireName() const { return kWireName; }
std::string_view PBChatUnreadNONIFY::WireName() const { return kWireName; }
std::string_view PBChatTime::WireName() const { return kWireName; }
std::string_view PBChatGetTimeREQ::WireName() const { return kWireName; }
std::string_view PBChatGetTimeACK::WireName() const { return kWireName; }
std::string_view PBMailData::WireName() const { return kWireName; }
// Needs both levels of qualification because the record is nested. It returns
// "PBMailData+PBMailItemData", since the inner kWireName hides the outer one; without the inner
// constant, lookup would silently fall through to "PBMailData".
std::string_view PBMailData::PBMailItemData::WireName() const { return kWireName; }
std::string_view PBMailInitREQ::WireName() const { return kWireName; }
std::string_view PBMailInitACK::WireName() const { return kWireName; }
std::string_view PBMailInitNOTIFY::WireName() const { return kWireName; }
std::string_view PBMailAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBMailModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBMailUnreadNOTIFY::WireName() const { return kWireName; }
std::string_view PBMailReadREQ::WireName() const { return kWireName; }
std::string_view PBMailReadACK::WireName() const { return kWireName; }
std::string_view PBMailRemoveREQ::WireName() const { return kWireName; }
std::string_view PBMailRemoveACK::WireName() const { return kWireName; }
std::string_view PBMailRewardREQ::WireName() const { return kWireName; }
std::string_view PBMailRewardACK::WireName() const { return kWireName; }
std::string_view PBMailRewardNOTIFY::WireName() const { return kWireName; }
std::string_view PBRoleRank::WireName() const { return kWireName; }
std::string_view PBRankInfoREQ::WireName() const { return kWireName; }
std::string_view PBRankInfoACK::WireName() const { return kWireName; }
std::string_view PBFriendRankREQ::WireName() const { return kWireName; }
std::string_view PBFriendRankACK::WireName() const { return kWireName; }
std::string_view PBRankRewardREQ::WireName() const { return kWireName; }
std::string_view PBRankRewardACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBAvatar>;
// Needed because PBFriend::prayCard is a PBItem. The extern form stops this translation unit from
// instantiating the codec implicitly, so exactly this type must be instantiated explicitly
// elsewhere in the program.
extern template struct Codec<PBItem>;
extern template struct Codec<PBCafeData>;
// Used by the items lists of PBMailRewardNOTIFY and PBRankRewardACK, so one declaration serves
// both the mail and the ranking part.
extern template struct Codec<PBItemDis>;

// From here on the lines are definitions, without extern, and emit the codec members as linkable
// code. A type may have only one such definition in the whole program.
template struct Codec<PBFriend>;
template struct Codec<PBRequestFriendDataREQ>;
template struct Codec<PBRequestFriendDataACK>;
template struct Codec<PBFriendOperateREQ>;
template struct Codec<PBFriendOperateACK>;
template struct Codec<PBFriendApplyListNOTIFY>;
template struct Codec<PBFriendGetCafeDataREQ>;
template struct Codec<PBFriendGetCafeACK>;
template struct Codec<PBChatMsg>;
template struct Codec<PBChatGetRecordREQ>;
template struct Codec<PBChatGetRecordACK>;
template struct Codec<PBChatSendREQ>;
// PBChatSendACK refers to PBChatBanInfo, whose own line comes next. That order is allowed: an
// explicit instantiation may follow an implicit one of the same type.
template struct Codec<PBChatSendACK>;
template struct Codec<PBChatBanInfo>;
template struct Codec<PBChatMsgNOTIFY>;
template struct Codec<PBChatMsgReadREQ>;
template struct Codec<PBChatMsgReadACK>;
template struct Codec<PBChatUnreadNONIFY>;
template struct Codec<PBChatTime>;
template struct Codec<PBChatGetTimeREQ>;
template struct Codec<PBChatGetTimeACK>;
template struct Codec<PBMailData>;
// Instantiating the codec of PBMailData does not explicitly instantiate one for the type nested in
// it, so the nested record has its own line.
template struct Codec<PBMailData::PBMailItemData>;
template struct Codec<PBMailInitREQ>;
template struct Codec<PBMailInitACK>;
template struct Codec<PBMailInitNOTIFY>;
template struct Codec<PBMailAddNOTIFY>;
template struct Codec<PBMailModifyNOTIFY>;
template struct Codec<PBMailUnreadNOTIFY>;
template struct Codec<PBMailReadREQ>;
template struct Codec<PBMailReadACK>;
template struct Codec<PBMailRemoveREQ>;
template struct Codec<PBMailRemoveACK>;
template struct Codec<PBMailRewardREQ>;
template struct Codec<PBMailRewardACK>;
template struct Codec<PBMailRewardNOTIFY>;
template struct Codec<PBRoleRank>;
template struct Codec<PBRankInfoREQ>;
template struct Codec<PBRankInfoACK>;
template struct Codec<PBFriendRankREQ>;
template struct Codec<PBFriendRankACK>;
template struct Codec<PBRankRewardREQ>;
template struct Codec<PBRankRewardACK>;

}  // namespace tvrprotocol
