// The sample game server's answers (tools/content_game_session.h), through a real login on
// 127.0.0.1 against the sample tables: every request kind the client builds has an answer that
// the client can take, and doing a thing changes what the next answer says.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content_game.h"
#include "net/ContentGameClient.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/SampleTables.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace pb = tvrprotocol;
using contentgametest::Player;
using contentgametest::Received;

class ContentGameAnswers : public ::testing::Test {
protected:
    ContentGameAnswers() {
        testsupport::WriteSampleTables(mPackage.path().string());
        contentserver::GameServerOptions options;
        options.templates = (mPackage.path() / "templates").string();
        mServer = std::make_unique<contentserver::GameServer>(
            [this](const std::string& line) {
                std::lock_guard<std::mutex> guard(mNotesLock);
                mNotes.push_back(line);
            },
            options);
        mPlayer = std::make_unique<Player>(*mServer, "tester");
    }
    void SetUp() override { ASSERT_TRUE(mPlayer->loggedIn); }

    std::vector<std::string> Notes() {
        std::lock_guard<std::mutex> guard(mNotesLock);
        return mNotes;
    }
    bool Noted(const std::string& line) {
        const auto notes = Notes();
        return std::find(notes.begin(), notes.end(), line) != notes.end();
    }
    // A GM order as the client sends it, and the text of its answer.
    std::string Order(const std::string& line, std::vector<Received>* pushes = nullptr) {
        pb::PBGMOrderREQ order;
        order.order = ":" + line;
        auto answer = mPlayer->Ask(order, "PBGMOrderACK").As<pb::PBGMOrderACK>();
        if (pushes) *pushes = mPlayer->game.skipped;
        return answer ? answer->text.value_or("") : "(no answer)";
    }
    template <class T>
    std::shared_ptr<T> Ask(const pb::Message& request, std::vector<Received>* pushes = nullptr) {
        Received reply = mPlayer->Ask(request, std::string(T::kWireName));
        if (pushes) *pushes = mPlayer->game.skipped;
        mLastError = reply.error;
        return reply.error == 0 ? reply.As<T>() : nullptr;
    }
    // The start-up record of that name.
    template <class T>
    std::shared_ptr<T> StartUp() {
        for (const Received& r : mPlayer->startUpRecords)
            if (r.name == T::kWireName) return r.As<T>();
        return nullptr;
    }
    static uint32_t ResourceIn(const std::vector<Received>& pushes, uint32_t id) {
        for (const Received& r : pushes)
            if (auto update = r.As<pb::PBUpdateResourceNOTIFY>(); update && r.name == "PBUpdateResourceNOTIFY")
                for (const auto& entry : update->resource)
                    if (entry->id == id) return entry->value;
        return 0;
    }

    testsupport::TempDir mPackage;
    std::mutex mNotesLock;
    std::vector<std::string> mNotes;
    std::unique_ptr<contentserver::GameServer> mServer;
    std::unique_ptr<Player> mPlayer;
    int32_t mLastError = 0;
};

// ---------------------------------------------------------------- every request kind

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The request records the client builds (tvrprotocol:: or the pb alias) outside the protocol
// layer, and the record names its proxies register for.
struct ClientRecords {
    std::set<std::string> requests;
    std::set<std::string> handled;
};

ClientRecords ScanClient() {
    ClientRecords found;
    const char* source = std::getenv("QVN_SOURCE_DIR");
    if (!source) return found;
    const std::regex request(R"(\b(?:tvrprotocol|pb)::(PB\w*(?:REQ|EQR)|logout)\b)");
    const std::regex literal(R"re("(PB\w+|logout)")re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "src")) {
        const std::string path = entry.path().generic_string();
        if (!entry.is_regular_file() || path.find("/src/protocol/") != std::string::npos) continue;
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), request), end; it != end; ++it) found.requests.insert((*it)[1]);
        if (text.find("AddMsgCallBack") == std::string::npos) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) found.handled.insert((*it)[1]);
    }
    return found;
}

TEST_F(ContentGameAnswers, EveryRequestTheClientBuildsIsAnsweredWithRecordsTheClientTakes) {
    const ClientRecords client = ScanClient();
    ASSERT_GE(client.requests.size(), 130u) << "QVN_SOURCE_DIR: the client's sources were not found";
    pb::TovarinProtoSerializer serializer;
    // The records whose fresh value cannot be written (an enumeration without a 0), as the client
    // fills them.
    pb::PBFriendOperateREQ search;
    search.type = pb::PBFriendOperateType::SEARCH;
    pb::PBShopDrawREQ draw;
    draw.draw_type = pb::PBE_DrawType::SINGLE;
    const std::vector<const pb::Message*> filled{&search, &draw};
    for (const std::string& name : client.requests) {
        SCOPED_TRACE(name);
        const int32_t key = pb::TovarinProtoSerializer::KeyOfWireName(name);
        ASSERT_GE(key, 0) << "no such record type";
        auto fresh = serializer.Decode(key, {});
        ASSERT_TRUE(fresh.Ok() && fresh.value);
        const pb::Message* request = fresh.value.get();
        if (!serializer.Encode(*request).error.Ok()) {
            auto it = std::find_if(filled.begin(), filled.end(), [&](const pb::Message* m) { return m->WireName() == name; });
            ASSERT_NE(it, filled.end()) << "a fresh record cannot be written: give the test a filled one";
            request = *it;
        }
        ASSERT_TRUE(mPlayer->game.SendRecord(*request));
    }
    // The server answers in order: once the answer of a last, marked order is in, every answer is.
    pb::PBGMOrderREQ marker;
    marker.order = ":end-of-the-walk";
    ASSERT_TRUE(mPlayer->game.SendRecord(marker));
    std::vector<Received> replies;
    for (Received r = mPlayer->game.Next(); !r.name.empty(); r = mPlayer->game.Next()) {
        auto order = r.name == "PBGMOrderACK" ? r.As<pb::PBGMOrderACK>() : nullptr;
        if (order && order->text == "unknown GM order \"end-of-the-walk\"") break;
        replies.push_back(r);
        ASSERT_LT(replies.size(), 10000u);
    }
    for (const Received& reply : replies) {
        SCOPED_TRACE(reply.name);
        EXPECT_TRUE(client.handled.count(reply.name)) << "the client registers no handler for this record";
        if (reply.error != 0) continue;
        const int32_t key = pb::TovarinProtoSerializer::KeyOfWireName(reply.name);
        ASSERT_GE(key, 0);
        EXPECT_TRUE(serializer.Decode(key, reply.payload).Ok());
    }
    const std::vector<std::string> notes = Notes();
    for (const std::string& name : client.requests) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& line) {
            return line.rfind("request " + name, 0) == 0 && line.find("unreadable") == std::string::npos;
        })) << "no request line";
    }
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const std::string& line) { return line.rfind("no answer for", 0) == 0; }), 0);
}

TEST_F(ContentGameAnswers, ARequestWithoutAnAnswerIsLoggedAsSuch) {
    pb::PBChapterRecordACK notARequest;
    ASSERT_TRUE(mPlayer->game.SendRecord(notARequest));
    ASSERT_TRUE(mPlayer->game.SendRecord(pb::PBHeartBeatREQ()));
    EXPECT_EQ(mPlayer->game.Next().name, "PBHeartBeatACK") << "nothing answers it";
    EXPECT_TRUE(Noted("no answer for PBChapterRecordACK"));
    EXPECT_TRUE(Noted("request PBHeartBeatREQ"));
}

// ---------------------------------------------------------------- the shop and the bag

// Token goods 1 of the sample shop: one stamina drink (item 74/12) for 30 coins.
TEST_F(ContentGameAnswers, AShopPurchaseTakesItsPriceAndPutsTheGoodsInTheBag) {
    const uint32_t coins = StartUp<pb::PBRoleInfoNOTIFY>()->coin;
    pb::PBShopBuyREQ buy;
    buy.category = 67;
    buy.id = 1;
    buy.num = 2;
    buy.price = 1;
    std::vector<Received> pushes;
    auto bought = Ask<pb::PBShopBuyACK>(buy, &pushes);
    ASSERT_TRUE(bought);
    EXPECT_EQ(std::make_tuple(bought->ret, bought->category, bought->id, bought->num), std::make_tuple(0u, 67u, 1u, 2u));
    EXPECT_EQ(ResourceIn(pushes, 4), coins - 60);
    ASSERT_EQ(pushes.size(), 2u);
    auto added = pushes[1].As<pb::PBItemAddNOTIFY>();
    ASSERT_TRUE(pushes[1].name == "PBItemAddNOTIFY" && added && added->items.size() == 1);
    EXPECT_EQ(std::make_tuple(added->items[0]->itemType, added->items[0]->id, added->items[0]->num), std::make_tuple(74u, 12u, 2u));
    auto records = mPlayer->game.Next().As<pb::PBShopBuyRecordNOTIFY>();
    ASSERT_TRUE(records && records->list.size() == 1);
    EXPECT_EQ(records->list[0]->num, 2u);
    // A second purchase adds to the same bag entry.
    buy.num = 1;
    ASSERT_TRUE(Ask<pb::PBShopBuyACK>(buy, &pushes));
    ASSERT_EQ(pushes.size(), 2u);
    auto changed = pushes[1].As<pb::PBItemModifyNOTIFY>();
    ASSERT_TRUE(pushes[1].name == "PBItemModifyNOTIFY" && changed && changed->items.size() == 1);
    EXPECT_EQ(changed->items[0]->sid, added->items[0]->sid);
    EXPECT_EQ(changed->items[0]->num, 3u);
    mPlayer->game.Next();  // its purchase record

    // Refusals leave the money as it is: too little of it, unknown goods, no quantity.
    struct Refused {
        uint32_t category, id, num, ret;
    };
    for (const Refused& r : {Refused{67, 1, 1000, 11}, Refused{67, 99, 1, 400}, Refused{77, 1, 1, 400}, Refused{67, 1, 0, 400}}) {
        SCOPED_TRACE(r.num);
        buy.category = r.category;
        buy.id = r.id;
        buy.num = r.num;
        auto refused = Ask<pb::PBShopBuyACK>(buy, &pushes);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->ret, r.ret);
        EXPECT_TRUE(pushes.empty());
    }
}

