// Bytes of the tween-data records and of the node-map stage, stage battle, story review and
// combat log records, with the small records that other families embed.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/TweenData.h"

using namespace tvrprotocol;
using namespace protocoltest;
using DoTween::Battle::AnimationCurveKeyframe;
using DoTween::Battle::BattleDoTweenDataList;
using DoTween::Battle::DoTweenCell;
using DoTween::Battle::DoTweenData;
using DoTween::Battle::TweenType;

namespace recordcases {
namespace node_battle_records {

// Starts from MakeCleared and then sets both numbers, so a zero argument leaves that field as in a
// fresh key. Key(0, 0) therefore encodes to an empty body, "1A 00" inside a step, while Key(1, 1)
// fills ten bytes, "1A 0A 0D 00 00 80 3F 15 00 00 80 3F".
std::shared_ptr<AnimationCurveKeyframe> Key(float time, float value) {
    auto key = MakeCleared<AnimationCurveKeyframe>();
    key->time = time;
    key->value = value;
    return key;
}

// The node events of StageBeginACK and StageInfo, two records of the same fields.
template <class T>
std::shared_ptr<T> Pair(uint32_t node, uint32_t event) {
    // T must offer node_id and event_id as fields 1 and 2. The record carries no tag of its own:
    // the same kind of four-byte body goes under "12" in StageBeginACK and under "6A" in
    // StageInfo, so the caller's list decides the outer tag.
    auto record = MakeCleared<T>();
    record->node_id = node;
    record->event_id = event;
    return record;
}

// Both numbers are left out of the bytes when zero. Star(1, 2) gives "08 01 10 02", while Star(0,
// 0) gives an empty body that still counts as one list element.
std::shared_ptr<BattleStarEvent> Star(uint32_t condition, uint32_t value) {
    auto star = MakeCleared<BattleStarEvent>();
    star->star_condition_id = condition;
    star->event_value = value;
    return star;
}

// Each entry ties a record to its exact bytes; without a lambda the record stays in its cleared
// state. A tag is the field number times eight plus the wire type, so "08" is field 1 as a varint
// and "12" is field 2 with a length. The fresh cases matter most: "" means every field is skipped
// at its default, while "08 00" means field 1 is written even when zero. The two kinds occur side
// by side, so a changed rule for one field shows up in its fresh case.
const RecordCase NODE_BATTLE_VECTORS[] = {
    // Tween data: the four change types start at None and are written only when they differ.
    Vector<AnimationCurveKeyframe>("fresh_curve_key", ""),
    Vector<AnimationCurveKeyframe>("curve_key_of_a_quarter", [](auto& r) { r.time = 0.25f; r.value = 1.0f; },
                                   "0D 00 00 80 3E 15 00 00 80 3F"),
    Vector<DoTweenCell>("step_without_changes_writes_nothing", ""),
    Vector<DoTweenCell>("step_with_every_field",
                        [](auto& r) {
                            // Floats take four little-endian bytes: 0.5f is 3F000000, so tag "0D"
                            // is followed by "00 00 00 3F". The next value, 0.1f, has no exact
                            // binary form and ends up as "CD CC CC 3D".
                            r.time = 0.5f;
                            r.delayTime = 0.1f;
                            // The first key is all defaults and must still appear as "1A 00";
                            // dropping it would shorten the curve from two keys to one.
                            r.animationCurve = {Key(0, 0), Key(1, 1)};
                            // To is written as 2 and Form as 3, giving "20 02 28 03 38 02". The
                            // fourth change type, field 6, is left at None here, which is why no
                            // "30" tag appears between the move and the rotation.
                            r.alpha = TweenType::To;
                            r.move = TweenType::Form;
                            r.rotate = TweenType::To;
                            // 255 is sent as the float 437F0000, not as a byte or a varint, so tag
                            // "45" carries wire type 5 and four bytes.
                            r.alphaVal = 255.0f;
                            // Vector components are a repeated float written unpacked: the tag
                            // "4D" comes back before 1, 2 and 3. A packed list would have one "4A"
                            // tag and a length instead.
                            r.posVec3 = {1, 2, 3};
                            r.isLocalPosition = true;
                            r.scaleVec3 = {1, 1, 1};
                            // Zero elements of a list are written, unlike a lone zero float. {0,
                            // 90, 0} gives three "65" entries with 90 as "00 00 B4 42"; skipping
                            // the zeros would leave one number and lose which axis it belongs to.
                            r.rotateVec3 = {0, 90, 0};
                            r.audioClip = "pop";
                        },
                        "0D 00 00 00 3F 15 CD CC CC 3D 1A 00 1A 0A 0D 00 00 80 3F 15 00 00 80 3F 20 02 28 03 38 02 "
                        "45 00 00 7F 43 4D 00 00 80 3F 4D 00 00 00 40 4D 00 00 40 40 50 01 "
                        "5D 00 00 80 3F 5D 00 00 80 3F 5D 00 00 80 3F 65 00 00 00 00 65 00 00 B4 42 65 00 00 00 00 "
                        "6A 03 70 6F 70"),
    Vector<DoTweenCell>("move_only", [](auto& r) { r.move = TweenType::To; }, "28 02"),
    Vector<DoTweenData>("named_looping_sequence",
                        [](auto& r) {
                            // The string is sent with its length, "0A 04" and then four letters.
                            // isStartPlay stays false and is skipped, so the bytes go from field 2
                            // straight to field 4.
                            r.name = "fade";
                            r.isLoops = true;
                            // A step with nothing set still yields "22 00", a tag with length
                            // zero, so the number of steps survives the encoding.
                            r.doTweenCell = {MakeCleared<DoTweenCell>()};
                        },
                        "0A 04 66 61 64 65 10 01 22 00"),
    Vector<DoTweenData>("sequence_starting_by_itself", [](auto& r) { r.isStartPlay = true; }, "18 01"),
    Vector<BattleDoTweenDataList>("two_sequences",
                                  [](auto& r) {
                                      // Two empty sequences must give "0A 00" twice. Equal or
                                      // empty elements are not merged or dropped.
                                      r.doTweenData.push_back(MakeCleared<DoTweenData>());
                                      r.doTweenData.push_back(MakeCleared<DoTweenData>());
                                  },
                                  "0A 00 0A 00"),

    // Stage flow on the node map.
    Vector<StageBegin>("fresh_stage_begin", "08 00"),
    Vector<StageBegin>("stage_begin", [](auto& r) { r.data_id = 5; r.team_index = 1; r.promotion_id = 2; },
                       "08 05 10 01 18 02"),
    Vector<StageBeginACK>("stage_begun",
                          [](auto& r) {
                              // A present but empty record is different from a null one: the
                              // pointer is set, so "0A 00" is written even though the body has no
                              // bytes.
                              r.resource = MakeCleared<Resource>();
                              r.node_events = {Pair<StageBeginACK::NodeEvent>(1, 2)};
                          },
                          "0A 00 12 04 08 01 10 02"),
    Vector<StageBeginACK::NodeEvent>("fresh_begin_event", ""),
    Vector<StageInfo>("fresh_stage_state", "08 00"),
    Vector<StageInfo>("stage_in_progress",
                      [](auto& r) {
                          // Fields come out in ascending number order. The numbers 5, 6, 10 and 12
                          // do not occur in the bytes, so target_nodes follows cur_node_stat as
                          // "38 03" (field 7), score is "58 64" (field 11) and the node events use
                          // "6A" (field 13).
                          r.stage_data_id = 5;
                          // The route is written unpacked as "10 01 10 02". Both entries repeat
                          // the tag of field 2, and their order in the list is their order on the
                          // wire.
                          r.route_nodes = {1, 2};
                          r.cur_node = 2;
                          r.cur_node_stat = 1;
                          r.target_nodes = {3};
                          r.cur_character = 7;
                          r.team_index = 1;
                          r.score = 100;
                          r.node_events = {Pair<StageInfo::NodeEvent>(2, 9)};
                      },
                      "08 05 10 01 10 02 18 02 20 01 38 03 40 07 48 01 58 64 6A 04 08 02 10 09"),
    Vector<StagePoint>("point_zero", "08 00"),
    Vector<StagePointACK>("nodes_with_zero", [](auto& r) { r.nodes = {0, 4}; }, "08 00 08 04"),
    Vector<NodeMoveForward>("move_forward", ""),
    Vector<NodeMoveForwardACK>("moved_forward", [](auto& r) { r.nodes = {3}; }, "08 03"),
    Vector<NodeMoveBackward>("move_backward", ""),
    Vector<NodeMoveBackwardACK>("moved_backward_nowhere", ""),
    Vector<NodeMoveSkip>("skip", ""),
    Vector<NodeMoveSkipACK>("skipped_to_zero", "08 00"),
    Vector<DicePoints>("roll", ""),
    Vector<DicePointsACK>("rolled", [](auto& r) { r.points = {6, 1}; }, "08 06 08 01"),
    Vector<EventCompleted>("event_done", ""),
    Vector<EventCompletedACK>("events_done", [](auto& r) { r.ids = {4}; }, "08 04"),
    Vector<TouchCrush>("touch_zero", "08 00"),
    Vector<TouchCrushACK>("touched", "08 00"),
    Vector<StageEnd>("fresh_stage_end", ""),
    Vector<StageEnd>("stage_won", [](auto& r) { r.id = 3; r.victory = true; }, "08 03 10 01"),
    Vector<StageEndACK>("fresh_settlement_writes_its_outcome", "18 00"),
    Vector<StageEndACK>("settlement",
                        [](auto& r) {
                            // This is the Resource nested in StageEndACK, not the one embedded in
                            // StageBeginACK. Its type and value are written even when zero, as the
                            // fresh case below shows with "08 00 10 00".
                            auto resource = MakeCleared<StageEndACK::Resource>();
                            resource->type = 1;
                            resource->value = 50;
                            auto crush = MakeCleared<StageEndACK::Crush>();
                            crush->group = 2;
                            crush->value = 10;
                            r.resource_list = {resource};
                            r.crush_list = {crush};
                            // The outcome is written for a loss as well: a fresh settlement gives
                            // "18 00". StageEnd differs, since its victory flag is skipped when
                            // false.
                            r.victory = true;
                        },
                        "0A 04 08 01 10 32 12 04 08 02 10 0A 18 01"),
    Vector<StageEndACK::Resource>("fresh_settled_resource", "08 00 10 00"),
    Vector<StageEndACK::Crush>("fresh_settled_crush", "08 00 10 00"),
    Vector<StageCompleted>("ask_completed_stages", ""),
    Vector<StageCompletedACK>("completed_stages", [](auto& r) { r.ids = {1, 2}; }, "08 01 08 02"),
    Vector<StageReward>("stage_reward", ""),
    Vector<StageScore>("ask_scores", ""),
    Vector<StageScoreACK>("no_scores", ""),
    Vector<StageScoreACK>("scores_use_field_two",
                          [](auto& r) {
                              // The list sits in field 2, so its tag is "12" rather than "0A". The
                              // inner record is four bytes long, "08 05 10 5A", where 5A is 90.
                              auto score = MakeCleared<StageScoreACK::StageScore>();
                              score->id = 5;
                              score->score = 90;
                              r.stageList = {score};
                          },
                          "12 04 08 05 10 5A"),
    Vector<StageScoreACK::StageScore>("fresh_stage_score", "08 00"),
    Vector<StageBattle>("fresh_stage_battle", ""),

    // Combats.
    Vector<NodeBattleNormal>("normal_combat_zero", "08 00"),
    Vector<NodeBattleBoss>("boss_combat", [](auto& r) { r.combat_id = 1; r.skill_sid = 2; }, "08 01 10 02"),
    Vector<NodeBattle>("fresh_combat_outcome", "08 00"),
    Vector<NodeBattleACK>("combat_won", [](auto& r) { r.combat_id = 1; r.win = true; }, "08 01 10 01"),
    Vector<Internal>("fresh_internal", ""),
    Vector<NodeBattleBossProb>("probe", ""),
    Vector<NodeBattleBossProbACK>("probed_zero", "08 00"),
    Vector<ProbeBoss>("probe_value_zero", "08 00"),
    Vector<NodeBattleRevival>("revive", ""),
    Vector<NodeBattleRevivalACK>("failed_revival_writes_both", "08 00 10 00"),
    Vector<NodeBattleReward>("combat_reward", ""),
    Vector<NodeBattleRewardACK>("combat_reward_with_double", [](auto& r) { r.character_id = 7; r.double_ = 2; },
                                "08 07 10 02"),

    // Rewards and stories on nodes.
    Vector<NodeRewardEnergy>("energy", ""),
    Vector<NodeRewardEnergyACK>("energy_reward_zero", "08 00"),
    Vector<NodeRewardEnergyACK>("energy_spent",
                                [](auto& r) {
                                    r.energy = 5;
                                    // The record has to be created before its energy is set on the
                                    // next line, because the pointer is dereferenced there.
                                    r.delta_resource = MakeCleared<DeltaResource>();
                                    // A negative number is sign-extended to 64 bits before it is
                                    // written as a varint, so -5 takes ten bytes, "FB", eight
                                    // times "FF" and "01". With the tag "18" that makes eleven,
                                    // which is the length "0B" after "12".
                                    r.delta_resource->energy = -5;
                                },
                                "08 05 12 0B 18 FB FF FF FF FF FF FF FF FF 01"),
    Vector<NodeRewardEssence>("essence", ""),
    Vector<NodeRewardEssenceACK>("essence_reward_zero", "08 00"),
    Vector<NodeRewardSpirit>("spirit", ""),
    Vector<NodeRewardSpiritACK>("spirit_reward", [](auto& r) { r.spirit = 3; }, "08 03"),
    Vector<NodeRewardGroupCrush>("group_crush_zero", "08 00"),
    Vector<NodeRewardGroupCrushACK>("group_crush", [](auto& r) { r.group = 1; r.crush = 2; r.delta_crush = 3; },
                                    "08 01 10 02 18 03"),
    Vector<NodeStory>("story", ""),
    Vector<NodeStoryACK>("story_zero", "08 00"),
    Vector<NodeStoryCompleted>("story_done_zero", "08 00"),
    Vector<NodeStoryCompletedACK>("story_done", [](auto& r) { r.id = 9; }, "08 09"),
    Vector<NodeStoryMain>("main_story", ""),
    Vector<NodeStoryMainACK>("main_story_zero", "08 00"),
    Vector<NodeStoryMainCompleted>("main_story_done_zero", "08 00"),
    Vector<NodeStoryMainCompletedACK>("main_story_done_zero_reply", "08 00"),
    Vector<NodeStorySub>("side_story", ""),
    Vector<NodeStorySubACK>("side_story_zero", "08 00"),
    Vector<NodeStorySubCompleted>("side_story_done_zero", "08 00"),
    Vector<NodeStorySubCompletedACK>("side_story_done_zero_reply", "08 00"),

    // Story reviews, gallery and dialogue.
    Vector<StoryCompleted>("ask_completed_stories", ""),
    Vector<StoryCompletedACK>("completed_stories",
                              [](auto& r) {
                                  using Review = StoryCompletedACK::StoryReview;
                                  // The main review is 14 bytes long, "0E": two stories of six
                                  // bytes each, counting their tag and length, and two bytes for
                                  // the reward id.
                                  r.story_main = MakeCleared<Review>();
                                  auto seen = MakeCleared<Review::Story>();
                                  seen->id = 1;
                                  seen->review = true;
                                  // The review flag is left false on purpose. It is still written
                                  // as "10 00", so both stories have the same length and an unread
                                  // story is stated explicitly rather than by absence.
                                  auto unseen = MakeCleared<Review::Story>();
                                  unseen->id = 2;
                                  r.story_main->stories = {seen, unseen};
                                  r.story_main->reward_id = 3;
                                  // The second review has no stories and a zero reward_id, which
                                  // is skipped, so it shrinks to "12 00". Leaving the pointer null
                                  // would remove those two bytes as well.
                                  r.story_sub = MakeCleared<Review>();
                              },
                              "0A 0E 0A 04 08 01 10 01 0A 04 08 02 10 00 10 03 12 00"),
    Vector<StoryCompletedACK::StoryReview::Story>("unreviewed_story_writes_false", "08 00 10 00"),
    Vector<StoryCompletedAdd>("fresh_story_added", ""),
    Vector<StoryReview>("review_zero", "08 00"),
    Vector<StoryReviewACK>("reviewed", [](auto& r) { r.id = 4; }, "08 04"),
    Vector<StoryReviewReward>("review_reward_zero", "08 00"),
    Vector<StoryReviewRewardACK>("review_reward",
                                 [](auto& r) {
                                     // Type is field 1 of the outer record, while the cash goes
                                     // inside the embedded reward as "58 05", field 11. The other
                                     // fields of the cleared reward add no bytes, so its length is
                                     // 2.
                                     r.type = 1;
                                     r.reward = MakeCleared<Reward>();
                                     r.reward->cash = 5;
                                 },
                                 "08 01 12 02 58 05"),
    Vector<Gallery>("gallery", ""),
    Vector<GalleryACK>("gallery_ids", [](auto& r) { r.ids = {300}; }, "08 AC 02"),
    Vector<BattleDialogue>("dialogue_zero", "08 00"),

    // Stage battles with a team.
    Vector<BattleRequest>("fresh_battle_request", ""),
    Vector<BattleRequest>("battle_with_a_friend",
                          [](auto& r) {
                              // At zero this tollgate_id is skipped, as the empty fresh request
                              // shows. In BattleRequestACK the field of the same name is written
                              // even when zero, giving "08 00".
                              r.tollgate_id = 5;
                              r.friend_uid = "u1";
                              auto first = MakeCleared<BattleRequest::TeamInfo>();
                              // 1001 needs two varint bytes: the low seven bits are 105, sent with
                              // the continuation bit as "E9", then 7 as "07". With its tag the
                              // card is three bytes long, since a false is_bench is skipped.
                              first->card_id = 1001;
                              auto second = MakeCleared<BattleRequest::TeamInfo>();
                              second->card_id = 1002;
                              // The bench flag adds "10 01", so this card has length 5 where the
                              // first has 3. The order of the list decides which card comes first
                              // on the wire.
                              second->is_bench = true;
                              r.team_list = {first, second};
                              r.friend_index = 1;
                              r.friend_is_bench = true;
                              r.is_active = true;
                              r.public_boss_guid = 9;
                          },
                          "08 05 12 02 75 31 1A 03 08 E9 07 1A 05 08 EA 07 10 01 20 01 28 01 30 01 38 09"),
    Vector<BattleRequest::TeamInfo>("fresh_team_card", ""),
    Vector<BattleRequestACK>("fresh_battle_reply", "08 00"),
    Vector<BattleRequestACK>("pvp_battle",
                             [](auto& r) {
                                 // The star is embedded as "1A 04 08 01 10 02" between the soul
                                 // delta and the PvP flag. Apart from tollgate_id, the fields set
                                 // here add nothing to a fresh reply.
                                 r.tollgate_id = 5;
                                 r.blade_soul_delta = 3;
                                 r.stars = {Star(1, 2)};
                                 r.is_pvp = true;
                             },
                             "08 05 10 03 1A 04 08 01 10 02 20 01"),
    Vector<BattleStarEvent>("fresh_star", ""),
    Vector<BattleSettlement>("lost_battle_is_written", "08 00"),
    Vector<BattleSettlement>("won_battle", [](auto& r) { r.victory = true; r.team_hp = {100, 0}; },
                             "08 01 10 64 10 00"),
    Vector<BattleSettlementACK>("fresh_settlement_writes_fields_one_and_twelve", "08 00 60 00"),
    Vector<BattleSettlementACK>("settlement_with_every_field",
                                [](auto& r) {
                                    // Sets every field the record has, so the bytes fix all its
                                    // numbers: after "1A" (field 3) comes "38" (field 7). Fields 4
                                    // to 6 have no member, and the read case further down shows
                                    // what happens when they arrive.
                                    r.victory = true;
                                    r.score = 80;
                                    auto item = MakeCleared<ItemDis>();
                                    item->id = 3;
                                    r.items = {item};
                                    r.exp = 20;
                                    r.level = 2;
                                    // An empty resource change is still present and gives "4A 00".
                                    // The same holds for the star made of two zeros, which gives
                                    // "5A 00".
                                    r.delta_resource = MakeCleared<DeltaResource>();
                                    r.is_active = true;
                                    r.stars = {Star(0, 0)};
                                    // This flag is field 12 and, like victory in field 1, is
                                    // written even when false. A fresh settlement is therefore "08
                                    // 00 60 00".
                                    r.settlemented = true;
                                    r.blade_soul_delta = 4;
                                    // AidExp writes its three numbers even at zero. Here they fill
                                    // seven bytes, since sid 1001 takes two: "08 E9 07 10 05 18
                                    // 02" after the length "07".
                                    auto aid = MakeCleared<BattleSettlementACK::AidExp>();
                                    aid->sid = 1001;
                                    aid->exp = 5;
                                    aid->level = 2;
                                    r.aid_exps = {aid};
                                },
                                "08 01 10 50 1A 02 08 03 38 14 40 02 4A 00 50 01 5A 00 60 01 68 04 "
                                "72 07 08 E9 07 10 05 18 02"),
    Vector<BattleSettlementACK::AidExp>("fresh_aid_exp", "08 00 10 00 18 00"),
    Vector<BattleExit>("exit", ""),
    Vector<BattleExitACK>("exited", [](auto& r) { r.tollgate_id = 5; }, "08 05"),
    Vector<BattleEliteTimesBuy>("buy_elite_tries", [](auto& r) { r.tollgate_id = 5; }, "08 05"),
    Vector<BattleEliteTimesBuyACK>("elite_tries_bought", [](auto& r) { r.tollgate_id = 5; r.success = true; },
                                   "08 05 10 01"),
    Vector<BattleRequestReconnection>("reconnect", ""),
    Vector<BattleRequestReconnectionACK>("reconnection_failed_writes_nothing", ""),
    Vector<UseBattleKey>("fresh_key_use", "08 00 10 00"),
    Vector<UseBattleKeyACK>("key_used",
                            [](auto& r) { r.record = MakeCleared<ActivityBattleTime>(); },
                            "08 00 12 06 08 00 10 00 18 00"),

    // Combat log.
    Vector<Hit>("fresh_hit", "08 00 10 00 18 00"),
    Vector<Hit>("hit_with_damage",
                [](auto& r) {
                    // The first three numbers are written even when zero, as the fresh hit shows.
                    // act_results is skipped at zero, so its "20 04" appears here because it is
                    // set.
                    r.attacker = 1;
                    r.targets = 2;
                    r.skill_id = 3;
                    r.act_results = 4;
                    // Damage values are written unpacked with "28" before each. 100 fits in one
                    // byte, "64", but 200 is over 127 and becomes "C8 01".
                    r.damage_values = {100, 200};
                },
                "08 01 10 02 18 03 20 04 28 64 28 C8 01"),
    Vector<Turn>("turn_of_one_hit", [](auto& r) { r.hits = {MakeCleared<Hit>()}; }, "0A 06 08 00 10 00 18 00"),
    Vector<TurnSequence>("combat_with_signed_hit_points",
                         [](auto& r) {
                             using Result = TurnSequence::Result;
                             // A cleared hit is not empty: its three mandatory numbers make six
                             // bytes, "0A 06 08 00 10 00 18 00". The cleared turn on the next line
                             // has no hits and gives "12 00".
                             r.internal_hit = MakeCleared<Hit>();
                             r.turns = {MakeCleared<Turn>()};
                             r.result = MakeCleared<Result>();
                             // -1 is sent as a ten-byte varint, nine times "FF" and then "01". A
                             // shorter 32-bit form would change the length of the enclosing
                             // result, which is 30 ("1E"): 11 for the winner, 13 and 6 for the
                             // characters.
                             r.result->winner = -1;
                             auto fallen = MakeCleared<Result::Character>();
                             // The index stays zero and is skipped, so this character starts
                             // straight with "10". Its -20 needs ten bytes beginning with "EC",
                             // which makes the length 11, "0B".
                             fallen->hp = -20;
                             auto standing = MakeCleared<Result::Character>();
                             standing->index = 1;
                             standing->hp = 5;
                             r.result->charas = {fallen, standing};
                         },
                         "0A 06 08 00 10 00 18 00 12 00 1A 1E 08 FF FF FF FF FF FF FF FF FF 01 "
                         "12 0B 10 EC FF FF FF FF FF FF FF FF 01 12 04 08 01 10 05"),

    // Records embedded elsewhere.
    Vector<BossBase>("fresh_boss", "08 00 10 00 18 00 20 00"),
    Vector<BossBase>("boss_brought_up_by_a_player",
                     [](auto& r) {
                         // The embedded player is left out while the pointer is null, as in the
                         // fresh boss. Once set it follows the four zero numbers as "2A 04",
                         // holding just the uid.
                         r.creater = MakeCleared<RoleBase>();
                         r.creater->uid = "u1";
                     },
                     "08 00 10 00 18 00 20 00 2A 04 0A 02 75 31"),
    Vector<Sender>("sender_without_strings_writes_its_numbers", "18 00 20 00 28 00"),
    Vector<Sender>("sender_with_empty_strings",
                   [](auto& r) {
                       // An empty string is not the same as a missing one. Set to "", both strings
                       // are written with length zero, "0A 00 12 00"; in the case above they are
                       // unset and their tags are absent. Treating the two alike would break one
                       // of these cases.
                       r.uid = "";
                       r.name = "";
                   },
                   "0A 00 12 00 18 00 20 00 28 00"),
    Vector<SkillAlert>("fresh_skill_alert", ""),
    Vector<SkillAlert>("skill_alert",
                       [](auto& r) {
                           r.index = 1;
                           r.uid = 2;
                           r.skill_id = 3;
                           // The positions repeat tag "20" for 4 and 5, following the three single
                           // numbers. With an empty list and zero numbers nothing is written, as
                           // the fresh case shows.
                           r.target_pos_list = {4, 5};
                       },
                       "08 01 10 02 18 03 20 04 20 05"),
    Vector<StepLimit>("fresh_step_limit", ""),
    Vector<StepLimit>("step_limit", [](auto& r) { r.index = 1; r.uid = 2; r.step_num = 3; }, "08 01 10 02 18 03"),
    Vector<TileObjEvent>("tile_event",
                         [](auto& r) {
                             r.pos = 3;
                             r.skill_index = {1};
                             // The trailing zero must be written as "18 00". Zero is a real index
                             // in this list, and skipping it would lose a deletion.
                             r.delete_index = {2, 0};
                         },
                         "08 03 10 01 18 02 18 00"),
};
RECORD_CASES(NodeBattleRecords, RecordVectors, NODE_BATTLE_VECTORS);

// Each entry gives the bytes read, the record expected from them, the bytes when it is written
// again and the unknown bytes kept. Reading accepts more forms than writing produces: "5A 08"
// brings two packed scale values, "5D" adds a third, and all three return unpacked. A rotation
// sent as an eight-byte double, tag "61", becomes the float 90. An explicit None, value 1, is
// understood but not written back.
const RecordCase NODE_BATTLE_READS[] = {
    Read<DoTweenCell>("none_sent_is_not_written_again", "20 01 28 01 30 01 38 01", [](auto&) {}, "").KeepsUnknown(""),
    Read<DoTweenCell>("scale_packed_then_unpacked", "5A 08 00 00 80 3F 00 00 00 40 5D 00 00 40 40",
                      [](auto& r) { r.scaleVec3 = {1, 2, 3}; }, "5D 00 00 80 3F 5D 00 00 00 40 5D 00 00 40 40")
        .KeepsUnknown(""),
    Read<DoTweenCell>("rotation_element_as_a_double", "61 00 00 00 00 00 80 56 40",
                      [](auto& r) { r.rotateVec3 = {90}; }, "65 00 00 B4 42").KeepsUnknown(""),
    Read<BattleSettlementACK>("fields_four_to_six_are_kept", "20 01 2A 01 61 30 02 08 01 60 01",
                              [](auto& r) {
                                  // The known fields arrive last in the input but are written
                                  // first. The bytes of fields 4 to 6 follow them unchanged and in
                                  // their arrival order, so the round trip keeps the data but not
                                  // the position.
                                  r.victory = true;
                                  r.settlemented = true;
                              }, "08 01 60 01 20 01 2A 01 61 30 02").KeepsUnknown("20 01 2A 01 61 30 02"),
    Read<StageScoreACK>("field_one_is_kept_beside_the_scores", "08 05 12 02 08 07",
                        [](auto& r) {
                            // Field 1 is unknown to this record, so "08 05" is kept aside and
                            // written after the scores. The element must exist before its id is
                            // set on the next line. Its zero score adds no bytes.
                            r.stageList = {MakeCleared<StageScoreACK::StageScore>()};
                            r.stageList[0]->id = 7;
                        }, "12 02 08 07 08 05").KeepsUnknown("08 05"),
    Read<Hit>("packed_damage", "2A 03 64 C8 01", [](auto& r) { r.damage_values = {100, 200}; },
              "08 00 10 00 18 00 28 64 28 C8 01").KeepsUnknown(""),
    Read<Sender>("absent_strings_stay_null", "28 07", [](auto& r) { r.character_id = 7; }, "18 00 20 00 28 07")
        .KeepsUnknown(""),
};
RECORD_CASES(NodeBattleRecords, RecordReads, NODE_BATTLE_READS);

// The change types accept 1 to 3, so 0 and 4 must stop the write with an error instead of reaching
// the wire. A null list element fails too: a null single record can be left out, but a gap inside
// a list cannot be expressed.
const RecordCase NODE_BATTLE_WRITE_FAILURES[] = {
    WriteFails<DoTweenCell>("alpha_zero", [](auto& r) { r.alpha = TweenType{0}; }, WireErrorCode::Enumeration),
    WriteFails<DoTweenCell>("rotate_four", [](auto& r) { r.rotate = TweenType{4}; }, WireErrorCode::Enumeration),
    WriteFails<DoTweenData>("null_step", [](auto& r) { r.doTweenCell = {nullptr}; }, WireErrorCode::NullReference),
};
RECORD_CASES(NodeBattleRecords, RecordWriteFailures, NODE_BATTLE_WRITE_FAILURES);

// Zero is refused for a change type even though it is a common default, because None is 1. The
// nested case shows that an error inside a step, "28 00" within "22 02", fails the whole sequence.
// The last case uses a known field number with the wrong wire type: name is field 2 and needs a
// length, so "10 01" is an error and is not kept as an unknown field.
const RecordCase NODE_BATTLE_READ_FAILURES[] = {
    ReadFails<DoTweenCell>("alpha_zero", "20 00", WireErrorCode::Enumeration),
    ReadFails<DoTweenCell>("move_zero", "28 00", WireErrorCode::Enumeration),
    ReadFails<DoTweenCell>("scale_zero", "30 00", WireErrorCode::Enumeration),
    ReadFails<DoTweenCell>("rotate_four", "38 04", WireErrorCode::Enumeration),
    ReadFails<DoTweenData>("nested_step_with_move_zero", "22 02 28 00", WireErrorCode::Enumeration),
    ReadFails<Sender>("name_as_a_number", "10 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(NodeBattleRecords, RecordReadFailures, NODE_BATTLE_READ_FAILURES);

}  // namespace node_battle_records
}  // namespace recordcases
