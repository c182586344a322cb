// Byte vectors of the settings, tutorial, test, ticket and reset records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace settings_tutorial_ticket_vectors {

std::shared_ptr<TutorialTriggerState> Trigger(uint32_t id, uint32_t state) {
    return New<TutorialTriggerState>([&](TutorialTriggerState& r) {
        r.trigger_id = id;
        r.trigger_state = state;
    });
}

const RecordCase VECTORS[] = {
    // Settings.
    Vector<Setting>("setting_text", [](auto& r) {
        r.type = 1;
        r.param_str = "ab";
    }, "08 01 1A 02 61 62"),
    Vector<Setting>("setting_empty_text", [](auto& r) { r.type = 1; }, "08 01"),
    Vector<Setting>("setting_text_absent", [](auto& r) {
        r.type = 1;
        r.param_str.reset();
    }, "08 01").ReadsAs([](auto& r) { r.type = 1; }),
    Vector<Setting>("setting_number", [](auto& r) {
        r.type = 1;
        r.param_int = 3;
    }, "08 01 10 03"),
    Vector<Setting>("setting_new", nullptr, "08 00"),
    // Tutorial.
    Vector<SetTutorialOrder>("order_zero", nullptr, "08 00"),
    Vector<SetTutorialOrder>("order_minus_one", [](auto& r) { r.cur_order = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<SetTutorialOrder>("order", [](auto& r) { r.cur_order = 300; }, "08 AC 02"),
    Vector<SetTutorialOrderACK>("order_set_zero", nullptr, "08 00"),
    Vector<SetTutorialOrderACK>("order_set_minus_one", [](auto& r) { r.cur_order = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<SetTutorialTriggerState>("trigger_absent", nullptr, ""),
    Vector<SetTutorialTriggerState>("trigger_new", [](auto& r) { r.data = MakeCleared<TutorialTriggerState>(); },
     "0A 04 08 00 10 00"),
    Vector<SetTutorialTriggerState>("trigger", [](auto& r) { r.data = Trigger(1, 2); }, "0A 04 08 01 10 02"),
    Vector<SetTutorialTriggerStateACK>("trigger_set_absent", nullptr, ""),
    Vector<SetTutorialTriggerStateACK>("trigger_set", [](auto& r) { r.data = Trigger(300, 1); }, "0A 05 08 AC 02 10 01"),
    // Test exchange.
    Vector<TestMsg>("test", nullptr, ""),
    Vector<TestMsg>("test_with_kept_fields", [](auto& r) { SetUnknown(r, "28 01"); }, "28 01"),
    Vector<TestMsgACK>("tested_zero", nullptr, "08 00"),
    Vector<TestMsgACK>("tested", [](auto& r) { r.aaa = 9; }, "08 09"),
    // Tickets.
    Vector<TicketData>("ticket_count_zero", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<TicketData>("ticket", [](auto& r) {
        r.id = 3;
        r.num = 2;
    }, "08 03 10 02"),
    Vector<TicketData>("ticket_new", nullptr, "08 00"),
    Vector<TicketDataACK>("ticket_reply_count_zero", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<TicketDataACK>("ticket_reply", [](auto& r) {
        r.id = 3;
        r.num = 300;
    }, "08 03 10 AC 02"),
    // Reset reply.
    Vector<ResetUpdateResACK>("reset_of_zeros", nullptr, "08 00"),
    Vector<ResetUpdateResACK>("reset_type_and_seconds", [](auto& r) {
        r.type = 2;
        r.sec = 5;
    }, "08 02 18 05"),
    Vector<ResetUpdateResACK>("reset_every_field", [](auto& r) {
        r.type = 1;
        r.timestamp = 2;
        r.sec = 3;
        r.tick = 4;
    }, "08 01 10 02 18 03 20 04"),
};

RECORD_CASES(SettingsTutorialTicket, SettingsTutorialTicketVectors, VECTORS);

const RecordCase READS[] = {
    Read<Setting>("setting_without_text_has_an_empty_text", "08 01", [](auto& r) { r.type = 1; }, "08 01"),
    Read<Setting>("setting_empty_text_arrives", "1A 00 08 01", [](auto& r) { r.type = 1; }, "08 01"),
    Read<SetTutorialTriggerState>("trigger_from_nothing_is_absent", "", [](auto&) {}, ""),
    Read<SetTutorialTriggerState>("trigger_twice_merges", "0A 04 08 01 10 02 0A 02 10 05",
     [](auto& r) { r.data = Trigger(1, 5); }, "0A 04 08 01 10 05"),
    Into<SetTutorialTriggerStateACK>("trigger_merges_into_the_one_held", [](auto& r) { r.data = Trigger(1, 2); },
     "0A 02 08 07", [](auto& r) { r.data = Trigger(7, 2); }, "0A 04 08 07 10 02"),
    Read<TestMsg>("test_keeps_every_field", "28 01", [](auto& r) { SetUnknown(r, "28 01"); }, "28 01"),
    Read<TestMsg>("test_from_nothing", "", [](auto&) {}, ""),
    Read<TicketDataACK>("ticket_reply_from_nothing", "", [](auto&) {}, "08 00"),
    Read<TicketData>("ticket_count_zero_written_out", "10 00 08 03", [](auto& r) { r.id = 3; }, "08 03"),
};

RECORD_CASES(SettingsTutorialTicket, SettingsTutorialTicketReads, READS);

const RecordCase READ_FAILURES[] = {
    ReadFails<Setting>("text_as_a_number", "18 01", WireErrorCode::WrongWireType),
    ReadFails<SetTutorialOrder>("order_length_delimited", "0A 00", WireErrorCode::WrongWireType),
    ReadFails<SetTutorialTriggerState>("trigger_past_the_end", "0A 04 08 01", WireErrorCode::LengthPastEnd),
    ReadFails<ResetUpdateResACK>("time_too_large", "10 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(SettingsTutorialTicket, SettingsTutorialTicketReadFailures, READ_FAILURES);

}  // namespace settings_tutorial_ticket_vectors