// The yuanbao shop's weekly card (goods 4: MCARD 3, seven days, 100 yuanbao at once, once, for 60).
TEST_F(ContentGameAnswers, AMonthCardFromTheShopRunsForItsDaysAndGivesItsRewardsAtOnce) {
    const uint32_t yuanbao = StartUp<pb::PBRoleInfoNOTIFY>()->yuanbao;
    pb::PBShopBuyREQ buy;
    buy.category = 66;
    buy.id = 4;
    buy.num = 1;
    buy.price = 1;
    std::vector<Received> pushes;
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    auto bought = Ask<pb::PBShopBuyACK>(buy, &pushes);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->ret, 0u);
    ASSERT_EQ(bought->items.size(), 2u);
    EXPECT_EQ(std::make_tuple(bought->items[0]->category, bought->items[0]->id, bought->items[0]->num), std::make_tuple(6u, 5u, 100u));
    EXPECT_EQ(std::make_tuple(bought->items[1]->category, bought->items[1]->id, bought->items[1]->num), std::make_tuple(6u, 4u, 500u));
    std::shared_ptr<pb::PBMonthCardNotify> card;
    for (const Received& r : pushes)
        if (r.name == "PBMonthCardNotify") card = r.As<pb::PBMonthCardNotify>();
    ASSERT_TRUE(card && card->cards.size() == 1);
    EXPECT_EQ(card->cards[0]->id, 3u);
    EXPECT_GE(card->cards[0]->end_time, before + 7 * 86400);
    EXPECT_LE(card->cards[0]->end_time, static_cast<uint32_t>(std::time(nullptr)) + 7 * 86400);
    uint32_t last = 0;
    for (const Received& r : pushes)
        if (auto update = r.As<pb::PBUpdateResourceNOTIFY>(); update && r.name == "PBUpdateResourceNOTIFY")
            for (const auto& entry : update->resource)
                if (entry->id == 5) last = entry->value;
    EXPECT_EQ(last, yuanbao - 60 + 100) << "paid, then given";
    for (const Received& r : pushes) EXPECT_NE(r.name, "PBItemAddNOTIFY") << "a month card is no bag item";
    mPlayer->game.Next();  // its purchase record
    auto again = Ask<pb::PBShopBuyACK>(buy, &pushes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ret, 400u) << "sold once";
}

TEST_F(ContentGameAnswers, StaminaBatchesArePricedByTheBuysOfTheDayUpToTheirCount) {
    const auto role = StartUp<pb::PBRoleInfoNOTIFY>();
    uint32_t cash = role->cash;
    uint32_t stamina = role->stamina->value;
    // 60 stamina for 50, 100, 150, then 200 cash; a fifth buy is refused.
    for (uint32_t price : {50u, 100u, 150u, 200u}) {
        std::vector<Received> pushes;
        auto ack = Ask<pb::PBBuyStaminaACK>(pb::PBBuyStaminaREQ(), &pushes);
        ASSERT_TRUE(ack && ack->stamina);
        cash -= price;
        stamina += 60;
        EXPECT_EQ(ResourceIn(pushes, 3), cash);
        EXPECT_EQ(ResourceIn(pushes, 1), stamina);
        EXPECT_EQ(ack->stamina->value, stamina);
    }
    EXPECT_FALSE(Ask<pb::PBBuyStaminaACK>(pb::PBBuyStaminaREQ()));
    EXPECT_EQ(mLastError, 400);
}

// ---------------------------------------------------------------- cards

TEST_F(ContentGameAnswers, ACardLevelUpUsesUpItsExperienceItemsAndRaisesTheLevel) {
    // Card 9001 (CHARACTER 1001, star 1, level 1) needs 100 experience for level 2 and 200 more
    // for level 3; bag entry 9004 holds ten of the experience item 1 (100 each).
    pb::PBCardUpLevelREQ up;
    up.sid = 9001;
    up.itemList.push_back(std::make_shared<pb::PBSubItem>());
    up.itemList[0]->sid = 9004;
    up.itemList[0]->num = 2;
    std::vector<Received> pushes;
    auto ack = Ask<pb::PBCardUpLevelACK>(up, &pushes);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->sid, 9001u);
    ASSERT_EQ(pushes.size(), 2u);
    auto items = pushes[0].As<pb::PBItemModifyNOTIFY>();
    ASSERT_TRUE(items && items->items.size() == 1);
    EXPECT_EQ(std::make_tuple(items->items[0]->sid, items->items[0]->num), std::make_tuple(9004u, 8u));
    auto card = pushes[1].As<pb::PBItemModifyNOTIFY>();
    ASSERT_TRUE(card && card->items.size() == 1 && card->items[0]->itemCard);
    EXPECT_EQ(card->items[0]->sid, 9001u);
    EXPECT_EQ(std::make_tuple(card->items[0]->itemCard->level, card->items[0]->itemCard->exp), std::make_tuple(2u, 100u));

    // Refused, with nothing taken: an unknown card, more items than held, the card as its own
    // material, no items.
    struct Case {
        uint32_t card, item, num;
    };
    for (const Case& c : {Case{7777, 9004, 1}, Case{9001, 9004, 9}, Case{9001, 9001, 1}, Case{9001, 0, 0}}) {
        SCOPED_TRACE(c.card);
        pb::PBCardUpLevelREQ wrong;
        wrong.sid = c.card;
        if (c.item != 0) {
            wrong.itemList.push_back(std::make_shared<pb::PBSubItem>());
            wrong.itemList[0]->sid = c.item;
            wrong.itemList[0]->num = c.num;
        }
        EXPECT_FALSE(Ask<pb::PBCardUpLevelACK>(wrong, &pushes));
        EXPECT_EQ(mLastError, 400);
        EXPECT_TRUE(pushes.empty());
    }
}

// The fifty fragments of card 1001 (bag entry 9002) make one card; a second compound lacks them.
TEST_F(ContentGameAnswers, FragmentsCompoundIntoTheirCardOnce) {
    pb::PBCardChipCompoundREQ compound;
    compound.sid = 9002;
    std::vector<Received> pushes;
    auto ack = Ask<pb::PBCardChipCompoundACK>(compound, &pushes);
    ASSERT_TRUE(ack && ack->item);
    EXPECT_EQ(std::make_tuple(ack->item->category, ack->item->id, ack->item->num), std::make_tuple(1u, 1001u, 1u));
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].name, "PBItemRemoveNOTIFY");
    EXPECT_EQ(pushes[1].name, "PBItemAddNOTIFY");
    EXPECT_FALSE(Ask<pb::PBCardChipCompoundACK>(compound));
    EXPECT_EQ(mLastError, 400);
}

// Card pool 1: the free draw once, then paid draws of 100 cash (900 for ten); the first card
// drawn is one never owned; ten draws fill the chest, whose card is the one chosen.
TEST_F(ContentGameAnswers, CardDrawsPayTheirPriceAndFillTheChest) {
    pb::PBShopDrawREQ draw;
    draw.id = 1;
    draw.draw_type = pb::PBE_DrawType::FREE;
    auto drawn = Ask<pb::PBShopDrawACK>(draw);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->ret, 0u);
    ASSERT_EQ(drawn->cards.size(), 1u);
    EXPECT_TRUE(drawn->cards[0]->new_item);
    auto pool = mPlayer->game.Next().As<pb::PBShopDrawDataNOTIFY>();
    ASSERT_TRUE(pool && pool->list.size() == 1);
    EXPECT_NE(pool->list[0]->free_time, 0u);
    EXPECT_EQ(pool->list[0]->times, 4u);
    // The free draw is used: a second one is refused in the reply.
    drawn = Ask<pb::PBShopDrawACK>(draw);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->ret, 400u);
    EXPECT_TRUE(drawn->cards.empty());
    draw.draw_type = pb::PBE_DrawType::MULTIPLE;
    std::vector<Received> pushes;
    drawn = Ask<pb::PBShopDrawACK>(draw, &pushes);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->cards.size(), 10u);
    EXPECT_EQ(ResourceIn(pushes, 3), StartUp<pb::PBRoleInfoNOTIFY>()->cash - 900);
    EXPECT_EQ(mPlayer->game.Next().name, "PBShopDrawDataNOTIFY");
    // Too little cash left for another ten.
    drawn = Ask<pb::PBShopDrawACK>(draw);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->ret, 11u);
    pb::PBShopDrawRewardREQ chest;
    chest.id = 1;
    chest.cid = 1002;
    auto claimed = Ask<pb::PBShopDrawRewardACK>(chest);
    ASSERT_TRUE(claimed && claimed->item);
    EXPECT_EQ(claimed->item->id, 1002u);
    EXPECT_EQ(mPlayer->game.Next().As<pb::PBShopDrawDataNOTIFY>()->list[0]->times, 4u);
    // Four draws toward the next chest are not enough for it.
    EXPECT_FALSE(Ask<pb::PBShopDrawRewardACK>(chest));
    EXPECT_EQ(mLastError, 400);
}

// ---------------------------------------------------------------- GM orders

