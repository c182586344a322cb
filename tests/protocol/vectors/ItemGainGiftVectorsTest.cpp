// Byte vectors of the item gain, outing information, first-purchase reward, rebate, gift bag,
// gift code, debug order and app-store channel gift records.

#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace item_gain_gift_vectors {

using ChannelGift = PBHardCore::GiftBag;

// Fields 1, 6, 8, 11 and 12 at 0.
constexpr const char* FRESH_ACCOMPANY_INFO = "08 00 30 00 40 00 58 00 60 00";

std::shared_ptr<ChannelGift> Gift(uint32_t timestamp) {
    auto gift = MakeCleared<ChannelGift>();
    gift->timestamp = timestamp;
    return gift;
}

std::shared_ptr<PBGiftBag> GiftBag(uint32_t group, uint32_t gift, uint32_t start = 0) {
    auto bag = MakeCleared<PBGiftBag>();
    bag->groupId = group;
    bag->giftId = gift;
    bag->startTime = start;
    return bag;
}

const RecordCase VECTORS[] = {
    // Items gained.
    Vector<PBGainItemNotify>("gain_empty", ""),
    Vector<PBGainItemNotify>("gain_two_items", [](auto& r) { r.items = {GainedItem(1, 2, 3), GainedItem(4, 5, 6, true)}; },
                             "0A 06 08 01 10 02 18 03 0A 08 08 04 10 05 18 06 20 01"),
    // The outing information: five fields always, three only when not 0.
    Vector<PBGetAccompanyInfoACK>("accompany_info_fresh_ten_bytes", FRESH_ACCOMPANY_INFO),
    Vector<PBGetAccompanyInfoACK>("accompany_info_in_history", [](auto& r) { r.in_history = true; },
                                  "08 00 30 00 40 00 48 01 58 00 60 00"),
    Vector<PBGetAccompanyInfoACK>("accompany_info_counters", [](auto& r) {
        r.event_id = 1;
        r.left_time = 2;
        r.schedule = 3;
    }, "08 00 18 01 20 02 28 03 30 00 40 00 58 00 60 00"),
    Vector<PBGetAccompanyInfoACK>("accompany_info_events_unpacked", [](auto& r) { r.event_list = {4, 9}; },
                                  "08 00 30 00 38 04 38 09 40 00 58 00 60 00")
        .AlsoReads("08 00 30 00 3A 02 04 09 40 00 58 00 60 00")
        .AlsoReads("3A 01 04 38 09")
        .AlsoReads("38 04 3A 01 09"),
    Vector<PBGetAccompanyInfoACK>("accompany_info_date_events_unpacked", [](auto& r) { r.date_events = {4, 9}; },
                                  "08 00 30 00 40 00 50 04 50 09 58 00 60 00")
        .AlsoReads("52 02 04 09")
        .AlsoReads("50 04 52 01 09"),
    Vector<PBGetAccompanyInfoACK>("accompany_info_full", [](auto& r) {
        r.status = 1;
        r.story_choice = {MakeCleared<PBChoice>()};
        r.story_choice.back()->id = 5;
        r.event_id = 2;
        r.left_time = 3;
        r.schedule = 4;
        r.refresh_times = 5;
        r.event_list = {6};
        r.reqfrom = 7;
        r.in_history = true;
        r.date_events = {8};
        r.available_times = 9;
        r.buy_times = 10;
    }, "08 01 12 04 08 05 10 00 18 02 20 03 28 04 30 05 38 06 40 07 48 01 50 08 58 09 60 0A"),
    Vector<PBGetAccompanyInfoREQ>("accompany_info_req_zero", "08 00"),
    // First purchase and rebate.
    Vector<PBGetRebateACK>("rebate_ack_zero", "08 00"),
    Vector<PBGetRebateACK>("rebate_ack", [](auto& r) { r.get_yuanbao = 300; }, "08 AC 02"),
    // Gift bags.
    Vector<PBGiftBag>("gift_bag_fresh", "08 00 10 00"),
    Vector<PBGiftBag>("gift_bag_started", [](auto& r) { r = *GiftBag(1, 2, 3); }, "08 01 10 02 18 03"),
    Vector<PBGiftBagGetREQ>("gift_bag_req_zero", "08 00"),
    Vector<PBGiftBagGetACK>("gift_bag_ack_fresh", "08 00"),
    Vector<PBGiftBagGetACK>("gift_bag_ack_full", [](auto& r) {
        r.res = 0;
        r.giftBag = GiftBag(1, 2);
        r.curId = 3;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 00 12 04 08 01 10 02 18 03 22 06 08 01 10 02 18 03"),
    Vector<PBGiftBagGetACK>("gift_bag_ack_bag_twice_merges", [](auto& r) { r.giftBag = GiftBag(1, 2, 3); },
                            "08 00 12 06 08 01 10 02 18 03")
        .AlsoReads("12 04 08 01 18 03 12 02 10 02"),
    Vector<PBGiftBagNOTIFY>("gift_bag_notify_two", [](auto& r) { r.giftBag = {GiftBag(1, 2), GiftBag(3, 4, 5)}; },
                            "0A 04 08 01 10 02 0A 06 08 03 10 04 18 05"),
    // Gift codes and debug orders: a null text left out, an empty one written.
    Vector<PBGiftCodeExchangeREQ>("gift_code_null", ""),
    Vector<PBGiftCodeExchangeREQ>("gift_code_empty", [](auto& r) { r.code = ""; }, "0A 00"),
    Vector<PBGiftCodeExchangeREQ>("gift_code", [](auto& r) { r.code = "ab"; }, "0A 02 61 62"),
    Vector<PBGiftCodeExchangeACK>("gift_code_ack", [](auto& r) {
        r.ret = 5;
        r.items = {GainedItem(0, 0, 0)};
    }, "08 05 12 06 08 00 10 00 18 00"),
    Vector<PBGMOrderREQ>("gm_order_null", ""),
    Vector<PBGMOrderREQ>("gm_order_empty", [](auto& r) { r.order = ""; }, "0A 00"),
    Vector<PBGMOrderREQ>("gm_order", [](auto& r) { r.order = ":a"; }, "0A 02 3A 61"),
    Vector<PBGMOrderACK>("gm_text_null", ""),
    Vector<PBGMOrderACK>("gm_text_empty", [](auto& r) { r.text = ""; }, "0A 00"),
    // App-store channel gifts.
    Vector<ChannelGift>("channel_gift_fresh", "08 00"),
    Vector<PBHardCore::Oppo>("oppo_launch_only", [](auto& r) { r.launch = Gift(0); }, "12 02 08 00"),
    Vector<PBHardCore::Oppo>("oppo_full", [](auto& r) {
        r.sevenDay = {Gift(1), Gift(2)};
        r.launch = Gift(3);
        r.vip = Gift(4);
    }, "0A 02 08 01 0A 02 08 02 12 02 08 03 1A 02 08 04"),
    Vector<PBHardCore::Oppo>("oppo_launch_and_vip_twice_merge", [](auto& r) {
        r.launch = Gift(5);
        r.vip = Gift(6);
    }, "12 02 08 05 1A 02 08 06").AlsoReads("12 02 08 05 1A 02 08 06 12 00 1A 00"),
    Vector<PBHardCore::MeiZu>("meizu_full", [](auto& r) {
        r.day = Gift(1);
        r.week = Gift(2);
        r.deposit = {Gift(3), Gift(0)};
    }, "0A 02 08 01 12 02 08 02 1A 02 08 03 1A 02 08 00"),
    Vector<PBHardCore::MeiZu>("meizu_day_and_week_twice_merge", [](auto& r) {
        r.day = Gift(1);
        r.week = Gift(2);
    }, "0A 02 08 01 12 02 08 02").AlsoReads("0A 02 08 01 0A 00 12 02 08 02 12 00"),
    Vector<PBHardCore>("hard_core_fresh", ""),
    Vector<PBHardCore>("hard_core_empty_oppo", [](auto& r) { r.oppo = MakeCleared<PBHardCore::Oppo>(); },
                       "0A 00"),
    Vector<PBHardCore>("hard_core_oppo_and_meizu_twice_merge", [](auto& r) {
        r.oppo = MakeCleared<PBHardCore::Oppo>();
        r.oppo->sevenDay = {Gift(1), Gift(2)};
        r.oppo->launch = Gift(3);
        r.meizu = MakeCleared<PBHardCore::MeiZu>();
        r.meizu->week = Gift(4);
    }, "0A 0C 0A 02 08 01 0A 02 08 02 12 02 08 03 12 04 12 02 08 04")
        .AlsoReads("0A 08 0A 02 08 01 12 02 08 03 12 04 12 02 08 04 0A 04 0A 02 08 02 12 00"),
    Vector<PBHardCoreGetACK>("hard_core_ack_twice_merges", [](auto& r) {
        r.hardcore = MakeCleared<PBHardCore>();
        r.hardcore->oppo = MakeCleared<PBHardCore::Oppo>();
        r.hardcore->meizu = MakeCleared<PBHardCore::MeiZu>();
    }, "0A 04 0A 00 12 00").AlsoReads("0A 02 0A 00 0A 02 12 00"),
    // Records without fields; every field read into one is kept and written back.
    Vector<PBGetFirstPurchaseRewardACK>("first_purchase_ack_fresh", ""),
    Vector<PBGetFirstPurchaseRewardACK>("first_purchase_ack_retained", [](auto& r) { Retain(r, "08 01"); }, "08 01"),
    Vector<PBGetFirstPurchaseRewardREQ>("first_purchase_req_fresh", ""),
    Vector<PBGetFirstPurchaseRewardREQ>("first_purchase_req_retained", [](auto& r) { Retain(r, "12 01 61 18 02"); },
                                        "12 01 61 18 02"),
    Vector<PBGetRebateREQ>("rebate_req_fresh", ""),
    Vector<PBGetRebateREQ>("rebate_req_retained", [](auto& r) { Retain(r, "0D 01 02 03 04"); }, "0D 01 02 03 04"),
    Vector<PBHardCoreGetREQ>("hard_core_req_fresh", ""),
    Vector<PBHardCoreGetREQ>("hard_core_req_retained", [](auto& r) { Retain(r, "0A 00"); }, "0A 00"),
};

RECORD_CASES(ItemGainGift, ItemGainGiftVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBGetAccompanyInfoACK>("events_append_in_input_order", [](auto& r) { r.event_list = {1}; },
                                "38 02 3A 02 03 04 38 05", [](auto& r) { r.event_list = {1, 2, 3, 4, 5}; }),
    Into<PBGetAccompanyInfoACK>("date_events_append", [](auto& r) { r.date_events = {1}; }, "52 02 04 09",
                                [](auto& r) { r.date_events = {1, 4, 9}; }),
    Into<PBHardCore::Oppo>("seven_day_each_a_new_record", [](auto& r) { r.sevenDay = {Gift(1)}; }, "0A 02 08 02",
                           [](auto& r) { r.sevenDay = {Gift(1), Gift(2)}; }),
    Into<PBHardCore::MeiZu>("deposit_each_a_new_record", [](auto& r) { r.deposit = {Gift(1)}; }, "1A 00",
                            [](auto& r) { r.deposit = {Gift(1), Gift(0)}; }),
    Into<PBHardCoreGetACK>("hard_core_into_the_one_held", [](auto& r) {
        r.hardcore = MakeCleared<PBHardCore>();
        r.hardcore->oppo = MakeCleared<PBHardCore::Oppo>();
        r.hardcore->oppo->vip = Gift(7);
    }, "0A 06 0A 04 12 02 08 03", [](auto& r) {
        r.hardcore = MakeCleared<PBHardCore>();
        r.hardcore->oppo = MakeCleared<PBHardCore::Oppo>();
        r.hardcore->oppo->launch = Gift(3);
        r.hardcore->oppo->vip = Gift(7);
    }),
};

RECORD_CASES(ItemGainGift, ItemGainGiftMerges, MERGES);

}  // namespace item_gain_gift_vectors
