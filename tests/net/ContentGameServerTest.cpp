// The content server's game server (tools/content_game.h) as a server: several clients at once,
// each in a session of its own, a new client leaving the others playing; and its upkeep: the
// threads of ended connections joined, idle connections closed after the limit, a cap on the
// connections held at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "content_game.h"
#include "net/ContentGameClient.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/SampleTables.h"
#include "support/TempDir.h"

namespace {

using contentgametest::Player;
using contentgametest::RawClient;
using contentgametest::Received;
namespace pb = tvrprotocol;

// The server's lines, as its output gets them.
struct Notes {
    std::mutex lock;
    std::vector<std::string> lines;
    std::function<void(const std::string&)> Sink() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> guard(lock);
            lines.push_back(line);
        };
    }
    long Count(const std::string& line) {
        std::lock_guard<std::mutex> guard(lock);
        return std::count(lines.begin(), lines.end(), line);
    }
};

TEST(ContentGameServer, TwoClientsLogInTogetherEachInASessionOfItsOwn) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    Notes notes;
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    contentserver::GameServer server(notes.Sink(), options);
    ASSERT_TRUE(server.listening());

    // Both authenticate, the first still connected when the second asks.
    RawClient authA(server.authPort()), authB(server.authPort());
    ASSERT_TRUE(authA.connected() && authB.connected());
    ASSERT_TRUE(authA.Send(R"({"user":"ann","password":"x"})" "\n"));
    ASSERT_TRUE(authB.Send(R"({"user":"bob","password":"y"})" "\n"));
    EXPECT_EQ(authB.ReadLine(), "0,uid-bob,sid-1");
    EXPECT_EQ(authA.ReadLine(), "0,uid-ann,sid-1");

    // Both connect to the game before either shakes hands; each gets its own records.
    RawClient gameA(server.gamePort());
    RawClient gameB(server.gamePort());
    ASSERT_TRUE(gameA.connected() && gameB.connected());
    const std::vector<std::string> startup{"PBHandshakeACK",   "PBServerTimeACK",    "PBRoleInfoNOTIFY",
                                          "PBFMRecordsNOTIFY", "PBFavorNOTIFY",      "PBMailUnreadNOTIFY",
                                          "PBItemBagNOTIFY",   "PBCafeDataNOTIFY",   "PBFoodInitNOTIFY",   "PBFoodShopNotify",
                                          "PBFoodStoreNotify", "PBInitEndNOTIFY",    "PBWeiBoNOTIFY",
                                          "PBWeiBoNameNOTIFY", "PBCheckInNOTIFY",    "PBGiftBagNOTIFY",
                                          "PBTBookInfoACK",
                                          "PBFVisitorInfoListNotify", "PBVisitInitNOTIFY",
                                          "PBMonthCardNotify", "PBVipDataNOTIFY", "PBFirstPurchaseNOTIFY", "PBTriggerGiftBagNOTIFY",
                                          "PBAccompanyStatusNOTIFY", "PBShopDrawDataNOTIFY",
                                          "PBHistoryCardsNOTIFY", "PBCcAllDataNOTIFY",
                                          "PBDinnerBonusInitNotify", "PBMakeUpGetACK",
                                          "PBServerEventNOTIFY"};
    pb::PBHandshakeREQ hello;
    hello.content = "uid-bob,tag,sid-1,0";
    ASSERT_TRUE(gameB.SendRecord(hello));
    for (const std::string& name : startup) EXPECT_EQ(gameB.Next().name, name);
    hello.content = "uid-ann,tag,sid-1,0";
    ASSERT_TRUE(gameA.SendRecord(hello));
    std::vector<Received> records;
    for (const std::string& name : startup) {
        records.push_back(gameA.Next());
        EXPECT_EQ(records.back().name, name);
    }
    ASSERT_EQ(records.size(), startup.size());
    // The role has three album cards chosen for the lobby's album picture, and money for the
    // shop's goods.
    auto role = records[2].As<pb::PBRoleInfoNOTIFY>();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->handbook_setting, (std::vector<std::string>{"1001,0", "1001,1", "1002,0"}));
    EXPECT_GT(role->coin, 0u);
    // The saved make-up: ten categories at their default.
    auto makeUp = records[std::find(startup.begin(), startup.end(), "PBMakeUpGetACK") - startup.begin()].As<pb::PBMakeUpGetACK>();
    ASSERT_TRUE(makeUp && makeUp->data);
    EXPECT_EQ(makeUp->data->userData, std::vector<int32_t>(10, 0));
    // The popularity red dot, last: server red dot 101 counted once.
    auto popular = records.back().As<pb::PBServerEventNOTIFY>();
    ASSERT_TRUE(popular);
    EXPECT_EQ(popular->id, 101u);
    EXPECT_EQ(popular->num, 1u);
    EXPECT_EQ(server.Sessions(), 2);

    // Both keep playing: each heartbeat is answered on its own connection.
    for (int beat = 0; beat < 3; ++beat) {
        ASSERT_TRUE(gameA.SendRecord(pb::PBHeartBeatREQ()));
        ASSERT_TRUE(gameB.SendRecord(pb::PBHeartBeatREQ()));
        EXPECT_EQ(gameA.Next().name, "PBHeartBeatACK");
        EXPECT_EQ(gameB.Next().name, "PBHeartBeatACK");
    }
    // What one spends is gone from its own session only: ann's purchase leaves bob's money whole.
    pb::PBShopBuyREQ buy;
    buy.category = 67;
    buy.id = 1;
    buy.num = 1;
    buy.price = 1;
    ASSERT_TRUE(gameA.SendRecord(buy));
    auto spent = gameA.Until("PBShopBuyACK").As<pb::PBShopBuyACK>();
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->ret, 0u);
    auto annCoins = gameA.Skipped("PBUpdateResourceNOTIFY").As<pb::PBUpdateResourceNOTIFY>();
    ASSERT_TRUE(annCoins && annCoins->resource.size() == 1);
    EXPECT_EQ(annCoins->resource[0]->value, role->coin - 30);
    ASSERT_TRUE(gameB.SendRecord(buy));
    gameB.Until("PBShopBuyACK");
    auto bobCoins = gameB.Skipped("PBUpdateResourceNOTIFY").As<pb::PBUpdateResourceNOTIFY>();
    ASSERT_TRUE(bobCoins && bobCoins->resource.size() == 1);
    EXPECT_EQ(bobCoins->resource[0]->value, role->coin - 30);

    EXPECT_EQ(notes.Count("login of \"ann\""), 1);
    EXPECT_EQ(notes.Count("login of \"bob\""), 1);
    EXPECT_EQ(notes.Count("start-up records sent"), 2);
    EXPECT_EQ(notes.Count("request PBShopBuyREQ category=67 id=1 num=1 price=1"), 2);
}