TEST_F(ContentGameAnswers, GmOrdersChangeThePlayerAndAnUnknownOneIsNamed) {
    std::vector<Received> pushes;
    EXPECT_EQ(Order("additem 9 301 1", &pushes), "added 1 of 9 301");
    ASSERT_EQ(pushes.size(), 1u);
    auto ornament = pushes[0].As<pb::PBItemAddNOTIFY>();
    ASSERT_TRUE(pushes[0].name == "PBItemAddNOTIFY" && ornament && ornament->items.size() == 1);
    EXPECT_EQ(std::make_tuple(ornament->items[0]->itemType, ornament->items[0]->id, ornament->items[0]->num), std::make_tuple(9u, 301u, 1u));
    EXPECT_TRUE(Noted("GM order \":additem 9 301 1\""));

    EXPECT_EQ(Order("additem 6 4 250", &pushes), "added 250 of 6 4");
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin + 250);
    EXPECT_EQ(Order("additem 1 1701 1", &pushes), "added 1 of 1 1701");
    ASSERT_EQ(pushes.size(), 2u);
    auto card = pushes[0].As<pb::PBItemAddNOTIFY>();
    ASSERT_TRUE(card && card->items.size() == 1 && card->items[0]->itemCard);
    EXPECT_EQ(card->items[0]->itemCard->level, 1u);
    EXPECT_EQ(pushes[1].name, "PBHistoryCardsNOTIFY");

    // A dress-up value is held once: the first comes into the bag, one more goes for coins, and
    // the player is told which value was converted into what.
    EXPECT_EQ(Order("additem 311 5001 1", &pushes), "added 1 of 311 5001");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].name, "PBItemAddNOTIFY");
    EXPECT_EQ(Order("additem 311 5001 2", &pushes), "added 0 of 311 5001 (a dress-up value is held once: the rest went for coins)");
    std::shared_ptr<pb::PBMakeUpRecycleNOTIFY> recycled;
    for (const Received& r : pushes)
        if (r.name == "PBMakeUpRecycleNOTIFY") recycled = r.As<pb::PBMakeUpRecycleNOTIFY>();
    ASSERT_TRUE(recycled && recycled->items.size() == 1);
    EXPECT_EQ(recycled->makeUpIds, std::vector<int32_t>{5001});
    EXPECT_EQ(std::make_tuple(recycled->items[0]->category, recycled->items[0]->id, recycled->items[0]->num), std::make_tuple(6u, 4u, 100u));

    EXPECT_EQ(Order("level 4", &pushes), "level 4");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].As<pb::PBPlayerLevelNOTIFY>()->level, 4u);
    EXPECT_EQ(Order("mail 1", &pushes), "mail 100 sent");
    ASSERT_EQ(pushes.size(), 1u);
    auto mail = pushes[0].As<pb::PBMailAddNOTIFY>();
    ASSERT_TRUE(mail && mail->mails.size() == 1);
    EXPECT_EQ(mail->mails[0]->id, 1u);
    EXPECT_EQ(Order("unlockfood  1002", &pushes), "dish 1002 unlocked");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].name, "PBFoodAddNOTIFY");
    // The store's word of a growth fund paid for: bought from now, pushed.
    EXPECT_EQ(Order("buyfund 1", &pushes), "fund 1 bought");
    ASSERT_EQ(pushes.size(), 1u);
    auto fund = pushes[0].As<pb::PBFundAddNotify>();
    ASSERT_TRUE(pushes[0].name == "PBFundAddNotify" && fund && fund->data);
    EXPECT_EQ(fund->data->id, 1u);
    EXPECT_NE(fund->data->timestamp, 0u);

    // Wrong orders change nothing and say what is wrong.
    struct Wrong {
        const char* line;
        const char* text;
    };
    for (const Wrong& w : {Wrong{"nosuchcmd A b", "unknown GM order \"nosuchcmd\""}, Wrong{"additem 9 301", "additem: additem <category> <id> <count>"},
                           Wrong{"additem 9 x 1", "additem: \"x\" is not a number"}, Wrong{"outingtime 5", "outingtime: no outing under way"},
                           Wrong{"level 0", "level: the level starts at 1"}, Wrong{"additem 74 99 1", "additem: no item 74 99"},
                           Wrong{"additem 6 9 1", "additem: no item 6 9"}, Wrong{"call 1", "call: 1 is held already"},
                           Wrong{"call 99", "call: no call 99"}, Wrong{"buyfund 1", "buyfund: fund 1 is bought already"},
                           Wrong{"buyfund 99", "buyfund: no fund 99"}}) {
        SCOPED_TRACE(w.line);
        EXPECT_EQ(Order(w.line, &pushes), w.text);
        EXPECT_TRUE(pushes.empty());
    }
}

// Counts are held to what the sample player can hold. Cards, one record each, fill the bag up to
// its 5000 and go to the client in pushes that each fit a frame, so that the stream stays in step
// (5000 of them in one push would be over a frame's 65,535 bytes); beyond the bag, and for nine
// digits of them, the order is refused and nothing is made. A resource or a stack holds at most
// 999,999,999 however often more is added (five times 999,999,999 would wrap at 32 bits).
TEST_F(ContentGameAnswers, GmOrdersHoldCountsToTheCeilingsAndSendCardsInFramesThatFit) {
    auto bag = StartUp<pb::PBItemBagNOTIFY>();
    ASSERT_TRUE(bag);
    const auto held = static_cast<uint32_t>(std::count_if(bag->items.begin(), bag->items.end(), [](const auto& item) { return item->itemType == 1; }));
    ASSERT_LT(held, 1000u);
    const std::string fill = std::to_string(5000 - held);
    std::vector<Received> pushes;
    EXPECT_EQ(Order("additem 1 1701 " + fill, &pushes), "added " + fill + " of 1 1701");
    size_t cards = 0, largest = 0;
    for (const Received& r : pushes)
        if (r.name == "PBItemAddNOTIFY") {
            auto added = r.As<pb::PBItemAddNOTIFY>();
            ASSERT_TRUE(added);
            cards += added->items.size();
            largest = std::max(largest, added->items.size());
        }
    EXPECT_EQ(cards, 5000 - held);
    EXPECT_LE(largest, 1000u);
    EXPECT_FALSE(mPlayer->Ask(pb::PBHeartBeatREQ(), "PBHeartBeatACK").name.empty()) << "the stream is in step";

    for (const char* count : {"1", "999999999"}) {
        EXPECT_EQ(Order(std::string("additem 1 1701 ") + count, &pushes), "additem: the bag holds at most 5000 cards, 0 more fit");
        EXPECT_TRUE(pushes.empty());
    }

    auto role = StartUp<pb::PBRoleInfoNOTIFY>();
    ASSERT_TRUE(role);
    uint32_t coins = role->coin;
    for (int i = 0; i < 5; ++i) {
        const uint32_t added = 999999999 - coins;
        EXPECT_EQ(Order("additem 6 4 999999999", &pushes),
                  "added " + std::to_string(added) + " of 6 4" + (added < 999999999 ? " (a count is held at most at 999999999)" : ""));
        coins = ResourceIn(pushes, 4);
        EXPECT_EQ(coins, 999999999u) << "after " << i + 1;
    }
    uint32_t ornaments = 0;
    for (int i = 0; i < 5; ++i) {
        Order("additem 9 301 999999999", &pushes);
        ASSERT_FALSE(pushes.empty());
        auto item = pushes.back().name == "PBItemModifyNOTIFY" ? pushes.back().As<pb::PBItemModifyNOTIFY>()->items.at(0)
                                                               : pushes.back().As<pb::PBItemAddNOTIFY>()->items.at(0);
        ornaments = item->num;
    }
    EXPECT_EQ(ornaments, 999999999u);
}

// A record too long for a frame is not sent, and its line says so: with the bag full of cards the
// start-up's bag record is over 65,535 bytes; the start-up's other records come, and the stream
// stays in step.
TEST_F(ContentGameAnswers, ARecordLongerThanAFrameIsNotSentAndTheStreamStaysInStep) {
    ASSERT_EQ(Order("additem 1 1701 4900").substr(0, 5), "added");
    pb::PBHandshakeREQ again;
    Received last = mPlayer->Ask(again, "PBServerEventNOTIFY");
    ASSERT_EQ(last.name, "PBServerEventNOTIFY") << "the start-up's last record";
    EXPECT_TRUE(mPlayer->game.Skipped("PBItemBagNOTIFY").name.empty());
    EXPECT_FALSE(mPlayer->game.Skipped("PBRoleInfoNOTIFY").name.empty());
    const auto notes = Notes();
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& line) {
        return std::regex_match(line, std::regex("answer PBItemBagNOTIFY of [0-9]+ bytes not sent: a frame holds at most 65530"));
    }));
    EXPECT_FALSE(mPlayer->Ask(pb::PBHeartBeatREQ(), "PBHeartBeatACK").name.empty());
}

// Bought counts are summed without a 32-bit wrap: 1 and then 4,294,967,295 more orders (or
// outings) are more than the day allows, not 0.
TEST_F(ContentGameAnswers, ABuyCountThatWouldWrapPastTheLimitIsRefused) {
    pb::PBOrderBuyTimesREQ orders;
    orders.count = 1;
    auto bought = Ask<pb::PBOrderBuyTimesACK>(orders);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->times, 1u);
    orders.count = 4294967295u;
    std::vector<Received> pushes;
    EXPECT_FALSE(Ask<pb::PBOrderBuyTimesACK>(orders, &pushes));
    EXPECT_EQ(mLastError, 400);
    EXPECT_TRUE(pushes.empty());

    pb::PBAccompanyBuyTimesREQ outings;
    outings.buy_amount = 1;
    auto outing = Ask<pb::PBAccompanyBuyTimesACK>(outings);
    ASSERT_TRUE(outing);
    EXPECT_EQ(outing->buy_times, 1u);
    outings.buy_amount = 4294967295u;
    EXPECT_FALSE(Ask<pb::PBAccompanyBuyTimesACK>(outings));
    EXPECT_EQ(mLastError, 400);
}

// The client numbers its requests and sends again, under the same numbers, those no answer has
// acknowledged yet: every answer acknowledges the numbers taken so far, and a number taken
// already is not done twice.
TEST_F(ContentGameAnswers, NumberedRequestsAreAcknowledgedAndARequestSentAgainIsDoneOnce) {
    pb::PBGMOrderREQ order;
    order.order = ":additem 6 4 250";
    ASSERT_TRUE(mPlayer->game.SendRecord(order, 1));
    Received first = mPlayer->game.Until("PBGMOrderACK");
    ASSERT_EQ(first.name, "PBGMOrderACK");
    EXPECT_EQ(first.acknowledged, 1u);
    const uint32_t coins = ResourceIn(mPlayer->game.skipped, 4);
    EXPECT_EQ(coins, StartUp<pb::PBRoleInfoNOTIFY>()->coin + 250);

    // Number 1 again, then number 2: only number 2 is done and answered.
    ASSERT_TRUE(mPlayer->game.SendRecord(order, 1));
    ASSERT_TRUE(mPlayer->game.SendRecord(order, 2));
    Received second = mPlayer->game.Until("PBGMOrderACK");
    ASSERT_EQ(second.name, "PBGMOrderACK");
    EXPECT_EQ(second.acknowledged, 2u);
    EXPECT_TRUE(mPlayer->game.Skipped("PBGMOrderACK").name.empty());
    EXPECT_EQ(ResourceIn(mPlayer->game.skipped, 4), coins + 250);
    EXPECT_TRUE(Noted("resend of request PBGMOrderREQ number 1: taken already, not done again"));

    // An unnumbered request (a heartbeat) is answered under the last number taken.
    pb::PBHeartBeatREQ beat;
    Received beatAnswer = mPlayer->Ask(beat, "PBHeartBeatACK");
    ASSERT_EQ(beatAnswer.name, "PBHeartBeatACK");
    EXPECT_EQ(beatAnswer.acknowledged, 2u);
}

// ---------------------------------------------------------------- the phone

