// Byte vectors of the screen orientation, red-dot event, service close, channel session,
// player setting, tutorial progress, share award and shop purchase records.

#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace setting_tutorial_shop_buy_vectors {

std::shared_ptr<PBTutorialTriggerState> Trigger(uint32_t id, uint32_t state) {
    auto trigger = MakeCleared<PBTutorialTriggerState>();
    trigger->trigger_id = id;
    trigger->trigger_state = state;
    return trigger;
}

const RecordCase VECTORS[] = {
    // Screen orientation: starts at 1, which is left out; 0 is written.
    Vector<PBScreenOrientationREQ>("orientation_req_fresh", ""),
    Vector<PBScreenOrientationREQ>("orientation_req_zero", [](auto& r) { r.orientation = 0; }, "08 00"),
    Vector<PBScreenOrientationREQ>("orientation_req_two", [](auto& r) { r.orientation = 2; }, "08 02"),
    Vector<PBScreenOrientationREQ>("orientation_req_one_on_the_wire", [](auto&) {}, "").AlsoReads("08 01"),
    Vector<PBScreenOrientationACK>("orientation_ack_fresh", ""),
    Vector<PBScreenOrientationACK>("orientation_ack_zero", [](auto& r) { r.orientation = 0; }, "08 00"),
    // Red dots and service close.
    Vector<PBServerEventNOTIFY>("server_event_fresh", ""),
    Vector<PBServerEventNOTIFY>("server_event", [](auto& r) {
        r.id = 3;
        r.num = 2;
    }, "08 03 10 02"),
    Vector<PBServiceCloseNOTIFY>("service_close_zero", "08 00"),
    Vector<PBServiceCloseTimeNOTIFY>("service_close_time_zeros", "08 00 10 00"),
    Vector<PBServiceCloseTimeNOTIFY>("service_close_time", [](auto& r) { r.sec = 300; }, "08 00 10 AC 02"),
    // The channel session: null left out, empty written.
    Vector<PBSessionPostREQ>("session_req_null", ""),
    Vector<PBSessionPostREQ>("session_req_empty", [](auto& r) { r.channelSession = ""; }, "0A 00"),
    Vector<PBSessionPostREQ>("session_req", [](auto& r) { r.channelSession = "s"; }, "0A 01 73"),
    Vector<PBSessionPostACK>("session_ack_null", ""),
    Vector<PBSessionPostACK>("session_ack_empty", [](auto& r) { r.channelSession = ""; }, "0A 00"),
    // Hand book: each element its own field, the empty string included.
    Vector<PBSetHandBookREQ>("hand_book_req", [](auto& r) { r.list = {"a", ""}; }, "0A 01 61 0A 00"),
    Vector<PBSetHandBookACK>("hand_book_ack", [](auto& r) { r.list = {"a", ""}; }, "0A 01 61 0A 00"),
    Vector<PBSetHandBookACK>("hand_book_ack_empty", ""),
    // Names and signatures.
    Vector<PBSetRoleNameREQ>("role_name_req_empty", ""),
    Vector<PBSetRoleNameREQ>("role_name_req_null", [](auto& r) { r.name.reset(); }, "").ReadsAs([](auto&) {}),
    Vector<PBSetRoleNameREQ>("role_name_req", [](auto& r) { r.name = "ab"; }, "0A 02 61 62"),
    Vector<PBSetRoleNameACK>("role_name_ack_empty", ""),
    Vector<PBSetSignatureREQ>("signature_req_null", ""),
    Vector<PBSetSignatureREQ>("signature_req_empty", [](auto& r) { r.signature = ""; }, "0A 00"),
    Vector<PBSetSignatureACK>("signature_ack_fresh", "08 00"),
    Vector<PBSetSignatureACK>("signature_ack", [](auto& r) {
        r.ret = 1;
        r.signature = "s";
    }, "08 01 12 01 73"),
    // Settings and wallpaper.
    Vector<PBSettingREQ>("setting_req_both_false", ""),
    Vector<PBSettingREQ>("setting_req_both_true", [](auto& r) {
        r.nameIdentification = true;
        r.phoneIdentification = true;
    }, "08 01 10 01"),
    Vector<PBSettingACK>("setting_ack_name_only", [](auto& r) { r.nameIdentification = true; }, "08 01"),
    Vector<PBSetWallPaperREQ>("wallpaper_req_zero", "08 00"),
    Vector<PBSetWallPaperACK>("wallpaper_ack", [](auto& r) { r.wallpaper = 4; }, "08 04"),
    // Tutorial progress.
    Vector<PBSetTutorialOrderREQ>("tutorial_order_req_zero", "08 00"),
    Vector<PBSetTutorialOrderREQ>("tutorial_order_req_minus_one", [](auto& r) { r.cur_order = -1; },
                                  "08 FF FF FF FF FF FF FF FF FF 01")
        .AlsoReads("08 FF FF FF FF 0F"),
    Vector<PBSetTutorialOrderACK>("tutorial_order_ack", [](auto& r) { r.cur_order = 12; }, "08 0C"),
    Vector<PBTutorialTriggerState>("trigger_fresh", "08 00 10 00"),
    Vector<PBSetTutorialTriggerStateREQ>("trigger_req_without_data", ""),
    Vector<PBSetTutorialTriggerStateREQ>("trigger_req", [](auto& r) { r.data = Trigger(3, 2); }, "0A 04 08 03 10 02"),
    Vector<PBSetTutorialTriggerStateREQ>("trigger_req_data_twice_merges", [](auto& r) { r.data = Trigger(3, 5); },
                                         "0A 04 08 03 10 05")
        .AlsoReads("0A 04 08 03 10 02 0A 02 10 05"),
    Vector<PBSetTutorialTriggerStateACK>("trigger_ack", [](auto& r) { r.data = Trigger(0, 0); }, "0A 04 08 00 10 00"),
    // Share awards and shop purchases.
    Vector<PBShareAwardREQ>("share_req_zero", "08 00"),
    Vector<PBShareAwardACK>("share_ack_fresh", "08 00 10 00"),
    Vector<PBShareAwardACK>("share_ack_items", [](auto& r) {
        r.id = 2;
        r.items = {GainedItem(1, 2, 3)};
    }, "08 00 10 02 1A 06 08 01 10 02 18 03"),
    Vector<PBShopBuyACK>("shop_buy_ack_fresh", "08 00 10 00 18 00 20 00"),
    Vector<PBShopBuyACK>("shop_buy_ack_full", [](auto& r) {
        r.ret = 0;
        r.category = 2;
        r.id = 15;
        r.num = 1;
        r.items = {GainedItem(2, 15, 1, true)};
        r.deluxe = 1;
        r.price = 300;
    }, "08 00 10 02 18 0F 20 01 2A 08 08 02 10 0F 18 01 20 01 30 01 38 AC 02"),
    Vector<PBShopBuyData>("shop_buy_data_fresh", "08 00 10 00 18 00"),
    Vector<PBShopBuyData>("shop_buy_data", [](auto& r) {
        r.category = 2;
        r.id = 15;
        r.num = 3;
        r.timestamp = 1700000000;
    }, "08 02 10 0F 18 03 20 80 E2 CF AA 06"),
};

