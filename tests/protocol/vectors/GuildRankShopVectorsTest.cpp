// Byte vectors of guild ranks, searches, the manifesto and notice, the guild shop, guild
// updates and welfare.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/GuildMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace guild_rank_shop_vectors {

using Product = GuildShopDataACK::Product;

const std::vector<RecordCase> WRITES = {
    Vector<GuildSetManifestoACK>("set_manifesto_reply_zero", Fresh, "08 00"),
    Vector<GuildSetManifesto>("set_manifesto_empty", [](auto& r) { r.manifesto = ""; }, "0A 00"),
    Vector<GuildSetManifesto>("set_manifesto_absent", Fresh, ""),
    Vector<GuildSetNotice>("set_notice_empty", [](auto& r) { r.notice = ""; }, "0A 00"),
    Vector<GuildSetNoticeACK>("set_notice_reply_zero", Fresh, "08 00"),
    Vector<GuildShopBuy>("shop_buy_num_left_out", [](auto& r) {
        r.id = 300;
        r.pos = 2;
    }, "08 AC 02 18 02"),
    Vector<GuildShopBuy>("fresh_shop_buy", Fresh, "08 00"),
    Vector<GuildShopBuy>("shop_buy_num", [](auto& r) { r.num = 4; }, "08 00 10 04"),
    Vector<GuildShopBuyACK>("shop_buy_reply", [](auto& r) {
        r.ret = 1;
        r.pos = 2;
    }, "08 00 10 01 18 02"),
    // A product numbers pos 2 and num 3; the buy and the count replies number them the other way.
    Vector<GuildShopDataACK>("product_num_is_field_three", [](auto& r) {
        r.products.push_back(New<Product>([](auto& p) {
            p.id = 5;
            p.num = 3;
        }));
    }, "0A 04 08 05 18 03"),
    Vector<Product>("product_pos_is_field_two", [](auto& r) { r.pos = 2; }, "08 00 10 02"),
    Vector<GuildShopNumACK>("shop_count_num_is_field_two", [](auto& r) {
        r.id = 5;
        r.num = 3;
    }, "08 05 10 03"),
    Vector<GuildShopNumACK>("shop_count_pos_is_field_three", [](auto& r) { r.pos = 1; }, "08 00 18 01"),
    Vector<GuildSearch>("search_empty_name", [](auto& r) { r.name = ""; }, "0A 00"),
    Vector<GuildSearch>("search_absent_name", Fresh, ""),
    Vector<GuildSearchACK>("search_reply_fresh_unit", [](auto& r) { r.list.push_back(New<GuildRankUnit>()); },
                           "0A 00"),
    Vector<GuildSearchUser>("search_user_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<GuildSearchUserACK>("fresh_search_user_reply", Fresh, "08 00"),
    Vector<GuildSearchUserACK>("search_user_reply_fresh_profile", [](auto& r) { r.user = New<PBFriend>(); },
                               "08 00 12 00"),
    Vector<GuildRequestRankACK>("rank_fresh_unit", [](auto& r) { r.rank.push_back(New<GuildRankUnit>()); }, "0A 00"),
    Vector<GuildRequestUpdateMemberACK>("members_fresh_member",
                                        [](auto& r) { r.members.push_back(New<GuildMember>()); }, "0A 00"),
    Vector<GuildUpdateBaseDataACK>("fresh_base_data", Fresh, "08 00 10 00"),
    Vector<GuildUpdateBaseDataACK>("base_data_join_and_size", [](auto& r) {
        r.auto_join = true;
        r.max_member = 5;
    }, "08 00 10 00 18 01 20 05"),
    Vector<GuildUpdateDataACK>("update_data_fresh_guild", [](auto& r) { r.guild = New<GuildData>(); }, "0A 00"),
    Vector<GuildUpdateManifestoNoticeACK>("manifesto_notice_absent", Fresh, ""),
    Vector<GuildUpdateManifestoNoticeACK>("manifesto_notice_empty", [](auto& r) {
        r.manifesto = "";
        r.notice = "";
        r.manifesto_used = true;
    }, "0A 00 12 00 18 01"),
    Vector<GuildUpdateNewJoin>("new_join_zero", Fresh, "08 00"),
    Vector<GuildUpdateNewJoinACK>("new_join_reply_zero", Fresh, "08 00"),
    Vector<GuildUserDataACK>("user_data_fresh_guild", [](auto& r) {
        r.guild = New<GuildData>();
        r.new_invite = true;
    }, "0A 00 20 01"),
    Vector<GuildWelfareDataACK>("welfare_time_zero", Fresh, "08 00"),
    Vector<GuildWelfareGetACK>("welfare_reply_fresh_item", [](auto& r) { r.items.push_back(New<ItemDis>()); },
                               "08 00 12 02 08 00"),
    Vector<GuildRequestRank>("record_without_fields_writes_nothing", Fresh, ""),
};

const std::vector<RecordCase> READS = {
    Read<GuildSetManifestoACK>("empty_set_manifesto_reply", "", Fresh, "08 00"),
    Read<GuildSearch>("empty_search_leaves_name_absent", "", Fresh, ""),
    Read<GuildUpdateManifestoNoticeACK>("empty_manifesto_notice_leaves_both_absent", "", Fresh, ""),
    Read<GuildUserDataACK>("user_data_without_guild", "10 07 18 01", [](auto& r) {
        r.badge = 7;
        r.new_join = true;
    }, "10 07 18 01"),
};

RECORD_CASES(Vectors, GuildRankShopWrites, WRITES);

RECORD_CASES(Vectors, GuildRankShopReads, READS);

}  // namespace guild_rank_shop_vectors
