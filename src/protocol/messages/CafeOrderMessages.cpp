/*
 * Supplies the out-of-line parts of the message structs: a WireName override for each struct in
 * the matching header, and an explicit instantiation of Codec for each of them. Code that holds a
 * message through its Message base reaches the type's name by virtual call, while the Codec code
 * for these types is generated here as one object file. Codecs for the nested records that belong
 * to other message families are declared extern, so the linker takes them from elsewhere. The
 * definitions, the instantiations and the header's forward declarations run in the same order,
 * which makes a forgotten entry easy to spot.
 */
#include "protocol/messages/CafeOrderMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// Returns a view of the struct's static constexpr name, which refers to a string literal. Nothing
// is allocated, and the view stays valid after the message is destroyed. Inside each member
// function the unqualified kWireName finds that struct's own constant, so the bodies can be
// identical and still give different names. A new message needs its own line here, since using a
// struct whose override has no definition fails at link time.
std::string_view PBOrderData::WireName() const { return kWireName; }
std::string_view PBFoodGroup::WireName() const { return kWireName; }
std::string_view PBEnterOrderSysREQ::WireName() const { return kWireName; }
std::string_view PBEnterOrderSysACK::WireName() const { return kWireName; }
std::string_view PBOrderInfoNotify::WireName() const { return kWireName; }
std::string_view PBLeaveOrderSysREQ::WireName() const { return kWireName; }
std::string_view PBLeaveOrderSysACK::WireName() const { return kWireName; }
std::string_view PBOrderAddNotify::WireName() const { return kWireName; }
std::string_view PBOrderRemoveNotify::WireName() const { return kWireName; }
// The odd capital in NOtify is spelled the same way in the struct name and in its string.
// Correcting the string would change what WireName returns, so it is not a cosmetic edit.
std::string_view PBOrderNumNOtify::WireName() const { return kWireName; }
std::string_view PBOrderRefreshREQ::WireName() const { return kWireName; }
std::string_view PBOrderRefreshACK::WireName() const { return kWireName; }
std::string_view PBOrderRewardREQ::WireName() const { return kWireName; }
std::string_view PBOrderRewardACK::WireName() const { return kWireName; }
std::string_view PBOrderStateREQ::WireName() const { return kWireName; }
std::string_view PBOrderStateACK::WireName() const { return kWireName; }
std::string_view PBOrderBuyTimesREQ::WireName() const { return kWireName; }
std::string_view PBOrderBuyTimesACK::WireName() const { return kWireName; }
std::string_view PBFoodInitNOTIFY::WireName() const { return kWireName; }
std::string_view PBFoodAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBFoodModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBFoodUnlockREQ::WireName() const { return kWireName; }
std::string_view PBFoodUnlockACK::WireName() const { return kWireName; }
std::string_view PBFoodUpgradeREQ::WireName() const { return kWireName; }
std::string_view PBFoodUpgradeACK::WireName() const { return kWireName; }
std::string_view PBFood::WireName() const { return kWireName; }
std::string_view PBFoodCooking::WireName() const { return kWireName; }
std::string_view PBFoodStoreNotify::WireName() const { return kWireName; }
std::string_view PBFoodShopNotify::WireName() const { return kWireName; }
std::string_view PBFoodOperateREQ::WireName() const { return kWireName; }
std::string_view PBFoodOperateACK::WireName() const { return kWireName; }
std::string_view PBFoodRewardNotify::WireName() const { return kWireName; }
std::string_view PBFoodShopUpgradeREQ::WireName() const { return kWireName; }
std::string_view PBFoodShopUpgradeACK::WireName() const { return kWireName; }
std::string_view FVisitor::WireName() const { return kWireName; }
std::string_view PBFVisitorInfoListNotify::WireName() const { return kWireName; }
std::string_view PBFVisitorUnlockNotify::WireName() const { return kWireName; }
std::string_view PBFVisitorCreateNewNotify::WireName() const { return kWireName; }
std::string_view PBFVisitorUpdateFamNotify::WireName() const { return kWireName; }
std::string_view PBFVisitorMakeOrderREQ::WireName() const { return kWireName; }
std::string_view PBFVisitorMakeOrderACK::WireName() const { return kWireName; }
std::string_view PBFVisitorCompleteOrderREQ::WireName() const { return kWireName; }
std::string_view PBFVisitorCompleteOrderACK::WireName() const { return kWireName; }
std::string_view PBFVisitorCompleteStoryREQ::WireName() const { return kWireName; }
std::string_view PBFVisitorCompleteStoryACK::WireName() const { return kWireName; }
std::string_view PBVisitInitNOTIFY::WireName() const { return kWireName; }
std::string_view PBVisitRec::WireName() const { return kWireName; }
std::string_view PBVisitRecAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBVisitLikeOtherREQ::WireName() const { return kWireName; }
std::string_view PBVisitLikeOtherACK::WireName() const { return kWireName; }
std::string_view PBVisitGetBonusREQ::WireName() const { return kWireName; }
std::string_view PBVisitGetBonusACK::WireName() const { return kWireName; }
std::string_view PBVisitPrayCardSetREQ::WireName() const { return kWireName; }
std::string_view PBVisitPrayCardSetACK::WireName() const { return kWireName; }
std::string_view PBVisitPrayOtherREQ::WireName() const { return kWireName; }
std::string_view PBVisitPrayOtherACK::WireName() const { return kWireName; }
std::string_view PBDinnerBonusInitNotify::WireName() const { return kWireName; }
std::string_view PBDinnerBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBDinnerBonusGetACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBCafeFood>;
// An extern template declaration stops this file from implicitly instantiating the non-inline
// members of that Codec, even though CodecImpl.h is included. One other source file must hold the
// matching definition, or the link fails when these members are used. A message that nests a
// record from another family needs a further line in this group.
extern template struct Codec<PBCafeMenuFood>;
extern template struct Codec<PBInterview>;
extern template struct Codec<PBItem>;
extern template struct Codec<PBAvatar>;