TEST(ContentGameServer, ARequestKindLeftUnansweredGetsNothingAndItsLine) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    Notes notes;
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    options.unanswered = {"PBHeartBeatREQ"};
    contentserver::GameServer server(notes.Sink(), options);
    ASSERT_TRUE(server.listening());
    Player ann(server, "ann");
    ASSERT_TRUE(ann.loggedIn);
    // The heartbeat goes unanswered; the purchase after it is answered, with nothing between.
    ASSERT_TRUE(ann.game.SendRecord(pb::PBHeartBeatREQ()));
    pb::PBShopBuyREQ buy;
    buy.category = 67;
    buy.id = 1;
    buy.num = 1;
    buy.price = 1;
    EXPECT_EQ(ann.Ask(buy, "PBShopBuyACK").name, "PBShopBuyACK");
    EXPECT_TRUE(ann.game.Skipped("PBHeartBeatACK").name.empty());
    EXPECT_EQ(notes.Count("no answer for PBHeartBeatREQ"), 1);
    EXPECT_EQ(notes.Count("request PBHeartBeatREQ"), 0);
    EXPECT_EQ(notes.Count("request PBShopBuyREQ category=67 id=1 num=1 price=1"), 1);
}

// A client that lost its connection keeps what it was told: its handshake again (the reconnections
// counted in its last field) is answered without the trigger gifts on offer, which the first one
// told it.
TEST(ContentGameServer, AReconnectionIsNotToldItsTriggerGiftsAgain) {
    contentserver::GameServer server;
    for (const auto& [content, told] : {std::pair{"uid-ann,tag,sid-1,0", true}, std::pair{"uid-ann,tag,sid-1,1", false}}) {
        RawClient game(server.gamePort());
        pb::PBHandshakeREQ hello;
        hello.content = content;
        ASSERT_TRUE(game.SendRecord(hello));
        bool gifts = false;
        for (std::string name; (name = game.Next().name) != "PBServerEventNOTIFY" && !name.empty();)
            if (name == "PBTriggerGiftBagNOTIFY") gifts = true;
        EXPECT_EQ(gifts, told) << content;
    }
}