// Call 1 waits in the calls app; call 3, pushed, is new and rings; its player's line asks
// CHOICE 3, whose first answer gives 5 favour; the end completes it once.
TEST_F(ContentGameAnswers, ACallIsPushedAnsweredAndCompleted) {
    auto conversations = StartUp<pb::PBFMRecordsNOTIFY>();
    ASSERT_TRUE(conversations);
    ASSERT_TRUE(std::any_of(conversations->list.begin(), conversations->list.end(),
                            [](const auto& r) { return r->category == 52 && r->id == 1 && r->current == 0 && !r->completed; }));
    std::vector<Received> pushes;
    EXPECT_EQ(Order("call 3", &pushes), "call 3 pushed");
    ASSERT_EQ(pushes.size(), 1u);
    auto rung = pushes[0].As<pb::PBFMAddNOTIFY>();
    ASSERT_TRUE(rung && rung->data);
    EXPECT_EQ(std::make_tuple(rung->data->category, rung->data->id, rung->data->pid, rung->data->current), std::make_tuple(52u, 3u, 2u, 0u));

    pb::PBFMViewREQ seen;
    seen.category = 52;
    seen.id = 3;
    seen.qid = 2201;
    ASSERT_TRUE(Ask<pb::PBFMViewACK>(seen));
    pb::PBFMChoiceREQ answer;
    answer.category = 52;
    answer.id = 3;
    answer.qid = 2202;
    answer.aid = 1;
    auto chosen = Ask<pb::PBFMChoiceACK>(answer);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::make_tuple(chosen->qid, chosen->aid), std::make_tuple(2202u, 1u));
    pb::PBFMCompletedREQ end;
    end.category = 52;
    end.id = 3;
    auto done = Ask<pb::PBFMCompletedACK>(end, &pushes);
    ASSERT_TRUE(done);
    ASSERT_EQ(pushes.size(), 1u);
    auto record = pushes[0].As<pb::PBFMModifyNOTIFY>();
    ASSERT_TRUE(record && record->data);
    EXPECT_TRUE(record->data->completed);
    EXPECT_EQ(record->data->times, 1u);
    EXPECT_EQ(record->data->views, std::vector<uint32_t>{2201});
    ASSERT_EQ(record->data->records.size(), 1u);
    EXPECT_EQ(std::make_tuple(record->data->records[0]->qid, record->data->records[0]->aid, record->data->records[0]->val,
                              record->data->records[0]->current),
              std::make_tuple(2202u, 1u, 5u, 1u));
    // A completed call takes no more answers and no second end.
    EXPECT_FALSE(Ask<pb::PBFMChoiceACK>(answer));
    EXPECT_FALSE(Ask<pb::PBFMCompletedACK>(end));
    // The text thread: a line seen, an answer, the end with the completed record first.
    seen.category = 55;
    seen.id = 1;
    seen.qid = 1;
    EXPECT_TRUE(Ask<pb::PBFMViewACK>(seen));
    answer.category = 55;
    answer.id = 1;
    answer.qid = 2;
    answer.aid = 3;
    EXPECT_TRUE(Ask<pb::PBFMChoiceACK>(answer));
    end.category = 55;
    end.id = 1;
    EXPECT_TRUE(Ask<pb::PBFMCompletedACK>(end, &pushes));
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].name, "PBFMModifyNOTIFY");
}

// ---------------------------------------------------------------- outings

// Event 1 (no dress-up) sets out for 10 spirit, its opening story ends, the outing runs ten
// minutes (finished at once for 10 cash here), the closing story pays its rewards; out of order,
// each step is refused.
TEST_F(ContentGameAnswers, AnOutingRunsFromItsSetOutToItsRewards) {
    pb::PBGetAccompanyInfoREQ info;
    info.reqfrom = 1;
    auto board = Ask<pb::PBGetAccompanyInfoACK>(info);
    ASSERT_TRUE(board);
    EXPECT_EQ(std::make_tuple(board->status, board->available_times, board->reqfrom), std::make_tuple(1u, 3u, 1u));
    EXPECT_EQ(board->event_list, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(board->schedule, 1u) << "the board's schedule lights its first marker";
    EXPECT_FALSE(Ask<pb::PBEnterAccompanyACK>(pb::PBEnterAccompanyREQ()));

    pb::PBAccompanySetoutREQ setOut;
    setOut.event_id = 1;
    std::vector<Received> pushes;
    auto out = Ask<pb::PBAccompanySetoutACK>(setOut, &pushes);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->event_id, 1u);
    EXPECT_EQ(ResourceIn(pushes, 2), StartUp<pb::PBRoleInfoNOTIFY>()->spirit->value - 10);
    EXPECT_FALSE(Ask<pb::PBAccompanySetoutACK>(setOut)) << "one outing at a time";

    auto entered = Ask<pb::PBEnterAccompanyACK>(pb::PBEnterAccompanyREQ());
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->left_time, 600u);
    // The countdown has not run out yet: the clocks disagree.
    pb::PBEndAccompanyREQ end;
    end.finish_way = 2;
    auto early = Ask<pb::PBEndAccompanyACK>(end);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->result, 2u);
    EXPECT_GT(early->left_time, 50u);
    // A GM order shortens it: the client is told the new time.
    EXPECT_EQ(Order("outingtime 0", &pushes), "the outing ends in 0 s");
    ASSERT_EQ(pushes.size(), 1u);
    auto status = pushes[0].As<pb::PBAccompanyStatusNOTIFY>();
    ASSERT_TRUE(status);
    EXPECT_EQ(std::make_tuple(status->status, status->event_id, status->left_time), std::make_tuple(4u, 1u, 0u));
    auto ended = Ask<pb::PBEndAccompanyACK>(end);
    ASSERT_TRUE(ended);
    EXPECT_EQ(std::make_tuple(ended->result, ended->finish_way), std::make_tuple(0u, 2u));

    auto rewards = Ask<pb::PBEndStoryFinishACK>(pb::PBEndStoryFinishREQ(), &pushes);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(std::make_tuple(rewards->role_id, rewards->favor), std::make_tuple(60u, 10u));
    ASSERT_EQ(rewards->items.size(), 1u);
    EXPECT_EQ(std::make_tuple(rewards->items[0]->category, rewards->items[0]->id, rewards->items[0]->num), std::make_tuple(6u, 4u, 100u));
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin + 100);
    EXPECT_EQ(rewards->schedule, 2u) << "the outing done moves the schedule a step on";
    EXPECT_FALSE(Ask<pb::PBEndStoryFinishACK>(pb::PBEndStoryFinishREQ()));
    board = Ask<pb::PBGetAccompanyInfoACK>(info);
    ASSERT_TRUE(board);
    EXPECT_EQ(std::make_tuple(board->status, board->available_times, board->schedule), std::make_tuple(1u, 2u, 2u));
    // With the outing's state back at the choice, an end is out of step.
    auto stray = Ask<pb::PBEndAccompanyACK>(end);
    ASSERT_TRUE(stray);
    EXPECT_EQ(std::make_tuple(stray->result, stray->status), std::make_tuple(3u, 1u));
}

// Tea with Bea, a role event: its end tells the heroine's new attribute values before the reply,
// which awards each gain; no other attribute is awarded.
TEST_F(ContentGameAnswers, ARoleEventsEndGrowsTheHeroinesAttributes) {
    pb::PBAccompanySetoutREQ setOut;
    setOut.event_id = 2;
    ASSERT_TRUE(Ask<pb::PBAccompanySetoutACK>(setOut));
    ASSERT_TRUE(Ask<pb::PBEnterAccompanyACK>(pb::PBEnterAccompanyREQ()));
    std::vector<Received> pushes;
    EXPECT_EQ(Order("outingtime 0", &pushes), "the outing ends in 0 s");
    pb::PBEndAccompanyREQ end;
    end.finish_way = 2;
    ASSERT_TRUE(Ask<pb::PBEndAccompanyACK>(end));
    auto rewards = Ask<pb::PBEndStoryFinishACK>(pb::PBEndStoryFinishREQ(), &pushes);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->role_id, 71u) << "Bea's favour";
    ASSERT_EQ(rewards->property_award.size(), 2u);
    EXPECT_EQ(std::make_tuple(rewards->property_award[0]->type, rewards->property_award[0]->value), std::make_tuple(84u, 30u));
    EXPECT_EQ(std::make_tuple(rewards->property_award[1]->type, rewards->property_award[1]->value), std::make_tuple(86u, 20u));
    const auto role = StartUp<pb::PBRoleInfoNOTIFY>();
    std::shared_ptr<pb::PBPropertyNOTIFY> told;
    for (const Received& push : pushes)
        if (auto notify = push.As<pb::PBPropertyNOTIFY>()) told = notify;
    ASSERT_TRUE(told);
    ASSERT_EQ(told->property.size(), 2u);
    EXPECT_EQ(std::make_tuple(told->property[0]->type, told->property[0]->exp, told->property[0]->level),
              std::make_tuple(84, static_cast<int32_t>(role->affinity + 30), static_cast<int32_t>(role->affinityLevel)));
    EXPECT_EQ(std::make_tuple(told->property[1]->type, told->property[1]->exp),
              std::make_tuple(86, static_cast<int32_t>(role->eloquence + 20)));
}

// The GM order sets the events the board offers next: dates make a day of dates; an unknown
// event, a missing list or an outing under way are refused, the offer unchanged.
TEST_F(ContentGameAnswers, TheBoardOffersTheEventsTheGMOrderNames) {
    EXPECT_EQ(Order("outingevents"), "outingevents: outingevents <event id>...");
    EXPECT_EQ(Order("outingevents 3 99"), "outingevents: no event 99");
    EXPECT_EQ(Order("outingevents 3 4"), "the board offers 2 events");
    pb::PBGetAccompanyInfoREQ info;
    auto board = Ask<pb::PBGetAccompanyInfoACK>(info);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->event_list, (std::vector<uint32_t>{3, 4}));
    pb::PBAccompanySetoutREQ setOut;
    setOut.event_id = 4;
    auto out = Ask<pb::PBAccompanySetoutACK>(setOut);
    ASSERT_TRUE(out);
    EXPECT_EQ(Order("outingevents 1 2"), "outingevents: an outing is under way");
    board = Ask<pb::PBGetAccompanyInfoACK>(info);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->event_list, (std::vector<uint32_t>{3, 4}));
}

// ---------------------------------------------------------------- friends

