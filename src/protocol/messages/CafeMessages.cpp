/*
 * Supplies the compiled side of the cafe messages: a WireName() body and a Codec instantiation for
 * each message struct in CafeMessages.h. A virtual call through a Message reference lands in the
 * concrete type's override, which returns that type's static name. The two lists run in the same
 * order, and a new message needs a line in both. CodecImpl.h is included here and not by the
 * message header, so code that merely uses the structs doesn't have to pull it in through that
 * header.
 */
#include "protocol/messages/CafeMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The bodies look identical, but kWireName is looked up inside the class before the scope
// operator, so each returns a different name. The returned view points at a string literal and
// can't dangle.
std::string_view PBCafeGetREQ::WireName() const { return kWireName; }
std::string_view PBCafeGetACK::WireName() const { return kWireName; }
std::string_view PBCafeDataNOTIFY::WireName() const { return kWireName; }
std::string_view PBCafeData::WireName() const { return kWireName; }
std::string_view PBCafeData::Area::WireName() const { return kWireName; }
// Lookup starts in Place, so its own kWireName hides those of Area and PBCafeData. A nested struct
// added without one could still compile and silently report the name of its enclosing struct.
std::string_view PBCafeData::Area::Place::WireName() const { return kWireName; }
std::string_view PBCafePropertyUpdateNOTIFY::WireName() const { return kWireName; }
std::string_view PBLeaveCafeREQ::WireName() const { return kWireName; }
std::string_view PBLeaveCafeACK::WireName() const { return kWireName; }
std::string_view PBCafeBusinessStatusREQ::WireName() const { return kWireName; }
std::string_view PBCafeBusinessStatusACK::WireName() const { return kWireName; }
std::string_view PBCafeBusinessStatusNotify::WireName() const { return kWireName; }
std::string_view PBCafeOpenNotify::WireName() const { return kWireName; }
std::string_view PBCafeMainStatusNotify::WireName() const { return kWireName; }
std::string_view PBCafeGetGoldREQ::WireName() const { return kWireName; }
std::string_view PBCafeGetGoldACK::WireName() const { return kWireName; }
// EQR is spelled this way in the struct, its wire name and the Codec line below, so a search for a
// REQ ending will miss it.
std::string_view PBCafePopularEQR::WireName() const { return kWireName; }
std::string_view PBCafePopularACK::WireName() const { return kWireName; }
std::string_view PBCafeCustomerPayNotify::WireName() const { return kWireName; }
std::string_view PBCafeOrder::WireName() const { return kWireName; }
std::string_view PBCafeBusiness::WireName() const { return kWireName; }
std::string_view PBCustomerRecord::WireName() const { return kWireName; }
std::string_view PBCustomerFood::WireName() const { return kWireName; }
std::string_view PBCafeDecorSaveREQ::WireName() const { return kWireName; }
std::string_view PBCafeDecorSaveACK::WireName() const { return kWireName; }
std::string_view PBCafeReplaceDecorREQ::WireName() const { return kWireName; }
std::string_view PBCafeReplaceDecorACK::WireName() const { return kWireName; }
std::string_view PBCafeDecorUnlockAreaREQ::WireName() const { return kWireName; }
std::string_view PBCafeDecorUnlockAreaACK::WireName() const { return kWireName; }
std::string_view PBCafeDecorUnlockPlaceREQ::WireName() const { return kWireName; }
std::string_view PBCafeDecorUnlockPlaceACK::WireName() const { return kWireName; }
std::string_view PBCafeDecorUnlockNOTIFY::WireName() const { return kWireName; }
std::string_view PBCafeOrnamentRecycleNOTIFY::WireName() const { return kWireName; }
std::string_view PBCafeEquipment::WireName() const { return kWireName; }
std::string_view PBCafeUnlockEquipmentREQ::WireName() const { return kWireName; }
std::string_view PBCafeUnlockEquipmentACK::WireName() const { return kWireName; }
std::string_view PBCafeUpgradeEquipmentREQ::WireName() const { return kWireName; }
std::string_view PBCafeUpgradeEquipmentACK::WireName() const { return kWireName; }
std::string_view PBCafeRecipeResearchREQ::WireName() const { return kWireName; }
std::string_view PBCafeRecipeResearchACK::WireName() const { return kWireName; }
std::string_view PBCafeAccelerateResearchREQ::WireName() const { return kWireName; }
std::string_view PBCafeAccelerateResearchACK::WireName() const { return kWireName; }
std::string_view PBCafeGetResearchResultREQ::WireName() const { return kWireName; }
std::string_view PBCafeGetResearchResultACK::WireName() const { return kWireName; }
std::string_view PBCafeFood::WireName() const { return kWireName; }
std::string_view PBCafeFoodReadREQ::WireName() const { return kWireName; }
std::string_view PBCafeFoodReadACK::WireName() const { return kWireName; }
std::string_view PBCafeMenuFood::WireName() const { return kWireName; }
std::string_view PBCafeSaveMenuREQ::WireName() const { return kWireName; }
std::string_view PBCafeSaveMenuACK::WireName() const { return kWireName; }
std::string_view PBRecipeAddNOTIFY::WireName() const { return kWireName; }
std::string_view PBRecipeRemoveNOTIFY::WireName() const { return kWireName; }
std::string_view PBCafeVisitGetREQ::WireName() const { return kWireName; }
std::string_view PBCafeVisitGetACK::WireName() const { return kWireName; }
std::string_view PBCafeVisitData::WireName() const { return kWireName; }
std::string_view PBInterview::WireName() const { return kWireName; }
std::string_view PBInterviewUpdateNOTIFY::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<PBItemDis>;
// The extern form stops this translation unit from instantiating the codec itself and leaves the
// symbols to the linker. PBItemDis is needed for the items lists, for example in PBCafeBusiness,
// and PBItem for prayCard in PBCafeVisitData. Defining them here as well would break the rule of
// one explicit instantiation per program.
extern template struct Codec<PBItem>;