// A client that reconnects finds its player as it left it (a card given before the drop is in the
// bag again); a new login starts the sample player afresh.
TEST(ContentGameServer, AReconnectionFindsItsPlayerAsItLeftIt) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    contentserver::GameServer server([](const std::string&) {}, options);
    ASSERT_TRUE(server.listening());
    auto cardsAtStart = [&](RawClient& game, const char* content) {
        pb::PBHandshakeREQ hello;
        hello.content = content;
        EXPECT_TRUE(game.SendRecord(hello));
        size_t cards = 0;
        for (Received r; (r = game.Next()).name != "PBServerEventNOTIFY" && !r.name.empty();)
            if (r.name == "PBItemBagNOTIFY")
                if (auto bag = r.As<pb::PBItemBagNOTIFY>())
                    cards = static_cast<size_t>(std::count_if(bag->items.begin(), bag->items.end(), [](const auto& i) { return i->itemType == 1; }));
        return cards;
    };
    size_t atFirst = 0;
    {
        RawClient game(server.gamePort());
        atFirst = cardsAtStart(game, "uid-ann,tag,sid-1,0");
        ASSERT_GT(atFirst, 0u);
        pb::PBGMOrderREQ order;
        order.order = ":additem 1 1701 1";
        ASSERT_TRUE(game.SendRecord(order));
        for (std::string name; (name = game.Next().name) != "PBGMOrderACK";) ASSERT_FALSE(name.empty());
    }
    {
        RawClient game(server.gamePort());
        EXPECT_EQ(cardsAtStart(game, "uid-ann,tag,sid-1,1"), atFirst + 1) << "a reconnection";
    }
    {
        RawClient game(server.gamePort());
        EXPECT_EQ(cardsAtStart(game, "uid-ann,tag,sid-1,0"), atFirst) << "a new login";
    }
}

