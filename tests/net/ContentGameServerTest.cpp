// The content server's game server (tools/content_game.h) with several clients at once: each
// logs in and gets its own start-up records, and a new client leaves the others playing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <mutex>
#include <string>
#include <tuple>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "content_game.h"
#include "net/Envelope.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"

namespace {

// A plain socket client of one of the server's ports; every read is bounded.
class RawClient {
public:
    explicit RawClient(uint16_t port) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        if (::connect(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    ~RawClient() {
        if (mFd >= 0) ::close(mFd);
    }
    bool connected() const { return mFd >= 0; }

    bool Send(const std::string& bytes) { return ::send(mFd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
    // A record as the client frames it: length (body + 4), body, counter.
    bool SendRecord(const tvrprotocol::Message& record, uint32_t counter) {
        const testsupport::Bytes body = nettest::EnvelopeBytes(record);
        const size_t length = body.size() + 4;
        std::string frame{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
        frame.append(body.begin(), body.end());
        for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>(counter >> shift & 0xFF);
        return Send(frame);
    }
    std::string ReadLine() {
        while (mIn.find('\n') == std::string::npos && Fill()) {
        }
        const size_t lf = mIn.find('\n');
        if (lf == std::string::npos) return "";
        std::string line = mIn.substr(0, lf);
        mIn.erase(0, lf + 1);
        return line;
    }
    // The name of the next record the server framed ("" after the time limit or a close).
    std::string ReadRecordName() {
        while (true) {
            if (mIn.size() >= 2) {
                const size_t c = static_cast<uint8_t>(mIn[0]) << 8 | static_cast<uint8_t>(mIn[1]);
                if (c < 5) return "";
                if (mIn.size() >= 2 + c) {
                    const testsupport::Bytes body(mIn.begin() + 2, mIn.begin() + 2 + static_cast<long>(c - 5));
                    mIn.erase(0, 2 + c);
                    auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(body);
                    mLastPayload = env.Ok() && env.value->payload ? *env.value->payload : testsupport::Bytes{};
                    return env.Ok() ? env.value->proto.value_or("?") : "?";
                }
            }
            if (!Fill()) return "";
        }
    }

private:
    bool Fill() {
        pollfd p{mFd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::recv(mFd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        mIn.append(buf, static_cast<size_t>(n));
        return true;
    }
    int mFd = -1;
    std::string mIn;

public:
    // The payload of the record ReadRecordName read last.
    testsupport::Bytes mLastPayload;
};

TEST(ContentGameServer, TwoClientsLogInTogetherEachInASessionOfItsOwn) {
    std::vector<std::string> notes;
    std::mutex notesLock;
    contentserver::GameServer server([&](const std::string& line) {
        std::lock_guard<std::mutex> guard(notesLock);
        notes.push_back(line);
    });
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
                                          "PBMonthCardNotify", "PBFirstPurchaseNOTIFY",
                                          "PBAccompanyStatusNOTIFY", "PBShopDrawDataNOTIFY",
                                          "PBHistoryCardsNOTIFY", "PBCcAllDataNOTIFY",
                                          "PBDinnerBonusInitNotify", "PBMakeUpGetACK",
                                          "PBServerEventNOTIFY"};
    tvrprotocol::PBHandshakeREQ hello;
    hello.content = "uid-bob,tag,sid-1,0";
    ASSERT_TRUE(gameB.SendRecord(hello, 1));
    for (const std::string& name : startup) EXPECT_EQ(gameB.ReadRecordName(), name);
    hello.content = "uid-ann,tag,sid-1,0";
    ASSERT_TRUE(gameA.SendRecord(hello, 1));
    testsupport::Bytes makeUpPayload, rolePayload;
    for (const std::string& name : startup) {
        EXPECT_EQ(gameA.ReadRecordName(), name);
        if (name == "PBMakeUpGetACK") makeUpPayload = gameA.mLastPayload;
        if (name == "PBRoleInfoNOTIFY") rolePayload = gameA.mLastPayload;
    }
    // The role has three album cards chosen for the lobby's album picture.
    auto role = tvrprotocol::Decode<tvrprotocol::PBRoleInfoNOTIFY>(rolePayload);
    ASSERT_TRUE(role.Ok());
    EXPECT_EQ(role.value->handbook_setting, (std::vector<std::string>{"1001,0", "1001,1", "1002,0"}));
    // The saved make-up: ten categories at their default.
    auto makeUp = tvrprotocol::Decode<tvrprotocol::PBMakeUpGetACK>(makeUpPayload);
    ASSERT_TRUE(makeUp.Ok());
    ASSERT_NE(makeUp.value->data, nullptr);
    EXPECT_EQ(makeUp.value->data->userData, std::vector<int32_t>(10, 0));
    // The popularity red dot, last: server red dot 101 counted once.
    auto popular = tvrprotocol::Decode<tvrprotocol::PBServerEventNOTIFY>(gameA.mLastPayload);
    ASSERT_TRUE(popular.Ok());
    EXPECT_EQ(popular.value->id, 101u);
    EXPECT_EQ(popular.value->num, 1u);
    EXPECT_EQ(server.Sessions(), 2);

    // Both keep playing: each heartbeat is answered on its own connection.
    for (uint32_t beat = 2; beat < 5; ++beat) {
        ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBHeartBeatREQ(), beat));
        ASSERT_TRUE(gameB.SendRecord(tvrprotocol::PBHeartBeatREQ(), beat));
        EXPECT_EQ(gameA.ReadRecordName(), "PBHeartBeatACK");
        EXPECT_EQ(gameB.ReadRecordName(), "PBHeartBeatACK");
    }
    // A ranking request is answered with that ranking.
    tvrprotocol::PBRankInfoREQ rank;
    rank.id = 1;
    ASSERT_TRUE(gameA.SendRecord(rank, 5));
    EXPECT_EQ(gameA.ReadRecordName(), "PBRankInfoACK");
    // Card pool 1: a free draw gives one new card, then the pool's record shows the free draw
    // used and four draws toward the chest; a multiple draw gives ten cards.
    tvrprotocol::PBShopDrawREQ draw;
    draw.id = 1;
    draw.draw_type = tvrprotocol::PBE_DrawType::FREE;
    ASSERT_TRUE(gameA.SendRecord(draw, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBShopDrawACK");
    auto drawn = tvrprotocol::Decode<tvrprotocol::PBShopDrawACK>(gameA.mLastPayload);
    ASSERT_TRUE(drawn.Ok());
    EXPECT_EQ(drawn.value->ret, 0u);
    EXPECT_EQ(drawn.value->draw_type, tvrprotocol::PBE_DrawType::FREE);
    ASSERT_EQ(drawn.value->cards.size(), 1u);
    EXPECT_TRUE(drawn.value->cards[0]->new_item);
    ASSERT_EQ(gameA.ReadRecordName(), "PBShopDrawDataNOTIFY");
    auto pool = tvrprotocol::Decode<tvrprotocol::PBShopDrawDataNOTIFY>(gameA.mLastPayload);
    ASSERT_TRUE(pool.Ok());
    ASSERT_EQ(pool.value->list.size(), 1u);
    EXPECT_NE(pool.value->list[0]->free_time, 0u);
    EXPECT_EQ(pool.value->list[0]->times, 4u);
    draw.draw_type = tvrprotocol::PBE_DrawType::MULTIPLE;
    ASSERT_TRUE(gameA.SendRecord(draw, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBShopDrawACK");
    drawn = tvrprotocol::Decode<tvrprotocol::PBShopDrawACK>(gameA.mLastPayload);
    ASSERT_TRUE(drawn.Ok());
    EXPECT_EQ(drawn.value->cards.size(), 10u);
    EXPECT_EQ(gameA.ReadRecordName(), "PBShopDrawDataNOTIFY");
    tvrprotocol::PBShopDrawRewardREQ chest;
    chest.id = 1;
    chest.cid = 1002;
    ASSERT_TRUE(gameA.SendRecord(chest, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBShopDrawRewardACK");
    auto claimed = tvrprotocol::Decode<tvrprotocol::PBShopDrawRewardACK>(gameA.mLastPayload);
    ASSERT_TRUE(claimed.Ok() && claimed.value->item);
    EXPECT_EQ(claimed.value->item->id, 1002u);
    EXPECT_EQ(gameA.ReadRecordName(), "PBShopDrawDataNOTIFY");
    // The album's chosen pictures come back as sent.
    tvrprotocol::PBSetHandBookREQ handbook;
    handbook.list = {"1001,1", "9,0"};
    ASSERT_TRUE(gameA.SendRecord(handbook, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBSetHandBookACK");
    auto stored = tvrprotocol::Decode<tvrprotocol::PBSetHandBookACK>(gameA.mLastPayload);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.value->list, handbook.list);
    // A make-up save is confirmed.
    tvrprotocol::PBMakeUpSaveREQ saveMakeUp;
    saveMakeUp.data = std::make_shared<tvrprotocol::PBMakeUpData>();
    saveMakeUp.data->userData.assign(10, 0);
    ASSERT_TRUE(gameA.SendRecord(saveMakeUp, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBMakeUpSaveACK");
    // The task list: daily task 1 under way with 1 done, task 2 completed, 3 under way, 4
    // claimed, achievements 101 to 104 (completed, under way, claimed, under way); a claim pays
    // its award, then the task's change to claimed.
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBTaskListREQ(), 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBTaskListACK");
    auto tasks = tvrprotocol::Decode<tvrprotocol::PBTaskListACK>(gameA.mLastPayload);
    ASSERT_TRUE(tasks.Ok());
    ASSERT_EQ(tasks.value->list.size(), 8u);
    EXPECT_EQ(tasks.value->list[0]->id, 1u);
    EXPECT_EQ(tasks.value->list[0]->num, 1u);
    EXPECT_FALSE(tasks.value->list[0]->completed);
    EXPECT_EQ(tasks.value->list[1]->id, 2u);
    EXPECT_TRUE(tasks.value->list[1]->completed);
    EXPECT_FALSE(tasks.value->list[1]->rewarded);
    EXPECT_EQ(tasks.value->list[3]->id, 4u);
    EXPECT_TRUE(tasks.value->list[3]->rewarded);
    EXPECT_EQ(tasks.value->list[4]->id, 101u);
    EXPECT_TRUE(tasks.value->list[4]->completed && !tasks.value->list[4]->rewarded);
    EXPECT_TRUE(tasks.value->rewarded_levels.empty());
    // A score goal claim is granted and the reply lists it; asked twice, it is listed once.
    for (int round = 0; round < 2; ++round) {
        tvrprotocol::PBTaskPointsRewardREQ goalClaim;
        goalClaim.level = 1;
        ASSERT_TRUE(gameA.SendRecord(goalClaim, 5));
        ASSERT_EQ(gameA.ReadRecordName(), "PBTaskPointsRewardACK");
        auto goal = tvrprotocol::Decode<tvrprotocol::PBTaskPointsRewardACK>(gameA.mLastPayload);
        ASSERT_TRUE(goal.Ok());
        EXPECT_EQ(goal.value->level, 1u);
        EXPECT_EQ(goal.value->rewarded_levels, std::vector<uint32_t>{1});
    }
    tvrprotocol::PBTaskRewardREQ taskClaim;
    taskClaim.id = 2;
    ASSERT_TRUE(gameA.SendRecord(taskClaim, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBTaskRewardACK");
    auto taskAward = tvrprotocol::Decode<tvrprotocol::PBTaskRewardACK>(gameA.mLastPayload);
    ASSERT_TRUE(taskAward.Ok());
    EXPECT_EQ(taskAward.value->id, 2u);
    EXPECT_NE(taskAward.value->award, nullptr);
    ASSERT_EQ(gameA.ReadRecordName(), "PBTaskModifyNOTIFY");
    auto taskChange = tvrprotocol::Decode<tvrprotocol::PBTaskModifyNOTIFY>(gameA.mLastPayload);
    ASSERT_TRUE(taskChange.Ok());
    ASSERT_EQ(taskChange.value->list.size(), 1u);
    EXPECT_EQ(taskChange.value->list[0]->id, 2u);
    EXPECT_TRUE(taskChange.value->list[0]->completed && taskChange.value->list[0]->rewarded);
    // An outing's end is taken with its way; the end story pays 10 favour and an item; an
    // album claim is granted as asked.
    tvrprotocol::PBEndAccompanyREQ outingEnd;
    outingEnd.finish_way = 3;
    ASSERT_TRUE(gameA.SendRecord(outingEnd, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBEndAccompanyACK");
    auto ended = tvrprotocol::Decode<tvrprotocol::PBEndAccompanyACK>(gameA.mLastPayload);
    ASSERT_TRUE(ended.Ok());
    EXPECT_EQ(ended.value->finish_way, 3u);
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBEndStoryFinishREQ(), 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBEndStoryFinishACK");
    auto rewards = tvrprotocol::Decode<tvrprotocol::PBEndStoryFinishACK>(gameA.mLastPayload);
    ASSERT_TRUE(rewards.Ok());
    EXPECT_EQ(rewards.value->favor, 10u);
    EXPECT_EQ(rewards.value->items.size(), 1u);
    tvrprotocol::PBCcRewardREQ albumClaim;
    albumClaim.people = 60;
    albumClaim.type = 2;
    albumClaim.type_param = 5;
    ASSERT_TRUE(gameA.SendRecord(albumClaim, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBCcRewardACK");
    auto granted = tvrprotocol::Decode<tvrprotocol::PBCcRewardACK>(gameA.mLastPayload);
    ASSERT_TRUE(granted.Ok());
    EXPECT_EQ(granted.value->people, 60u);
    EXPECT_EQ(granted.value->type, 2u);
    EXPECT_EQ(granted.value->type_param, 5u);
    // The dating progress: instance 1 at section index 0; a section opens as asked.
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBDateEnterSysREQ(), 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBDateEnterSysACK");
    auto dating = tvrprotocol::Decode<tvrprotocol::PBDateEnterSysACK>(gameA.mLastPayload);
    ASSERT_TRUE(dating.Ok());
    ASSERT_EQ(dating.value->copies.size(), 1u);
    EXPECT_EQ(dating.value->copies[0]->id, 1);
    EXPECT_EQ(dating.value->copies[0]->index, 0);
    tvrprotocol::PBDateOpenChapterREQ openSection;
    openSection.heroId = 1;
    openSection.copyIndex = 1;
    openSection.chapterIndex = 2;
    ASSERT_TRUE(gameA.SendRecord(openSection, 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBDateOpenChapterACK");
    auto opened = tvrprotocol::Decode<tvrprotocol::PBDateOpenChapterACK>(gameA.mLastPayload);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.value->heroId, 1);
    EXPECT_EQ(opened.value->copyIndex, 1);
    EXPECT_EQ(opened.value->chapterIndex, 2);
    // The sign-in's collect of group 1 is answered; nothing answers another group's, so the
    // next record read is the one after it.
    tvrprotocol::PBCheckInGetBonusREQ signInOther;
    signInOther.checkActivityId = 2;
    ASSERT_TRUE(gameA.SendRecord(signInOther, 5));
    tvrprotocol::PBCheckInGetBonusREQ signIn;
    signIn.checkActivityId = 1;
    ASSERT_TRUE(gameA.SendRecord(signIn, 5));
    EXPECT_EQ(gameA.ReadRecordName(), "PBCheckInGetBonusACK");
    // The gift bag's group 1 gives gift 1 and names gift 2, then gives gift 2 and names none;
    // a third claim is refused.
    tvrprotocol::PBGiftBagGetREQ claim;
    claim.groupId = 1;
    for (uint32_t gift = 1; gift <= 3; ++gift) {
        SCOPED_TRACE(gift);
        ASSERT_TRUE(gameA.SendRecord(claim, 5));
        ASSERT_EQ(gameA.ReadRecordName(), "PBGiftBagGetACK");
        auto got = tvrprotocol::Decode<tvrprotocol::PBGiftBagGetACK>(gameA.mLastPayload);
        ASSERT_TRUE(got.Ok());
        EXPECT_EQ(got.value->res, gift <= 2 ? 0u : 1u);
        EXPECT_EQ(got.value->curId, gift <= 2 ? gift : 0u);
        EXPECT_EQ(got.value->giftBag != nullptr, gift == 1);
        if (got.value->giftBag) {
            EXPECT_EQ(got.value->giftBag->giftId, 2u);
        }
    }
    // The fund list: the level fund, not bought.
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBFundInfoREQ(), 5));
    ASSERT_EQ(gameA.ReadRecordName(), "PBFundInfoACK");
    auto funds = tvrprotocol::Decode<tvrprotocol::PBFundInfoACK>(gameA.mLastPayload);
    ASSERT_TRUE(funds.Ok());
    ASSERT_EQ(funds.value->list.size(), 1u);
    EXPECT_EQ(funds.value->list.front()->id, 1u);
    EXPECT_EQ(funds.value->list.front()->timestamp, 0u);
    // The sample thread played: a line seen, an answer, the end with the completed record first.
    tvrprotocol::PBFMViewREQ seen;
    seen.category = 55;
    seen.id = 1;
    seen.qid = 1;
    ASSERT_TRUE(gameA.SendRecord(seen, 6));
    EXPECT_EQ(gameA.ReadRecordName(), "PBFMViewACK");
    tvrprotocol::PBFMChoiceREQ answer;
    answer.category = 55;
    answer.id = 1;
    answer.qid = 2;
    answer.aid = 3;
    ASSERT_TRUE(gameA.SendRecord(answer, 7));
    EXPECT_EQ(gameA.ReadRecordName(), "PBFMChoiceACK");
    tvrprotocol::PBFMCompletedREQ end;
    end.category = 55;
    end.id = 1;
    ASSERT_TRUE(gameA.SendRecord(end, 8));
    EXPECT_EQ(gameA.ReadRecordName(), "PBFMModifyNOTIFY");
    EXPECT_EQ(gameA.ReadRecordName(), "PBFMCompletedACK");
    // Every mail named by a read, collect or delete request succeeds.
    tvrprotocol::PBMailReadREQ read;
    read.sids = {1, 2};
    ASSERT_TRUE(gameA.SendRecord(read, 9));
    ASSERT_EQ(gameA.ReadRecordName(), "PBMailReadACK");
    auto readAck = tvrprotocol::Decode<tvrprotocol::PBMailReadACK>(gameA.mLastPayload);
    ASSERT_TRUE(readAck.Ok());
    EXPECT_EQ(readAck.value->succeed, (std::vector<uint64_t>{1, 2}));
    tvrprotocol::PBMailRewardREQ collect;
    collect.sids = {1};
    ASSERT_TRUE(gameA.SendRecord(collect, 10));
    ASSERT_EQ(gameA.ReadRecordName(), "PBMailRewardACK");
    auto collectAck = tvrprotocol::Decode<tvrprotocol::PBMailRewardACK>(gameA.mLastPayload);
    ASSERT_TRUE(collectAck.Ok());
    EXPECT_EQ(collectAck.value->succeed, std::vector<uint64_t>{1});
    tvrprotocol::PBMailRemoveREQ remove;
    remove.sids = {2};
    ASSERT_TRUE(gameA.SendRecord(remove, 11));
    ASSERT_EQ(gameA.ReadRecordName(), "PBMailRemoveACK");
    auto removeAck = tvrprotocol::Decode<tvrprotocol::PBMailRemoveACK>(gameA.mLastPayload);
    ASSERT_TRUE(removeAck.Ok());
    EXPECT_EQ(removeAck.value->succeed, std::vector<uint64_t>{2});
    // An activity exchange succeeds for the count asked; the tales book request gets the sample book.
    tvrprotocol::PBBonusMainREQ exchange;
    exchange.activity_id = 1;
    exchange.main_id = 2;
    exchange.bonus_id = 3;
    exchange.amount = 2;
    ASSERT_TRUE(gameA.SendRecord(exchange, 12));
    ASSERT_EQ(gameA.ReadRecordName(), "PBBonusMainACK");
    auto exchangeAck = tvrprotocol::Decode<tvrprotocol::PBBonusMainACK>(gameA.mLastPayload);
    ASSERT_TRUE(exchangeAck.Ok());
    EXPECT_EQ(std::make_tuple(exchangeAck.value->activity_id, exchangeAck.value->main_id, exchangeAck.value->bonus_id,
                              exchangeAck.value->amount),
              std::make_tuple(1u, 2u, 3u, 2u));
    EXPECT_EQ(exchangeAck.value->items.size(), 1u);
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBTBookInfoREQ(), 13));
    ASSERT_EQ(gameA.ReadRecordName(), "PBTBookInfoACK");
    auto book = tvrprotocol::Decode<tvrprotocol::PBTBookInfoACK>(gameA.mLastPayload);
    ASSERT_TRUE(book.Ok() && book.value->tbook);
    EXPECT_EQ(book.value->tbook->id, 1u);
    EXPECT_EQ(book.value->tbook->tales_list.size(), 3u);
    // A serving battle's choices: won with two stars and 120 points.
    tvrprotocol::PBBattleServingREQ serving;
    serving.tollgate_id = 1;
    serving.sids = {9001};
    ASSERT_TRUE(gameA.SendRecord(serving, 14));
    ASSERT_EQ(gameA.ReadRecordName(), "PBBattleServingACK");
    auto verdict = tvrprotocol::Decode<tvrprotocol::PBBattleServingACK>(gameA.mLastPayload);
    ASSERT_TRUE(verdict.Ok());
    EXPECT_EQ(verdict.value->ret, 0u);
    EXPECT_EQ(verdict.value->star, 2u);
    EXPECT_EQ(verdict.value->score, 120u);
    EXPECT_TRUE(verdict.value->succeed);
    // A card's lock is taken and answered with its operation and sid.
    tvrprotocol::PBItemSetAttrREQ lock;
    lock.operType = tvrprotocol::PBE_CardOperation::LOCK;
    lock.sid = 9003;
    ASSERT_TRUE(gameA.SendRecord(lock, 15));
    ASSERT_EQ(gameA.ReadRecordName(), "PBItemSetAttrACK");
    auto lockAck = tvrprotocol::Decode<tvrprotocol::PBItemSetAttrACK>(gameA.mLastPayload);
    ASSERT_TRUE(lockAck.Ok());
    EXPECT_EQ(lockAck.value->operType, tvrprotocol::PBE_CardOperation::LOCK);
    EXPECT_EQ(lockAck.value->sid, 9003u);
    // Collecting the cafe's gold is taken, and the business state that follows has an empty till.
    ASSERT_TRUE(gameA.SendRecord(tvrprotocol::PBCafeGetGoldREQ(), 16));
    ASSERT_EQ(gameA.ReadRecordName(), "PBCafeGetGoldACK");
    ASSERT_EQ(gameA.ReadRecordName(), "PBCafeBusinessStatusNotify");
    auto till = tvrprotocol::Decode<tvrprotocol::PBCafeBusinessStatusNotify>(gameA.mLastPayload);
    ASSERT_TRUE(till.Ok());
    EXPECT_EQ(till.value->current_gold, 0);
    // A visit from the visitor list gets the friend's cafe, named and with a pray card, and the
    // source the client gave; a like and a free prayer come back for the uid asked.
    tvrprotocol::PBCafeVisitGetREQ visit;
    visit.uid = "role-2";
    visit.sceneFrom = "CF";
    ASSERT_TRUE(gameA.SendRecord(visit, 17));
    ASSERT_EQ(gameA.ReadRecordName(), "PBCafeVisitGetACK");
    auto visited = tvrprotocol::Decode<tvrprotocol::PBCafeVisitGetACK>(gameA.mLastPayload);
    ASSERT_TRUE(visited.Ok());
    EXPECT_EQ(visited.value->uid, "role-2");
    EXPECT_EQ(visited.value->sceneFrom, "CF");
    ASSERT_TRUE(visited.value->cafe);
    EXPECT_EQ(visited.value->cafe->userName, "Nora");
    EXPECT_FALSE(visited.value->cafe->liked);
    ASSERT_TRUE(visited.value->cafe->prayCard);
    EXPECT_EQ(visited.value->cafe->prayCard->itemType, 1u);
    tvrprotocol::PBVisitLikeOtherREQ like;
    like.uid = "role-2";
    ASSERT_TRUE(gameA.SendRecord(like, 18));
    ASSERT_EQ(gameA.ReadRecordName(), "PBVisitLikeOtherACK");
    auto liked = tvrprotocol::Decode<tvrprotocol::PBVisitLikeOtherACK>(gameA.mLastPayload);
    ASSERT_TRUE(liked.Ok());
    EXPECT_EQ(liked.value->uid, "role-2");
    tvrprotocol::PBVisitPrayOtherREQ pray;
    pray.uid = "role-2";
    pray.isFree = true;
    ASSERT_TRUE(gameA.SendRecord(pray, 19));
    ASSERT_EQ(gameA.ReadRecordName(), "PBVisitPrayOtherACK");
    auto prayed = tvrprotocol::Decode<tvrprotocol::PBVisitPrayOtherACK>(gameA.mLastPayload);
    ASSERT_TRUE(prayed.Ok());
    EXPECT_EQ(prayed.value->uid, "role-2");
    EXPECT_TRUE(prayed.value->isFree);
    tvrprotocol::PBScreenOrientationREQ turn;
    turn.orientation = 2;
    ASSERT_TRUE(gameA.SendRecord(turn, 20));
    ASSERT_EQ(gameA.ReadRecordName(), "PBScreenOrientationACK");
    auto turned = tvrprotocol::Decode<tvrprotocol::PBScreenOrientationACK>(gameA.mLastPayload);
    ASSERT_TRUE(turned.Ok());
    EXPECT_EQ(turned.value->orientation, 2);
    // A quick finish brings three runs whatever was asked; a buy-back is granted.
    tvrprotocol::PBQuickBattleREQ quick;
    quick.tollgate_id = 101;
    quick.num = 2;
    ASSERT_TRUE(gameA.SendRecord(quick, 17));
    ASSERT_EQ(gameA.ReadRecordName(), "PBQuickBattleACK");
    auto runs = tvrprotocol::Decode<tvrprotocol::PBQuickBattleACK>(gameA.mLastPayload);
    ASSERT_TRUE(runs.Ok());
    EXPECT_EQ(std::make_tuple(runs.value->tollgate_id, runs.value->num, runs.value->list.size()), std::make_tuple(101u, 2u, size_t{3}));
    tvrprotocol::PBTollgateResetREQ reset;
    reset.tollgate_id = 101;
    ASSERT_TRUE(gameA.SendRecord(reset, 18));
    ASSERT_EQ(gameA.ReadRecordName(), "PBTollgateResetACK");
    auto resetAck = tvrprotocol::Decode<tvrprotocol::PBTollgateResetACK>(gameA.mLastPayload);
    ASSERT_TRUE(resetAck.Ok());
    EXPECT_EQ(resetAck.value->tollgate_id, 101u);
    // A chapter's star chest is granted with one item: 100 coins for each chest number.
    tvrprotocol::PBChapterRewardREQ starChest;
    starChest.id = 1;
    starChest.index = 2;
    ASSERT_TRUE(gameA.SendRecord(starChest, 19));
    ASSERT_EQ(gameA.ReadRecordName(), "PBChapterRewardACK");
    auto chestAck = tvrprotocol::Decode<tvrprotocol::PBChapterRewardACK>(gameA.mLastPayload);
    ASSERT_TRUE(chestAck.Ok());
    EXPECT_EQ(std::make_tuple(chestAck.value->id, chestAck.value->index), std::make_tuple(1u, 2u));
    ASSERT_EQ(chestAck.value->items.size(), 1u);
    EXPECT_EQ(std::make_tuple(chestAck.value->items[0]->category, chestAck.value->items[0]->id, chestAck.value->items[0]->num),
              std::make_tuple(6u, 4u, 200u));
    std::lock_guard<std::mutex> guard(notesLock);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "login of \"ann\""), 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "login of \"bob\""), 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "start-up records sent"), 2);
}

TEST(ContentGameServer, AnUnnamedAccountIsRefusedAndAClosedSessionEnds) {
    contentserver::GameServer server;
    RawClient auth(server.authPort());
    ASSERT_TRUE(auth.Send("{\"password\":\"x\"}\n"));
    EXPECT_EQ(auth.ReadLine(), "2,0,0");
    {
        RawClient game(server.gamePort());
        tvrprotocol::PBHandshakeREQ hello;
        ASSERT_TRUE(game.SendRecord(hello, 1));
        EXPECT_EQ(game.ReadRecordName(), "PBHandshakeACK");
        EXPECT_EQ(server.Sessions(), 1);
    }
    // The session ends with its connection (bounded: the server looks every 50 ms).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.Sessions() != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server.Sessions(), 0);
}

}  // namespace
