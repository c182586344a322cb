/*
 * Supplies the out-of-line half of the message structs: one WireName() body and one explicit Codec
 * instantiation for each of them. CodecImpl.h is included here because instantiating a template's
 * members needs their definitions, not just declarations. The two lists run in the same order and
 * cover the same types, nested ones included, so a message added to the header needs a line in
 * both. Nothing here holds state or runs at start-up; the bodies are reached through virtual calls
 * on Message and through whatever code uses the Codec specialisations.
 */
#include "protocol/messages/ShopMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// Each body looks the same but returns a different string, because the unqualified kWireName is
// looked up in the class named before the "::". The view points at a string literal with static
// storage, so callers may keep it after the message is destroyed. WireName() is the only virtual
// function these structs declare and it isn't inline; on platforms using the Itanium C++ ABI that
// makes it the key function, so the vtable is emitted here and a missing body shows up as a link
// error.
std::string_view PBShopBuyREQ::WireName() const { return kWireName; }
std::string_view PBShopBuyACK::WireName() const { return kWireName; }
std::string_view PBShopBuyData::WireName() const { return kWireName; }
std::string_view PBShopBuyRecordNOTIFY::WireName() const { return kWireName; }
std::string_view PBAllowPayREQ::WireName() const { return kWireName; }
std::string_view PBAllowPayACK::WireName() const { return kWireName; }
std::string_view PBVelMoOrderNOTIFY::WireName() const { return kWireName; }
std::string_view PBPayGiftNotify::WireName() const { return kWireName; }
std::string_view PBFirstPurchase::WireName() const { return kWireName; }
std::string_view PBFirstPurchaseNOTIFY::WireName() const { return kWireName; }
std::string_view PBGetFirstPurchaseRewardREQ::WireName() const { return kWireName; }
std::string_view PBGetFirstPurchaseRewardACK::WireName() const { return kWireName; }
std::string_view PBRebateDataNOTIFY::WireName() const { return kWireName; }
std::string_view PBGetRebateREQ::WireName() const { return kWireName; }
std::string_view PBGetRebateACK::WireName() const { return kWireName; }
std::string_view PBMonthCard::WireName() const { return kWireName; }
std::string_view PBMonthCardNotify::WireName() const { return kWireName; }
std::string_view PBFundData::WireName() const { return kWireName; }
std::string_view PBFundInfoREQ::WireName() const { return kWireName; }
std::string_view PBFundInfoACK::WireName() const { return kWireName; }
std::string_view PBFundInfoNotify::WireName() const { return kWireName; }
std::string_view PBFundAddNotify::WireName() const { return kWireName; }
std::string_view PBFundRewardREQ::WireName() const { return kWireName; }
std::string_view PBFundRewardACK::WireName() const { return kWireName; }
std::string_view PBGiftBag::WireName() const { return kWireName; }
std::string_view PBGiftBagNOTIFY::WireName() const { return kWireName; }
std::string_view PBGiftBagGetREQ::WireName() const { return kWireName; }
std::string_view PBGiftBagGetACK::WireName() const { return kWireName; }
std::string_view PBTriggerGiftBag::WireName() const { return kWireName; }
std::string_view PBTriggerGiftBagNOTIFY::WireName() const { return kWireName; }
std::string_view PBTriggerGiftBagAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBTriggerGiftBagBuyREQ::WireName() const { return kWireName; }
std::string_view PBTriggerGiftBagBuyACK::WireName() const { return kWireName; }
std::string_view PBCheckInRecord::WireName() const { return kWireName; }
std::string_view PBCheckInNOTIFY::WireName() const { return kWireName; }
std::string_view PBCheckInGetBonusREQ::WireName() const { return kWireName; }
std::string_view PBCheckInGetBonusACK::WireName() const { return kWireName; }
std::string_view PBGiftCodeExchangeREQ::WireName() const { return kWireName; }
std::string_view PBGiftCodeExchangeACK::WireName() const { return kWireName; }
std::string_view PBShareAwardREQ::WireName() const { return kWireName; }
std::string_view PBShareAwardACK::WireName() const { return kWireName; }
std::string_view PBHardCore::WireName() const { return kWireName; }
// The nested records have their own kWireName, which hides the one in PBHardCore. If a nested
// constant were removed, the name could resolve to the enclosing struct's and this body could
// return "PBHardCore" without any compile error.
std::string_view PBHardCore::GiftBag::WireName() const { return kWireName; }
std::string_view PBHardCore::Oppo::WireName() const { return kWireName; }
std::string_view PBHardCore::MeiZu::WireName() const { return kWireName; }
std::string_view PBHardCoreGetREQ::WireName() const { return kWireName; }
std::string_view PBHardCoreGetACK::WireName() const { return kWireName; }
std::string_view PBOppoSevenDayBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBOppoLaunchBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBOppoVIPBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBMeiZuDayBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBMeiZuWeekBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBMeiZuDepositBonusGetREQ::WireName() const { return kWireName; }
std::string_view PBOppoSevenDayBonusGetACK::WireName() const { return kWireName; }
std::string_view PBOppoLaunchBonusGetACK::WireName() const { return kWireName; }
std::string_view PBOppoVIPBonusGetACK::WireName() const { return kWireName; }
std::string_view PBMeiZuDayBonusGetACK::WireName() const { return kWireName; }
std::string_view PBMeiZuWeekBonusGetACK::WireName() const { return kWireName; }
std::string_view PBMeiZuDepositBonusGetACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBItemDis>;