// A queueing account finds the server full once, in its queue at a place that never moves (the
// format the client reads: code, place, wait), told again while the client waits, and goes in at
// its next login; the others go in at once, every time.
TEST(ContentGameServer, AQueueingAccountWaitsInTheQueueAtItsFirstLoginOnly) {
    contentserver::GameServer server;
    struct Login {
        const char* user;
        const char* reply;
    };
    const Login logins[] = {
        {"queue-ann", "10,3,180"}, {"queue-ann", "0,uid-queue-ann,sid-1"}, {"queue-bob", "10,3,180"},
        {"ann", "0,uid-ann,sid-1"},  {"ann", "0,uid-ann,sid-1"},            {"my-queue", "0,uid-my-queue,sid-1"},
    };
    for (const Login& l : logins) {
        RawClient auth(server.authPort());
        ASSERT_TRUE(auth.Send(std::string(R"({"user":")") + l.user + R"(","password":"x"})" "\n"));
        EXPECT_EQ(auth.ReadLine(), l.reply) << l.user;
    }
    // A login waiting in the queue hears the same figures again, however long it waits.
    RawClient waiting(server.authPort());
    ASSERT_TRUE(waiting.Send(R"({"user":"queue-cy","password":"x"})" "\n"));
    EXPECT_EQ(waiting.ReadLine(), "10,3,180");
    EXPECT_EQ(waiting.ReadLine(), "10,3,180") << "told again";
}

TEST(ContentGameServer, AnUnnamedAccountIsRefusedAndAClosedSessionEnds) {
    contentserver::GameServer server;
    RawClient auth(server.authPort());
    ASSERT_TRUE(auth.Send("{\"password\":\"x\"}\n"));
    EXPECT_EQ(auth.ReadLine(), "2,0,0");
    {
        RawClient game(server.gamePort());
        ASSERT_TRUE(game.SendRecord(pb::PBHandshakeREQ()));
        EXPECT_EQ(game.Next().name, "PBHandshakeACK");
        EXPECT_EQ(server.Sessions(), 1);
    }
    // The session ends with its connection, and its thread is joined; the authentication stays.
    EXPECT_TRUE(server.WaitHeld(1, 1, std::chrono::seconds(10)));
    EXPECT_EQ(server.Sessions(), 0);
}

// Connections that send nothing are closed once the idle limit has passed, each of them, while
// one that keeps talking stays; their threads are joined as they end.
TEST(ContentGameServer, IdleConnectionsAreClosedAfterTheLimitAndTheirThreadsJoined) {
    Notes notes;
    contentserver::GameServerOptions options;
    options.idleLimit = std::chrono::milliseconds(500);
    options.maxConnections = 400;
    contentserver::GameServer server(notes.Sink(), options);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.gamePort()));
        ASSERT_TRUE(idle.back()->connected());
    }
    RawClient active(server.gamePort());
    ASSERT_TRUE(active.SendRecord(pb::PBHandshakeREQ()));
    // Heartbeats keep the active one busy until only it is held (bounded: 60 s).
    bool onlyActive = false;
    for (int beat = 0; beat < 3000 && !onlyActive; ++beat) {
        ASSERT_TRUE(active.SendRecord(pb::PBHeartBeatREQ()));
        ASSERT_FALSE(active.Until("PBHeartBeatACK").name.empty()) << "the active connection was dropped";
        onlyActive = server.WaitHeld(1, 1, std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(onlyActive) << server.Connections() << " connections, " << server.Threads() << " threads";
    for (const auto& client : idle) EXPECT_TRUE(client->Closed());
    EXPECT_EQ(notes.Count("idle game connection closed"), 300);
    EXPECT_EQ(server.Sessions(), 1);
}

// Beyond the cap a new connection is closed as soon as it is accepted; once one ends there is
// room again.
TEST(ContentGameServer, ConnectionsBeyondTheCapAreClosedAtOnce) {
    Notes notes;
    contentserver::GameServerOptions options;
    options.maxConnections = 3;
    contentserver::GameServer server(notes.Sink(), options);
    auto held = std::vector<std::unique_ptr<RawClient>>();
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawClient>(server.authPort()));
    // Each is taken before the next comes: an answered login proves it is held.
    for (auto& client : held) {
        ASSERT_TRUE(client->Send(R"({"user":"u"})" "\n"));
        ASSERT_EQ(client->ReadLine(), "0,uid-u,sid-1");
    }
    RawClient refused(server.gamePort());
    EXPECT_TRUE(refused.Closed());
    EXPECT_EQ(notes.Count("connection closed: 3 connections held already"), 1);
    held.pop_back();
    ASSERT_TRUE(server.WaitHeld(2, 3, std::chrono::seconds(10)));
    RawClient again(server.authPort());
    ASSERT_TRUE(again.Send(R"({"user":"v"})" "\n"));
    EXPECT_EQ(again.ReadLine(), "0,uid-v,sid-1");
}

// A client that asks and asks and reads nothing: the server's answers pile up until its sends go
// no further, and then it takes no more requests either. True once the client's requests are held
// back too (the server is stuck in a send, or has closed the connection).
bool AskWithoutReading(RawClient& client) {
    for (int i = 0; i < 1000000; ++i)
        if (!client.SendRecordNow(pb::PBHandshakeREQ())) return true;
    return false;
}

// Such a client is given up once it has taken nothing for the send limit, with a line, and its
// thread ends; a client that reads goes on meanwhile.
TEST(ContentGameServer, AClientThatStopsReadingIsClosedAfterTheSendLimit) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    Notes notes;
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    options.sendLimit = std::chrono::milliseconds(300);
    contentserver::GameServer server(notes.Sink(), options);
    RawClient stalled(server.gamePort(), 4096);
    ASSERT_TRUE(stalled.connected());
    AskWithoutReading(stalled);
    Player reader(server, "ann");
    ASSERT_TRUE(reader.loggedIn);
    EXPECT_TRUE(server.WaitHeld(2, 2, std::chrono::seconds(60))) << "the stalled connection is still held";
    EXPECT_EQ(notes.Count("connection closed: an answer could not be sent within 300 ms"), 1);
    EXPECT_FALSE(reader.Ask(pb::PBHeartBeatREQ(), "PBHeartBeatACK").name.empty());
}

// A stop does not wait on such a client: the server is gone while the client still holds its
// connection, unread, and the send limit is far off.
TEST(ContentGameServer, AStopDoesNotWaitOnAClientThatStoppedReading) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    options.sendLimit = std::chrono::hours(1);
    auto server = std::make_unique<contentserver::GameServer>(nullptr, options);
    auto stalled = std::make_unique<RawClient>(server->gamePort(), 4096);
    ASSERT_TRUE(stalled->connected());
    ASSERT_TRUE(AskWithoutReading(*stalled)) << "the server still takes requests";
    auto stop = std::async(std::launch::async, [&server] { server.reset(); });
    const bool stopped = stop.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    stalled.reset();  // a stop stuck on it ends now
    stop.wait();
    EXPECT_TRUE(stopped) << "the stop waited on the client that stopped reading";
}

