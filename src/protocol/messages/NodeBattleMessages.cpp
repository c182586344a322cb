/*
 * Emits the out-of-line code for the node-map messages: one WireName() body and one explicit Codec
 * instantiation per record type declared in the header. Each body returns the kWireName of its own
 * struct, so code holding only a Message reference gets the concrete type's name through virtual
 * dispatch. The Codec lines compile the templates from CodecImpl.h for these types, so users of
 * the codecs can link against the result. Embedded record types that belong to other families are
 * declared extern first. Both lists run in the same order, nested types following the type that
 * encloses them, and a new message needs an entry in each.
 */
#include "protocol/messages/NodeBattleMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// kWireName is looked up in the scope of the struct named before the ::, so these bodies read
// alike yet return different literals: StageBegin gives "StageBegin", the next one
// "StageBeginACK". The view points at a string literal, so it stays valid after the message object
// is gone.
std::string_view StageBegin::WireName() const { return kWireName; }
// WireName() is the one virtual these structs declare, and it is not inline. Under the Itanium C++
// ABI that makes it the key function, so the vtable is emitted together with this definition.
// Dropping a line here can therefore surface at link time as an undefined vtable as well as an
// undefined WireName().
std::string_view StageBeginACK::WireName() const { return kWireName; }
// A nested type needs its full C++ qualification here, while its wire name joins the levels with
// '+': StageBeginACK::NodeEvent returns "StageBeginACK+NodeEvent". The two spellings are kept by
// hand, so renaming the C++ type does not change the name it reports.
std::string_view StageBeginACK::NodeEvent::WireName() const { return kWireName; }
std::string_view StageInfo::WireName() const { return kWireName; }
// Separate from StageBeginACK::NodeEvent although both have the same two members; this one reports
// "StageInfo+NodeEvent".
std::string_view StageInfo::NodeEvent::WireName() const { return kWireName; }
std::string_view StagePoint::WireName() const { return kWireName; }
std::string_view StagePointACK::WireName() const { return kWireName; }
std::string_view NodeMoveForward::WireName() const { return kWireName; }
std::string_view NodeMoveForwardACK::WireName() const { return kWireName; }
std::string_view NodeMoveBackward::WireName() const { return kWireName; }
std::string_view NodeMoveBackwardACK::WireName() const { return kWireName; }
std::string_view NodeMoveSkip::WireName() const { return kWireName; }
std::string_view NodeMoveSkipACK::WireName() const { return kWireName; }
std::string_view DicePoints::WireName() const { return kWireName; }
std::string_view DicePointsACK::WireName() const { return kWireName; }
std::string_view EventCompleted::WireName() const { return kWireName; }
std::string_view EventCompletedACK::WireName() const { return kWireName; }
std::string_view TouchCrush::WireName() const { return kWireName; }
std::string_view TouchCrushACK::WireName() const { return kWireName; }
std::string_view StageEnd::WireName() const { return kWireName; }
std::string_view StageEndACK::WireName() const { return kWireName; }
// The qualifier matters: a plain Resource at namespace scope is another record, the one
// StageBeginACK embeds.
std::string_view StageEndACK::Resource::WireName() const { return kWireName; }
std::string_view StageEndACK::Crush::WireName() const { return kWireName; }
std::string_view StageCompleted::WireName() const { return kWireName; }
std::string_view StageCompletedACK::WireName() const { return kWireName; }
std::string_view StageReward::WireName() const { return kWireName; }
std::string_view StageScore::WireName() const { return kWireName; }
std::string_view StageScoreACK::WireName() const { return kWireName; }
// Returns "StageScoreACK+StageScore", whereas the top-level StageScore returns "StageScore".
// Leaving out the qualifier would define the same function twice.
std::string_view StageScoreACK::StageScore::WireName() const { return kWireName; }
std::string_view StageBattle::WireName() const { return kWireName; }
std::string_view NodeBattleNormal::WireName() const { return kWireName; }
std::string_view NodeBattleBoss::WireName() const { return kWireName; }
std::string_view NodeBattle::WireName() const { return kWireName; }
std::string_view NodeBattleACK::WireName() const { return kWireName; }
std::string_view Internal::WireName() const { return kWireName; }
std::string_view NodeBattleBossProb::WireName() const { return kWireName; }
std::string_view NodeBattleBossProbACK::WireName() const { return kWireName; }
std::string_view ProbeBoss::WireName() const { return kWireName; }
std::string_view NodeBattleRevival::WireName() const { return kWireName; }
std::string_view NodeBattleRevivalACK::WireName() const { return kWireName; }
std::string_view NodeBattleReward::WireName() const { return kWireName; }
std::string_view NodeBattleRewardACK::WireName() const { return kWireName; }
std::string_view NodeRewardEnergy::WireName() const { return kWireName; }
std::string_view NodeRewardEnergyACK::WireName() const { return kWireName; }
std::string_view NodeRewardEssence::WireName() const { return kWireName; }
std::string_view NodeRewardEssenceACK::WireName() const { return kWireName; }
std::string_view NodeRewardSpirit::WireName() const { return kWireName; }
std::string_view NodeRewardSpiritACK::WireName() const { return kWireName; }
std::string_view NodeRewardGroupCrush::WireName() const { return kWireName; }
std::string_view NodeRewardGroupCrushACK::WireName() const { return kWireName; }
std::string_view NodeStory::WireName() const { return kWireName; }
std::string_view NodeStoryACK::WireName() const { return kWireName; }
std::string_view NodeStoryCompleted::WireName() const { return kWireName; }
std::string_view NodeStoryCompletedACK::WireName() const { return kWireName; }
std::string_view NodeStoryMain::WireName() const { return kWireName; }
std::string_view NodeStoryMainACK::WireName() const { return kWireName; }
std::string_view NodeStoryMainCompleted::WireName() const { return kWireName; }
std::string_view NodeStoryMainCompletedACK::WireName() const { return kWireName; }
std::string_view NodeStorySub::WireName() const { return kWireName; }
std::string_view NodeStorySubACK::WireName() const { return kWireName; }
std::string_view NodeStorySubCompleted::WireName() const { return kWireName; }
std::string_view NodeStorySubCompletedACK::WireName() const { return kWireName; }
std::string_view StoryCompleted::WireName() const { return kWireName; }
std::string_view StoryCompletedACK::WireName() const { return kWireName; }
// StoryReview also exists as a top-level message with its own definition further down; the
// qualifier selects the record nested in the ACK.
std::string_view StoryCompletedACK::StoryReview::WireName() const { return kWireName; }
std::string_view StoryCompletedACK::StoryReview::Story::WireName() const { return kWireName; }
std::string_view StoryCompletedAdd::WireName() const { return kWireName; }
std::string_view StoryReview::WireName() const { return kWireName; }
std::string_view StoryReviewACK::WireName() const { return kWireName; }
std::string_view StoryReviewReward::WireName() const { return kWireName; }
std::string_view StoryReviewRewardACK::WireName() const { return kWireName; }
std::string_view Gallery::WireName() const { return kWireName; }
std::string_view GalleryACK::WireName() const { return kWireName; }
std::string_view BattleDialogue::WireName() const { return kWireName; }
std::string_view BattleRequest::WireName() const { return kWireName; }
std::string_view BattleRequest::TeamInfo::WireName() const { return kWireName; }
std::string_view BattleRequestACK::WireName() const { return kWireName; }
std::string_view BattleStarEvent::WireName() const { return kWireName; }
std::string_view BattleSettlement::WireName() const { return kWireName; }
std::string_view BattleSettlementACK::WireName() const { return kWireName; }
std::string_view BattleSettlementACK::AidExp::WireName() const { return kWireName; }
std::string_view BattleExit::WireName() const { return kWireName; }
std::string_view BattleExitACK::WireName() const { return kWireName; }
std::string_view BattleEliteTimesBuy::WireName() const { return kWireName; }
std::string_view BattleEliteTimesBuyACK::WireName() const { return kWireName; }
std::string_view BattleRequestReconnection::WireName() const { return kWireName; }
std::string_view BattleRequestReconnectionACK::WireName() const { return kWireName; }
std::string_view UseBattleKey::WireName() const { return kWireName; }
std::string_view UseBattleKeyACK::WireName() const { return kWireName; }
std::string_view Hit::WireName() const { return kWireName; }
std::string_view Turn::WireName() const { return kWireName; }
std::string_view TurnSequence::WireName() const { return kWireName; }
std::string_view TurnSequence::Result::WireName() const { return kWireName; }
std::string_view TurnSequence::Result::Character::WireName() const { return kWireName; }
std::string_view BossBase::WireName() const { return kWireName; }
std::string_view Sender::WireName() const { return kWireName; }
std::string_view SkillAlert::WireName() const { return kWireName; }
std::string_view StepLimit::WireName() const { return kWireName; }
std::string_view TileObjEvent::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<Resource>;
// Embedded by the energy, essence and spirit reward ACKs and by BattleSettlementACK. The extern
// declarations stand before the instantiations that can reach these codecs, so the compiler refers
// to the external copy and does not implicitly generate non-inline members here.
extern template struct Codec<DeltaResource>;
// Embedded by StoryReviewRewardACK. An extern declaration is a promise: the program must contain
// exactly one matching explicit instantiation definition, or uses of the codec's non-inline
// members fail to link.
extern template struct Codec<Reward>;
// Element type of BattleSettlementACK::items.
extern template struct Codec<ItemDis>;
// Embedded by UseBattleKeyACK::record.
extern template struct Codec<ActivityBattleTime>;
// Embedded by BossBase::creater. When a message gains a member of yet another family's record
// type, that type belongs in this extern group and not among the definitions below.
extern template struct Codec<RoleBase>;

