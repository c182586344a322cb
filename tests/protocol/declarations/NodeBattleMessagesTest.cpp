// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Holds a hand-written copy of what each message record should declare and compares it with the
// record types at run time. Each block stands alone. It default-constructs one record, checks how
// many fields its Fields list has, then takes the fields in list order with two checks apiece: one
// for the declaration entry, one for the value the member holds before anything assigns it. Every
// result goes to ExpectDeclared with the dotted name of the record or field and a label for the
// aspect tested. Nested records get blocks of their own, since a parent's check covers only the
// type it refers to. No state passes between blocks, so their order does not matter, but a changed
// declaration needs the matching lines here changed too.
TEST(RecordDeclarations, NodeBattleMessages) {
    {
        // The braces around each block let every record reuse the name fresh with a different
        // type. Because the object is const and has no initialiser, this line compiles only if the
        // record has a user-provided default constructor or gives its scalar members initialisers,
        // so dropping a default such as the 0 of data_id can already stop the build here.
        const StageBegin fresh;
        // The count closes the list. The checks below name positions 0, 1 and 2, and none of them
        // would notice a fourth entry added at the end; kCount == 3 does. Adding a field therefore
        // means raising this number and adding a pair of checks for the new position.
        ExpectDeclared(StageBegin::Fields::kCount == 3, "StageBegin", "field count");
        // The arguments after the record are the zero-based position in Fields, the field number,
        // the member, its C++ type and its mark. Here position 0 must carry number 1, refer to
        // data_id, hold a uint32_t and be Required. The four properties share one result, so a
        // failure says that at least one differs but not which; compare the declaration with this
        // line to find out.
        ExpectDeclared(FieldIs<StageBegin, 0, 1, &StageBegin::data_id, uint32_t, Required>(), "StageBegin.data_id", "number, member, kind or mark");
        // A Required number still starts at 0, not in some unset state. The member is a plain
        // uint32_t, so its value alone cannot tell a field nobody filled in from one deliberately
        // set to 0.
        ExpectDeclared(fresh.data_id == 0, "StageBegin.data_id", "initial value");
        // Unlike data_id, this field is marked Plain. The mark is part of the comparison, so
        // turning the field into a Required one fails here even when its number, member and type
        // stay the same.
        ExpectDeclared(FieldIs<StageBegin, 1, 2, &StageBegin::team_index, uint32_t, Plain>(), "StageBegin.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "StageBegin.team_index", "initial value");
        // Position and number are separate arguments because they need not move together. In this
        // record the number is the position plus one, so position 2 has number 3, but
        // StageScoreACK and BattleSettlementACK further down break that pattern.
        ExpectDeclared(FieldIs<StageBegin, 2, 3, &StageBegin::promotion_id, uint32_t, Plain>(), "StageBegin.promotion_id", "number, member, kind or mark");
        ExpectDeclared(fresh.promotion_id == 0, "StageBegin.promotion_id", "initial value");
    }
    {
        // A record whose fields are another message and a list of messages. Neither is held by
        // value: the single one sits behind a shared_ptr, and the list is a vector of shared_ptr,
        // so copying such a record copies the pointers and both copies then refer to the same
        // inner objects.
        const StageBeginACK fresh;
        ExpectDeclared(StageBeginACK::Fields::kCount == 2, "StageBeginACK", "field count");
        // Resource without a qualifier is the type at namespace level. StageEndACK has a nested
        // type that is also called Resource, and the two are unrelated C++ types, so the qualifier
        // decides which one is being required here.
        ExpectDeclared(FieldIs<StageBeginACK, 0, 1, &StageBeginACK::resource, std::shared_ptr<Resource>, Plain>(), "StageBeginACK.resource", "number, member, kind or mark");
        // A single message field starts as a null pointer, not as an empty message. Code that
        // reads a fresh record has to test the pointer before following it.
        ExpectDeclared(fresh.resource == nullptr, "StageBeginACK.resource", "initial value");
        // The element type is spelled with its outer record because StageInfo has a NodeEvent too.
        // Writing StageInfo::NodeEvent here would name a different type, even though both have the
        // same two fields.
        ExpectDeclared(FieldIs<StageBeginACK, 1, 2, &StageBeginACK::node_events, std::vector<std::shared_ptr<StageBeginACK::NodeEvent>>, Plain>(), "StageBeginACK.node_events", "number, member, kind or mark");
        // A list field starts as an empty vector, so looping over it in a fresh record does
        // nothing and needs no null test, unlike the resource field above.
        ExpectDeclared(fresh.node_events.empty(), "StageBeginACK.node_events", "initial value");
    }
    {
        // The parent's node_events check fixes only the element type, so the fields inside the
        // element are checked in this block. A change to NodeEvent's own numbers or defaults would
        // go unnoticed without it.
        const StageBeginACK::NodeEvent fresh;
        ExpectDeclared(StageBeginACK::NodeEvent::Fields::kCount == 2, "StageBeginACK.NodeEvent", "field count");
        ExpectDeclared(FieldIs<StageBeginACK::NodeEvent, 0, 1, &StageBeginACK::NodeEvent::node_id, uint32_t, Plain>(), "StageBeginACK.NodeEvent.node_id", "number, member, kind or mark");
        ExpectDeclared(fresh.node_id == 0, "StageBeginACK.NodeEvent.node_id", "initial value");
        ExpectDeclared(FieldIs<StageBeginACK::NodeEvent, 1, 2, &StageBeginACK::NodeEvent::event_id, uint32_t, Plain>(), "StageBeginACK.NodeEvent.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "StageBeginACK.NodeEvent.event_id", "initial value");
    }
    {
        const StageInfo fresh;
        // The longest list in this test: 13 entries at positions 0 to 12, with numbers 1 to 13.
        // Removing an entry from the middle moves every later one down a position, so one deletion
        // makes the checks after it disagree as well; look at the first failing field to find the
        // cause.
        ExpectDeclared(StageInfo::Fields::kCount == 13, "StageInfo", "field count");
        // The only Required field among the thirteen. The other twelve are Plain, so this is the
        // one place in the record where copying the line of a neighbouring field would also bring
        // the wrong mark.
        ExpectDeclared(FieldIs<StageInfo, 0, 1, &StageInfo::stage_data_id, uint32_t, Required>(), "StageInfo.stage_data_id", "number, member, kind or mark");
        ExpectDeclared(fresh.stage_data_id == 0, "StageInfo.stage_data_id", "initial value");
        // A list of plain numbers is a vector of uint32_t held by value, with no shared_ptr around
        // the elements. Copying the record copies these numbers, in contrast to node_events at the
        // end of the record, where only pointers are copied.
        ExpectDeclared(FieldIs<StageInfo, 1, 2, &StageInfo::route_nodes, std::vector<uint32_t>, Plain>(), "StageInfo.route_nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.route_nodes.empty(), "StageInfo.route_nodes", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 2, 3, &StageInfo::cur_node, uint32_t, Plain>(), "StageInfo.cur_node", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_node == 0, "StageInfo.cur_node", "initial value");
        // Several neighbouring fields here are Plain uint32_t values, so their type and mark
        // cannot tell them apart. The member pointer does: if cur_node and cur_node_stat swapped
        // places in the declaration, the types would still agree but the check would fail on the
        // member.
        ExpectDeclared(FieldIs<StageInfo, 3, 4, &StageInfo::cur_node_stat, uint32_t, Plain>(), "StageInfo.cur_node_stat", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_node_stat == 0, "StageInfo.cur_node_stat", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 4, 5, &StageInfo::cur_event_index, uint32_t, Plain>(), "StageInfo.cur_event_index", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_event_index == 0, "StageInfo.cur_event_index", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 5, 6, &StageInfo::cur_event_stat, uint32_t, Plain>(), "StageInfo.cur_event_stat", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_event_stat == 0, "StageInfo.cur_event_stat", "initial value");
        // Single numbers and lists are mixed in this record, so a position says nothing about the
        // type. Position 6 is a vector between two single numbers; it is checked with empty(),
        // while its neighbours are compared with 0.
        ExpectDeclared(FieldIs<StageInfo, 6, 7, &StageInfo::target_nodes, std::vector<uint32_t>, Plain>(), "StageInfo.target_nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.target_nodes.empty(), "StageInfo.target_nodes", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 7, 8, &StageInfo::cur_character, uint32_t, Plain>(), "StageInfo.cur_character", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_character == 0, "StageInfo.cur_character", "initial value");
        // Team index has number 9 here but number 2 in StageBegin. Field numbers belong to one
        // record and are not shared by members of the same name, so an expected number must not be
        // copied from another block.
        ExpectDeclared(FieldIs<StageInfo, 8, 9, &StageInfo::team_index, uint32_t, Plain>(), "StageInfo.team_index", "number, member, kind or mark");
        ExpectDeclared(fresh.team_index == 0, "StageInfo.team_index", "initial value");
        // From here on the numbers have two digits while the position still has one: position 9
        // pairs with number 10. Reading the two arguments in the wrong order is easiest around
        // this point.
        ExpectDeclared(FieldIs<StageInfo, 9, 10, &StageInfo::trigger_nodes, std::vector<uint32_t>, Plain>(), "StageInfo.trigger_nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.trigger_nodes.empty(), "StageInfo.trigger_nodes", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 10, 11, &StageInfo::score, uint32_t, Plain>(), "StageInfo.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "StageInfo.score", "initial value");
        ExpectDeclared(FieldIs<StageInfo, 11, 12, &StageInfo::promotion_id, uint32_t, Plain>(), "StageInfo.promotion_id", "number, member, kind or mark");
        ExpectDeclared(fresh.promotion_id == 0, "StageInfo.promotion_id", "initial value");
        // The last entry, position 12 with number 13. Together with kCount == 13 it shows that the
        // checks reach the end of the list and leave no entry untested.
        ExpectDeclared(FieldIs<StageInfo, 12, 13, &StageInfo::node_events, std::vector<std::shared_ptr<StageInfo::NodeEvent>>, Plain>(), "StageInfo.node_events", "number, member, kind or mark");
        ExpectDeclared(fresh.node_events.empty(), "StageInfo.node_events", "initial value");
    }
    {
        // Matches StageBeginACK::NodeEvent in positions, numbers, types and marks, but the
        // compiler treats them as separate types. A pointer to one cannot be placed in the list of
        // the other, and a change to one has to be repeated by hand if they are to stay alike.
        const StageInfo::NodeEvent fresh;
        ExpectDeclared(StageInfo::NodeEvent::Fields::kCount == 2, "StageInfo.NodeEvent", "field count");
        ExpectDeclared(FieldIs<StageInfo::NodeEvent, 0, 1, &StageInfo::NodeEvent::node_id, uint32_t, Plain>(), "StageInfo.NodeEvent.node_id", "number, member, kind or mark");
        ExpectDeclared(fresh.node_id == 0, "StageInfo.NodeEvent.node_id", "initial value");
        ExpectDeclared(FieldIs<StageInfo::NodeEvent, 1, 2, &StageInfo::NodeEvent::event_id, uint32_t, Plain>(), "StageInfo.NodeEvent.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "StageInfo.NodeEvent.event_id", "initial value");
    }
    {
        const StagePoint fresh;
        ExpectDeclared(StagePoint::Fields::kCount == 1, "StagePoint", "field count");
        // A record with a single Required field. With kCount == 1 the declaration is fully pinned
        // down: an added field breaks the count, and a replaced one breaks this check.
        ExpectDeclared(FieldIs<StagePoint, 0, 1, &StagePoint::point_index, uint32_t, Required>(), "StagePoint.point_index", "number, member, kind or mark");
        ExpectDeclared(fresh.point_index == 0, "StagePoint.point_index", "initial value");
    }
    {
        const StagePointACK fresh;
        ExpectDeclared(StagePointACK::Fields::kCount == 1, "StagePointACK", "field count");
        // The ACK holds a vector although the record above it holds one number. The member is
        // named in this line through a pointer to member, so renaming nodes in the record stops
        // this test from compiling instead of merely failing.
        ExpectDeclared(FieldIs<StagePointACK, 0, 1, &StagePointACK::nodes, std::vector<uint32_t>, Plain>(), "StagePointACK.nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.nodes.empty(), "StagePointACK.nodes", "initial value");
    }
    {
        // A record with no fields has nothing to compare per field, so the count of 0 is its whole
        // check. The object is still created, which keeps the record default-constructible; a
        // field added later turns the count to 1 and fails here.
        const NodeMoveForward fresh;
        ExpectDeclared(NodeMoveForward::Fields::kCount == 0, "NodeMoveForward", "field count");
    }
    {
        const NodeMoveForwardACK fresh;
        ExpectDeclared(NodeMoveForwardACK::Fields::kCount == 1, "NodeMoveForwardACK", "field count");
        // Same shape as StagePointACK: one Plain list of numbers under number 1. Both records use
        // the member name nodes, and the qualified member pointer is what keeps this line from
        // testing the other record by mistake.
        ExpectDeclared(FieldIs<NodeMoveForwardACK, 0, 1, &NodeMoveForwardACK::nodes, std::vector<uint32_t>, Plain>(), "NodeMoveForwardACK.nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.nodes.empty(), "NodeMoveForwardACK.nodes", "initial value");
    }
    {
        const NodeMoveBackward fresh;
        ExpectDeclared(NodeMoveBackward::Fields::kCount == 0, "NodeMoveBackward", "field count");
    }
    {
        const NodeMoveBackwardACK fresh;
        ExpectDeclared(NodeMoveBackwardACK::Fields::kCount == 1, "NodeMoveBackwardACK", "field count");
        // Identical to the forward ACK apart from the record name. When one of the two blocks is
        // copied to the other, the name has to change in the record argument, the member pointer
        // and both text labels; a label left behind would report a failure under the wrong record.
        ExpectDeclared(FieldIs<NodeMoveBackwardACK, 0, 1, &NodeMoveBackwardACK::nodes, std::vector<uint32_t>, Plain>(), "NodeMoveBackwardACK.nodes", "number, member, kind or mark");
        ExpectDeclared(fresh.nodes.empty(), "NodeMoveBackwardACK.nodes", "initial value");
    }
    {
        const NodeMoveSkip fresh;
        ExpectDeclared(NodeMoveSkip::Fields::kCount == 0, "NodeMoveSkip", "field count");
    }
    {
        const NodeMoveSkipACK fresh;
        ExpectDeclared(NodeMoveSkipACK::Fields::kCount == 1, "NodeMoveSkipACK", "field count");
        // The skip ACK differs from the forward and backward ones in three ways: the member is
        // node and not nodes, it holds one uint32_t and not a vector, and it is Required. Code
        // written for the other two cannot be reused here unchanged.
        ExpectDeclared(FieldIs<NodeMoveSkipACK, 0, 1, &NodeMoveSkipACK::node, uint32_t, Required>(), "NodeMoveSkipACK.node", "number, member, kind or mark");
        // Since this is a single number and not a list, a fresh record already reads as node 0.
        // The forward and backward ACKs show an empty list in the same situation, which a reader
        // can tell apart from a list holding 0.
        ExpectDeclared(fresh.node == 0, "NodeMoveSkipACK.node", "initial value");
    }
    {
        const DicePoints fresh;
        ExpectDeclared(DicePoints::Fields::kCount == 0, "DicePoints", "field count");
    }
    {
        const DicePointsACK fresh;
        ExpectDeclared(DicePointsACK::Fields::kCount == 1, "DicePointsACK", "field count");
        // The result is a list, so more than one number can be held. The count of 1 above refers
        // to declared fields and not to elements: a vector with five numbers is still one field.
        ExpectDeclared(FieldIs<DicePointsACK, 0, 1, &DicePointsACK::points, std::vector<uint32_t>, Plain>(), "DicePointsACK.points", "number, member, kind or mark");
        ExpectDeclared(fresh.points.empty(), "DicePointsACK.points", "initial value");
    }
    {
        const EventCompleted fresh;
        ExpectDeclared(EventCompleted::Fields::kCount == 0, "EventCompleted", "field count");
    }
    {
        const EventCompletedACK fresh;
        ExpectDeclared(EventCompletedACK::Fields::kCount == 1, "EventCompletedACK", "field count");
        // The expected type is a list of bare numbers, not of messages. Adding detail to each
        // entry would change the element to a shared_ptr of a record, which alters this type
        // argument and calls for a block for the new record.
        ExpectDeclared(FieldIs<EventCompletedACK, 0, 1, &EventCompletedACK::ids, std::vector<uint32_t>, Plain>(), "EventCompletedACK.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "EventCompletedACK.ids", "initial value");
    }
    {
        const TouchCrush fresh;
        ExpectDeclared(TouchCrush::Fields::kCount == 1, "TouchCrush", "field count");
        // Both this id and the ret in the ACK below are Required single numbers with number 1.
        // They match in form only; the member names differ, so the two lines cannot be exchanged.
        ExpectDeclared(FieldIs<TouchCrush, 0, 1, &TouchCrush::id, uint32_t, Required>(), "TouchCrush.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "TouchCrush.id", "initial value");
    }
    {
        const TouchCrushACK fresh;
        ExpectDeclared(TouchCrushACK::Fields::kCount == 1, "TouchCrushACK", "field count");
        ExpectDeclared(FieldIs<TouchCrushACK, 0, 1, &TouchCrushACK::ret, uint32_t, Required>(), "TouchCrushACK.ret", "number, member, kind or mark");
        // A fresh ACK already holds ret == 0. Code that reads ret cannot use 0 by itself to decide
        // whether the field was ever written.
        ExpectDeclared(fresh.ret == 0, "TouchCrushACK.ret", "initial value");
    }
    {
        const StageEnd fresh;
        ExpectDeclared(StageEnd::Fields::kCount == 2, "StageEnd", "field count");
        // This id is Plain, while the id in TouchCrush is Required. Members with a common name do
        // not share a mark in this family, so the mark has to be taken from the record itself.
        ExpectDeclared(FieldIs<StageEnd, 0, 1, &StageEnd::id, uint32_t, Plain>(), "StageEnd.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StageEnd.id", "initial value");
        ExpectDeclared(FieldIs<StageEnd, 1, 2, &StageEnd::victory, bool, Plain>(), "StageEnd.victory", "number, member, kind or mark");
        // A fresh record reads as not victorious. As with the numbers, false can mean either that
        // the flag was set to false or that nobody set it, and the bool alone cannot show which.
        ExpectDeclared(fresh.victory == false, "StageEnd.victory", "initial value");
    }
    {
        const StageEndACK fresh;
        ExpectDeclared(StageEndACK::Fields::kCount == 3, "StageEndACK", "field count");
        // The element type is the Resource nested in StageEndACK, not the namespace-level one that
        // StageBeginACK refers to. Inside StageEndACK the short name finds the nested type first,
        // so moving this declaration in or out of the record could silently change the type it
        // means.
        ExpectDeclared(FieldIs<StageEndACK, 0, 1, &StageEndACK::resource_list, std::vector<std::shared_ptr<StageEndACK::Resource>>, Plain>(), "StageEndACK.resource_list", "number, member, kind or mark");
        ExpectDeclared(fresh.resource_list.empty(), "StageEndACK.resource_list", "initial value");
        ExpectDeclared(FieldIs<StageEndACK, 1, 2, &StageEndACK::crush_list, std::vector<std::shared_ptr<StageEndACK::Crush>>, Plain>(), "StageEndACK.crush_list", "number, member, kind or mark");
        ExpectDeclared(fresh.crush_list.empty(), "StageEndACK.crush_list", "initial value");
        // The flag is at position 2 with number 3 and is Required. In StageEnd the member of the
        // same name is at position 1 with number 2 and is Plain, so the two records cannot share
        // one expectation.
        ExpectDeclared(FieldIs<StageEndACK, 2, 3, &StageEndACK::victory, bool, Required>(), "StageEndACK.victory", "number, member, kind or mark");
        ExpectDeclared(fresh.victory == false, "StageEndACK.victory", "initial value");
    }
    {
        // Covers the elements of resource_list. Both fields are Required uint32_t values, so type
        // and value can be told apart here only by position, number and member.
        const StageEndACK::Resource fresh;
        ExpectDeclared(StageEndACK::Resource::Fields::kCount == 2, "StageEndACK.Resource", "field count");
        ExpectDeclared(FieldIs<StageEndACK::Resource, 0, 1, &StageEndACK::Resource::type, uint32_t, Required>(), "StageEndACK.Resource.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "StageEndACK.Resource.type", "initial value");
        ExpectDeclared(FieldIs<StageEndACK::Resource, 1, 2, &StageEndACK::Resource::value, uint32_t, Required>(), "StageEndACK.Resource.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "StageEndACK.Resource.value", "initial value");
    }
    {
        // Has the same layout as the nested Resource above except that its first member is group
        // and not type. The second member is called value in both, with number 2 and the same
        // mark.
        const StageEndACK::Crush fresh;
        ExpectDeclared(StageEndACK::Crush::Fields::kCount == 2, "StageEndACK.Crush", "field count");
        ExpectDeclared(FieldIs<StageEndACK::Crush, 0, 1, &StageEndACK::Crush::group, uint32_t, Required>(), "StageEndACK.Crush.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "StageEndACK.Crush.group", "initial value");
        ExpectDeclared(FieldIs<StageEndACK::Crush, 1, 2, &StageEndACK::Crush::value, uint32_t, Required>(), "StageEndACK.Crush.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "StageEndACK.Crush.value", "initial value");
    }
    {
        const StageCompleted fresh;
        ExpectDeclared(StageCompleted::Fields::kCount == 0, "StageCompleted", "field count");
    }
    {
        const StageCompletedACK fresh;
        ExpectDeclared(StageCompletedACK::Fields::kCount == 1, "StageCompletedACK", "field count");
        // Uses the member name ids with number 1, just as EventCompletedACK does, so the two
        // replies have the same form under different record types.
        ExpectDeclared(FieldIs<StageCompletedACK, 0, 1, &StageCompletedACK::ids, std::vector<uint32_t>, Plain>(), "StageCompletedACK.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "StageCompletedACK.ids", "initial value");
    }
    {
        const StageReward fresh;
        ExpectDeclared(StageReward::Fields::kCount == 0, "StageReward", "field count");
    }
    {
        // This is the namespace-level StageScore, which has no fields. The record nested in
        // StageScoreACK has the same short name and two fields, so a missing qualifier would
        // compile as a type name but compare against the wrong declaration.
        const StageScore fresh;
        ExpectDeclared(StageScore::Fields::kCount == 0, "StageScore", "field count");
    }
    {
        const StageScoreACK fresh;
        ExpectDeclared(StageScoreACK::Fields::kCount == 1, "StageScoreACK", "field count");
        // Here the position and the number part ways: the only entry is at position 0 but has
        // number 2, and number 1 is not declared. Deriving the number as position plus one would
        // give 1 and fail. The literal 2 has to stay as it is even though the record has a single
        // field.
        ExpectDeclared(FieldIs<StageScoreACK, 0, 2, &StageScoreACK::stageList, std::vector<std::shared_ptr<StageScoreACK::StageScore>>, Plain>(), "StageScoreACK.stageList", "number, member, kind or mark");
        ExpectDeclared(fresh.stageList.empty(), "StageScoreACK.stageList", "initial value");
    }
    {
        // The element type of stageList. Its own numbering starts at 1 again, because the number 2
        // in the parent belongs to the list field and has no effect on the fields inside each
        // element.
        const StageScoreACK::StageScore fresh;
        ExpectDeclared(StageScoreACK::StageScore::Fields::kCount == 2, "StageScoreACK.StageScore", "field count");
        ExpectDeclared(FieldIs<StageScoreACK::StageScore, 0, 1, &StageScoreACK::StageScore::id, uint32_t, Required>(), "StageScoreACK.StageScore.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StageScoreACK.StageScore.id", "initial value");
        // Score is Plain while id beside it is Required, so a declaration that gives both fields
        // the same mark fails on one of these two lines.
        ExpectDeclared(FieldIs<StageScoreACK::StageScore, 1, 2, &StageScoreACK::StageScore::score, uint32_t, Plain>(), "StageScoreACK.StageScore.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "StageScoreACK.StageScore.score", "initial value");
    }
    {
        const StageBattle fresh;
        ExpectDeclared(StageBattle::Fields::kCount == 1, "StageBattle", "field count");
        // The one field of this record is Plain, so StageBattle declares nothing as Required. In
        // StoryReview and BattleDialogue, further down, a lone id with the same number is
        // Required.
        ExpectDeclared(FieldIs<StageBattle, 0, 1, &StageBattle::id, uint32_t, Plain>(), "StageBattle.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StageBattle.id", "initial value");
    }
    {
        const NodeBattleNormal fresh;
        ExpectDeclared(NodeBattleNormal::Fields::kCount == 1, "NodeBattleNormal", "field count");
        // The first of several records that carry combat_id under number 1. It is Required here
        // and in NodeBattleBoss, NodeBattle and NodeBattleACK, but Plain in Internal.
        ExpectDeclared(FieldIs<NodeBattleNormal, 0, 1, &NodeBattleNormal::combat_id, uint32_t, Required>(), "NodeBattleNormal.combat_id", "number, member, kind or mark");
        ExpectDeclared(fresh.combat_id == 0, "NodeBattleNormal.combat_id", "initial value");
    }
    {
        const NodeBattleBoss fresh;
        ExpectDeclared(NodeBattleBoss::Fields::kCount == 2, "NodeBattleBoss", "field count");
        ExpectDeclared(FieldIs<NodeBattleBoss, 0, 1, &NodeBattleBoss::combat_id, uint32_t, Required>(), "NodeBattleBoss.combat_id", "number, member, kind or mark");
        ExpectDeclared(fresh.combat_id == 0, "NodeBattleBoss.combat_id", "initial value");
        // The field that separates this record from NodeBattleNormal. It is Plain, and because its
        // default is 0, a fresh record shows skill_sid as 0 whether or not a caller means to
        // supply one.
        ExpectDeclared(FieldIs<NodeBattleBoss, 1, 2, &NodeBattleBoss::skill_sid, uint32_t, Plain>(), "NodeBattleBoss.skill_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_sid == 0, "NodeBattleBoss.skill_sid", "initial value");
    }
    {
        const NodeBattle fresh;
        ExpectDeclared(NodeBattle::Fields::kCount == 2, "NodeBattle", "field count");
        ExpectDeclared(FieldIs<NodeBattle, 0, 1, &NodeBattle::combat_id, uint32_t, Required>(), "NodeBattle.combat_id", "number, member, kind or mark");
        ExpectDeclared(fresh.combat_id == 0, "NodeBattle.combat_id", "initial value");
        ExpectDeclared(FieldIs<NodeBattle, 1, 2, &NodeBattle::win, bool, Plain>(), "NodeBattle.win", "number, member, kind or mark");
        ExpectDeclared(fresh.win == false, "NodeBattle.win", "initial value");
    }
    {
        // The ACK repeats NodeBattle field for field: a Required combat_id with number 1 and a
        // Plain win with number 2. They remain separate types, so a field added to one of them is
        // caught only in that record's block.
        const NodeBattleACK fresh;
        ExpectDeclared(NodeBattleACK::Fields::kCount == 2, "NodeBattleACK", "field count");
        ExpectDeclared(FieldIs<NodeBattleACK, 0, 1, &NodeBattleACK::combat_id, uint32_t, Required>(), "NodeBattleACK.combat_id", "number, member, kind or mark");
        ExpectDeclared(fresh.combat_id == 0, "NodeBattleACK.combat_id", "initial value");
        ExpectDeclared(FieldIs<NodeBattleACK, 1, 2, &NodeBattleACK::win, bool, Plain>(), "NodeBattleACK.win", "number, member, kind or mark");
        ExpectDeclared(fresh.win == false, "NodeBattleACK.win", "initial value");
    }
    {
        const Internal fresh;
        ExpectDeclared(Internal::Fields::kCount == 1, "Internal", "field count");
        // The same member name, number and type as in the NodeBattle records, but with the mark
        // Plain. Only the mark argument sets this line apart from theirs, so it needs attention
        // when lines are copied between these blocks.
        ExpectDeclared(FieldIs<Internal, 0, 1, &Internal::combat_id, uint32_t, Plain>(), "Internal.combat_id", "number, member, kind or mark");
        ExpectDeclared(fresh.combat_id == 0, "Internal.combat_id", "initial value");
    }
    {
        const NodeBattleBossProb fresh;
        ExpectDeclared(NodeBattleBossProb::Fields::kCount == 0, "NodeBattleBossProb", "field count");
    }
    {
        const NodeBattleBossProbACK fresh;
        ExpectDeclared(NodeBattleBossProbACK::Fields::kCount == 1, "NodeBattleBossProbACK", "field count");
        // The member is spelled probe although the record name ends in ProbACK. The code has to
        // follow the member's spelling, because the pointer to member would not compile with any
        // other.
        ExpectDeclared(FieldIs<NodeBattleBossProbACK, 0, 1, &NodeBattleBossProbACK::probe, uint32_t, Required>(), "NodeBattleBossProbACK.probe", "number, member, kind or mark");
        ExpectDeclared(fresh.probe == 0, "NodeBattleBossProbACK.probe", "initial value");
    }
    {
        const ProbeBoss fresh;
        ExpectDeclared(ProbeBoss::Fields::kCount == 1, "ProbeBoss", "field count");
        // Agrees with NodeBattleBossProbACK in member name, number, type and mark. The blocks stay
        // separate because each record has its own Fields list, and one can change without the
        // other.
        ExpectDeclared(FieldIs<ProbeBoss, 0, 1, &ProbeBoss::probe, uint32_t, Required>(), "ProbeBoss.probe", "number, member, kind or mark");
        ExpectDeclared(fresh.probe == 0, "ProbeBoss.probe", "initial value");
    }
    {
        const NodeBattleRevival fresh;
        ExpectDeclared(NodeBattleRevival::Fields::kCount == 0, "NodeBattleRevival", "field count");
    }
    {
        const NodeBattleRevivalACK fresh;
        ExpectDeclared(NodeBattleRevivalACK::Fields::kCount == 2, "NodeBattleRevivalACK", "field count");
        ExpectDeclared(FieldIs<NodeBattleRevivalACK, 0, 1, &NodeBattleRevivalACK::success, bool, Required>(), "NodeBattleRevivalACK.success", "number, member, kind or mark");
        ExpectDeclared(fresh.success == false, "NodeBattleRevivalACK.success", "initial value");
        // Both fields of this ACK are Required, including cash, so the mark does not depend on the
        // value of success. A fresh record reads as success false and cash 0.
        ExpectDeclared(FieldIs<NodeBattleRevivalACK, 1, 2, &NodeBattleRevivalACK::cash, uint32_t, Required>(), "NodeBattleRevivalACK.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "NodeBattleRevivalACK.cash", "initial value");
    }
    {
        const NodeBattleReward fresh;
        ExpectDeclared(NodeBattleReward::Fields::kCount == 0, "NodeBattleReward", "field count");
    }
    {
        const NodeBattleRewardACK fresh;
        ExpectDeclared(NodeBattleRewardACK::Fields::kCount == 2, "NodeBattleRewardACK", "field count");
        ExpectDeclared(FieldIs<NodeBattleRewardACK, 0, 1, &NodeBattleRewardACK::character_id, uint32_t, Plain>(), "NodeBattleRewardACK.character_id", "number, member, kind or mark");
        ExpectDeclared(fresh.character_id == 0, "NodeBattleRewardACK.character_id", "initial value");
        // The member is double_ because double is a C++ keyword and cannot name a member. The text
        // label leaves the underscore out and says double, so searching the source for the name
        // shown in a failure needs the extra character. Despite the name, the type is uint32_t and
        // not a floating-point one.
        ExpectDeclared(FieldIs<NodeBattleRewardACK, 1, 2, &NodeBattleRewardACK::double_, uint32_t, Plain>(), "NodeBattleRewardACK.double", "number, member, kind or mark");
        ExpectDeclared(fresh.double_ == 0, "NodeBattleRewardACK.double", "initial value");
    }
    {
        const NodeRewardEnergy fresh;
        ExpectDeclared(NodeRewardEnergy::Fields::kCount == 0, "NodeRewardEnergy", "field count");
    }
    {
        // The energy, essence and spirit ACKs follow one pattern: a Required number with number 1,
        // then a Plain pointer to DeltaResource with number 2. Only the name of the first member
        // changes, and a change to the pattern has to be made in all three blocks.
        const NodeRewardEnergyACK fresh;
        ExpectDeclared(NodeRewardEnergyACK::Fields::kCount == 2, "NodeRewardEnergyACK", "field count");
        ExpectDeclared(FieldIs<NodeRewardEnergyACK, 0, 1, &NodeRewardEnergyACK::energy, uint32_t, Required>(), "NodeRewardEnergyACK.energy", "number, member, kind or mark");
        ExpectDeclared(fresh.energy == 0, "NodeRewardEnergyACK.energy", "initial value");
        // DeltaResource is one namespace-level type used by several records here, among them
        // BattleSettlementACK. Changing that type reaches each of them, while this line only
        // secures the reference to it.
        ExpectDeclared(FieldIs<NodeRewardEnergyACK, 1, 2, &NodeRewardEnergyACK::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "NodeRewardEnergyACK.delta_resource", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_resource == nullptr, "NodeRewardEnergyACK.delta_resource", "initial value");
    }
    {
        const NodeRewardEssence fresh;
        ExpectDeclared(NodeRewardEssence::Fields::kCount == 0, "NodeRewardEssence", "field count");
    }
    {
        const NodeRewardEssenceACK fresh;
        ExpectDeclared(NodeRewardEssenceACK::Fields::kCount == 2, "NodeRewardEssenceACK", "field count");
        ExpectDeclared(FieldIs<NodeRewardEssenceACK, 0, 1, &NodeRewardEssenceACK::essence, uint32_t, Required>(), "NodeRewardEssenceACK.essence", "number, member, kind or mark");
        ExpectDeclared(fresh.essence == 0, "NodeRewardEssenceACK.essence", "initial value");
        ExpectDeclared(FieldIs<NodeRewardEssenceACK, 1, 2, &NodeRewardEssenceACK::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "NodeRewardEssenceACK.delta_resource", "number, member, kind or mark");
        // The pointer starts as null even though essence, in the same record, is Required. Reading
        // the Required number needs no test, but following delta_resource does.
        ExpectDeclared(fresh.delta_resource == nullptr, "NodeRewardEssenceACK.delta_resource", "initial value");
    }
    {
        const NodeRewardSpirit fresh;
        ExpectDeclared(NodeRewardSpirit::Fields::kCount == 0, "NodeRewardSpirit", "field count");
    }
    {
        const NodeRewardSpiritACK fresh;
        ExpectDeclared(NodeRewardSpiritACK::Fields::kCount == 2, "NodeRewardSpiritACK", "field count");
        // The member has to be spirit. Because the three reward ACKs agree in position, number,
        // type and mark, this name and the record type are all that distinguish this line from the
        // ones for energy and essence.
        ExpectDeclared(FieldIs<NodeRewardSpiritACK, 0, 1, &NodeRewardSpiritACK::spirit, uint32_t, Required>(), "NodeRewardSpiritACK.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == 0, "NodeRewardSpiritACK.spirit", "initial value");
        ExpectDeclared(FieldIs<NodeRewardSpiritACK, 1, 2, &NodeRewardSpiritACK::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "NodeRewardSpiritACK.delta_resource", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_resource == nullptr, "NodeRewardSpiritACK.delta_resource", "initial value");
    }
    {
        const NodeRewardGroupCrush fresh;
        ExpectDeclared(NodeRewardGroupCrush::Fields::kCount == 1, "NodeRewardGroupCrush", "field count");
        // The request itself carries a Required number, whereas the energy, essence and spirit
        // requests are empty. A helper that treats the four reward requests alike would therefore
        // leave times at its initial 0.
        ExpectDeclared(FieldIs<NodeRewardGroupCrush, 0, 1, &NodeRewardGroupCrush::times, uint32_t, Required>(), "NodeRewardGroupCrush.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "NodeRewardGroupCrush.times", "initial value");
    }
    {
        const NodeRewardGroupCrushACK fresh;
        // Three fields, none of them Required, so this ACK does not follow the pattern of the
        // other reward replies and has no delta_resource pointer.
        ExpectDeclared(NodeRewardGroupCrushACK::Fields::kCount == 3, "NodeRewardGroupCrushACK", "field count");
        ExpectDeclared(FieldIs<NodeRewardGroupCrushACK, 0, 1, &NodeRewardGroupCrushACK::group, uint32_t, Plain>(), "NodeRewardGroupCrushACK.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "NodeRewardGroupCrushACK.group", "initial value");
        ExpectDeclared(FieldIs<NodeRewardGroupCrushACK, 1, 2, &NodeRewardGroupCrushACK::crush, uint32_t, Plain>(), "NodeRewardGroupCrushACK.crush", "number, member, kind or mark");
        ExpectDeclared(fresh.crush == 0, "NodeRewardGroupCrushACK.crush", "initial value");
        // The change is held as a plain uint32_t and not as a DeltaResource pointer. Being
        // unsigned, it cannot represent a decrease as a negative number: storing -1 would give
        // 4294967295.
        ExpectDeclared(FieldIs<NodeRewardGroupCrushACK, 2, 3, &NodeRewardGroupCrushACK::delta_crush, uint32_t, Plain>(), "NodeRewardGroupCrushACK.delta_crush", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_crush == 0, "NodeRewardGroupCrushACK.delta_crush", "initial value");
    }
    {
        const NodeStory fresh;
        ExpectDeclared(NodeStory::Fields::kCount == 0, "NodeStory", "field count");
    }
    {
        const NodeStoryACK fresh;
        ExpectDeclared(NodeStoryACK::Fields::kCount == 1, "NodeStoryACK", "field count");
        // The first of a run of story records that all hold one Required uint32_t named id with
        // number 1. The main and sub variants below repeat this form, each with its own type, so
        // overloads and templates can tell them apart although their contents look the same.
        ExpectDeclared(FieldIs<NodeStoryACK, 0, 1, &NodeStoryACK::id, uint32_t, Required>(), "NodeStoryACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryACK.id", "initial value");
    }
    {
        // In contrast to NodeStory, which has no fields, the completed variant carries an id. The
        // same split holds for the main and sub pairs: the opening record is empty and the
        // completed one has a Required id.
        const NodeStoryCompleted fresh;
        ExpectDeclared(NodeStoryCompleted::Fields::kCount == 1, "NodeStoryCompleted", "field count");
        ExpectDeclared(FieldIs<NodeStoryCompleted, 0, 1, &NodeStoryCompleted::id, uint32_t, Required>(), "NodeStoryCompleted.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryCompleted.id", "initial value");
    }
    {
        const NodeStoryCompletedACK fresh;
        ExpectDeclared(NodeStoryCompletedACK::Fields::kCount == 1, "NodeStoryCompletedACK", "field count");
        // The ACK has the same single field as the record it is named after. Matching contents do
        // not make the types convertible to each other, so the id has to be copied by hand from
        // one to the other.
        ExpectDeclared(FieldIs<NodeStoryCompletedACK, 0, 1, &NodeStoryCompletedACK::id, uint32_t, Required>(), "NodeStoryCompletedACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryCompletedACK.id", "initial value");
    }
    {
        const NodeStoryMain fresh;
        ExpectDeclared(NodeStoryMain::Fields::kCount == 0, "NodeStoryMain", "field count");
    }
    {
        // Differs from NodeStoryACK in the record type alone. The record name appears in the type,
        // the member pointer and the labels, and the compiler checks the first two; a wrong label
        // would still build and mislead whoever reads the failure.
        const NodeStoryMainACK fresh;
        ExpectDeclared(NodeStoryMainACK::Fields::kCount == 1, "NodeStoryMainACK", "field count");
        ExpectDeclared(FieldIs<NodeStoryMainACK, 0, 1, &NodeStoryMainACK::id, uint32_t, Required>(), "NodeStoryMainACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryMainACK.id", "initial value");
    }
    {
        // Main and sub stories have separate record types instead of one type with a kind field,
        // so each needs its own count and field checks.
        const NodeStoryMainCompleted fresh;
        ExpectDeclared(NodeStoryMainCompleted::Fields::kCount == 1, "NodeStoryMainCompleted", "field count");
        ExpectDeclared(FieldIs<NodeStoryMainCompleted, 0, 1, &NodeStoryMainCompleted::id, uint32_t, Required>(), "NodeStoryMainCompleted.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryMainCompleted.id", "initial value");
    }
    {
        const NodeStoryMainCompletedACK fresh;
        ExpectDeclared(NodeStoryMainCompletedACK::Fields::kCount == 1, "NodeStoryMainCompletedACK", "field count");
        ExpectDeclared(FieldIs<NodeStoryMainCompletedACK, 0, 1, &NodeStoryMainCompletedACK::id, uint32_t, Required>(), "NodeStoryMainCompletedACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStoryMainCompletedACK.id", "initial value");
    }
    {
        const NodeStorySub fresh;
        ExpectDeclared(NodeStorySub::Fields::kCount == 0, "NodeStorySub", "field count");
    }
    {
        // If an extra field were added to the story replies, the counts of NodeStoryACK,
        // NodeStoryMainACK and this record would each fail on their own. That makes it visible
        // when only one of the three has been updated.
        const NodeStorySubACK fresh;
        ExpectDeclared(NodeStorySubACK::Fields::kCount == 1, "NodeStorySubACK", "field count");
        ExpectDeclared(FieldIs<NodeStorySubACK, 0, 1, &NodeStorySubACK::id, uint32_t, Required>(), "NodeStorySubACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStorySubACK.id", "initial value");
    }
    {
        const NodeStorySubCompleted fresh;
        ExpectDeclared(NodeStorySubCompleted::Fields::kCount == 1, "NodeStorySubCompleted", "field count");
        ExpectDeclared(FieldIs<NodeStorySubCompleted, 0, 1, &NodeStorySubCompleted::id, uint32_t, Required>(), "NodeStorySubCompleted.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStorySubCompleted.id", "initial value");
    }
    {
        // The last of the completed story replies. Its id starts at 0 like the others, so a fresh
        // object is indistinguishable by content from one that was given id 0.
        const NodeStorySubCompletedACK fresh;
        ExpectDeclared(NodeStorySubCompletedACK::Fields::kCount == 1, "NodeStorySubCompletedACK", "field count");
        ExpectDeclared(FieldIs<NodeStorySubCompletedACK, 0, 1, &NodeStorySubCompletedACK::id, uint32_t, Required>(), "NodeStorySubCompletedACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "NodeStorySubCompletedACK.id", "initial value");
    }
    {
        const StoryCompleted fresh;
        ExpectDeclared(StoryCompleted::Fields::kCount == 0, "StoryCompleted", "field count");
    }
    {
        const StoryCompletedACK fresh;
        ExpectDeclared(StoryCompletedACK::Fields::kCount == 2, "StoryCompletedACK", "field count");
        // Both fields of this record have the same type and mark, so only position, number and
        // member separate main from sub. Exchanging the two members in the declaration would still
        // compile, and it is these two checks that would fail.
        ExpectDeclared(FieldIs<StoryCompletedACK, 0, 1, &StoryCompletedACK::story_main, std::shared_ptr<StoryCompletedACK::StoryReview>, Plain>(), "StoryCompletedACK.story_main", "number, member, kind or mark");
        ExpectDeclared(fresh.story_main == nullptr, "StoryCompletedACK.story_main", "initial value");
        ExpectDeclared(FieldIs<StoryCompletedACK, 1, 2, &StoryCompletedACK::story_sub, std::shared_ptr<StoryCompletedACK::StoryReview>, Plain>(), "StoryCompletedACK.story_sub", "number, member, kind or mark");
        // Each pointer is null at the start and is checked separately. One may be set while the
        // other is still null, so a reader has to test both and cannot infer one from the other.
        ExpectDeclared(fresh.story_sub == nullptr, "StoryCompletedACK.story_sub", "initial value");
    }
    {
        // This is the StoryReview nested in StoryCompletedACK, which has a list and a reward id.
        // The namespace-level StoryReview further down has just an id, so the qualifier cannot be
        // dropped here.
        const StoryCompletedACK::StoryReview fresh;
        ExpectDeclared(StoryCompletedACK::StoryReview::Fields::kCount == 2, "StoryCompletedACK.StoryReview", "field count");
        // The element type lies three levels deep: Story inside StoryReview inside
        // StoryCompletedACK. Each level is a record with its own Fields list and its own block,
        // and numbering starts again at 1 in each.
        ExpectDeclared(FieldIs<StoryCompletedACK::StoryReview, 0, 1, &StoryCompletedACK::StoryReview::stories, std::vector<std::shared_ptr<StoryCompletedACK::StoryReview::Story>>, Plain>(), "StoryCompletedACK.StoryReview.stories", "number, member, kind or mark");
        ExpectDeclared(fresh.stories.empty(), "StoryCompletedACK.StoryReview.stories", "initial value");
        ExpectDeclared(FieldIs<StoryCompletedACK::StoryReview, 1, 2, &StoryCompletedACK::StoryReview::reward_id, uint32_t, Plain>(), "StoryCompletedACK.StoryReview.reward_id", "number, member, kind or mark");
        ExpectDeclared(fresh.reward_id == 0, "StoryCompletedACK.StoryReview.reward_id", "initial value");
    }
    {
        const StoryCompletedACK::StoryReview::Story fresh;
        ExpectDeclared(StoryCompletedACK::StoryReview::Story::Fields::kCount == 2, "StoryCompletedACK.StoryReview.Story", "field count");
        ExpectDeclared(FieldIs<StoryCompletedACK::StoryReview::Story, 0, 1, &StoryCompletedACK::StoryReview::Story::id, uint32_t, Required>(), "StoryCompletedACK.StoryReview.Story.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StoryCompletedACK.StoryReview.Story.id", "initial value");
        // A Required bool whose member name, review, resembles the surrounding StoryReview type
        // but is just a flag. Unset and false look the same, as both read false.
        ExpectDeclared(FieldIs<StoryCompletedACK::StoryReview::Story, 1, 2, &StoryCompletedACK::StoryReview::Story::review, bool, Required>(), "StoryCompletedACK.StoryReview.Story.review", "number, member, kind or mark");
        ExpectDeclared(fresh.review == false, "StoryCompletedACK.StoryReview.Story.review", "initial value");
    }
    {
        const StoryCompletedAdd fresh;
        ExpectDeclared(StoryCompletedAdd::Fields::kCount == 1, "StoryCompletedAdd", "field count");
        // Plain, although most of the single-id story records mark their id Required. This line
        // would have to change along with the declaration if the mark did.
        ExpectDeclared(FieldIs<StoryCompletedAdd, 0, 1, &StoryCompletedAdd::id, uint32_t, Plain>(), "StoryCompletedAdd.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StoryCompletedAdd.id", "initial value");
    }
    {
        // The namespace-level type with a single Required id. Had the nested StoryReview been
        // meant, the count would be 2, so picking the wrong type shows up at the first check.
        const StoryReview fresh;
        ExpectDeclared(StoryReview::Fields::kCount == 1, "StoryReview", "field count");
        ExpectDeclared(FieldIs<StoryReview, 0, 1, &StoryReview::id, uint32_t, Required>(), "StoryReview.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StoryReview.id", "initial value");
    }
    {
        const StoryReviewACK fresh;
        ExpectDeclared(StoryReviewACK::Fields::kCount == 1, "StoryReviewACK", "field count");
        ExpectDeclared(FieldIs<StoryReviewACK, 0, 1, &StoryReviewACK::id, uint32_t, Required>(), "StoryReviewACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "StoryReviewACK.id", "initial value");
    }
    {
        const StoryReviewReward fresh;
        ExpectDeclared(StoryReviewReward::Fields::kCount == 1, "StoryReviewReward", "field count");
        ExpectDeclared(FieldIs<StoryReviewReward, 0, 1, &StoryReviewReward::type, uint32_t, Required>(), "StoryReviewReward.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "StoryReviewReward.type", "initial value");
    }
    {
        const StoryReviewRewardACK fresh;
        ExpectDeclared(StoryReviewRewardACK::Fields::kCount == 2, "StoryReviewRewardACK", "field count");
        ExpectDeclared(FieldIs<StoryReviewRewardACK, 0, 1, &StoryReviewRewardACK::type, uint32_t, Required>(), "StoryReviewRewardACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "StoryReviewRewardACK.type", "initial value");
        // Reward is a namespace-level type reached through a pointer, so the type is Required and
        // the reward itself is Plain. A fresh reply therefore has type 0 and no reward object to
        // follow.
        ExpectDeclared(FieldIs<StoryReviewRewardACK, 1, 2, &StoryReviewRewardACK::reward, std::shared_ptr<Reward>, Plain>(), "StoryReviewRewardACK.reward", "number, member, kind or mark");
        ExpectDeclared(fresh.reward == nullptr, "StoryReviewRewardACK.reward", "initial value");
    }
    {
        const Gallery fresh;
        ExpectDeclared(Gallery::Fields::kCount == 0, "Gallery", "field count");
    }
    {
        const GalleryACK fresh;
        ExpectDeclared(GalleryACK::Fields::kCount == 1, "GalleryACK", "field count");
        // Same form as EventCompletedACK and StageCompletedACK: one Plain list called ids with
        // number 1. An empty list is the starting state, so emptiness does not show whether the
        // list was ever filled.
        ExpectDeclared(FieldIs<GalleryACK, 0, 1, &GalleryACK::ids, std::vector<uint32_t>, Plain>(), "GalleryACK.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "GalleryACK.ids", "initial value");
    }
    {
        const BattleDialogue fresh;
        ExpectDeclared(BattleDialogue::Fields::kCount == 1, "BattleDialogue", "field count");
        ExpectDeclared(FieldIs<BattleDialogue, 0, 1, &BattleDialogue::id, uint32_t, Required>(), "BattleDialogue.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "BattleDialogue.id", "initial value");
    }
    {
        // Seven fields and none of them Required: numbers, flags, a string and a list of nested
        // records. Nothing in the marks points out a request that was left at its defaults.
        const BattleRequest fresh;
        ExpectDeclared(BattleRequest::Fields::kCount == 7, "BattleRequest", "field count");
        ExpectDeclared(FieldIs<BattleRequest, 0, 1, &BattleRequest::tollgate_id, uint32_t, Plain>(), "BattleRequest.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleRequest.tollgate_id", "initial value");
        // The type is NullableString, which this test compares both with text, as on the next
        // line, and with std::nullopt, as in Sender. Replacing it with std::string would fail this
        // type check and would take away the state in which no string is present.
        ExpectDeclared(FieldIs<BattleRequest, 1, 2, &BattleRequest::friend_uid, NullableString, Plain>(), "BattleRequest.friend_uid", "number, member, kind or mark");
        // A Plain string is expected to start out equal to a string literal, whereas the Required
        // strings of Sender are expected to equal std::nullopt. The starting state of a string
        // differs between these records, so the two comparisons must not be made uniform.
        ExpectDeclared(fresh.friend_uid == "", "BattleRequest.friend_uid", "initial value");
        ExpectDeclared(FieldIs<BattleRequest, 2, 3, &BattleRequest::team_list, std::vector<std::shared_ptr<BattleRequest::TeamInfo>>, Plain>(), "BattleRequest.team_list", "number, member, kind or mark");
        ExpectDeclared(fresh.team_list.empty(), "BattleRequest.team_list", "initial value");
        ExpectDeclared(FieldIs<BattleRequest, 3, 4, &BattleRequest::friend_index, uint32_t, Plain>(), "BattleRequest.friend_index", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_index == 0, "BattleRequest.friend_index", "initial value");
        // The bench flag for the friend is a field of the request itself. Members of team_list
        // carry a flag of their own, is_bench, inside TeamInfo, so the two flags are separate and
        // may differ.
        ExpectDeclared(FieldIs<BattleRequest, 4, 5, &BattleRequest::friend_is_bench, bool, Plain>(), "BattleRequest.friend_is_bench", "number, member, kind or mark");
        ExpectDeclared(fresh.friend_is_bench == false, "BattleRequest.friend_is_bench", "initial value");
        ExpectDeclared(FieldIs<BattleRequest, 5, 6, &BattleRequest::is_active, bool, Plain>(), "BattleRequest.is_active", "number, member, kind or mark");
        ExpectDeclared(fresh.is_active == false, "BattleRequest.is_active", "initial value");
        ExpectDeclared(FieldIs<BattleRequest, 6, 7, &BattleRequest::public_boss_guid, uint32_t, Plain>(), "BattleRequest.public_boss_guid", "number, member, kind or mark");
        ExpectDeclared(fresh.public_boss_guid == 0, "BattleRequest.public_boss_guid", "initial value");
    }
    {
        // One element of team_list: a card number and a flag, both Plain. A default-built element
        // reads as card 0 and not on the bench, which a loop over the team would see as an
        // ordinary entry.
        const BattleRequest::TeamInfo fresh;
        ExpectDeclared(BattleRequest::TeamInfo::Fields::kCount == 2, "BattleRequest.TeamInfo", "field count");
        ExpectDeclared(FieldIs<BattleRequest::TeamInfo, 0, 1, &BattleRequest::TeamInfo::card_id, uint32_t, Plain>(), "BattleRequest.TeamInfo.card_id", "number, member, kind or mark");
        ExpectDeclared(fresh.card_id == 0, "BattleRequest.TeamInfo.card_id", "initial value");
        ExpectDeclared(FieldIs<BattleRequest::TeamInfo, 1, 2, &BattleRequest::TeamInfo::is_bench, bool, Plain>(), "BattleRequest.TeamInfo.is_bench", "number, member, kind or mark");
        ExpectDeclared(fresh.is_bench == false, "BattleRequest.TeamInfo.is_bench", "initial value");
    }
    {
        const BattleRequestACK fresh;
        ExpectDeclared(BattleRequestACK::Fields::kCount == 4, "BattleRequestACK", "field count");
        // Required here, but the member of the same name in BattleRequest is Plain. The number is
        // 1 in both, so only the mark differs.
        ExpectDeclared(FieldIs<BattleRequestACK, 0, 1, &BattleRequestACK::tollgate_id, uint32_t, Required>(), "BattleRequestACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleRequestACK.tollgate_id", "initial value");
        ExpectDeclared(FieldIs<BattleRequestACK, 1, 2, &BattleRequestACK::blade_soul_delta, uint32_t, Plain>(), "BattleRequestACK.blade_soul_delta", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_soul_delta == 0, "BattleRequestACK.blade_soul_delta", "initial value");
        // BattleStarEvent is a namespace-level type and not nested in this ACK, because
        // BattleSettlementACK has a list of the same element type. The list has number 3 here and
        // number 11 there.
        ExpectDeclared(FieldIs<BattleRequestACK, 2, 3, &BattleRequestACK::stars, std::vector<std::shared_ptr<BattleStarEvent>>, Plain>(), "BattleRequestACK.stars", "number, member, kind or mark");
        ExpectDeclared(fresh.stars.empty(), "BattleRequestACK.stars", "initial value");
        ExpectDeclared(FieldIs<BattleRequestACK, 3, 4, &BattleRequestACK::is_pvp, bool, Plain>(), "BattleRequestACK.is_pvp", "number, member, kind or mark");
        ExpectDeclared(fresh.is_pvp == false, "BattleRequestACK.is_pvp", "initial value");
    }
    {
        // Checked once although two records refer to it. A changed field in this type affects both
        // lists, and the failure appears here under the element's name and not under either
        // parent.
        const BattleStarEvent fresh;
        ExpectDeclared(BattleStarEvent::Fields::kCount == 2, "BattleStarEvent", "field count");
        ExpectDeclared(FieldIs<BattleStarEvent, 0, 1, &BattleStarEvent::star_condition_id, uint32_t, Plain>(), "BattleStarEvent.star_condition_id", "number, member, kind or mark");
        ExpectDeclared(fresh.star_condition_id == 0, "BattleStarEvent.star_condition_id", "initial value");
        ExpectDeclared(FieldIs<BattleStarEvent, 1, 2, &BattleStarEvent::event_value, uint32_t, Plain>(), "BattleStarEvent.event_value", "number, member, kind or mark");
        ExpectDeclared(fresh.event_value == 0, "BattleStarEvent.event_value", "initial value");
    }
    {
        const BattleSettlement fresh;
        ExpectDeclared(BattleSettlement::Fields::kCount == 2, "BattleSettlement", "field count");
        ExpectDeclared(FieldIs<BattleSettlement, 0, 1, &BattleSettlement::victory, bool, Required>(), "BattleSettlement.victory", "number, member, kind or mark");
        ExpectDeclared(fresh.victory == false, "BattleSettlement.victory", "initial value");
        // The list holds unsigned numbers, while hp in TurnSequence::Result::Character is signed.
        // Moving a value from there into this list converts it, and a negative one would become a
        // large positive number.
        ExpectDeclared(FieldIs<BattleSettlement, 1, 2, &BattleSettlement::team_hp, std::vector<uint32_t>, Plain>(), "BattleSettlement.team_hp", "number, member, kind or mark");
        ExpectDeclared(fresh.team_hp.empty(), "BattleSettlement.team_hp", "initial value");
    }
    {
        const BattleSettlementACK fresh;
        // There are 11 fields although the highest number is 14, since three numbers in between
        // are not used. The count must therefore not be read as the highest field number, nor the
        // other way round.
        ExpectDeclared(BattleSettlementACK::Fields::kCount == 11, "BattleSettlementACK", "field count");
        ExpectDeclared(FieldIs<BattleSettlementACK, 0, 1, &BattleSettlementACK::victory, bool, Required>(), "BattleSettlementACK.victory", "number, member, kind or mark");
        ExpectDeclared(fresh.victory == false, "BattleSettlementACK.victory", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 1, 2, &BattleSettlementACK::score, uint32_t, Plain>(), "BattleSettlementACK.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "BattleSettlementACK.score", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 2, 3, &BattleSettlementACK::items, std::vector<std::shared_ptr<ItemDis>>, Plain>(), "BattleSettlementACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "BattleSettlementACK.items", "initial value");
        // The numbering jumps here. Positions 0 to 2 have numbers 1 to 3, but position 3 has
        // number 7, so 4, 5 and 6 are not declared. From here to the end the number is the
        // position plus four: position 5 gives 9 and position 10 gives 14. Closing the gap would
        // make these eight checks fail.
        ExpectDeclared(FieldIs<BattleSettlementACK, 3, 7, &BattleSettlementACK::exp, uint32_t, Plain>(), "BattleSettlementACK.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "BattleSettlementACK.exp", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 4, 8, &BattleSettlementACK::level, uint32_t, Plain>(), "BattleSettlementACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "BattleSettlementACK.level", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 5, 9, &BattleSettlementACK::delta_resource, std::shared_ptr<DeltaResource>, Plain>(), "BattleSettlementACK.delta_resource", "number, member, kind or mark");
        ExpectDeclared(fresh.delta_resource == nullptr, "BattleSettlementACK.delta_resource", "initial value");
        // Position 6 with number 10. A record that used consecutive numbers would have 7 here,
        // which in this one belongs to exp, so guessing a number from the position would name a
        // different field.
        ExpectDeclared(FieldIs<BattleSettlementACK, 6, 10, &BattleSettlementACK::is_active, bool, Plain>(), "BattleSettlementACK.is_active", "number, member, kind or mark");
        ExpectDeclared(fresh.is_active == false, "BattleSettlementACK.is_active", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 7, 11, &BattleSettlementACK::stars, std::vector<std::shared_ptr<BattleStarEvent>>, Plain>(), "BattleSettlementACK.stars", "number, member, kind or mark");
        ExpectDeclared(fresh.stars.empty(), "BattleSettlementACK.stars", "initial value");
        // Required, and one of two such fields in this record; the other is victory at position 0.
        // Both are bools that start as false, so a fresh reply reads as neither won nor
        // settlemented. The member name has to be kept exactly as spelled.
        ExpectDeclared(FieldIs<BattleSettlementACK, 8, 12, &BattleSettlementACK::settlemented, bool, Required>(), "BattleSettlementACK.settlemented", "number, member, kind or mark");
        ExpectDeclared(fresh.settlemented == false, "BattleSettlementACK.settlemented", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK, 9, 13, &BattleSettlementACK::blade_soul_delta, uint32_t, Plain>(), "BattleSettlementACK.blade_soul_delta", "number, member, kind or mark");
        ExpectDeclared(fresh.blade_soul_delta == 0, "BattleSettlementACK.blade_soul_delta", "initial value");
        // Each element is a nested AidExp behind a shared_ptr. The parent also has members called
        // exp and level, which are single Plain numbers and unrelated to those inside the
        // elements.
        ExpectDeclared(FieldIs<BattleSettlementACK, 10, 14, &BattleSettlementACK::aid_exps, std::vector<std::shared_ptr<BattleSettlementACK::AidExp>>, Plain>(), "BattleSettlementACK.aid_exps", "number, member, kind or mark");
        ExpectDeclared(fresh.aid_exps.empty(), "BattleSettlementACK.aid_exps", "initial value");
    }
    {
        // The three fields of an element are all Required, while exp and level in the surrounding
        // record are Plain. Numbers restart as well: level is 3 in here and 8 in the parent.
        const BattleSettlementACK::AidExp fresh;
        ExpectDeclared(BattleSettlementACK::AidExp::Fields::kCount == 3, "BattleSettlementACK.AidExp", "field count");
        ExpectDeclared(FieldIs<BattleSettlementACK::AidExp, 0, 1, &BattleSettlementACK::AidExp::sid, uint32_t, Required>(), "BattleSettlementACK.AidExp.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "BattleSettlementACK.AidExp.sid", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK::AidExp, 1, 2, &BattleSettlementACK::AidExp::exp, uint32_t, Required>(), "BattleSettlementACK.AidExp.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "BattleSettlementACK.AidExp.exp", "initial value");
        ExpectDeclared(FieldIs<BattleSettlementACK::AidExp, 2, 3, &BattleSettlementACK::AidExp::level, uint32_t, Required>(), "BattleSettlementACK.AidExp.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "BattleSettlementACK.AidExp.level", "initial value");
    }
    {
        const BattleExit fresh;
        ExpectDeclared(BattleExit::Fields::kCount == 1, "BattleExit", "field count");
        ExpectDeclared(FieldIs<BattleExit, 0, 1, &BattleExit::tollgate_id, uint32_t, Plain>(), "BattleExit.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleExit.tollgate_id", "initial value");
    }
    {
        const BattleExitACK fresh;
        ExpectDeclared(BattleExitACK::Fields::kCount == 1, "BattleExitACK", "field count");
        // Plain in the ACK as in BattleExit, so here request and reply carry the field
        // identically. That does not hold for BattleRequest and its ACK, where the marks differ.
        ExpectDeclared(FieldIs<BattleExitACK, 0, 1, &BattleExitACK::tollgate_id, uint32_t, Plain>(), "BattleExitACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleExitACK.tollgate_id", "initial value");
    }
    {
        const BattleEliteTimesBuy fresh;
        ExpectDeclared(BattleEliteTimesBuy::Fields::kCount == 1, "BattleEliteTimesBuy", "field count");
        ExpectDeclared(FieldIs<BattleEliteTimesBuy, 0, 1, &BattleEliteTimesBuy::tollgate_id, uint32_t, Plain>(), "BattleEliteTimesBuy.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleEliteTimesBuy.tollgate_id", "initial value");
    }
    {
        const BattleEliteTimesBuyACK fresh;
        ExpectDeclared(BattleEliteTimesBuyACK::Fields::kCount == 2, "BattleEliteTimesBuyACK", "field count");
        ExpectDeclared(FieldIs<BattleEliteTimesBuyACK, 0, 1, &BattleEliteTimesBuyACK::tollgate_id, uint32_t, Plain>(), "BattleEliteTimesBuyACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "BattleEliteTimesBuyACK.tollgate_id", "initial value");
        // The outcome is a Plain bool that starts as false, so a default-built reply reads as
        // unsuccessful. In NodeBattleRevivalACK a member with this name is Required and comes
        // first, so both mark and number differ.
        ExpectDeclared(FieldIs<BattleEliteTimesBuyACK, 1, 2, &BattleEliteTimesBuyACK::success, bool, Plain>(), "BattleEliteTimesBuyACK.success", "number, member, kind or mark");
        ExpectDeclared(fresh.success == false, "BattleEliteTimesBuyACK.success", "initial value");
    }
    {
        const BattleRequestReconnection fresh;
        ExpectDeclared(BattleRequestReconnection::Fields::kCount == 0, "BattleRequestReconnection", "field count");
    }
    {
        const BattleRequestReconnectionACK fresh;
        ExpectDeclared(BattleRequestReconnectionACK::Fields::kCount == 1, "BattleRequestReconnectionACK", "field count");
        // The only content of this reply is a Plain flag. With the flag unset the reply reads as
        // false, so a caller sees failure unless success has been written.
        ExpectDeclared(FieldIs<BattleRequestReconnectionACK, 0, 1, &BattleRequestReconnectionACK::success, bool, Plain>(), "BattleRequestReconnectionACK.success", "number, member, kind or mark");
        ExpectDeclared(fresh.success == false, "BattleRequestReconnectionACK.success", "initial value");
    }
    {
        const UseBattleKey fresh;
        ExpectDeclared(UseBattleKey::Fields::kCount == 2, "UseBattleKey", "field count");
        ExpectDeclared(FieldIs<UseBattleKey, 0, 1, &UseBattleKey::key_id, uint32_t, Required>(), "UseBattleKey.key_id", "number, member, kind or mark");
        ExpectDeclared(fresh.key_id == 0, "UseBattleKey.key_id", "initial value");
        // Both numbers of this request are Required and have the same type. Swapping key_id and
        // battle_id in the declaration would compile, and the position and member comparison is
        // what catches it.
        ExpectDeclared(FieldIs<UseBattleKey, 1, 2, &UseBattleKey::battle_id, uint32_t, Required>(), "UseBattleKey.battle_id", "number, member, kind or mark");
        ExpectDeclared(fresh.battle_id == 0, "UseBattleKey.battle_id", "initial value");
    }
    {
        const UseBattleKeyACK fresh;
        ExpectDeclared(UseBattleKeyACK::Fields::kCount == 2, "UseBattleKeyACK", "field count");
        ExpectDeclared(FieldIs<UseBattleKeyACK, 0, 1, &UseBattleKeyACK::ret, uint32_t, Required>(), "UseBattleKeyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "UseBattleKeyACK.ret", "initial value");
        // The outcome number is Required but the record is Plain and starts as null, so code that
        // handles this reply has to test the pointer whatever ret holds.
        ExpectDeclared(FieldIs<UseBattleKeyACK, 1, 2, &UseBattleKeyACK::record, std::shared_ptr<ActivityBattleTime>, Plain>(), "UseBattleKeyACK.record", "number, member, kind or mark");
        ExpectDeclared(fresh.record == nullptr, "UseBattleKeyACK.record", "initial value");
    }
    {
        const Hit fresh;
        ExpectDeclared(Hit::Fields::kCount == 5, "Hit", "field count");
        ExpectDeclared(FieldIs<Hit, 0, 1, &Hit::attacker, uint32_t, Required>(), "Hit.attacker", "number, member, kind or mark");
        ExpectDeclared(fresh.attacker == 0, "Hit.attacker", "initial value");
        // The name is plural but the type is a single uint32_t, and act_results below is the same.
        // Only damage_values in this record is a vector, so iterating over targets would not
        // compile.
        ExpectDeclared(FieldIs<Hit, 1, 2, &Hit::targets, uint32_t, Required>(), "Hit.targets", "number, member, kind or mark");
        ExpectDeclared(fresh.targets == 0, "Hit.targets", "initial value");
        ExpectDeclared(FieldIs<Hit, 2, 3, &Hit::skill_id, uint32_t, Required>(), "Hit.skill_id", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_id == 0, "Hit.skill_id", "initial value");
        ExpectDeclared(FieldIs<Hit, 3, 4, &Hit::act_results, uint32_t, Plain>(), "Hit.act_results", "number, member, kind or mark");
        ExpectDeclared(fresh.act_results == 0, "Hit.act_results", "initial value");
        // A list beside two plural members that are single numbers. An empty list is the starting
        // state, so code that pairs damage values with targets cannot assume that there is an
        // element to read.
        ExpectDeclared(FieldIs<Hit, 4, 5, &Hit::damage_values, std::vector<uint32_t>, Plain>(), "Hit.damage_values", "number, member, kind or mark");
        ExpectDeclared(fresh.damage_values.empty(), "Hit.damage_values", "initial value");
    }
    {
        const Turn fresh;
        ExpectDeclared(Turn::Fields::kCount == 1, "Turn", "field count");
        // The first step of the nesting used for a battle log: a Turn lists Hits, and TurnSequence
        // lists Turns. Hit and Turn are both namespace-level types, so they have to be declared
        // ahead of the lists that refer to them.
        ExpectDeclared(FieldIs<Turn, 0, 1, &Turn::hits, std::vector<std::shared_ptr<Hit>>, Plain>(), "Turn.hits", "number, member, kind or mark");
        ExpectDeclared(fresh.hits.empty(), "Turn.hits", "initial value");
    }
    {
        const TurnSequence fresh;
        ExpectDeclared(TurnSequence::Fields::kCount == 3, "TurnSequence", "field count");
        // A single Hit that is kept apart from those inside turns and is reached through a pointer
        // that starts as null. A loop over turns alone would not visit it.
        ExpectDeclared(FieldIs<TurnSequence, 0, 1, &TurnSequence::internal_hit, std::shared_ptr<Hit>, Plain>(), "TurnSequence.internal_hit", "number, member, kind or mark");
        ExpectDeclared(fresh.internal_hit == nullptr, "TurnSequence.internal_hit", "initial value");
        ExpectDeclared(FieldIs<TurnSequence, 1, 2, &TurnSequence::turns, std::vector<std::shared_ptr<Turn>>, Plain>(), "TurnSequence.turns", "number, member, kind or mark");
        ExpectDeclared(fresh.turns.empty(), "TurnSequence.turns", "initial value");
        // Result is nested in TurnSequence and starts as null. Turns may therefore be present
        // while no result is, and the winner can be read only after the pointer has been tested.
        ExpectDeclared(FieldIs<TurnSequence, 2, 3, &TurnSequence::result, std::shared_ptr<TurnSequence::Result>, Plain>(), "TurnSequence.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result == nullptr, "TurnSequence.result", "initial value");
    }
    {
        const TurnSequence::Result fresh;
        ExpectDeclared(TurnSequence::Result::Fields::kCount == 2, "TurnSequence.Result", "field count");
        // Signed, unlike the uint32_t numbers used nearly everywhere else here, so the member can
        // hold values below zero. The initial 0 is an ordinary value of the type and does not by
        // itself mark a missing winner.
        ExpectDeclared(FieldIs<TurnSequence::Result, 0, 1, &TurnSequence::Result::winner, int32_t, Plain>(), "TurnSequence.Result.winner", "number, member, kind or mark");
        ExpectDeclared(fresh.winner == 0, "TurnSequence.Result.winner", "initial value");
        // The member is charas while the element type is Character. The check takes both spellings
        // as they are, and the labels follow the member name.
        ExpectDeclared(FieldIs<TurnSequence::Result, 1, 2, &TurnSequence::Result::charas, std::vector<std::shared_ptr<TurnSequence::Result::Character>>, Plain>(), "TurnSequence.Result.charas", "number, member, kind or mark");
        ExpectDeclared(fresh.charas.empty(), "TurnSequence.Result.charas", "initial value");
    }
    {
        const TurnSequence::Result::Character fresh;
        ExpectDeclared(TurnSequence::Result::Character::Fields::kCount == 2, "TurnSequence.Result.Character", "field count");
        ExpectDeclared(FieldIs<TurnSequence::Result::Character, 0, 1, &TurnSequence::Result::Character::index, uint32_t, Plain>(), "TurnSequence.Result.Character.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "TurnSequence.Result.Character.index", "initial value");
        // This hp and the winner above are the two int32_t members in the test. Changing it to
        // uint32_t would keep the default of 0 intact, so the initial value check would still pass
        // and only this type comparison would fail.
        ExpectDeclared(FieldIs<TurnSequence::Result::Character, 1, 2, &TurnSequence::Result::Character::hp, int32_t, Plain>(), "TurnSequence.Result.Character.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "TurnSequence.Result.Character.hp", "initial value");
    }
    {
        const BossBase fresh;
        ExpectDeclared(BossBase::Fields::kCount == 5, "BossBase", "field count");
        ExpectDeclared(FieldIs<BossBase, 0, 1, &BossBase::gid, uint32_t, Required>(), "BossBase.gid", "number, member, kind or mark");
        ExpectDeclared(fresh.gid == 0, "BossBase.gid", "initial value");
        ExpectDeclared(FieldIs<BossBase, 1, 2, &BossBase::tid, uint32_t, Required>(), "BossBase.tid", "number, member, kind or mark");
        ExpectDeclared(fresh.tid == 0, "BossBase.tid", "initial value");
        // Here hp is a Required uint32_t, unlike the signed Plain hp of a Character. Subtracting
        // more than the remaining hp in unsigned arithmetic wraps round to a large number, so a
        // calculation has to stop at 0 by itself.
        ExpectDeclared(FieldIs<BossBase, 2, 3, &BossBase::hp, uint32_t, Required>(), "BossBase.hp", "number, member, kind or mark");
        ExpectDeclared(fresh.hp == 0, "BossBase.hp", "initial value");
        ExpectDeclared(FieldIs<BossBase, 3, 4, &BossBase::maxhp, uint32_t, Required>(), "BossBase.maxhp", "number, member, kind or mark");
        ExpectDeclared(fresh.maxhp == 0, "BossBase.maxhp", "initial value");
        // The one Plain field of the record and the one that is a pointer. The four numbers before
        // it are Required and can be read directly, but creater may be null and keeps its spelling
        // in code and label.
        ExpectDeclared(FieldIs<BossBase, 4, 5, &BossBase::creater, std::shared_ptr<RoleBase>, Plain>(), "BossBase.creater", "number, member, kind or mark");
        ExpectDeclared(fresh.creater == nullptr, "BossBase.creater", "initial value");
    }
    {
        const Sender fresh;
        ExpectDeclared(Sender::Fields::kCount == 5, "Sender", "field count");
        ExpectDeclared(FieldIs<Sender, 0, 1, &Sender::uid, NullableString, Required>(), "Sender.uid", "number, member, kind or mark");
        // A Required string starts as std::nullopt, meaning that no value is present. The Required
        // numbers below start at 0, so for the strings alone can a missing value be recognised
        // from the member itself.
        ExpectDeclared(fresh.uid == std::nullopt, "Sender.uid", "initial value");
        ExpectDeclared(FieldIs<Sender, 1, 2, &Sender::name, NullableString, Required>(), "Sender.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == std::nullopt, "Sender.name", "initial value");
        // All five fields are Required, but their starting states differ: uid and name are absent,
        // while cur_draw, verse_level and character_id are 0. A test for an unfilled Sender should
        // look at the strings, because a 0 could be a real value.
        ExpectDeclared(FieldIs<Sender, 2, 3, &Sender::cur_draw, uint32_t, Required>(), "Sender.cur_draw", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_draw == 0, "Sender.cur_draw", "initial value");
        ExpectDeclared(FieldIs<Sender, 3, 4, &Sender::verse_level, uint32_t, Required>(), "Sender.verse_level", "number, member, kind or mark");
        ExpectDeclared(fresh.verse_level == 0, "Sender.verse_level", "initial value");
        ExpectDeclared(FieldIs<Sender, 4, 5, &Sender::character_id, uint32_t, Required>(), "Sender.character_id", "number, member, kind or mark");
        ExpectDeclared(fresh.character_id == 0, "Sender.character_id", "initial value");
    }
    {
        const SkillAlert fresh;
        ExpectDeclared(SkillAlert::Fields::kCount == 4, "SkillAlert", "field count");
        ExpectDeclared(FieldIs<SkillAlert, 0, 1, &SkillAlert::index, uint32_t, Plain>(), "SkillAlert.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "SkillAlert.index", "initial value");
        // This uid is a uint32_t, while the uid in Sender is a NullableString. The two cannot be
        // compared or assigned without a conversion, despite the common name.
        ExpectDeclared(FieldIs<SkillAlert, 1, 2, &SkillAlert::uid, uint32_t, Plain>(), "SkillAlert.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "SkillAlert.uid", "initial value");
        ExpectDeclared(FieldIs<SkillAlert, 2, 3, &SkillAlert::skill_id, uint32_t, Plain>(), "SkillAlert.skill_id", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_id == 0, "SkillAlert.skill_id", "initial value");
        ExpectDeclared(FieldIs<SkillAlert, 3, 4, &SkillAlert::target_pos_list, std::vector<uint32_t>, Plain>(), "SkillAlert.target_pos_list", "number, member, kind or mark");
        ExpectDeclared(fresh.target_pos_list.empty(), "SkillAlert.target_pos_list", "initial value");
    }
    {
        // Begins with the same index and uid as SkillAlert, with equal numbers, types and marks.
        // Number 3 then differs: step_num here and skill_id there.
        const StepLimit fresh;
        ExpectDeclared(StepLimit::Fields::kCount == 3, "StepLimit", "field count");
        ExpectDeclared(FieldIs<StepLimit, 0, 1, &StepLimit::index, uint32_t, Plain>(), "StepLimit.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "StepLimit.index", "initial value");
        ExpectDeclared(FieldIs<StepLimit, 1, 2, &StepLimit::uid, uint32_t, Plain>(), "StepLimit.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == 0, "StepLimit.uid", "initial value");
        ExpectDeclared(FieldIs<StepLimit, 2, 3, &StepLimit::step_num, uint32_t, Plain>(), "StepLimit.step_num", "number, member, kind or mark");
        ExpectDeclared(fresh.step_num == 0, "StepLimit.step_num", "initial value");
    }
    {
        const TileObjEvent fresh;
        ExpectDeclared(TileObjEvent::Fields::kCount == 3, "TileObjEvent", "field count");
        ExpectDeclared(FieldIs<TileObjEvent, 0, 1, &TileObjEvent::pos, uint32_t, Plain>(), "TileObjEvent.pos", "number, member, kind or mark");
        ExpectDeclared(fresh.pos == 0, "TileObjEvent.pos", "initial value");
        // The name is singular but the type is a vector, the reverse of targets in Hit. The same
        // goes for delete_index, so each may hold none, one or several numbers, and reading a
        // first element needs a test for emptiness.
        ExpectDeclared(FieldIs<TileObjEvent, 1, 2, &TileObjEvent::skill_index, std::vector<uint32_t>, Plain>(), "TileObjEvent.skill_index", "number, member, kind or mark");
        ExpectDeclared(fresh.skill_index.empty(), "TileObjEvent.skill_index", "initial value");
        // Position 2 and number 3 complete the record. This list has the same type and mark as
        // skill_index, so if the two were exchanged only the member comparison would reveal it;
        // both would still start empty.
        ExpectDeclared(FieldIs<TileObjEvent, 2, 3, &TileObjEvent::delete_index, std::vector<uint32_t>, Plain>(), "TileObjEvent.delete_index", "number, member, kind or mark");
        ExpectDeclared(fresh.delete_index.empty(), "TileObjEvent.delete_index", "initial value");
    }
}

}  // namespace