TEST_F(ContentGameAnswers, TheFriendHasOneNameAndARequestCanBeAccepted) {
    // The cafe's first visitor is the first friend, by the same name.
    auto visits = StartUp<pb::PBVisitInitNOTIFY>();
    ASSERT_TRUE(visits && visits->recs.size() == 3);
    auto data = Ask<pb::PBRequestFriendDataACK>(pb::PBRequestFriendDataREQ());
    ASSERT_TRUE(data);
    ASSERT_EQ(data->friendList.size(), 2u);
    EXPECT_EQ(data->friendList[0]->uid, visits->recs[0]->uid);
    EXPECT_EQ(data->friendList[0]->name, visits->recs[0]->name);
    pb::PBCafeVisitGetREQ visit;
    visit.uid = data->friendList[0]->uid;
    visit.sceneFrom = "CF";
    auto visited = Ask<pb::PBCafeVisitGetACK>(visit);
    ASSERT_TRUE(visited && visited->cafe);
    EXPECT_EQ(visited->cafe->userName, data->friendList[0]->name);
    EXPECT_EQ(visited->sceneFrom, "CF");
    ASSERT_TRUE(visited->cafe->prayCard);
    EXPECT_EQ(visited->cafe->prayCard->itemType, 1u);
    visit.uid = "role-404";
    EXPECT_FALSE(Ask<pb::PBCafeVisitGetACK>(visit));
    EXPECT_EQ(mLastError, 264);

    ASSERT_EQ(data->applyList.size(), 1u);
    pb::PBFriendOperateREQ accept;
    accept.type = pb::PBFriendOperateType::ACCEPT;
    accept.friends = {data->applyList[0]->uid.value_or("")};
    auto accepted = Ask<pb::PBFriendOperateACK>(accept);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->error_code, 0u);
    ASSERT_EQ(accepted->friends.size(), 1u);
    data = Ask<pb::PBRequestFriendDataACK>(pb::PBRequestFriendDataREQ());
    ASSERT_TRUE(data);
    EXPECT_EQ(std::make_tuple(data->friendList.size(), data->applyList.size()), std::make_tuple(size_t{3}, size_t{0}));

    // Search, request and delete, each by its reply's error code.
    struct Operation {
        pb::PBFriendOperateType type;
        const char* uid;
        uint32_t error;
        size_t friends;
    };
    for (const Operation& op : {Operation{pb::PBFriendOperateType::SEARCH, "Aki", 0, 1}, Operation{pb::PBFriendOperateType::SEARCH, "nobody", 264, 0},
                                Operation{pb::PBFriendOperateType::REQUEST, "role-3", 0, 0}, Operation{pb::PBFriendOperateType::REQUEST, "role-2", 400, 0},
                                Operation{pb::PBFriendOperateType::DELETE, "role-2", 0, 1}, Operation{pb::PBFriendOperateType::DELETE, "role-2", 400, 0}}) {
        SCOPED_TRACE(op.uid);
        pb::PBFriendOperateREQ request;
        request.type = op.type;
        request.friends = {op.uid};
        auto reply = Ask<pb::PBFriendOperateACK>(request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->type, op.type);
        EXPECT_EQ(reply->error_code, op.error);
        EXPECT_EQ(reply->friends.size(), op.friends);
    }
    // A line to a friend is stored and read back; to a stranger it is not sent.
    pb::PBChatSendREQ line;
    line.receiverId = "role-4";
    line.content = "Coffee?";
    auto sent = Ask<pb::PBChatSendACK>(line);
    ASSERT_TRUE(sent && sent->msg);
    EXPECT_EQ(sent->code, 0u);
    pb::PBChatGetRecordREQ history;
    history.friendUid = "role-4";
    auto records = Ask<pb::PBChatGetRecordACK>(history);
    ASSERT_TRUE(records && records->records.size() == 1);
    EXPECT_EQ(records->records[0]->content, "Coffee?");
    line.receiverId = "role-3";
    sent = Ask<pb::PBChatSendACK>(line);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->code, 300u);
}

// Every sample player, the player among them, has a face of their own: no two share an avatar, in
// the friends' lists as in the rankings and the visits.
TEST_F(ContentGameAnswers, EveryPlayerHasAFaceOfTheirOwn) {
    auto data = Ask<pb::PBRequestFriendDataACK>(pb::PBRequestFriendDataREQ());
    ASSERT_TRUE(data);
    pb::PBFriendOperateREQ recommend;
    recommend.type = pb::PBFriendOperateType::RECOMMEND;
    auto strangers = Ask<pb::PBFriendOperateACK>(recommend);
    ASSERT_TRUE(strangers);
    std::vector<std::shared_ptr<pb::PBFriend>> everyone = data->friendList;
    everyone.insert(everyone.end(), data->applyList.begin(), data->applyList.end());
    everyone.insert(everyone.end(), strangers->friends.begin(), strangers->friends.end());
    ASSERT_EQ(everyone.size(), 5u);
    std::set<std::pair<uint32_t, int32_t>> faces;
    auto role = StartUp<pb::PBRoleInfoNOTIFY>();
    ASSERT_TRUE(role && role->avatar);
    faces.insert({role->avatar->type, role->avatar->id});
    for (const auto& player : everyone) {
        ASSERT_TRUE(player->avatar) << player->name.value_or("");
        EXPECT_TRUE(faces.insert({player->avatar->type, player->avatar->id}).second) << player->name.value_or("") << " shares a face";
    }
    // The rankings show four of them with the same faces: three on top, then the fourth and the
    // player around the player's own place, fifth.
    pb::PBRankInfoREQ ranks;
    ranks.id = 1;
    auto ranking = Ask<pb::PBRankInfoACK>(ranks);
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->top.size(), 3u);
    ASSERT_EQ(ranking->side.size(), 2u);
    std::set<std::pair<uint32_t, int32_t>> ranked;
    uint32_t place = 1;
    for (const auto& list : {ranking->top, ranking->side})
        for (const auto& line : list) {
            EXPECT_EQ(line->rank, place++);
            ASSERT_TRUE(line->user && line->user->avatar);
            EXPECT_TRUE(ranked.insert({line->user->avatar->type, line->user->avatar->id}).second);
            EXPECT_NE(line->score, 0u) << "every place has its score";
        }
    EXPECT_EQ(ranking->side.back()->user->uid, role->uid);
    EXPECT_EQ(ranked.size(), 5u);
    for (const auto& face : ranked) EXPECT_TRUE(faces.count(face)) << "a ranked face none of the players has";
}

// ---------------------------------------------------------------- mail, tasks, gifts

TEST_F(ContentGameAnswers, MailIsReadCollectedAndRemovedByItsIds) {
    // The welcome mail with its gifts (100 coins, 20 yuanbao), then a notice without any.
    auto box = Ask<pb::PBMailInitACK>(pb::PBMailInitREQ());
    ASSERT_TRUE(box && box->mails.size() == 2);
    ASSERT_EQ(box->mails[0]->items.size(), 2u);
    EXPECT_EQ(std::make_tuple(box->mails[0]->items[0]->category, box->mails[0]->items[0]->id, box->mails[0]->items[0]->num),
              std::make_tuple(6u, 4u, 100u));
    EXPECT_EQ(std::make_tuple(box->mails[0]->items[1]->category, box->mails[0]->items[1]->id, box->mails[0]->items[1]->num),
              std::make_tuple(6u, 5u, 20u));
    EXPECT_EQ(box->mails[1]->sid, 2u);
    EXPECT_TRUE(box->mails[1]->items.empty());
    pb::PBMailReadREQ read;
    read.sids = {1, 3};
    auto readAck = Ask<pb::PBMailReadACK>(read);
    ASSERT_TRUE(readAck);
    EXPECT_EQ(readAck->succeed, std::vector<uint64_t>{1}) << "mail 3 does not exist";
    // A collection: the mail's reward push, with the items given, comes before the reply.
    pb::PBMailRewardREQ collect;
    collect.sids = {1, 2};
    std::vector<Received> pushes;
    auto collected = Ask<pb::PBMailRewardACK>(collect, &pushes);
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->succeed, std::vector<uint64_t>{1}) << "mail 2 has nothing to collect";
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin + 100);
    std::vector<std::shared_ptr<pb::PBMailRewardNOTIFY>> rewards;
    for (const Received& r : pushes)
        if (r.name == "PBMailRewardNOTIFY") rewards.push_back(r.As<pb::PBMailRewardNOTIFY>());
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->sid, 1u);
    ASSERT_EQ(rewards[0]->items.size(), 2u);
    EXPECT_EQ(std::make_tuple(rewards[0]->items[0]->category, rewards[0]->items[0]->id, rewards[0]->items[0]->num),
              std::make_tuple(6u, 4u, 100u));
    EXPECT_EQ(std::make_tuple(rewards[0]->items[1]->category, rewards[0]->items[1]->id, rewards[0]->items[1]->num),
              std::make_tuple(6u, 5u, 20u));
    collect.sids = {1};
    EXPECT_FALSE(Ask<pb::PBMailRewardACK>(collect)) << "collected mail is gone";
    Order("mail 1");
    pb::PBMailRemoveREQ remove;
    remove.sids = {100, 2, 3};
    auto removed = Ask<pb::PBMailRemoveACK>(remove);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->succeed, (std::vector<uint64_t>{100, 2}));
    box = Ask<pb::PBMailInitACK>(pb::PBMailInitREQ());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->mails.empty());
}

TEST_F(ContentGameAnswers, ThePlayersOwnPostIsPublishedOnceAndItsRecordComesBeforeTheAnswer) {
    // Post 4 waits to be sent; publishing it pushes its record, sent and with its comments in,
    // before the answer that opens the player's page, so that the page lists it.
    pb::PBWeiBoPostREQ post;
    post.weiboId = 4;
    std::vector<Received> pushes;
    auto published = Ask<pb::PBWeiBoPostACK>(post, &pushes);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->weiboId, 4);
    EXPECT_EQ(published->addPopularity, 5);
    std::vector<std::shared_ptr<pb::PBWeiBo>> changed;
    for (const Received& r : pushes)
        if (auto modify = r.As<pb::PBWeiBoModifyNOTIFY>(); modify && r.name == "PBWeiBoModifyNOTIFY")
            changed.insert(changed.end(), modify->weibo.begin(), modify->weibo.end());
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->weiboId, 4);
    EXPECT_EQ(changed[0]->type, pb::PBWeiBoType::PLAYER);
    EXPECT_NE(changed[0]->timestamp, 0u);
    EXPECT_TRUE(changed[0]->isRefreshed);
    // Sent again, it earns nothing more and its record stays as it is.
    published = Ask<pb::PBWeiBoPostACK>(post, &pushes);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->addPopularity, 0);
    for (const Received& r : pushes) EXPECT_NE(r.name, "PBWeiBoModifyNOTIFY");
    // A character's post is not the player's to publish.
    post.weiboId = 1;
    EXPECT_FALSE(Ask<pb::PBWeiBoPostACK>(post));
    EXPECT_NE(mLastError, 0);
}

