/*
 * Gives the records of ActivityMessages.h their compiled parts: the WireName overrides and the
 * Codec instantiations. Each override returns the constant of its own struct, and each
 * instantiation generates the codec for that struct from the templates in CodecImpl.h. Keeping
 * both here means other sources can use the codecs without compiling the templates again. A new
 * record in this family needs a line in both lists.
 */
#include "protocol/messages/ActivityMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The unqualified kWireName is looked up in the struct named before the double colon, so these
// identical bodies return different names.
std::string_view PBActivity::WireName() const { return kWireName; }
std::string_view PBBonusRecord::WireName() const { return kWireName; }
std::string_view PBActivityInfoNOTIFY::WireName() const { return kWireName; }
std::string_view PBBonusRecordNOTIFY::WireName() const { return kWireName; }
std::string_view PBBonusMainREQ::WireName() const { return kWireName; }
std::string_view PBBonusMainACK::WireName() const { return kWireName; }
std::string_view PBTaskItem::WireName() const { return kWireName; }
std::string_view PBTaskListREQ::WireName() const { return kWireName; }
std::string_view PBTaskListACK::WireName() const { return kWireName; }
std::string_view PBTaskListNotify::WireName() const { return kWireName; }
std::string_view PBTaskAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBTaskModifyNOTIFY::WireName() const { return kWireName; }
std::string_view PBTaskRemoveNOTIFY::WireName() const { return kWireName; }
std::string_view PBTaskRewardREQ::WireName() const { return kWireName; }
std::string_view PBTaskRewardACK::WireName() const { return kWireName; }
std::string_view PBTaskPointsRewardREQ::WireName() const { return kWireName; }
std::string_view PBTaskPointsRewardACK::WireName() const { return kWireName; }
std::string_view PBTBook::WireName() const { return kWireName; }
std::string_view PBTGird::WireName() const { return kWireName; }
std::string_view PBTReward::WireName() const { return kWireName; }
std::string_view PBTales::WireName() const { return kWireName; }
std::string_view PBTBookInfoREQ::WireName() const { return kWireName; }
std::string_view PBTBookInfoACK::WireName() const { return kWireName; }
std::string_view PBTRewardGetREQ::WireName() const { return kWireName; }
std::string_view PBTRewardGetACK::WireName() const { return kWireName; }
std::string_view PBTBookRewardREQ::WireName() const { return kWireName; }
std::string_view PBTBookRewardACK::WireName() const { return kWireName; }
std::string_view PBCcAllDataNOTIFY::WireName() const { return kWireName; }
// For nested records the lookup begins in the nested struct and moves outward only if nothing is
// found there or in its bases. Each one therefore has to declare its own constant, or it could
// report the name of the enclosing message.
std::string_view PBCcAllDataNOTIFY::PBCcInfo::WireName() const { return kWireName; }
std::string_view PBCcAllDataNOTIFY::PBCcPlaceRewardInfo::WireName() const { return kWireName; }
std::string_view PBCcAllDataNOTIFY::PBCcEventInfo::WireName() const { return kWireName; }
std::string_view PBCcUpdateNOTIFY::WireName() const { return kWireName; }
std::string_view PBCcRewardREQ::WireName() const { return kWireName; }
std::string_view PBCcRewardACK::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBItemDis>;

// An explicit instantiation emits all members of the codec here, so the template definitions from
// CodecImpl.h must already be visible. Each type may be instantiated this way only once in the
// whole program, which is why PBItemDis is merely declared extern above.
template struct Codec<PBActivity>;
template struct Codec<PBBonusRecord>;
template struct Codec<PBActivityInfoNOTIFY>;
template struct Codec<PBBonusRecordNOTIFY>;
template struct Codec<PBBonusMainREQ>;
template struct Codec<PBBonusMainACK>;
template struct Codec<PBTaskItem>;
template struct Codec<PBTaskListREQ>;
template struct Codec<PBTaskListACK>;
template struct Codec<PBTaskListNotify>;
template struct Codec<PBTaskAddNOTIFY>;
template struct Codec<PBTaskModifyNOTIFY>;
template struct Codec<PBTaskRemoveNOTIFY>;
template struct Codec<PBTaskRewardREQ>;
template struct Codec<PBTaskRewardACK>;
template struct Codec<PBTaskPointsRewardREQ>;
template struct Codec<PBTaskPointsRewardACK>;
template struct Codec<PBTBook>;
template struct Codec<PBTGird>;
template struct Codec<PBTReward>;
template struct Codec<PBTales>;
template struct Codec<PBTBookInfoREQ>;
template struct Codec<PBTBookInfoACK>;
template struct Codec<PBTRewardGetREQ>;
template struct Codec<PBTRewardGetACK>;
template struct Codec<PBTBookRewardREQ>;
template struct Codec<PBTBookRewardACK>;
template struct Codec<PBCcAllDataNOTIFY>;
// Nested records need entries of their own, because instantiating the codec of the enclosing
// message does not explicitly instantiate theirs.
template struct Codec<PBCcAllDataNOTIFY::PBCcInfo>;
template struct Codec<PBCcAllDataNOTIFY::PBCcPlaceRewardInfo>;
template struct Codec<PBCcAllDataNOTIFY::PBCcEventInfo>;
template struct Codec<PBCcUpdateNOTIFY>;
template struct Codec<PBCcRewardREQ>;
template struct Codec<PBCcRewardACK>;

}  // namespace tvrprotocol