// An explicit instantiation generates every member of the Codec class whose definition is visible
// at this point, which is why CodecImpl.h is included above. Each type may be instantiated like
// this once in the whole program, so these lines must not be repeated in another source file.
template struct Codec<PBOrderData>;
// Following PBOrderData, which nests this type, is harmless: an explicit instantiation may come
// after an implicit one of the same specialisation. The same holds for PBVisitRec after
// PBVisitInitNOTIFY.
template struct Codec<PBFoodGroup>;
template struct Codec<PBEnterOrderSysREQ>;
template struct Codec<PBEnterOrderSysACK>;
template struct Codec<PBOrderInfoNotify>;
template struct Codec<PBLeaveOrderSysREQ>;
template struct Codec<PBLeaveOrderSysACK>;
template struct Codec<PBOrderAddNotify>;
template struct Codec<PBOrderRemoveNotify>;
template struct Codec<PBOrderNumNOtify>;
template struct Codec<PBOrderRefreshREQ>;
template struct Codec<PBOrderRefreshACK>;
template struct Codec<PBOrderRewardREQ>;
template struct Codec<PBOrderRewardACK>;
template struct Codec<PBOrderStateREQ>;
template struct Codec<PBOrderStateACK>;
template struct Codec<PBOrderBuyTimesREQ>;
template struct Codec<PBOrderBuyTimesACK>;
template struct Codec<PBFoodInitNOTIFY>;
template struct Codec<PBFoodAddNOTIFY>;
template struct Codec<PBFoodModifyNOTIFY>;
template struct Codec<PBFoodUnlockREQ>;
template struct Codec<PBFoodUnlockACK>;
template struct Codec<PBFoodUpgradeREQ>;
template struct Codec<PBFoodUpgradeACK>;
template struct Codec<PBFood>;
template struct Codec<PBFoodCooking>;
template struct Codec<PBFoodStoreNotify>;
template struct Codec<PBFoodShopNotify>;
template struct Codec<PBFoodOperateREQ>;
template struct Codec<PBFoodOperateACK>;
template struct Codec<PBFoodRewardNotify>;
template struct Codec<PBFoodShopUpgradeREQ>;
template struct Codec<PBFoodShopUpgradeACK>;
template struct Codec<FVisitor>;
template struct Codec<PBFVisitorInfoListNotify>;
template struct Codec<PBFVisitorUnlockNotify>;
template struct Codec<PBFVisitorCreateNewNotify>;
template struct Codec<PBFVisitorUpdateFamNotify>;
template struct Codec<PBFVisitorMakeOrderREQ>;
template struct Codec<PBFVisitorMakeOrderACK>;
template struct Codec<PBFVisitorCompleteOrderREQ>;
template struct Codec<PBFVisitorCompleteOrderACK>;
template struct Codec<PBFVisitorCompleteStoryREQ>;
template struct Codec<PBFVisitorCompleteStoryACK>;
// This message nests PBInterview and PBItem records, two of the types whose codecs are declared
// extern above.
template struct Codec<PBVisitInitNOTIFY>;
template struct Codec<PBVisitRec>;
template struct Codec<PBVisitRecAddNOTIFY>;
template struct Codec<PBVisitLikeOtherREQ>;
template struct Codec<PBVisitLikeOtherACK>;
template struct Codec<PBVisitGetBonusREQ>;
template struct Codec<PBVisitGetBonusACK>;
template struct Codec<PBVisitPrayCardSetREQ>;
template struct Codec<PBVisitPrayCardSetACK>;
template struct Codec<PBVisitPrayOtherREQ>;
template struct Codec<PBVisitPrayOtherACK>;
template struct Codec<PBDinnerBonusInitNotify>;
template struct Codec<PBDinnerBonusGetREQ>;
// A type added to the header needs an entry in this list as well as a WireName definition. The two
// are independent, so having one gives no warning that the other is absent.
template struct Codec<PBDinnerBonusGetACK>;

}  // namespace tvrprotocol