// A connection for which no thread can be started is refused alone, with a line: the server goes
// on and the next connection is served.
TEST(ContentGameServer, AConnectionThatCannotGetAThreadIsRefusedAlone) {
    Notes notes;
    contentserver::GameServer server(notes.Sink());
    testsupport::FailConnectionThreads(1);
    RawClient refused(server.authPort());
    ASSERT_TRUE(refused.connected());
    EXPECT_TRUE(refused.Closed());
    EXPECT_EQ(notes.Count("connection closed: no thread could be started for it (no thread for a connection: "
                          "Resource temporarily unavailable)"),
              1);
    RawClient next(server.authPort());
    ASSERT_TRUE(next.Send(R"({"user":"w"})" "\n"));
    EXPECT_EQ(next.ReadLine(), "0,uid-w,sid-1");
    EXPECT_TRUE(server.WaitHeld(1, 1, std::chrono::seconds(10)));
}

// A session that finds no memory left for its player ends its own connection, with a line: a
// player already in plays on, the failed connection is counted out, and the next player logs in.
TEST(ContentGameServer, ASessionWithNoMemoryLeftEndsItsConnectionAlone) {
    testsupport::TempDir package;
    testsupport::WriteSampleTables(package.path().string());
    Notes notes;
    contentserver::GameServerOptions options;
    options.templates = (package.path() / "templates").string();
    contentserver::GameServer server(notes.Sink(), options);
    Player ann(server, "ann");
    ASSERT_TRUE(ann.loggedIn);
    contentserver::FailSessions(1);
    RawClient failing(server.gamePort());
    ASSERT_TRUE(failing.connected());
    EXPECT_TRUE(failing.Closed());
    EXPECT_EQ(notes.Count("connection closed: its game session failed (std::bad_alloc)"), 1);
    EXPECT_FALSE(ann.Ask(pb::PBHeartBeatREQ(), "PBHeartBeatACK").name.empty());
    Player ben(server, "ben");
    EXPECT_TRUE(ben.loggedIn);
    // Two players' authentication and game connections, and nothing of the failed one.
    EXPECT_TRUE(server.WaitHeld(4, 4, std::chrono::seconds(10)));
    EXPECT_EQ(server.Connections(), 4);
    EXPECT_EQ(server.Sessions(), 2);
}

// The cap fits the open files the process may hold beside the HTTP side's and its own: under a
// lower limit it is lowered, said in a line, and held to.
TEST(ContentGameServer, TheCapFitsTheOpenFilesLimit) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlim_t lowered = contentserver::GameServer::kFilesReserve + 2;
    if (saved.rlim_cur < lowered) GTEST_SKIP() << "the open-files limit is lower than the test's";
    rlimit low = saved;
    low.rlim_cur = lowered;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    Notes notes;
    auto server = std::make_unique<contentserver::GameServer>(notes.Sink());
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(server->Cap(), 2);
    EXPECT_EQ(notes.Count("at most 2 connections at once: a limit of " + std::to_string(lowered) +
                          " open files holds no more"),
              1);
    RawClient first(server->authPort()), second(server->authPort());
    for (RawClient* held : {&first, &second}) {
        ASSERT_TRUE(held->Send(R"({"user":"u"})" "\n"));
        ASSERT_EQ(held->ReadLine(), "0,uid-u,sid-1");
    }
    RawClient refused(server->gamePort());
    EXPECT_TRUE(refused.Closed());
    EXPECT_EQ(notes.Count("connection closed: 2 connections held already"), 1);
    // Under a limit that fits the option's cap, that cap, and no line.
    const int wanted = contentserver::GameServerOptions().maxConnections;
    if (saved.rlim_cur >= static_cast<rlim_t>(wanted + contentserver::GameServer::kFilesReserve)) {
        Notes roomy;
        contentserver::GameServer plain(roomy.Sink());
        EXPECT_EQ(plain.Cap(), wanted);
        EXPECT_TRUE(roomy.lines.empty());
    }
}

}  // namespace
