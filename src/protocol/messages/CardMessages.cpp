/*
 * Supplies the out-of-line half of the messages declared in CardMessages.h: the virtual name
 * lookups first, then the compiled codecs. A caller holding a Message reference reaches a name
 * through the vtable, while encoding and decoding go through Codec<T>, whose template bodies come
 * from CodecImpl.h. Keeping both here means other sources can include the light message header and
 * link against this object code. The two lists run in the same order with one entry per message,
 * so a new message needs a line in both.
 */
#include "protocol/messages/CardMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The bodies look identical, but kWireName is looked up in the scope of the struct being defined,
// so each override returns its own constant. A call through a Message reference to a
// PBCardUpLevelREQ therefore gives "PBCardUpLevelREQ". The view points at a string literal, so it
// stays valid after the message is destroyed. On ABIs that use key functions, such as the one GCC
// and Clang follow on Linux, this definition also decides where the struct's vtable is emitted;
// dropping a line gives link errors about a missing vtable.
std::string_view PBCardUpLevelREQ::WireName() const { return kWireName; }
std::string_view PBCardUpLevelACK::WireName() const { return kWireName; }
std::string_view PBCardUpStarREQ::WireName() const { return kWireName; }
std::string_view PBCardUpStarACK::WireName() const { return kWireName; }
std::string_view PBCardUpgradeREQ::WireName() const { return kWireName; }
std::string_view PBCardUpgradeACK::WireName() const { return kWireName; }
std::string_view PBCardChipCompoundREQ::WireName() const { return kWireName; }
std::string_view PBCardChipCompoundACK::WireName() const { return kWireName; }
std::string_view PBShopDrawREQ::WireName() const { return kWireName; }
std::string_view PBShopDrawACK::WireName() const { return kWireName; }
std::string_view PBShopDrawData::WireName() const { return kWireName; }
std::string_view PBShopDrawDataNOTIFY::WireName() const { return kWireName; }
std::string_view PBShopDrawRewardREQ::WireName() const { return kWireName; }
std::string_view PBShopDrawRewardACK::WireName() const { return kWireName; }
std::string_view PBTollgateRecordREQ::WireName() const { return kWireName; }
std::string_view PBTollgateRecordACK::WireName() const { return kWireName; }
std::string_view PBTollgateRecordData::WireName() const { return kWireName; }
std::string_view PBTollgateRecordModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBTollgateRequestREQ::WireName() const { return kWireName; }
std::string_view PBTollgateRequestACK::WireName() const { return kWireName; }
std::string_view PBTollgateResetREQ::WireName() const { return kWireName; }
std::string_view PBTollgateResetACK::WireName() const { return kWireName; }
std::string_view PBQuickBattleREQ::WireName() const { return kWireName; }
std::string_view PBQuickBattleACK::WireName() const { return kWireName; }
std::string_view PBQuickBattleItem::WireName() const { return kWireName; }
std::string_view PBBattleStoryREQ::WireName() const { return kWireName; }
std::string_view PBBattleStoryACK::WireName() const { return kWireName; }
std::string_view PBChapterRecordREQ::WireName() const { return kWireName; }
std::string_view PBChapterRecordACK::WireName() const { return kWireName; }
std::string_view PBChapterRecordData::WireName() const { return kWireName; }
std::string_view PBChapterRecordModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBChapterRewardREQ::WireName() const { return kWireName; }
std::string_view PBChapterRewardACK::WireName() const { return kWireName; }
std::string_view PBBattleServingREQ::WireName() const { return kWireName; }
std::string_view PBBattleServingACK::WireName() const { return kWireName; }
std::string_view PBBattleServingData::WireName() const { return kWireName; }
std::string_view PBStorySelectREQ::WireName() const { return kWireName; }
std::string_view PBStorySelectACK::WireName() const { return kWireName; }
std::string_view PBEndStoryFinishREQ::WireName() const { return kWireName; }
std::string_view PBEndStoryFinishACK::WireName() const { return kWireName; }
std::string_view PBRefreshEventREQ::WireName() const { return kWireName; }
std::string_view PBRefreshEventACK::WireName() const { return kWireName; }
std::string_view PBTutorialTriggerState::WireName() const { return kWireName; }
std::string_view PBSetTutorialTriggerStateREQ::WireName() const { return kWireName; }
std::string_view PBSetTutorialTriggerStateACK::WireName() const { return kWireName; }
std::string_view PBSetTutorialOrderREQ::WireName() const { return kWireName; }
std::string_view PBSetTutorialOrderACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBSubItem>;
// PBItemDis is the reward record shared by draws, battles, chapters and stories, so several codecs
// below may refer to its codec. The extern form stops the compiler from implicitly generating a
// second copy here and leaves the symbols to be resolved at link time. An explicit instantiation
// definition may appear only once in a program, so these three must not be repeated in the list
// below.
extern template struct Codec<PBItemDis>;
extern template struct Codec<PBPropertyAward>;

