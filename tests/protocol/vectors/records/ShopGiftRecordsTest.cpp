// Bytes of the shop, cash purchase, month card, fund, gift pack, sign-in, gift code, share and
// app-store bonus records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/ShopMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace shop_gift_records {

using StoreGift = PBHardCore::GiftBag;

std::shared_ptr<PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num) {
    auto item = MakeCleared<PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = num;
    return item;
}

std::shared_ptr<StoreGift> ReceivedAt(uint32_t timestamp) {
    auto gift = MakeCleared<StoreGift>();
    gift->timestamp = timestamp;
    return gift;
}

const RecordCase SHOP_GIFT_VECTORS[] = {
    // Shop purchases.
    Vector<PBShopBuyREQ>("fresh_purchase_writes_three_required", "08 00 10 00 18 00"),
    Vector<PBShopBuyREQ>("second_price", [](auto& r) { r.category = 66; r.id = 1; r.num = 1; r.price = 2; },
                         "08 42 10 01 18 01 20 02"),
    Vector<PBShopBuyACK>("fresh_purchase_reply", "08 00 10 00 18 00 20 00"),
    Vector<PBShopBuyACK>("ornaments_bought",
                         [](auto& r) {
                             r.category = 67;
                             r.id = 5;
                             r.num = 2;
                             r.items = {Dis(9, 301, 2)};
                             r.deluxe = 10;
                             r.price = 1;
                         },
                         "08 00 10 43 18 05 20 02 2A 07 08 09 10 AD 02 18 02 30 0A 38 01"),
    Vector<PBShopBuyData>("fresh_purchase_count", "08 00 10 00 18 00"),
    Vector<PBShopBuyRecordNOTIFY>("purchase_counts",
                                  [](auto& r) {
                                      auto count = MakeCleared<PBShopBuyData>();
                                      count->category = 30;
                                      count->id = 5;
                                      count->num = 1;
                                      r.list = {count};
                                  },
                                  "0A 06 08 1E 10 05 18 01"),

    // Cash purchases: the channel name is a required string.
    Vector<PBAllowPayREQ>("allow_pay_for_the_pay_gift",
                          [](auto& r) {
                              r.channel_name = "oppo";
                              r.category = 65;
                              r.id = 8;
                          },
                          "0A 04 6F 70 70 6F 10 41 18 08"),
    Vector<PBAllowPayREQ>("allow_pay_without_channel_keeps_the_goods", [](auto& r) { r.category = 93; },
                          "10 5D"),
    Vector<PBAllowPayACK>("fresh_allow_reply", "08 00"),
    Vector<PBAllowPayACK>("allowed", [](auto& r) { r.category = 65; r.id = 8; }, "08 00 10 41 18 08"),
    Vector<PBVelMoOrderNOTIFY>("failed_payment_is_written", "08 00"),
    Vector<PBVelMoOrderNOTIFY>("paid", [](auto& r) { r.success = true; r.cash = 60; }, "08 01 10 3C"),
    Vector<PBPayGiftNotify>("fresh_pay_gift", "08 00"),
    Vector<PBPayGiftNotify>("pay_gift_goods", [](auto& r) { r.id = 8; r.items = {Dis(6, 3, 60)}; },
                            "08 08 12 06 08 06 10 03 18 3C"),
    Vector<PBFirstPurchase>("fresh_first_purchase", ""),
    Vector<PBFirstPurchase>("reward_available", [](auto& r) { r.reward_avalible = true; }, "08 01"),
    Vector<PBFirstPurchaseNOTIFY>("reward_collected",
                                  [](auto& r) {
                                      r.FirstPurchaseInfo = MakeCleared<PBFirstPurchase>();
                                      r.FirstPurchaseInfo->reward_avalible = true;
                                      r.FirstPurchaseInfo->reward_get = true;
                                  },
                                  "0A 04 08 01 10 01"),
    Vector<PBGetFirstPurchaseRewardREQ>("collect_first_purchase", ""),
    Vector<PBGetFirstPurchaseRewardACK>("first_purchase_collected", ""),
    Vector<PBRebateDataNOTIFY>("no_rebate_is_written", "08 00"),
    Vector<PBGetRebateREQ>("get_rebate", ""),
    Vector<PBGetRebateACK>("rebate", [](auto& r) { r.get_yuanbao = 1000000; }, "08 C0 84 3D"),

    // Month cards and funds.
    Vector<PBMonthCard>("fresh_month_card_writes_four_required", "08 00 10 00 18 00 20 00"),
    Vector<PBMonthCard>("month_card",
                        [](auto& r) {
                            r.id = 1;
                            r.timestamp = 1700000000;
                            r.last_reward = 1700003600;
                            r.end_time = 1702592000;
                        },
                        "08 01 10 80 E2 CF AA 06 18 90 FE CF AA 06 20 80 FC ED AB 06"),
    Vector<PBMonthCardNotify>("one_fresh_card", [](auto& r) { r.cards = {MakeCleared<PBMonthCard>()}; },
                              "0A 08 08 00 10 00 18 00 20 00"),
    Vector<PBFundData>("fund_not_bought", "08 00 10 00"),
    Vector<PBFundData>("login_fund",
                       [](auto& r) {
                           r.id = 2;
                           r.timestamp = 1700000000;
                           r.days = 5;
                           r.rewards = {1, 3};
                           r.daytime = 7;
                       },
                       "08 02 10 80 E2 CF AA 06 18 05 20 01 20 03 28 07"),
    Vector<PBFundInfoREQ>("ask_funds", ""),
    Vector<PBFundInfoACK>("one_fresh_fund", [](auto& r) { r.list = {MakeCleared<PBFundData>()}; },
                          "0A 04 08 00 10 00"),
    Vector<PBFundInfoNotify>("fund_push_without_data", ""),
    Vector<PBFundAddNotify>("fund_with_goods",
                            [](auto& r) {
                                r.data = MakeCleared<PBFundData>();
                                r.data->id = 1;
                                r.items = {Dis(6, 5, 100)};
                            },
                            "0A 04 08 01 10 00 12 06 08 06 10 05 18 64"),
    Vector<PBFundRewardREQ>("fresh_fund_reward", "08 00 10 00"),
    Vector<PBFundRewardACK>("fund_reward", [](auto& r) { r.id = 1; r.rid = 30; }, "08 01 10 1E"),

    // Timed gift packs and triggered gifts.
    Vector<PBGiftBag>("fresh_gift_pack", "08 00 10 00"),
    Vector<PBGiftBag>("gift_counting_down", [](auto& r) { r.groupId = 3; r.giftId = 31; r.startTime = 1700000000; },
                      "08 03 10 1F 18 80 E2 CF AA 06"),
    Vector<PBGiftBagNOTIFY>("one_fresh_group", [](auto& r) { r.giftBag = {MakeCleared<PBGiftBag>()}; },
                            "0A 04 08 00 10 00"),
    Vector<PBGiftBagGetREQ>("collect_group_zero", "08 00"),
    Vector<PBGiftBagGetACK>("fresh_collect_reply", "08 00"),
    Vector<PBGiftBagGetACK>("group_all_collected", [](auto& r) { r.curId = 31; }, "08 00 18 1F"),
    Vector<PBGiftBagGetACK>("next_gift",
                            [](auto& r) {
                                r.giftBag = MakeCleared<PBGiftBag>();
                                r.giftBag->groupId = 3;
                                r.giftBag->giftId = 32;
                                r.items = {Dis(6, 3, 1)};
                            },
                            "08 00 12 04 08 03 10 20 22 06 08 06 10 03 18 01"),
    Vector<PBTriggerGiftBag>("fresh_offer", ""),
    Vector<PBTriggerGiftBagNOTIFY>("open_offers_and_flags",
                                   [](auto& r) {
                                       auto offer = MakeCleared<PBTriggerGiftBag>();
                                       offer->id = 5;
                                       offer->startTime = 1700000000;
                                       r.giftBag = {offer};
                                       r.firstStaminaLimited = true;
                                       r.firstExpLimited = true;
                                   },
                                   "0A 08 08 05 10 80 E2 CF AA 06 10 01 30 01"),
    Vector<PBTriggerGiftBagAddNOTIFY>("no_new_offers", ""),
    Vector<PBTriggerGiftBagBuyREQ>("buy_offer_zero_writes_nothing", ""),
    Vector<PBTriggerGiftBagBuyREQ>("buy_offer", [](auto& r) { r.id = 5; }, "08 05"),
    Vector<PBTriggerGiftBagBuyACK>("fresh_buy_reply_writes_its_result", "18 00"),
    Vector<PBTriggerGiftBagBuyACK>("offer_gone", [](auto& r) { r.id = 5; r.ret = 347; }, "08 05 18 DB 02"),
    Vector<PBTriggerGiftBagBuyACK>("negative_result", [](auto& r) { r.ret = -1; },
                                   "18 FF FF FF FF FF FF FF FF FF 01"),

    // Sign-in.
    Vector<PBCheckInRecord>("fresh_sign_in_group", ""),
    Vector<PBCheckInRecord>("signed_in_group", [](auto& r) { r.times = 8; r.id = 2; }, "08 08 10 02"),
    Vector<PBCheckInNOTIFY>("two_groups",
                            [](auto& r) {
                                auto group = MakeCleared<PBCheckInRecord>();
                                group->id = 1;
                                r.records = {group, MakeCleared<PBCheckInRecord>()};
                            },
                            "0A 02 10 01 0A 00"),
    Vector<PBCheckInGetBonusREQ>("sign_in_group_zero_writes_nothing", ""),
    Vector<PBCheckInGetBonusACK>("signed_in", [](auto& r) { r.record = MakeCleared<PBCheckInRecord>(); },
                                 "0A 00"),

    // Gift codes and sharing: the code is a required string.
    Vector<PBGiftCodeExchangeREQ>("code_not_set_writes_nothing", ""),
    Vector<PBGiftCodeExchangeREQ>("empty_code_is_written", [](auto& r) { r.code = ""; }, "0A 00"),
    Vector<PBGiftCodeExchangeREQ>("code", [](auto& r) { r.code = "ABC123"; }, "0A 06 41 42 43 31 32 33"),
    Vector<PBGiftCodeExchangeACK>("fresh_code_reply", "08 00"),
    Vector<PBGiftCodeExchangeACK>("code_goods", [](auto& r) { r.items = {Dis(6, 5, 20)}; },
                                  "08 00 12 06 08 06 10 05 18 14"),
    Vector<PBShareAwardREQ>("fresh_share_request", "08 00"),
    Vector<PBShareAwardACK>("share_reward_request_sent_as_the_reply", [](auto& r) { r.id = 3; }, "08 00 10 03"),
    Vector<PBShareAwardACK>("share_reward", [](auto& r) { r.id = 3; r.items = {Dis(6, 3, 10)}; },
                            "08 00 10 03 1A 06 08 06 10 03 18 0A"),

    // App-store bonuses.
    Vector<PBHardCore>("no_store_bonuses", ""),
    Vector<PBHardCore>("store_bonuses",
                       [](auto& r) {
                           r.oppo = MakeCleared<PBHardCore::Oppo>();
                           r.oppo->sevenDay = {ReceivedAt(1700000000), ReceivedAt(0)};
                           r.oppo->launch = ReceivedAt(0);
                           r.meizu = MakeCleared<PBHardCore::MeiZu>();
                           r.meizu->week = ReceivedAt(1700003600);
                       },
                       "0A 10 0A 06 08 80 E2 CF AA 06 0A 02 08 00 12 02 08 00 12 08 12 06 08 90 FE CF AA 06"),
    Vector<StoreGift>("bonus_not_received_writes_zero", "08 00"),
    Vector<PBHardCore::MeiZu>("deposit_tiers", [](auto& r) { r.deposit = {ReceivedAt(1), ReceivedAt(2)}; },
                              "1A 02 08 01 1A 02 08 02"),
    Vector<PBHardCoreGetREQ>("ask_store_bonuses", ""),
    Vector<PBHardCoreGetACK>("empty_store_bonuses", [](auto& r) { r.hardcore = MakeCleared<PBHardCore>(); },
                             "0A 00"),
    Vector<PBOppoSevenDayBonusGetREQ>("seven_day_zero", "08 00"),
    Vector<PBOppoLaunchBonusGetREQ>("launch_bonus", ""),
    Vector<PBOppoVIPBonusGetREQ>("oppo_vip_zero", "08 00"),
    Vector<PBMeiZuDayBonusGetREQ>("meizu_day", [](auto& r) { r.vipLv = 2; }, "08 02"),
    Vector<PBMeiZuWeekBonusGetREQ>("meizu_week_zero", "08 00"),
    Vector<PBMeiZuDepositBonusGetREQ>("meizu_deposit", [](auto& r) { r.amount = 300; }, "08 AC 02"),
    Vector<PBOppoSevenDayBonusGetACK>("seven_day_reply", [](auto& r) { r.day = 3; }, "08 03"),
    Vector<PBOppoLaunchBonusGetACK>("launch_bonus_reply", ""),
    Vector<PBOppoVIPBonusGetACK>("oppo_vip_reply_zero", "08 00"),
    Vector<PBMeiZuDayBonusGetACK>("meizu_day_reply_zero", "08 00"),
    Vector<PBMeiZuWeekBonusGetACK>("meizu_week_reply", [](auto& r) { r.vipLv = 1; }, "08 01"),
    Vector<PBMeiZuDepositBonusGetACK>("meizu_deposit_reply_zero", "08 00"),
};
RECORD_CASES(ShopGiftRecords, RecordVectors, SHOP_GIFT_VECTORS);