// An explicit instantiation definition generates every member of Codec<T> whose body is visible at
// this point, whether or not this source uses it. It may appear only once per type in the whole
// program, so none of these lines may be repeated in another source file.
template struct Codec<StageBegin>;
template struct Codec<StageBeginACK>;
// Instantiating the enclosing message's codec is no substitute for this line. Each nested record
// is a type of its own and gets its own explicit instantiation, just as it gets its own WireName()
// body above.
template struct Codec<StageBeginACK::NodeEvent>;
template struct Codec<StageInfo>;
template struct Codec<StageInfo::NodeEvent>;
template struct Codec<StagePoint>;
template struct Codec<StagePointACK>;
template struct Codec<NodeMoveForward>;
template struct Codec<NodeMoveForwardACK>;
template struct Codec<NodeMoveBackward>;
template struct Codec<NodeMoveBackwardACK>;
template struct Codec<NodeMoveSkip>;
template struct Codec<NodeMoveSkipACK>;
template struct Codec<DicePoints>;
template struct Codec<DicePointsACK>;
template struct Codec<EventCompleted>;
template struct Codec<EventCompletedACK>;
template struct Codec<TouchCrush>;
template struct Codec<TouchCrushACK>;
template struct Codec<StageEnd>;
template struct Codec<StageEndACK>;
// Not the same specialization as the extern Codec<Resource> above: that one names the
// namespace-level record, this one the type and value pair nested in StageEndACK.
template struct Codec<StageEndACK::Resource>;
template struct Codec<StageEndACK::Crush>;
template struct Codec<StageCompleted>;
template struct Codec<StageCompletedACK>;
template struct Codec<StageReward>;
template struct Codec<StageScore>;
template struct Codec<StageScoreACK>;
template struct Codec<StageScoreACK::StageScore>;
template struct Codec<StageBattle>;
template struct Codec<NodeBattleNormal>;
template struct Codec<NodeBattleBoss>;
template struct Codec<NodeBattle>;
template struct Codec<NodeBattleACK>;
template struct Codec<Internal>;
template struct Codec<NodeBattleBossProb>;
template struct Codec<NodeBattleBossProbACK>;
template struct Codec<ProbeBoss>;
template struct Codec<NodeBattleRevival>;
template struct Codec<NodeBattleRevivalACK>;
template struct Codec<NodeBattleReward>;
template struct Codec<NodeBattleRewardACK>;
template struct Codec<NodeRewardEnergy>;
template struct Codec<NodeRewardEnergyACK>;
template struct Codec<NodeRewardEssence>;
template struct Codec<NodeRewardEssenceACK>;
template struct Codec<NodeRewardSpirit>;
template struct Codec<NodeRewardSpiritACK>;
template struct Codec<NodeRewardGroupCrush>;
template struct Codec<NodeRewardGroupCrushACK>;
template struct Codec<NodeStory>;
template struct Codec<NodeStoryACK>;
template struct Codec<NodeStoryCompleted>;
template struct Codec<NodeStoryCompletedACK>;
template struct Codec<NodeStoryMain>;
template struct Codec<NodeStoryMainACK>;
template struct Codec<NodeStoryMainCompleted>;
template struct Codec<NodeStoryMainCompletedACK>;
template struct Codec<NodeStorySub>;
template struct Codec<NodeStorySubACK>;
template struct Codec<NodeStorySubCompleted>;
template struct Codec<NodeStorySubCompletedACK>;
template struct Codec<StoryCompleted>;
template struct Codec<StoryCompletedACK>;
template struct Codec<StoryCompletedACK::StoryReview>;
// Two levels of nesting give two entries after StoryCompletedACK, one for StoryReview and one for
// its Story elements.
template struct Codec<StoryCompletedACK::StoryReview::Story>;
template struct Codec<StoryCompletedAdd>;
template struct Codec<StoryReview>;
template struct Codec<StoryReviewACK>;
template struct Codec<StoryReviewReward>;
template struct Codec<StoryReviewRewardACK>;
template struct Codec<Gallery>;
template struct Codec<GalleryACK>;
template struct Codec<BattleDialogue>;
template struct Codec<BattleRequest>;
template struct Codec<BattleRequest::TeamInfo>;
template struct Codec<BattleRequestACK>;
// BattleStarEvent is a top-level record shared by BattleRequestACK and BattleSettlementACK, so a
// single instantiation serves both messages.
template struct Codec<BattleStarEvent>;
template struct Codec<BattleSettlement>;
template struct Codec<BattleSettlementACK>;
template struct Codec<BattleSettlementACK::AidExp>;
template struct Codec<BattleExit>;
template struct Codec<BattleExitACK>;
template struct Codec<BattleEliteTimesBuy>;
template struct Codec<BattleEliteTimesBuyACK>;
template struct Codec<BattleRequestReconnection>;
template struct Codec<BattleRequestReconnectionACK>;
template struct Codec<UseBattleKey>;
template struct Codec<UseBattleKeyACK>;
template struct Codec<Hit>;
template struct Codec<Turn>;
// The combat log needs its whole tree instantiated: Hit and Turn above, then TurnSequence with its
// nested Result and Character.
template struct Codec<TurnSequence>;
template struct Codec<TurnSequence::Result>;
template struct Codec<TurnSequence::Result::Character>;
template struct Codec<BossBase>;
template struct Codec<Sender>;
template struct Codec<SkillAlert>;
template struct Codec<StepLimit>;
template struct Codec<TileObjEvent>;

}  // namespace tvrprotocol
