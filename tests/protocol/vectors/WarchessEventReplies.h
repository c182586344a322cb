/*
 * Builds the same set of encoding and decoding cases for any reply type whose msg is a smart
 * pointer to an event record. The record type is deduced from msg, so a caller passes only the
 * reply type, a name prefix and the list to append to. One function adds the writing cases, the
 * other the reading ones. The expected bytes are identical for each reply, which holds only while
 * msg stays field 1 and the record keeps its field numbers.
 */
#pragma once
// Cases of the warchess replies whose only field, msg (field 1), holds the battle's event
// record; one set per reply type.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/vectors/RecordVectors.h"

namespace protocoltest {

// Takes the pointed-to type from the declared type of msg; nothing is evaluated, so Reply need not
// be constructible here.
template <class Reply>
using EventsOf = typename std::decay_t<decltype(std::declval<Reply>().msg)>::element_type;

template <class Reply>
void AddEventReplyVectors(std::vector<RecordCase>& out, const std::string& name) {
    using M = EventsOf<Reply>;
    out.push_back(Vector<Reply>(name + "_without_events", nullptr, ""));
    // An empty record that is present writes its key and a zero length, which keeps it distinct
    // from the null msg above.
    out.push_back(Vector<Reply>(name + "_new_events", [](Reply& r) { r.msg = MakeCleared<M>(); }, "0a 00"));
    // A new result is not empty, because victory is written even when false: 10 00 makes two
    // bytes, and with 3a 02 in front the events take four.
    out.push_back(Vector<Reply>(name + "_one_new_result", [](Reply& r) {
        r.msg = New<M>([](M& m) { m.result = {MakeCleared<typename M::WarResult>()}; });
    }, "0a 04 3a 02 10 00"));
    out.push_back(Vector<Reply>(name + "_mp_only", [](Reply& r) { r.msg = New<M>([](M& m) { m.mp = 3; }); },
                                "0a 02 68 03"));
}

template <class Reply>
void AddEventReplyReads(std::vector<RecordCase>& out, const std::string& name) {
    using M = EventsOf<Reply>;
    using Result = typename M::WarResult;
    out.push_back(Read<Reply>(name + "_from_nothing_has_no_events", "", [](Reply&) {}, ""));
    // Field 2 is unknown to the reply: it is kept, and it must not cause msg to be created.
    out.push_back(Read<Reply>(name + "_other_field_only_has_no_events", "10 01",
                              [](Reply& r) { SetUnknown(r, "10 01"); }, "10 01"));
    // A second field 1 merges: lists get the new elements, counters the last value read.
    out.push_back(Into<Reply>(name + "_events_merge_into_the_ones_held", [](Reply& r) {
        r.msg = New<M>([](M& m) {
            m.result = {MakeCleared<Result>()};
            m.mp = 1;
            m.index_max = 4;
        });
    }, "0A 08 3A 04 08 02 10 01 68 03", [](Reply& r) {
        r.msg = New<M>([](M& m) {
            m.result = {MakeCleared<Result>(), New<Result>([](Result& w) {
                            w.index = 2;
                            w.victory = true;
                        })};
            m.mp = 3;
            m.index_max = 4;
        });
    }, "0A 0E 3A 02 10 00 3A 04 08 02 10 01 58 04 68 03"));
}

}  // namespace protocoltest