TEST_F(ContentGameAnswers, TasksScoreGoalsAndTalesAreClaimedOnce) {
    // The task list: daily task 1 under way with 1 done, task 2 completed, 3 under way, 4
    // claimed, achievements 101 to 104 (completed, under way, claimed, under way), then daily
    // task 5 (the tales book's) not begun.
    auto tasks = Ask<pb::PBTaskListACK>(pb::PBTaskListREQ());
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->list.size(), 9u);
    EXPECT_EQ(std::make_tuple(tasks->list[8]->id, tasks->list[8]->num, tasks->list[8]->completed), std::make_tuple(5u, 0u, false));
    EXPECT_EQ(std::make_tuple(tasks->list[0]->id, tasks->list[0]->num, tasks->list[0]->completed), std::make_tuple(1u, 1u, false));
    EXPECT_TRUE(tasks->list[1]->completed && !tasks->list[1]->rewarded);
    EXPECT_EQ(tasks->list[3]->id, 4u);
    EXPECT_TRUE(tasks->list[3]->rewarded);
    EXPECT_TRUE(tasks->list[4]->completed && !tasks->list[4]->rewarded);
    EXPECT_TRUE(tasks->rewarded_levels.empty());
    // A score goal claim is granted and the reply lists it; asked twice, it is listed once.
    for (int round = 0; round < 2; ++round) {
        pb::PBTaskPointsRewardREQ goal;
        goal.level = 1;
        auto granted = Ask<pb::PBTaskPointsRewardACK>(goal);
        ASSERT_TRUE(granted);
        EXPECT_EQ(granted->rewarded_levels, std::vector<uint32_t>{1});
    }
    // Task 2 pays its TASK row's award (100 coins), then turns claimed; a second claim and a
    // claim of an unfinished task are refused.
    pb::PBTaskRewardREQ claim;
    claim.id = 2;
    auto award = Ask<pb::PBTaskRewardACK>(claim);
    ASSERT_TRUE(award && award->award);
    EXPECT_EQ(std::make_tuple(award->award->category, award->award->id, award->award->num), std::make_tuple(6u, 4u, 100u));
    auto change = mPlayer->game.Next().As<pb::PBTaskModifyNOTIFY>();
    ASSERT_TRUE(change && change->list.size() == 1);
    EXPECT_TRUE(change->list[0]->completed && change->list[0]->rewarded);
    EXPECT_FALSE(Ask<pb::PBTaskRewardACK>(claim));
    claim.id = 1;
    EXPECT_FALSE(Ask<pb::PBTaskRewardACK>(claim));
    // The tales book: its active task 1 gives the group's favour once, the book sent anew before
    // the reply with the task claimed.
    auto book = Ask<pb::PBTBookInfoACK>(pb::PBTBookInfoREQ());
    ASSERT_TRUE(book && book->tbook);
    EXPECT_EQ(book->tbook->tales_list.size(), 4u);
    pb::PBTRewardGetREQ tale;
    tale.tbook_id = 1;
    tale.tales_id = 1;
    std::vector<Received> pushes;
    auto love = Ask<pb::PBTRewardGetACK>(tale, &pushes);
    ASSERT_TRUE(love);
    EXPECT_EQ(std::make_tuple(love->ret, love->love, love->icon), std::make_tuple(0u, 10u, 2u));
    auto anew = std::find_if(pushes.begin(), pushes.end(), [](const Received& r) { return r.name == "PBTBookInfoACK"; });
    ASSERT_NE(anew, pushes.end());
    auto told = anew->As<pb::PBTBookInfoACK>();
    ASSERT_TRUE(told && told->tbook && !told->tbook->tales_list.empty());
    EXPECT_EQ(told->tbook->tales_list[0]->active, 2u);
    love = Ask<pb::PBTRewardGetACK>(tale);
    ASSERT_TRUE(love);
    EXPECT_EQ(love->ret, 1u);
    // Its box rewards: the row 1 reward (to claim) gives its TALESREWARDS row's item once; a
    // reward not earned, a claimed one and a place without one are refused.
    pb::PBTBookRewardREQ boxClaim;
    boxClaim.tbook_id = 1;
    boxClaim.x = 1;
    boxClaim.y = 0;
    auto boxed = Ask<pb::PBTBookRewardACK>(boxClaim, &pushes);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(std::make_tuple(boxed->ret, boxed->x, boxed->y), std::make_tuple(0u, 1u, 0u));
    auto added = std::find_if(pushes.begin(), pushes.end(), [](const Received& r) { return r.name == "PBItemAddNOTIFY"; });
    ASSERT_NE(added, pushes.end());
    auto keepsake = added->As<pb::PBItemAddNOTIFY>();
    ASSERT_TRUE(keepsake && keepsake->items.size() == 1);
    EXPECT_EQ(std::make_tuple(keepsake->items[0]->itemType, keepsake->items[0]->id, keepsake->items[0]->num), std::make_tuple(74u, 381u, 1u));
    struct Refused {
        uint32_t x, y;
    };
    for (const Refused& place : {Refused{1, 0}, Refused{2, 0}, Refused{0, 1}, Refused{4, 0}}) {
        boxClaim.x = place.x;
        boxClaim.y = place.y;
        boxed = Ask<pb::PBTBookRewardACK>(boxClaim);
        ASSERT_TRUE(boxed);
        EXPECT_EQ(boxed->ret, 1u) << place.x << "," << place.y;
    }
}

// An event's exchange is open once the group's points reach the entry's, pays its tokens, keeps to
// its limit, and tells the new count before the rewards. The sample player holds 30 fair points
// and 12 tokens; entry 1 (group 1: 10 points, no tokens, limit 1), entry 2 (group 2: 20 points,
// 5 tokens, limit 10), entry 3 (group 2: 50 points).
TEST_F(ContentGameAnswers, AnEventExchangeNeedsItsPointsPaysItsTokensAndKeepsItsLimit) {
    struct Case {
        const char* what;
        uint32_t group, entry, amount;
        bool granted;
        uint32_t count;   // the entry's count told, when granted
        uint32_t reward;  // stamina given
        uint32_t tokens;  // tokens left after, when paid (0: untouched)
    } cases[] = {
        {"entry 3 asks for more points than the player holds", 2, 3, 1, false, 0, 0, 0},
        {"two of entry 2, ten tokens", 2, 2, 2, true, 2, 200, 2},
        {"a third: two tokens left do not pay five", 2, 2, 1, false, 0, 0, 0},
        {"entry 1, points only", 1, 1, 1, true, 1, 100, 0},
        {"entry 1 again, past its limit", 1, 1, 1, false, 0, 0, 0},
        {"an entry of another group", 1, 2, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pb::PBBonusMainREQ exchange;
        exchange.activity_id = 2;
        exchange.main_id = c.group;
        exchange.bonus_id = c.entry;
        exchange.amount = c.amount;
        std::vector<Received> pushes;
        auto granted = Ask<pb::PBBonusMainACK>(exchange, &pushes);
        ASSERT_EQ(granted != nullptr, c.granted);
        if (!granted) continue;
        ASSERT_EQ(granted->items.size(), 1u);
        EXPECT_EQ(std::make_tuple(granted->items[0]->category, granted->items[0]->id, granted->items[0]->num), std::make_tuple(6u, 1u, c.reward));
        std::shared_ptr<pb::PBBonusRecordNOTIFY> record;
        std::shared_ptr<pb::PBItemModifyNOTIFY> tokens;
        for (const Received& r : pushes) {
            if (r.name == "PBBonusRecordNOTIFY") record = r.As<pb::PBBonusRecordNOTIFY>();
            if (r.name == "PBItemModifyNOTIFY") tokens = r.As<pb::PBItemModifyNOTIFY>();
        }
        ASSERT_TRUE(record && record->bonus);
        EXPECT_EQ(std::make_tuple(record->activity_id, record->bonus->main_id, record->bonus->bonus_id, record->bonus->amount),
                  std::make_tuple(2u, c.group, c.entry, c.count));
        if (c.tokens != 0) {
            ASSERT_TRUE(tokens && tokens->items.size() == 1);
            EXPECT_EQ(std::make_tuple(tokens->items[0]->id, tokens->items[0]->num), std::make_tuple(5002u, c.tokens));
        }
    }
}

TEST_F(ContentGameAnswers, SignInGiftBagAndFundsFollowTheirRows) {
    // The sign-in of group 1: its third day once a day; another group has none.
    pb::PBCheckInGetBonusREQ signIn;
    signIn.checkActivityId = 2;
    EXPECT_FALSE(Ask<pb::PBCheckInGetBonusACK>(signIn));
    EXPECT_EQ(mLastError, 400);
    signIn.checkActivityId = 1;
    std::vector<Received> pushes;
    auto day = Ask<pb::PBCheckInGetBonusACK>(signIn, &pushes);
    ASSERT_TRUE(day && day->record);
    EXPECT_EQ(std::make_tuple(day->record->id, day->record->times), std::make_tuple(1, 3));
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin + 300);
    EXPECT_FALSE(Ask<pb::PBCheckInGetBonusACK>(signIn));
    // The gift bag's group 1 gives gift 1 and names gift 2, then gives gift 2 and names none;
    // a third claim is refused.
    pb::PBGiftBagGetREQ claim;
    claim.groupId = 1;
    for (uint32_t gift = 1; gift <= 3; ++gift) {
        SCOPED_TRACE(gift);
        auto got = Ask<pb::PBGiftBagGetACK>(claim);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->res, gift <= 2 ? 0u : 1u);
        EXPECT_EQ(got->curId, gift <= 2 ? gift : 0u);
        EXPECT_EQ(got->giftBag != nullptr, gift == 1);
        if (got->giftBag) {
            EXPECT_EQ(got->giftBag->giftId, 2u);
        }
    }
    // The fund list: the level fund, not bought.
    auto funds = Ask<pb::PBFundInfoACK>(pb::PBFundInfoREQ());
    ASSERT_TRUE(funds && funds->list.size() == 1);
    EXPECT_EQ(std::make_tuple(funds->list[0]->id, funds->list[0]->timestamp), std::make_tuple(1u, 0u));
    // The gift code: the sample world's one code once; any other is not valid.
    pb::PBGiftCodeExchangeREQ code;
    code.code = "CAFE2026";
    auto redeemed = Ask<pb::PBGiftCodeExchangeACK>(code);
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(std::make_tuple(redeemed->ret, redeemed->items.size()), std::make_tuple(0u, size_t{1}));
    redeemed = Ask<pb::PBGiftCodeExchangeACK>(code);
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(redeemed->ret, 1930u) << "used already";
}

