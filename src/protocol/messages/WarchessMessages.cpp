/*
 * Supplies the compiled half of the war-chess records: the virtual WireName() of each struct and
 * the explicit instantiation of its codec from the templates in CodecImpl.h. Both groups follow
 * the same order, nested records included, so a record can be checked by finding it in each.
 * Codecs of three record types that belong elsewhere are declared extern, which keeps them from
 * being instantiated implicitly here.
 */
#include "protocol/messages/WarchessMessages.h"

#include "protocol/CodecImpl.h"

namespace tvrprotocol {

// The body looks up kWireName in the scope of its own class, so the same text returns a different
// string for each struct. Called through a Message reference, it reaches the override of the
// concrete record: a WarchessBegin answers "WarchessBegin". The view points at a string literal
// and stays valid for the whole run.
std::string_view WarchessCrad::WireName() const { return kWireName; }
// The inner constant hides the one of WarchessCrad, so this returns "WarchessCrad+SkillLevel".
// Without the inner constant, lookup could fall through to the enclosing struct and still compile,
// giving the wrong name.
std::string_view WarchessCrad::SkillLevel::WireName() const { return kWireName; }
std::string_view WarchessBuffData::WireName() const { return kWireName; }
std::string_view WarchessMonster::WireName() const { return kWireName; }
std::string_view WarchessSpecial::WireName() const { return kWireName; }
std::string_view WarchessNPC::WireName() const { return kWireName; }
std::string_view WarchessPoint::WireName() const { return kWireName; }
std::string_view WarchessFightingList::WireName() const { return kWireName; }
std::string_view WarchessAttackedList::WireName() const { return kWireName; }
std::string_view WarchessBegin::WireName() const { return kWireName; }
std::string_view WarchessBeginACK::WireName() const { return kWireName; }
std::string_view WarchessReBeginACK::WireName() const { return kWireName; }
std::string_view WarchessRequestReconnection::WireName() const { return kWireName; }
std::string_view WarchessRequestReconnectionACK::WireName() const { return kWireName; }
std::string_view WarchessWarStart::WireName() const { return kWireName; }
std::string_view WarchessWarStartACK::WireName() const { return kWireName; }
std::string_view WarchessTimelySyncMsg::WireName() const { return kWireName; }
std::string_view WarchessSelfPrepare::WireName() const { return kWireName; }
std::string_view WarchessSelfPrepareACK::WireName() const { return kWireName; }
std::string_view WarchesSelfMovePrepare::WireName() const { return kWireName; }
std::string_view WarchesSelfMovePrepareACK::WireName() const { return kWireName; }
std::string_view WarchesSelfMove::WireName() const { return kWireName; }
std::string_view WarchessSelfMoveACK::WireName() const { return kWireName; }
std::string_view WarchessSelfStandby::WireName() const { return kWireName; }
std::string_view WarchessSelfStandbyACK::WireName() const { return kWireName; }
std::string_view WarchessEnemyPrepare::WireName() const { return kWireName; }
std::string_view WarchessEnemyPrepareACK::WireName() const { return kWireName; }
std::string_view WarchesEnemyMovePrepare::WireName() const { return kWireName; }
std::string_view WarchesEnemyMovePrepareACK::WireName() const { return kWireName; }
std::string_view WarchessEnemyMove::WireName() const { return kWireName; }
std::string_view WarchessEnemyMoveACK::WireName() const { return kWireName; }
std::string_view WarchessSelfAttack::WireName() const { return kWireName; }
std::string_view WarchessSelfAttackACK::WireName() const { return kWireName; }
std::string_view WarchessSelfUseSkill::WireName() const { return kWireName; }
std::string_view WarchessSelfUseSkillACK::WireName() const { return kWireName; }
std::string_view WarchessEnemyAttack::WireName() const { return kWireName; }
std::string_view WarchessEnemyAttackACK::WireName() const { return kWireName; }
std::string_view WarchessEnemyUseSkill::WireName() const { return kWireName; }
std::string_view WarchessEnemyUseSkillACK::WireName() const { return kWireName; }
std::string_view WarchessBeginHalo::WireName() const { return kWireName; }
std::string_view WarchessBeginHaloACK::WireName() const { return kWireName; }
std::string_view WarchessBossSkillAlert::WireName() const { return kWireName; }
std::string_view WarchessBossSkillAlertACK::WireName() const { return kWireName; }
std::string_view WarchessBossUseAlertSkill::WireName() const { return kWireName; }
std::string_view WarchessBossUseAlertSkillACK::WireName() const { return kWireName; }
std::string_view WarchessMsg::WireName() const { return kWireName; }
std::string_view WarchessMsg::AddObj::WireName() const { return kWireName; }
std::string_view WarchessMsg::DeleteObj::WireName() const { return kWireName; }
std::string_view WarchessMsg::UseSkill::WireName() const { return kWireName; }
std::string_view WarchessMsg::EffectInfo::WireName() const { return kWireName; }
std::string_view WarchessMsg::Effect::WireName() const { return kWireName; }
// Two levels deep, so the string is "WarchessMsg+Effect+Attrib", with one plus sign for each level
// of nesting.
std::string_view WarchessMsg::Effect::Attrib::WireName() const { return kWireName; }
std::string_view WarchessMsg::Dead::WireName() const { return kWireName; }
std::string_view WarchessMsg::Move::WireName() const { return kWireName; }
std::string_view WarchessMsg::AddBench::WireName() const { return kWireName; }
std::string_view WarchessMsg::ObjInfo::WireName() const { return kWireName; }
std::string_view WarchessMsg::WarResult::WireName() const { return kWireName; }

// Records of other families are instantiated with their own family.
extern template struct Codec<SkillAlert>;
// These declarations stand ahead of the definitions below so that they are in force when a field
// list reaches the types: SkillAlert and StepLimit in WarchessReBeginACK and WarchessMsg,
// TileObjEvent in WarchessMsg::Move. Another translation unit has to hold the matching
// definitions, or linking fails.
extern template struct Codec<StepLimit>;
extern template struct Codec<TileObjEvent>;

// An explicit instantiation definition emits the codec members in this object file, so other units
// can link to them without seeing the bodies in CodecImpl.h. It may appear once in the whole
// program, so do not repeat one of these lines elsewhere.
template struct Codec<WarchessCrad>;
// Nested records need lines of their own, because an explicit instantiation of the outer codec
// does not count as one for the codec of the inner type.
template struct Codec<WarchessCrad::SkillLevel>;
template struct Codec<WarchessBuffData>;
template struct Codec<WarchessMonster>;
template struct Codec<WarchessSpecial>;
template struct Codec<WarchessNPC>;
template struct Codec<WarchessPoint>;
template struct Codec<WarchessFightingList>;
template struct Codec<WarchessAttackedList>;
template struct Codec<WarchessBegin>;
template struct Codec<WarchessBeginACK>;
template struct Codec<WarchessReBeginACK>;
template struct Codec<WarchessRequestReconnection>;
template struct Codec<WarchessRequestReconnectionACK>;
template struct Codec<WarchessWarStart>;
template struct Codec<WarchessWarStartACK>;
template struct Codec<WarchessTimelySyncMsg>;
template struct Codec<WarchessSelfPrepare>;
template struct Codec<WarchessSelfPrepareACK>;
template struct Codec<WarchesSelfMovePrepare>;
template struct Codec<WarchesSelfMovePrepareACK>;
template struct Codec<WarchesSelfMove>;
template struct Codec<WarchessSelfMoveACK>;
template struct Codec<WarchessSelfStandby>;
template struct Codec<WarchessSelfStandbyACK>;
template struct Codec<WarchessEnemyPrepare>;
template struct Codec<WarchessEnemyPrepareACK>;
template struct Codec<WarchesEnemyMovePrepare>;
template struct Codec<WarchesEnemyMovePrepareACK>;
template struct Codec<WarchessEnemyMove>;
template struct Codec<WarchessEnemyMoveACK>;
template struct Codec<WarchessSelfAttack>;
template struct Codec<WarchessSelfAttackACK>;
template struct Codec<WarchessSelfUseSkill>;
template struct Codec<WarchessSelfUseSkillACK>;
template struct Codec<WarchessEnemyAttack>;
template struct Codec<WarchessEnemyAttackACK>;
template struct Codec<WarchessEnemyUseSkill>;
template struct Codec<WarchessEnemyUseSkillACK>;
template struct Codec<WarchessBeginHalo>;
template struct Codec<WarchessBeginHaloACK>;
template struct Codec<WarchessBossSkillAlert>;
template struct Codec<WarchessBossSkillAlertACK>;
template struct Codec<WarchessBossUseAlertSkill>;
template struct Codec<WarchessBossUseAlertSkillACK>;
// The wrapper codecs above may already have instantiated this one implicitly. An explicit
// definition after that is still valid, and it makes sure the members are emitted here.
template struct Codec<WarchessMsg>;
template struct Codec<WarchessMsg::AddObj>;
template struct Codec<WarchessMsg::DeleteObj>;
template struct Codec<WarchessMsg::UseSkill>;
template struct Codec<WarchessMsg::EffectInfo>;
template struct Codec<WarchessMsg::Effect>;
template struct Codec<WarchessMsg::Effect::Attrib>;
template struct Codec<WarchessMsg::Dead>;
template struct Codec<WarchessMsg::Move>;
template struct Codec<WarchessMsg::AddBench>;
template struct Codec<WarchessMsg::ObjInfo>;
template struct Codec<WarchessMsg::WarResult>;

}  // namespace tvrprotocol