// An explicit instantiation compiles the Codec members for the type even if nothing here calls
// them. Without its line, code elsewhere that relies on this instantiation would fail at link
// time, not at compile time.
template struct Codec<PBCafeGetREQ>;
template struct Codec<PBCafeGetACK>;
template struct Codec<PBCafeDataNOTIFY>;
template struct Codec<PBCafeData>;
// Nested structs need lines of their own, since explicitly instantiating Codec for PBCafeData
// doesn't do the same for the types inside it.
template struct Codec<PBCafeData::Area>;
template struct Codec<PBCafeData::Area::Place>;
template struct Codec<PBCafePropertyUpdateNOTIFY>;
template struct Codec<PBLeaveCafeREQ>;
template struct Codec<PBLeaveCafeACK>;
template struct Codec<PBCafeBusinessStatusREQ>;
template struct Codec<PBCafeBusinessStatusACK>;
template struct Codec<PBCafeBusinessStatusNotify>;
template struct Codec<PBCafeOpenNotify>;
template struct Codec<PBCafeMainStatusNotify>;
template struct Codec<PBCafeGetGoldREQ>;
template struct Codec<PBCafeGetGoldACK>;
template struct Codec<PBCafePopularEQR>;
template struct Codec<PBCafePopularACK>;
template struct Codec<PBCafeCustomerPayNotify>;
// Comes after PBCafeCustomerPayNotify, which contains it. That order is allowed, because an
// explicit instantiation may follow an implicit one of the same type.
template struct Codec<PBCafeOrder>;
template struct Codec<PBCafeBusiness>;
template struct Codec<PBCustomerRecord>;
template struct Codec<PBCustomerFood>;
template struct Codec<PBCafeDecorSaveREQ>;
template struct Codec<PBCafeDecorSaveACK>;
template struct Codec<PBCafeReplaceDecorREQ>;
template struct Codec<PBCafeReplaceDecorACK>;
template struct Codec<PBCafeDecorUnlockAreaREQ>;
template struct Codec<PBCafeDecorUnlockAreaACK>;
template struct Codec<PBCafeDecorUnlockPlaceREQ>;
template struct Codec<PBCafeDecorUnlockPlaceACK>;
template struct Codec<PBCafeDecorUnlockNOTIFY>;
template struct Codec<PBCafeOrnamentRecycleNOTIFY>;
template struct Codec<PBCafeEquipment>;
template struct Codec<PBCafeUnlockEquipmentREQ>;
template struct Codec<PBCafeUnlockEquipmentACK>;
template struct Codec<PBCafeUpgradeEquipmentREQ>;
template struct Codec<PBCafeUpgradeEquipmentACK>;
template struct Codec<PBCafeRecipeResearchREQ>;
template struct Codec<PBCafeRecipeResearchACK>;
template struct Codec<PBCafeAccelerateResearchREQ>;
template struct Codec<PBCafeAccelerateResearchACK>;
template struct Codec<PBCafeGetResearchResultREQ>;
template struct Codec<PBCafeGetResearchResultACK>;
// The status member's type, PBEFoodStatus, has no line in this list because it is an enum
// described by EnumTraits and not a Message.
template struct Codec<PBCafeFood>;
template struct Codec<PBCafeFoodReadREQ>;
template struct Codec<PBCafeFoodReadACK>;
template struct Codec<PBCafeMenuFood>;
template struct Codec<PBCafeSaveMenuREQ>;
template struct Codec<PBCafeSaveMenuACK>;
template struct Codec<PBRecipeAddNOTIFY>;
template struct Codec<PBRecipeRemoveNOTIFY>;
template struct Codec<PBCafeVisitGetREQ>;
template struct Codec<PBCafeVisitGetACK>;
template struct Codec<PBCafeVisitData>;
template struct Codec<PBInterview>;
template struct Codec<PBInterviewUpdateNOTIFY>;

}  // namespace tvrprotocol
