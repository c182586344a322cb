/*
 * Gives the role, item, currency, VIP and favor messages their compiled bodies: one WireName()
 * accessor per message type, and one explicit instantiation of the Codec template for the same
 * type. The two lists run in the same order and cover the same types, so a message added to one
 * needs its counterpart in the other. The accessors keep no state and only hand back a class
 * constant. The instantiations make the compiler generate the Codec members here, in one object
 * file, so other code can link against them without compiling the template bodies again.
 */
#include "protocol/messages/RoleMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The unqualified kWireName is looked up in the scope of the class named before the ::, which is
// why identical bodies give per-type results: PBItem::WireName() reads the constant found from
// PBItem, PBFavor::WireName() the one found from PBFavor. The returned view does not own its
// characters, so the storage behind kWireName must outlive every use of the result.
std::string_view PBRoleInfoNOTIFY::WireName() const { return kWireName; }
std::string_view PBResourceData::WireName() const { return kWireName; }
std::string_view PBUpdateResourceNOTIFY::WireName() const { return kWireName; }
std::string_view PBPlayerLevelNOTIFY::WireName() const { return kWireName; }
std::string_view PBPropertyNOTIFY::WireName() const { return kWireName; }
// A nested class needs its own kWireName. If Property had none, lookup would go on to the
// enclosing PBPropertyNOTIFY and this would still compile, but return the outer message's name.
std::string_view PBPropertyNOTIFY::Property::WireName() const { return kWireName; }
std::string_view PBPropertyAward::WireName() const { return kWireName; }
std::string_view PBSettingInfo::WireName() const { return kWireName; }
// The C++ class name plays no part in the result, so renaming a type leaves the returned name
// alone, while editing its kWireName changes it.
std::string_view TutorialTriggerState::WireName() const { return kWireName; }
std::string_view PBSetRoleNameREQ::WireName() const { return kWireName; }
std::string_view PBSetRoleNameACK::WireName() const { return kWireName; }
std::string_view PBSetSignatureREQ::WireName() const { return kWireName; }
std::string_view PBSetSignatureACK::WireName() const { return kWireName; }
std::string_view PBAvatar::WireName() const { return kWireName; }
std::string_view PBAvatarSetREQ::WireName() const { return kWireName; }
std::string_view PBAvatarSetACK::WireName() const { return kWireName; }
std::string_view PBSetWallPaperREQ::WireName() const { return kWireName; }
std::string_view PBSetWallPaperACK::WireName() const { return kWireName; }
std::string_view PBSetHandBookREQ::WireName() const { return kWireName; }
std::string_view PBSetHandBookACK::WireName() const { return kWireName; }
std::string_view PBSettingREQ::WireName() const { return kWireName; }
std::string_view PBSettingACK::WireName() const { return kWireName; }
std::string_view PBItem::WireName() const { return kWireName; }
std::string_view PBItemCard::WireName() const { return kWireName; }
std::string_view PBItemBagNOTIFY::WireName() const { return kWireName; }
std::string_view PBItemAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBItemModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBItemRemoveNOTIFY::WireName() const { return kWireName; }
std::string_view PBItemSetAttrREQ::WireName() const { return kWireName; }
std::string_view PBItemSetAttrACK::WireName() const { return kWireName; }
std::string_view PBItemDestroyREQ::WireName() const { return kWireName; }
std::string_view PBItemDestroyACK::WireName() const { return kWireName; }
std::string_view PBItemDis::WireName() const { return kWireName; }
std::string_view PBSubItem::WireName() const { return kWireName; }
std::string_view PBGainItemNotify::WireName() const { return kWireName; }
std::string_view PBItemLackNotify::WireName() const { return kWireName; }
std::string_view PBHistoryCardsNOTIFY::WireName() const { return kWireName; }
std::string_view PBBuyStaminaREQ::WireName() const { return kWireName; }
std::string_view PBBuyStaminaACK::WireName() const { return kWireName; }
std::string_view PBBuySpiritREQ::WireName() const { return kWireName; }
std::string_view PBBuySpiritACK::WireName() const { return kWireName; }
std::string_view PBConsumeStaminaToolREQ::WireName() const { return kWireName; }
std::string_view PBConsumeStaminaToolACK::WireName() const { return kWireName; }
std::string_view PBVipDataNOTIFY::WireName() const { return kWireName; }
std::string_view PBVipRewardREQ::WireName() const { return kWireName; }
std::string_view PBVipRewardACK::WireName() const { return kWireName; }
std::string_view PBFavor::WireName() const { return kWireName; }
std::string_view PBFavorNOTIFY::WireName() const { return kWireName; }
std::string_view PBAddFavorNOTIFY::WireName() const { return kWireName; }

template struct Codec<PBRoleInfoNOTIFY>;
template struct Codec<PBResourceData>;
template struct Codec<PBUpdateResourceNOTIFY>;
template struct Codec<PBPlayerLevelNOTIFY>;
template struct Codec<PBPropertyNOTIFY>;
// Instantiating the codec of the outer message does not explicitly instantiate the one for its
// nested type, so Property has its own line.
template struct Codec<PBPropertyNOTIFY::Property>;
template struct Codec<PBPropertyAward>;
template struct Codec<PBSettingInfo>;
template struct Codec<TutorialTriggerState>;
template struct Codec<PBSetRoleNameREQ>;
template struct Codec<PBSetRoleNameACK>;
template struct Codec<PBSetSignatureREQ>;
template struct Codec<PBSetSignatureACK>;
template struct Codec<PBAvatar>;
template struct Codec<PBAvatarSetREQ>;
template struct Codec<PBAvatarSetACK>;
template struct Codec<PBSetWallPaperREQ>;
template struct Codec<PBSetWallPaperACK>;
template struct Codec<PBSetHandBookREQ>;
template struct Codec<PBSetHandBookACK>;
template struct Codec<PBSettingREQ>;
template struct Codec<PBSettingACK>;
// Non-template members of Codec<PBItem> are compiled here even if nothing calls them, so a field
// type the codec cannot handle shows up as a build error in this file.
template struct Codec<PBItem>;
template struct Codec<PBItemCard>;
template struct Codec<PBItemBagNOTIFY>;
template struct Codec<PBItemAddNOTIFY>;
template struct Codec<PBItemModifyNOTIFY>;
template struct Codec<PBItemRemoveNOTIFY>;
template struct Codec<PBItemSetAttrREQ>;
template struct Codec<PBItemSetAttrACK>;
template struct Codec<PBItemDestroyREQ>;
template struct Codec<PBItemDestroyACK>;
template struct Codec<PBItemDis>;
template struct Codec<PBSubItem>;
template struct Codec<PBGainItemNotify>;
template struct Codec<PBItemLackNotify>;
template struct Codec<PBHistoryCardsNOTIFY>;
template struct Codec<PBBuyStaminaREQ>;
template struct Codec<PBBuyStaminaACK>;
template struct Codec<PBBuySpiritREQ>;
template struct Codec<PBBuySpiritACK>;
template struct Codec<PBConsumeStaminaToolREQ>;
template struct Codec<PBConsumeStaminaToolACK>;
template struct Codec<PBVipDataNOTIFY>;
template struct Codec<PBVipRewardREQ>;
template struct Codec<PBVipRewardACK>;
template struct Codec<PBFavor>;
template struct Codec<PBFavorNOTIFY>;
// These lines stay inside the namespace because an explicit instantiation using the unqualified
// name Codec must appear in the namespace that declares the template.
template struct Codec<PBAddFavorNOTIFY>;

}  // namespace tvrprotocol