// Each line makes this object file provide the members of one Codec specialisation. A
// specialisation may have only one such definition in the whole program, so these lines must not
// be repeated in another source file.
template struct Codec<PBShopBuyREQ>;
// PBShopBuyACK is the first type in this list with PBItemDis children. The extern declaration
// above must stay ahead of such lines: it stops the compiler from implicitly instantiating that
// child's non-inline codec members here as well, and leaves them to the file that defines them.
template struct Codec<PBShopBuyACK>;
template struct Codec<PBShopBuyData>;
template struct Codec<PBShopBuyRecordNOTIFY>;
template struct Codec<PBAllowPayREQ>;
template struct Codec<PBAllowPayACK>;
template struct Codec<PBVelMoOrderNOTIFY>;
template struct Codec<PBPayGiftNotify>;
template struct Codec<PBFirstPurchase>;
template struct Codec<PBFirstPurchaseNOTIFY>;
template struct Codec<PBGetFirstPurchaseRewardREQ>;
template struct Codec<PBGetFirstPurchaseRewardACK>;
template struct Codec<PBRebateDataNOTIFY>;
template struct Codec<PBGetRebateREQ>;
template struct Codec<PBGetRebateACK>;
template struct Codec<PBMonthCard>;
template struct Codec<PBMonthCardNotify>;
template struct Codec<PBFundData>;
template struct Codec<PBFundInfoREQ>;
template struct Codec<PBFundInfoACK>;
template struct Codec<PBFundInfoNotify>;
template struct Codec<PBFundAddNotify>;
template struct Codec<PBFundRewardREQ>;
template struct Codec<PBFundRewardACK>;
template struct Codec<PBGiftBag>;
template struct Codec<PBGiftBagNOTIFY>;
template struct Codec<PBGiftBagGetREQ>;
template struct Codec<PBGiftBagGetACK>;
template struct Codec<PBTriggerGiftBag>;
template struct Codec<PBTriggerGiftBagNOTIFY>;
template struct Codec<PBTriggerGiftBagAddNOTIFY>;
template struct Codec<PBTriggerGiftBagBuyREQ>;
template struct Codec<PBTriggerGiftBagBuyACK>;
template struct Codec<PBCheckInRecord>;
template struct Codec<PBCheckInNOTIFY>;
template struct Codec<PBCheckInGetBonusREQ>;
template struct Codec<PBCheckInGetBonusACK>;
template struct Codec<PBGiftCodeExchangeREQ>;
template struct Codec<PBGiftCodeExchangeACK>;
template struct Codec<PBShareAwardREQ>;
template struct Codec<PBShareAwardACK>;
template struct Codec<PBHardCore>;
// Instantiating Codec<PBHardCore> doesn't explicitly instantiate the codecs of the structs nested
// in it, since they are independent template arguments. Each therefore has its own line, written
// with its qualified name because it has no name at namespace level.
template struct Codec<PBHardCore::GiftBag>;
template struct Codec<PBHardCore::Oppo>;
template struct Codec<PBHardCore::MeiZu>;
template struct Codec<PBHardCoreGetREQ>;
template struct Codec<PBHardCoreGetACK>;
template struct Codec<PBOppoSevenDayBonusGetREQ>;
template struct Codec<PBOppoLaunchBonusGetREQ>;
template struct Codec<PBOppoVIPBonusGetREQ>;
template struct Codec<PBMeiZuDayBonusGetREQ>;
template struct Codec<PBMeiZuWeekBonusGetREQ>;
template struct Codec<PBMeiZuDepositBonusGetREQ>;
template struct Codec<PBOppoSevenDayBonusGetACK>;
template struct Codec<PBOppoLaunchBonusGetACK>;
template struct Codec<PBOppoVIPBonusGetACK>;
template struct Codec<PBMeiZuDayBonusGetACK>;
template struct Codec<PBMeiZuWeekBonusGetACK>;
template struct Codec<PBMeiZuDepositBonusGetACK>;

}  // namespace tvrprotocol