// The login pushes the player's VIP data (level, money, the levels whose reward is collected), so
// that the client shows the level the server holds; a level's reward is given once, to a player
// at that level or above, and the reply lists every collected level.
TEST_F(ContentGameAnswers, TheLoginPushesTheVipDataAndALevelsRewardIsCollectedOnce) {
    auto vip = StartUp<pb::PBVipDataNOTIFY>();
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->level, 1u);
    EXPECT_GE(vip->money, 100u) << "the money level 1 needs";
    EXPECT_LT(vip->money, 200u) << "short of level 2";
    EXPECT_TRUE(vip->rewarded_levels.empty());
    pb::PBVipRewardREQ above;
    above.level = 2;
    EXPECT_FALSE(Ask<pb::PBVipRewardACK>(above)) << "level 2 is not reached";
    pb::PBVipRewardREQ own;
    own.level = 1;
    auto reward = Ask<pb::PBVipRewardACK>(own);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->rewarded_levels, std::vector<uint32_t>{1});
    EXPECT_FALSE(reward->items.empty());
    EXPECT_FALSE(Ask<pb::PBVipRewardACK>(own)) << "collected already";
}

// The sample world's timed things lie far from any moment a walk reaches from the login: the gift
// bag's gift ready since an hour, the month card's ten days counted ten for half a day, the trigger
// gift's hour just begun; an outing runs the length a GM order gives it, until one ends it.
TEST_F(ContentGameAnswers, TheSampleWorldsTimedThingsAreFarFromTheirEdges) {
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    auto gifts = StartUp<pb::PBGiftBagNOTIFY>();
    ASSERT_TRUE(gifts);
    ASSERT_EQ(gifts->giftBag.size(), 1u);
    EXPECT_EQ(std::make_tuple(gifts->giftBag[0]->groupId, gifts->giftBag[0]->giftId), std::make_tuple(1u, 1u));
    EXPECT_LE(gifts->giftBag[0]->startTime + 60, now - 3600 + 2) << "gift 1 takes a minute: ready an hour ago";
    auto cards = StartUp<pb::PBMonthCardNotify>();
    ASSERT_TRUE(cards && cards->cards.size() == 1);
    const uint32_t left = cards->cards[0]->end_time - now;
    EXPECT_GT(left, 9 * 86400 + 11 * 3600) << "ten days by a part-day count, for half a day";
    EXPECT_LE(left, 9 * 86400 + 12 * 3600);
    auto offers = StartUp<pb::PBTriggerGiftBagNOTIFY>();
    ASSERT_TRUE(offers && offers->giftBag.size() == 1);
    EXPECT_GE(offers->giftBag[0]->startTime + 2, now) << "the hour's offer begins with the player";

    EXPECT_EQ(Order("outinglength 3600"), "the outings last 3600 s");
    pb::PBAccompanySetoutREQ setOut;
    setOut.event_id = 2;
    ASSERT_TRUE(Ask<pb::PBAccompanySetoutACK>(setOut));
    auto entered = Ask<pb::PBEnterAccompanyACK>(pb::PBEnterAccompanyREQ());
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->left_time, 3600u) << "not the tea's own two minutes";
    EXPECT_EQ(Order("outinglength 0"), "the outings last their events' time");
    EXPECT_EQ(Order("outinglength"), "outinglength: outinglength <seconds>");
}

// The first gift of group 1 is ready at a player's first login, far from its count-down's end; the
// next one counts down its whole time (two minutes) from the claim of the first, a moment the
// player (and the walk) chooses.
TEST(ContentGameServer, TheFirstGiftIsReadyAtTheLoginAndTheNextCountsDownFromItsClaim) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    contentserver::GameServer server({}, options);
    Player player(server, "counter");
    ASSERT_TRUE(player.loggedIn);
    std::shared_ptr<pb::PBGiftBagNOTIFY> gifts;
    for (const Received& r : player.startUpRecords)
        if (r.name == "PBGiftBagNOTIFY") gifts = r.As<pb::PBGiftBagNOTIFY>();
    ASSERT_TRUE(gifts && gifts->giftBag.size() == 1);
    const auto atLogin = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_EQ(gifts->giftBag[0]->giftId, 1u);
    EXPECT_LE(gifts->giftBag[0]->startTime + 60 + 3600, atLogin) << "ready an hour before the login";
    pb::PBGiftBagGetREQ claim;
    claim.groupId = 1;
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    const Received got = player.Ask(claim, "PBGiftBagGetACK");
    const auto after = static_cast<uint32_t>(std::time(nullptr));
    auto ack = got.As<pb::PBGiftBagGetACK>();
    ASSERT_TRUE(ack && ack->giftBag);
    EXPECT_EQ(ack->giftBag->giftId, 2u);
    EXPECT_GE(ack->giftBag->startTime, before);
    EXPECT_LE(ack->giftBag->startTime, after);
}

// ---------------------------------------------------------------- stages

TEST_F(ContentGameAnswers, StagesOpenInOrderAndQuickFinishesNeedThreeStars) {
    auto records = Ask<pb::PBTollgateRecordACK>(pb::PBTollgateRecordREQ());
    ASSERT_TRUE(records && records->tollgates.size() == 1);
    EXPECT_EQ(std::make_tuple(records->tollgates[0]->id, records->tollgates[0]->star), std::make_tuple(101u, 3u));
    // Stage 103 waits for 102; stage 101 costs 6 stamina a play.
    pb::PBTollgateRequestREQ enter;
    enter.tollgate_id = 103;
    EXPECT_FALSE(Ask<pb::PBTollgateRequestACK>(enter));
    EXPECT_EQ(mLastError, 400);
    enter.tollgate_id = 101;
    std::vector<Received> pushes;
    ASSERT_TRUE(Ask<pb::PBTollgateRequestACK>(enter, &pushes));
    EXPECT_EQ(ResourceIn(pushes, 1), StartUp<pb::PBRoleInfoNOTIFY>()->stamina->value - 6);
    // A serving contest's result: won with two stars and 120 points, the stage's record told.
    pb::PBBattleServingREQ serving;
    serving.tollgate_id = 101;
    serving.sids = {9001};
    auto verdict = Ask<pb::PBBattleServingACK>(serving, &pushes);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(std::make_tuple(verdict->ret, verdict->star, verdict->score, verdict->succeed), std::make_tuple(0u, 2u, 120u, true));
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back().name, "PBTollgateRecordModifyNOTIFY");
    // A quick finish runs as often as asked on a three-star stage.
    pb::PBQuickBattleREQ quick;
    quick.tollgate_id = 101;
    quick.num = 2;
    auto runs = Ask<pb::PBQuickBattleACK>(quick);
    ASSERT_TRUE(runs);
    EXPECT_EQ(std::make_tuple(runs->tollgate_id, runs->num, runs->list.size()), std::make_tuple(101u, 2u, size_t{2}));
    quick.tollgate_id = 103;
    EXPECT_FALSE(Ask<pb::PBQuickBattleACK>(quick));
    pb::PBTollgateResetREQ reset;
    reset.tollgate_id = 101;
    auto resetAck = Ask<pb::PBTollgateResetACK>(reset, &pushes);
    ASSERT_TRUE(resetAck);
    EXPECT_EQ(ResourceIn(pushes, 5), StartUp<pb::PBRoleInfoNOTIFY>()->yuanbao - 50);
    // Chapter 1 (scenario order 1) holds three stars: its first chest (CHEST 1, 100 coins) once;
    // its second needs six.
    pb::PBChapterRewardREQ chest;
    chest.id = 1;
    chest.index = 1;
    auto opened = Ask<pb::PBChapterRewardACK>(chest);
    ASSERT_TRUE(opened && opened->items.size() == 1);
    EXPECT_EQ(std::make_tuple(opened->items[0]->category, opened->items[0]->id, opened->items[0]->num), std::make_tuple(6u, 4u, 100u));
    EXPECT_FALSE(Ask<pb::PBChapterRewardACK>(chest));
    chest.index = 2;
    EXPECT_FALSE(Ask<pb::PBChapterRewardACK>(chest));
}

// The cards serve 120 points: stage 103 asks 130 for its first star and is lost, with no stars,
// no drop and no record of it; the stage after it stays locked.
TEST_F(ContentGameAnswers, AStageWhoseFirstStarAsksMoreThanTheCardsServeIsLost) {
    pb::PBBattleStoryREQ story;
    story.tollgate_id = 102;
    ASSERT_TRUE(Ask<pb::PBBattleStoryACK>(story));
    pb::PBTollgateRequestREQ enter;
    enter.tollgate_id = 103;
    ASSERT_TRUE(Ask<pb::PBTollgateRequestACK>(enter));
    pb::PBBattleServingREQ serving;
    serving.tollgate_id = 103;
    serving.sids = {9001};
    std::vector<Received> pushes;
    auto verdict = Ask<pb::PBBattleServingACK>(serving, &pushes);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(std::make_tuple(verdict->star, verdict->score, verdict->succeed, verdict->exp), std::make_tuple(0u, 120u, false, 0u));
    EXPECT_TRUE(verdict->items.empty());
    for (const Received& push : pushes) EXPECT_NE(push.name, "PBTollgateRecordModifyNOTIFY");
    auto records = Ask<pb::PBTollgateRecordACK>(pb::PBTollgateRecordREQ());
    ASSERT_TRUE(records);
    for (const auto& record : records->tollgates) EXPECT_NE(record->id, 103u);
    enter.tollgate_id = 201;
    EXPECT_FALSE(Ask<pb::PBTollgateRequestACK>(enter)) << "chapter 2 waits for the lunch rush";
}

// ---------------------------------------------------------------- the cafe

