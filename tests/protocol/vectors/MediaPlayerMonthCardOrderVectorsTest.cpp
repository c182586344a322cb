// Byte vectors of the music player, the app-store channel bonuses, the month card and the
// cafe's special order records.

#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace media_player_month_card_order_vectors {

std::shared_ptr<PBOrderData> Order(const char* id) {
    auto order = MakeCleared<PBOrderData>();
    order->id = id;
    return order;
}

const RecordCase VECTORS[] = {
    // The music player push: mode written only when not ORDER.
    Vector<PBMediaPlayerNOTIFY>("player_fresh", ""),
    Vector<PBMediaPlayerNOTIFY>("player_shuffle", [](auto& r) { r.mode = PBPlayMode::SHUFFLE; }, "18 02"),
    Vector<PBMediaPlayerNOTIFY>("player_order_on_the_wire", [](auto&) {}, "").AlsoReads("18 01"),
    Vector<PBMediaPlayerNOTIFY>("player_full", [](auto& r) {
        r.ids = {3, -1};
        r.currentId = 3;
        r.mode = PBPlayMode::SHUFFLE;
    }, "08 03 08 FF FF FF FF FF FF FF FF FF 01 10 03 18 02")
        .AlsoReads("0A 0B 03 FF FF FF FF FF FF FF FF FF 01 10 03 18 02"),
    // Play mode requests and replies: mode written always, and it must be a member.
    Vector<PBMediaPlayerSetPlayModeREQ>("set_mode_req_order", [](auto& r) { r.mode = PBPlayMode::ORDER; }, "08 01"),
    Vector<PBMediaPlayerSetPlayModeREQ>("set_mode_req_shuffle", [](auto& r) { r.mode = PBPlayMode::SHUFFLE; },
                                        "08 02"),
    Vector<PBMediaPlayerSetPlayModeACK>("set_mode_ack_shuffle", [](auto& r) { r.mode = PBPlayMode::SHUFFLE; },
                                        "08 02"),
    Vector<PBMediaPlayerSetCurrentREQ>("set_current_req_zero", "08 00"),
    Vector<PBMediaPlayerSetCurrentACK>("set_current_ack", [](auto& r) { r.id = 12; }, "08 0C"),
    Vector<PBMediaPlayerSongsSyncREQ>("songs_sync_req_unpacked", [](auto& r) { r.ids = {3, 4}; }, "08 03 08 04")
        .AlsoReads("0A 02 03 04"),
    Vector<PBMediaPlayerSongsSyncACK>("songs_sync_ack_unpacked", [](auto& r) { r.ids = {3, 4}; }, "08 03 08 04")
        .AlsoReads("0A 02 03 04"),
    Vector<PBMediaPlayerSongsSyncACK>("songs_sync_ack_empty", ""),
    // Channel bonuses: every number written always.
    Vector<PBMeiZuDayBonusGetREQ>("meizu_day_req_zero", "08 00"),
    Vector<PBMeiZuDayBonusGetACK>("meizu_day_ack", [](auto& r) { r.vipLv = 3; }, "08 03"),
    Vector<PBMeiZuWeekBonusGetREQ>("meizu_week_req_zero", "08 00"),
    Vector<PBMeiZuWeekBonusGetACK>("meizu_week_ack", [](auto& r) { r.vipLv = 2; }, "08 02"),
    Vector<PBMeiZuDepositBonusGetREQ>("meizu_deposit_req_zero", "08 00"),
    Vector<PBMeiZuDepositBonusGetACK>("meizu_deposit_ack", [](auto& r) { r.amount = 600; }, "08 D8 04"),
    Vector<PBOppoSevenDayBonusGetREQ>("oppo_seven_day_req_zero", "08 00"),
    Vector<PBOppoSevenDayBonusGetACK>("oppo_seven_day_ack", [](auto& r) { r.day = 7; }, "08 07"),
    Vector<PBOppoVIPBonusGetREQ>("oppo_vip_req_zero", "08 00"),
    Vector<PBOppoVIPBonusGetACK>("oppo_vip_ack_negative", [](auto& r) { r.vipLv = -1; },
                                 "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBOppoLaunchBonusGetREQ>("oppo_launch_req_fresh", ""),
    Vector<PBOppoLaunchBonusGetACK>("oppo_launch_ack_fresh", ""),
    Vector<PBOppoLaunchBonusGetACK>("oppo_launch_ack_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    // Month cards.
    Vector<PBMonthCard>("month_card_fresh_eight_bytes", "08 00 10 00 18 00 20 00"),
    Vector<PBMonthCard>("month_card", [](auto& r) {
        r.id = 1;
        r.timestamp = 2;
        r.last_reward = 3;
        r.end_time = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<PBMonthCardNotify>("month_card_notify_two_fresh_cards", [](auto& r) {
        r.cards = {MakeCleared<PBMonthCard>(), MakeCleared<PBMonthCard>()};
    }, "0A 08 08 00 10 00 18 00 20 00 0A 08 08 00 10 00 18 00 20 00"),
    Vector<PBMonthCardNotify>("month_card_notify_empty", ""),
    // Orders: a null id left out, an empty one written.
    Vector<PBOrderRefreshREQ>("refresh_req_null_id", ""),
    Vector<PBOrderRefreshREQ>("refresh_req_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<PBOrderRemoveNotify>("remove_null_id", ""),
    Vector<PBOrderRemoveNotify>("remove_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<PBOrderRewardREQ>("reward_req_null_id", ""),
    Vector<PBOrderRewardREQ>("reward_req_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<PBOrderRewardREQ>("reward_req_id", [](auto& r) { r.id = "o1"; }, "0A 02 6F 31"),
    Vector<PBOrderInfoNotify>("info_fresh_two_bytes", "08 00"),
    Vector<PBOrderInfoNotify>("info_full", [](auto& r) {
        r.business = true;
        r.order = Order("");
        r.buy_times = 1;
        r.refresh_count = 2;
        r.refresh_time = 3;
    }, "08 01 12 12 0A 00 10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 18 01 20 02 28 03"),
    // An order with its id null: fields 2 and 4 to 10 at 0.
    Vector<PBOrderAddNotify>("add_fresh_order", [](auto& r) { r.order = MakeCleared<PBOrderData>(); },
                             "0A 10 10 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00"),
    Vector<PBOrderAddNotify>("add_without_order", ""),
    Vector<PBOrderRefreshACK>("refresh_ack_fresh", ""),
    Vector<PBOrderRefreshACK>("refresh_ack_counters", [](auto& r) {
        r.refresh_count = 2;
        r.refresh_time = 3;
    }, "10 02 18 03"),
    Vector<PBOrderRewardACK>("reward_ack_order_twice_merges", [](auto& r) {
        r.order = Order("o1");
        r.order->coin = 50;
    }, "0A 14 0A 02 6F 31 10 00 20 00 28 00 30 00 38 32 40 00 48 00 50 00")
        .AlsoReads("0A 04 0A 02 6F 31 0A 02 38 32"),
    Vector<PBOrderBuyTimesREQ>("buy_times_req_zero", "08 00"),
    Vector<PBOrderBuyTimesACK>("buy_times_ack_zeros", "08 00 10 00"),
    Vector<PBOrderNumNOtify>("num_zero", "08 00"),
    Vector<PBOrderStateREQ>("state_req_false", "08 00"),
    Vector<PBOrderStateACK>("state_ack_true", [](auto& r) { r.state = true; }, "08 01"),
};

RECORD_CASES(MediaPlayerMonthCardOrder, MediaPlayerMonthCardOrderVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBMediaPlayerNOTIFY>("order_on_the_wire_sets_the_mode_back", [](auto& r) { r.mode = PBPlayMode::SHUFFLE; },
                              "18 01", [](auto& r) { r.mode = PBPlayMode::ORDER; }),
    Into<PBMediaPlayerSongsSyncREQ>("ids_append", [](auto& r) { r.ids = {1}; }, "08 03 0A 01 04",
                                    [](auto& r) { r.ids = {1, 3, 4}; }),
};

RECORD_CASES(MediaPlayerMonthCardOrder, MediaPlayerMonthCardOrderMerges, MERGES);

const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBMediaPlayerNOTIFY>("player_mode_zero", [](auto& r) { r.mode = PBPlayMode{0}; }, "18",
                                    WireErrorCode::Enumeration,
                                    "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.0 at position 1"),
    WriteFails<PBMediaPlayerNOTIFY>("player_mode_three_after_ids", [](auto& r) {
        r.ids = {5};
        r.mode = PBPlayMode{3};
    }, "08 05 18", WireErrorCode::Enumeration,
       "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.3 at position 3"),
    WriteFails<PBMediaPlayerSetPlayModeREQ>("set_mode_req_fresh", [](auto&) {}, "08", WireErrorCode::Enumeration,
                                            "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.0 at position 1"),
    WriteFails<PBMediaPlayerSetPlayModeACK>("set_mode_ack_fresh", [](auto&) {}, "08", WireErrorCode::Enumeration,
                                            "No wire-value is mapped to the enum tvrprotocol.PBPlayMode.0 at position 1"),
};

RECORD_CASES(MediaPlayerMonthCardOrder, MediaPlayerMonthCardOrderWriteFailures, WRITE_FAILURES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBMediaPlayerNOTIFY>("player_mode_three", "18 03", WireErrorCode::Enumeration,
                                   "No tvrprotocol.PBPlayMode enum is mapped to the wire-value 3"),
    ReadFails<PBMediaPlayerSetPlayModeREQ>("set_mode_req_zero", "08 00", WireErrorCode::Enumeration,
                                           "No tvrprotocol.PBPlayMode enum is mapped to the wire-value 0"),
    ReadFails<PBMediaPlayerSetPlayModeACK>("set_mode_ack_three", "08 03", WireErrorCode::Enumeration,
                                           "No tvrprotocol.PBPlayMode enum is mapped to the wire-value 3"),
};

RECORD_CASES(MediaPlayerMonthCardOrder, MediaPlayerMonthCardOrderReadFailures, READ_FAILURES);

}  // namespace media_player_month_card_order_vectors