RECORD_CASES(SettingTutorialShopBuy, SettingTutorialShopBuyVectors, VECTORS);

const RecordCase MERGES[] = {
    Into<PBSetTutorialTriggerStateREQ>("trigger_into_the_one_held", [](auto& r) { r.data = Trigger(3, 2); },
                                       "0A 02 10 05", [](auto& r) { r.data = Trigger(3, 5); }),
    Into<PBSetTutorialTriggerStateACK>("trigger_ack_into_the_one_held", [](auto& r) { r.data = Trigger(3, 2); },
                                       "0A 02 08 04", [](auto& r) { r.data = Trigger(4, 2); }),
    Into<PBSetHandBookREQ>("hand_book_appends", [](auto& r) { r.list = {"x"}; }, "0A 01 61 0A 00",
                           [](auto& r) { r.list = {"x", "a", ""}; }),
    Into<PBScreenOrientationREQ>("orientation_not_on_the_wire_stays", [](auto& r) { r.orientation = 0; }, "",
                                 [](auto& r) { r.orientation = 0; }),
};

RECORD_CASES(SettingTutorialShopBuy, SettingTutorialShopBuyMerges, MERGES);

const RecordCase READ_FAILURES[] = {
    ReadFails<PBSettingREQ>("flag_two", "10 02", WireErrorCode::InvalidBoolean, "Unexpected boolean value"),
    ReadFails<PBSetHandBookREQ>("hand_book_element_as_varint", "0A 01 61 08 00", WireErrorCode::WrongWireType),
    ReadFails<PBSetTutorialOrderREQ>("order_beyond_int32", "08 80 80 80 80 10", WireErrorCode::Overflow),
};

RECORD_CASES(SettingTutorialShopBuy, SettingTutorialShopBuyReadFailures, READ_FAILURES);

}  // namespace setting_tutorial_shop_buy_vectors