// An explicit instantiation emits the members of Codec<T> whose definitions are visible at this
// point, which is why CodecImpl.h has to be included above. If a message is left out of this list,
// this file still compiles, and the gap shows up only as an unresolved symbol where another source
// uses that codec.
template struct Codec<PBCardUpLevelREQ>;
template struct Codec<PBCardUpLevelACK>;
template struct Codec<PBCardUpStarREQ>;
template struct Codec<PBCardUpStarACK>;
template struct Codec<PBCardUpgradeREQ>;
template struct Codec<PBCardUpgradeACK>;
template struct Codec<PBCardChipCompoundREQ>;
template struct Codec<PBCardChipCompoundACK>;
template struct Codec<PBShopDrawREQ>;
// This codec is instantiated before some of the record codecs in the list, and that is fine: the
// header has already completed the message structs, so the order of these lines carries no
// meaning.
template struct Codec<PBShopDrawACK>;
template struct Codec<PBShopDrawData>;
template struct Codec<PBShopDrawDataNOTIFY>;
template struct Codec<PBShopDrawRewardREQ>;
template struct Codec<PBShopDrawRewardACK>;
template struct Codec<PBTollgateRecordREQ>;
template struct Codec<PBTollgateRecordACK>;
template struct Codec<PBTollgateRecordData>;
template struct Codec<PBTollgateRecordModifyNOTIFY>;
template struct Codec<PBTollgateRequestREQ>;
template struct Codec<PBTollgateRequestACK>;
template struct Codec<PBTollgateResetREQ>;
template struct Codec<PBTollgateResetACK>;
template struct Codec<PBQuickBattleREQ>;
template struct Codec<PBQuickBattleACK>;
template struct Codec<PBQuickBattleItem>;
template struct Codec<PBBattleStoryREQ>;
template struct Codec<PBBattleStoryACK>;
template struct Codec<PBChapterRecordREQ>;
template struct Codec<PBChapterRecordACK>;
template struct Codec<PBChapterRecordData>;
template struct Codec<PBChapterRecordModifyNOTIFY>;
template struct Codec<PBChapterRewardREQ>;
template struct Codec<PBChapterRewardACK>;
template struct Codec<PBBattleServingREQ>;
template struct Codec<PBBattleServingACK>;
template struct Codec<PBBattleServingData>;
template struct Codec<PBStorySelectREQ>;
template struct Codec<PBStorySelectACK>;
template struct Codec<PBEndStoryFinishREQ>;
template struct Codec<PBEndStoryFinishACK>;
template struct Codec<PBRefreshEventREQ>;
template struct Codec<PBRefreshEventACK>;
template struct Codec<PBTutorialTriggerState>;
template struct Codec<PBSetTutorialTriggerStateREQ>;
template struct Codec<PBSetTutorialTriggerStateACK>;
template struct Codec<PBSetTutorialOrderREQ>;
template struct Codec<PBSetTutorialOrderACK>;

}  // namespace tvrprotocol