const RecordCase SHOP_GIFT_READS[] = {
    Read<PBAllowPayREQ>("absent_channel_stays_null", "18 08 10 41",
                        [](auto& r) {
                            r.category = 65;
                            r.id = 8;
                        }, "10 41 18 08").KeepsUnknown(""),
    Read<PBMonthCard>("missing_required_fields_read_as_zero", "20 05", [](auto& r) { r.end_time = 5; },
                      "08 00 10 00 18 00 20 05").KeepsUnknown(""),
    Read<PBFundData>("packed_tiers", "22 02 01 03", [](auto& r) { r.rewards = {1, 3}; }, "08 00 10 00 20 01 20 03")
        .KeepsUnknown(""),
    Read<PBHardCore::Oppo>("a_bonus_sent_in_two_parts_is_one_bonus", "12 00 12 02 08 07",
                           [](auto& r) { r.launch = ReceivedAt(7); }, "12 02 08 07").KeepsUnknown(""),
    Read<PBHardCore>("unknown_fields_stay_at_their_own_level", "0A 02 20 01 18 02",
                     [](auto& r) {
                         r.oppo = MakeCleared<PBHardCore::Oppo>();
                         Retain(*r.oppo, "20 01");
                     }, "0A 02 20 01 18 02").KeepsUnknown("18 02"),
};
RECORD_CASES(ShopGiftRecords, RecordReads, SHOP_GIFT_READS);

const RecordCase SHOP_GIFT_WRITE_FAILURES[] = {
    WriteFails<PBHardCore::Oppo>("null_day_among_the_seven", [](auto& r) { r.sevenDay = {ReceivedAt(1), nullptr}; },
                                 WireErrorCode::NullReference),
};
RECORD_CASES(ShopGiftRecords, RecordWriteFailures, SHOP_GIFT_WRITE_FAILURES);

const RecordCase SHOP_GIFT_READ_FAILURES[] = {
    ReadFails<PBVelMoOrderNOTIFY>("success_of_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBGiftCodeExchangeREQ>("code_past_the_end", "0A 07 41 42 43 31 32 33", WireErrorCode::LengthPastEnd),
    ReadFails<PBHardCore>("store_record_as_a_number", "08 01", WireErrorCode::WrongWireType),
};
RECORD_CASES(ShopGiftRecords, RecordReadFailures, SHOP_GIFT_READ_FAILURES);

}  // namespace shop_gift_records
}  // namespace recordcases