TEST_F(ContentGameAnswers, TheCafesPlacesMenuResearchAndOrdersChangeAsAsked) {
    // A place of the hall opens with its first ornament; the unlocked area is told.
    pb::PBCafeDecorUnlockPlaceREQ place;
    place.areaId = 1;
    place.placeId = 1;
    std::vector<Received> pushes;
    ASSERT_TRUE(Ask<pb::PBCafeDecorUnlockPlaceACK>(place, &pushes));
    ASSERT_EQ(pushes.size(), 1u);
    auto unlocked = pushes[0].As<pb::PBCafeDecorUnlockNOTIFY>();
    ASSERT_TRUE(unlocked && unlocked->area && unlocked->area->places.size() == 1);
    EXPECT_EQ(std::make_tuple(unlocked->flag, unlocked->area->id, unlocked->area->places[0]->id), std::make_tuple(2, 1, 1));
    EXPECT_FALSE(Ask<pb::PBCafeDecorUnlockPlaceACK>(place)) << "opened already";
    // The terrace waits for cafe level 2.
    pb::PBCafeDecorUnlockAreaREQ terrace;
    terrace.areaId = 2;
    EXPECT_FALSE(Ask<pb::PBCafeDecorUnlockAreaACK>(terrace));
    // An owned ornament goes on the open place; an unowned one does not.
    Order("additem 9 301 1");
    pb::PBCafeDecorSaveREQ decor;
    decor.areaId = 1;
    decor.placeId = 1;
    decor.ornamentId = 301;
    auto saved = Ask<pb::PBCafeDecorSaveACK>(decor);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ornamentId, 301);
    decor.ornamentId = 302;
    EXPECT_FALSE(Ask<pb::PBCafeDecorSaveACK>(decor));
    auto cafe = Ask<pb::PBCafeGetACK>(pb::PBCafeGetREQ());
    ASSERT_TRUE(cafe && cafe->cafe && !cafe->cafe->areas.empty() && cafe->cafe->areas[0]->places.size() == 1);
    EXPECT_EQ(cafe->cafe->areas[0]->places[0]->ornamentId, 301);

    // The menu's dessert slot (type 2) takes the owned coffee cake; the tart is not owned.
    pb::PBCafeSaveMenuREQ menu;
    for (auto [group, type] : {std::pair{1001, 2}, {1002, 4}}) {
        menu.menu.push_back(std::make_shared<pb::PBCafeMenuFood>());
        menu.menu.back()->fGroupId = group;
        menu.menu.back()->type = type;
    }
    auto menuAck = Ask<pb::PBCafeSaveMenuACK>(menu);
    ASSERT_TRUE(menuAck);
    ASSERT_EQ(std::make_tuple(menuAck->succeed.size(), menuAck->failed.size()), std::make_tuple(size_t{1}, size_t{1}));
    EXPECT_EQ(menuAck->succeed[0]->fGroupId, 1001);
    EXPECT_EQ(menuAck->failed[0]->fGroupId, 1002);

    // The oven develops the iced latte (FGROUP 1003, a recipe) for a minute, finished at once for 2
    // coins, collected as a dish of the player's.
    pb::PBCafeRecipeResearchREQ research;
    research.eGroupId = 1;
    research.recipeId = 1003;
    auto started = Ask<pb::PBCafeRecipeResearchACK>(research);
    ASSERT_TRUE(started && started->equipment);
    EXPECT_EQ(started->equipment->recipeId, 1003);
    EXPECT_GT(started->equipment->endTimestamp, 0u);
    pb::PBCafeGetResearchResultREQ collect;
    collect.eGroupId = 1;
    EXPECT_FALSE(Ask<pb::PBCafeGetResearchResultACK>(collect)) << "still under way";
    pb::PBCafeAccelerateResearchREQ hurry;
    hurry.eGroupId = 1;
    ASSERT_TRUE(Ask<pb::PBCafeAccelerateResearchACK>(hurry, &pushes));
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin - 2);
    auto result = Ask<pb::PBCafeGetResearchResultACK>(collect, &pushes);
    ASSERT_TRUE(result && result->equipment);
    EXPECT_EQ(result->equipment->recipeId, 0);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].As<pb::PBRecipeRemoveNOTIFY>()->id, 1003);
    auto added = pushes[1].As<pb::PBFoodAddNOTIFY>();
    ASSERT_TRUE(added && added->food);
    EXPECT_EQ(std::make_tuple(added->food->fGroupId, added->food->foodId, added->tipFlag), std::make_tuple(1003, 10031, true));
    pb::PBFoodUnlockREQ unlock;
    unlock.fGroupId = 1003;
    EXPECT_FALSE(Ask<pb::PBFoodUnlockACK>(unlock)) << "developed already";

    // The order board: two orders of two coffee cakes and a sandwich; the store's three cakes
    // deliver one.
    auto board = Ask<pb::PBEnterOrderSysACK>(pb::PBEnterOrderSysREQ(), &pushes);
    ASSERT_TRUE(board && board->order);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].name, "PBOrderAddNotify");
    pb::PBOrderRewardREQ deliver;
    deliver.id = board->order->id;
    auto delivered = Ask<pb::PBOrderRewardACK>(deliver, &pushes);
    ASSERT_TRUE(delivered && delivered->order);
    EXPECT_EQ(delivered->order->state, 2u);
    EXPECT_EQ(ResourceIn(pushes, 4), StartUp<pb::PBRoleInfoNOTIFY>()->coin - 2 + 150);
    EXPECT_EQ(mPlayer->game.Next().name, "PBOrderRemoveNotify");
    deliver.id = "order-2";
    EXPECT_FALSE(Ask<pb::PBOrderRewardACK>(deliver)) << "one cake left for an order of two";
    EXPECT_EQ(mLastError, 11);

    // Collecting the till empties it.
    auto gold = Ask<pb::PBCafeGetGoldACK>(pb::PBCafeGetGoldREQ(), &pushes);
    ASSERT_TRUE(gold);
    auto till = mPlayer->game.Next().As<pb::PBCafeBusinessStatusNotify>();
    ASSERT_TRUE(till);
    EXPECT_EQ(till->current_gold, 0);
}

TEST_F(ContentGameAnswers, TheCabinetCooksForItsIngredientsAndMovesPortionsBetweenStoreAndPlaces) {
    const uint32_t coins = StartUp<pb::PBRoleInfoNOTIFY>()->coin;
    auto food = [](uint32_t operation, uint32_t group, uint32_t num, uint32_t position) {
        pb::PBFoodOperateREQ r;
        r.operateType = operation;
        r.fGroupID = group;
        r.num = num;
        r.position = position;
        return r;
    };
    auto beansIn = [](const std::vector<Received>& pushes) -> int64_t {
        for (const Received& r : pushes)
            if (auto change = r.As<pb::PBItemModifyNOTIFY>(); change && r.name == "PBItemModifyNOTIFY")
                for (const auto& item : change->items)
                    if (item->itemType == 74 && item->id == 25) return item->num;
        return -1;
    };
    auto storeIn = [](const std::vector<Received>& pushes) {
        std::shared_ptr<pb::PBFoodStoreNotify> store;
        for (const Received& r : pushes)
            if (r.name == "PBFoodStoreNotify") store = r.As<pb::PBFoodStoreNotify>();
        return store;
    };
    std::vector<Received> pushes;

    // Two club sandwiches take 12 coins and a bag of beans each, 30 seconds each (the dish line's
    // cooking time, as the cooking view counts it).
    ASSERT_TRUE(Ask<pb::PBFoodOperateACK>(food(1, 1004, 2, 0), &pushes));
    EXPECT_EQ(ResourceIn(pushes, 4), coins - 24);
    EXPECT_EQ(beansIn(pushes), 18);
    auto store = storeIn(pushes);
    ASSERT_TRUE(store && store->cooking);
    EXPECT_EQ(store->cooking->interval, 30u);
    EXPECT_EQ(store->cooking->endTime - store->cooking->createTime, 60u);
    EXPECT_FALSE(Ask<pb::PBFoodOperateACK>(food(1, 1001, 1, 0))) << "one batch at a time";

    // Finished at once for 2 cash a started minute, then collected into the store.
    ASSERT_TRUE(Ask<pb::PBFoodOperateACK>(food(2, 1004, 0, 0), &pushes));
    EXPECT_EQ(ResourceIn(pushes, 3), StartUp<pb::PBRoleInfoNOTIFY>()->cash - 2);
    ASSERT_TRUE(Ask<pb::PBFoodOperateACK>(food(3, 1004, 2, 0), &pushes));
    std::shared_ptr<pb::PBFoodRewardNotify> reward;
    for (const Received& r : pushes)
        if (r.name == "PBFoodRewardNotify") reward = r.As<pb::PBFoodRewardNotify>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(std::make_tuple(reward->fGroupID, reward->num), std::make_tuple(1004u, 2u));
    store = storeIn(pushes);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->cooking);
    auto sandwiches = std::find_if(store->foods.begin(), store->foods.end(), [](const auto& f) { return f->fGroupID == 1004; });
    ASSERT_NE(sandwiches, store->foods.end());
    EXPECT_EQ((*sandwiches)->num, 6u);

    // Ten cakes would need 20 bags of beans; 18 are left.
    EXPECT_FALSE(Ask<pb::PBFoodOperateACK>(food(1, 1001, 10, 0)));
    EXPECT_EQ(mLastError, 11);

    // The first place's two cakes go back to the store; a sandwich takes the place; the third
    // place waits for cabinet level 2.
    EXPECT_TRUE(Ask<pb::PBFoodOperateACK>(food(5, 1001, 2, 1)));
    EXPECT_TRUE(Ask<pb::PBFoodOperateACK>(food(4, 1004, 1, 1), &pushes));
    std::shared_ptr<pb::PBFoodShopNotify> cabinet;
    for (const Received& r : pushes)
        if (r.name == "PBFoodShopNotify") cabinet = r.As<pb::PBFoodShopNotify>();
    ASSERT_TRUE(cabinet);
    ASSERT_EQ(cabinet->foods.size(), 1u);
    EXPECT_EQ(std::make_tuple(cabinet->foods[0]->fGroupID, cabinet->foods[0]->num, cabinet->foods[0]->position),
              std::make_tuple(1004u, 1u, 1u));
    EXPECT_FALSE(Ask<pb::PBFoodOperateACK>(food(4, 1001, 1, 3)));
}

}  // namespace
