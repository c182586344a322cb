/*
 * Defines WireName() for the tween records and explicitly instantiates their codecs, so the
 * template bodies from CodecImpl.h are compiled here. A record added to the header gets a line in
 * both groups.
 */
#include "protocol/messages/TweenData.h"

#include "protocol/CodecImpl.h"

namespace DoTween::Battle {

std::string_view AnimationCurveKeyframe::WireName() const { return kWireName; }
std::string_view DoTweenCell::WireName() const { return kWireName; }
std::string_view DoTweenData::WireName() const { return kWireName; }
std::string_view BattleDoTweenDataList::WireName() const { return kWireName; }

}  // namespace DoTween::Battle

namespace tvrprotocol {

template struct Codec<DoTween::Battle::AnimationCurveKeyframe>;
template struct Codec<DoTween::Battle::DoTweenCell>;
template struct Codec<DoTween::Battle::DoTweenData>;
template struct Codec<DoTween::Battle::BattleDoTweenDataList>;

}  // namespace tvrprotocol
