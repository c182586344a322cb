#include "content_game.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ctime>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "net/Envelope.h"
#include "protocol/Codec.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"

namespace contentserver {

namespace {

constexpr int kPollMs = 50;
// A client frame: 2-byte big-endian length (body + 4), body, 4-byte counter.
constexpr size_t kCounterBytes = 4;

int Listen(uint16_t& bound) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.sin_port);
    return fd;
}

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kPollMs) > 0;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SendRecord(int fd, const tvrprotocol::Message& record) {
    const testsupport::Bytes frame = testsupport::LoopbackServer::ServerFrame(nettest::EnvelopeBytes(record));
    return WriteAll(fd, frame.data(), frame.size());
}

// The blog's requests that carry a post or a person: a published post earns 5 popularity, a like
// or a stored count is taken as asked, a reset and a rename are confirmed. True when answered (or
// left unanswered for an unreadable payload).
bool AnswerBlogRequest(int fd, const std::string& proto, const std::vector<uint8_t>& payload) {
    namespace pb = tvrprotocol;
    if (proto == "PBWeiBoPostREQ") {
        auto req = pb::Decode<pb::PBWeiBoPostREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBWeiBoPostACK ack;
        ack.weiboId = req.value->weiboId;
        ack.addPopularity = 5;
        return SendRecord(fd, ack);
    }
    if (proto == "PBWeiBoLikeREQ") {
        auto req = pb::Decode<pb::PBWeiBoLikeREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBWeiBoLikeACK ack;
        ack.weiboID = req.value->weiboID;
        ack.result = req.value->result;
        return SendRecord(fd, ack);
    }
    if (proto == "PBWeiBoResetREQ") {
        auto req = pb::Decode<pb::PBWeiBoResetREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBWeiBoResetACK ack;
        ack.weiboId = req.value->weiboId;
        return SendRecord(fd, ack);
    }
    if (proto == "PBWeiBoLikeCountsUploadREQ") {
        auto req = pb::Decode<pb::PBWeiBoLikeCountsUploadREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBWeiBoLikeCountsUploadACK ack;
        ack.weiboId = req.value->weiboId;
        ack.likeCounts = req.value->likeCounts;
        return SendRecord(fd, ack);
    }
    auto req = pb::Decode<pb::PBWeiBoRenamePeopleREQ>(payload);
    if (!req.Ok()) return true;
    pb::PBWeiBoRenamePeopleACK ack;
    ack.weiboName = req.value->weiboName ? req.value->weiboName : std::make_shared<pb::PBWeiBoName>();
    return SendRecord(fd, ack);
}

}  // namespace

std::string UserOf(const std::string& line) {
    const std::string key = "\"user\":\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    size_t end = at + key.size();
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    return line.substr(at + key.size(), std::min(end, line.size()) - at - key.size());
}

GameServer::GameServer(std::function<void(const std::string&)> note) : mNote(std::move(note)) {
    mAuthListen = Listen(mAuthPort);
    mGameListen = Listen(mGamePort);
    if (mAuthListen >= 0) mAuthAccept = std::thread([this] { Accept(mAuthListen, false); });
    if (mGameListen >= 0) mGameAccept = std::thread([this] { Accept(mGameListen, true); });
}

GameServer::~GameServer() {
    mStop = true;
    if (mAuthAccept.joinable()) mAuthAccept.join();
    if (mGameAccept.joinable()) mGameAccept.join();
    std::vector<Worker> workers;
    {
        std::lock_guard<std::mutex> guard(mWorkersLock);
        workers.swap(mWorkers);
    }
    for (Worker& w : workers) w.thread.join();
    if (mAuthListen >= 0) ::close(mAuthListen);
    if (mGameListen >= 0) ::close(mGameListen);
}

void GameServer::Note(const std::string& line) {
    if (!mNote) return;
    std::lock_guard<std::mutex> guard(mNoteLock);
    mNote(line);
}

void GameServer::Accept(int listenFd, bool game) {
    while (!mStop) {
        if (!Readable(listenFd)) continue;
        const int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        if (game) {
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard<std::mutex> guard(mWorkersLock);
        // Sessions that ended are let go here, so that a long run keeps no thread per past client.
        for (auto it = mWorkers.begin(); it != mWorkers.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = mWorkers.erase(it);
            } else {
                ++it;
            }
        }
        mWorkers.push_back(Worker{std::thread([this, fd, game, done] {
                                      if (game)
                                          ServeGame(fd);
                                      else
                                          ServeAuth(fd);
                                      ::close(fd);
                                      done->store(true);
                                  }),
                                  done});
    }
}

void GameServer::ServeAuth(int fd) {
    std::string pending;
    bool answered = false;
    while (!mStop) {
        if (!Readable(fd)) continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        if (answered) continue;  // the connection only stays open
        pending.append(buf, static_cast<size_t>(n));
        if (pending.size() > 64 * 1024) return;  // no line of a client is this long
        const size_t lf = pending.find('\n');
        if (lf == std::string::npos) continue;
        const std::string user = UserOf(pending.substr(0, lf));
        Note("login of \"" + user + "\"");
        // 2: no such account (any code the client cannot take for success)
        const std::string reply = user.empty() ? "2,0,0\n" : "0,uid-" + user + ",sid-1\n";
        if (!WriteAll(fd, reinterpret_cast<const uint8_t*>(reply.data()), reply.size())) return;
        answered = true;
    }
}

// The player's cafe, at login and on request: level 1 with its first area open.
static std::shared_ptr<tvrprotocol::PBCafeData> SampleCafe() {
    auto cafe = std::make_shared<tvrprotocol::PBCafeData>();
    cafe->level = 1;
    auto area = std::make_shared<tvrprotocol::PBCafeData::Area>();
    area->id = 1;
    cafe->areas.push_back(area);
    return cafe;
}

// The player's bag at login: two cards (CHARACTER 1001 at star 1, level 1, and CHARACTER 1002 at
// level 5) and 50 fragments of the first.
static tvrprotocol::PBItemBagNOTIFY SampleBag() {
    tvrprotocol::PBItemBagNOTIFY bag;
    auto card = std::make_shared<tvrprotocol::PBItem>();
    card->sid = 9001;
    card->itemType = 1;
    card->id = 1001;
    card->num = 1;
    card->itemCard = std::make_shared<tvrprotocol::PBItemCard>();
    card->itemCard->star = 1;
    card->itemCard->level = 1;
    auto fragments = std::make_shared<tvrprotocol::PBItem>();
    fragments->sid = 9002;
    fragments->itemType = 71;
    fragments->id = 1001;
    fragments->num = 50;
    auto copy = std::make_shared<tvrprotocol::PBItem>(*card);
    copy->sid = 9003;
    copy->id = 1002;
    copy->itemCard = std::make_shared<tvrprotocol::PBItemCard>(*card->itemCard);
    copy->itemCard->level = 5;
    bag.items = {card, fragments, copy};
    return bag;
}

// The sample tales book 1: its three tale tasks (TALES 1 to 3 of group 1, character 2), the
// first one claimable.
static tvrprotocol::PBTBookInfoACK SampleTalesBook() {
    tvrprotocol::PBTBookInfoACK ack;
    ack.tbook = std::make_shared<tvrprotocol::PBTBook>();
    ack.tbook->id = 1;
    for (uint32_t id = 1; id <= 3; ++id) {
        auto task = std::make_shared<tvrprotocol::PBTales>();
        task->id = id;
        task->icon = 2;
        task->group = 1;
        task->curr = id == 1 ? 1 : 0;
        task->active = id == 1 ? 1 : 0;
        ack.tbook->tales_list.push_back(task);
    }
    return ack;
}

// The familiar guests at login: guest 3 (FVISITOR 3) at familiarity 45, no story read, no order.
static tvrprotocol::PBFVisitorInfoListNotify SampleFamiliarGuests() {
    tvrprotocol::PBFVisitorInfoListNotify list;
    auto guest = std::make_shared<tvrprotocol::FVisitor>();
    guest->id = 3;
    guest->familiarity = 45;
    guest->step = 0;
    guest->orderid = "";
    list.visitors.push_back(guest);
    return list;
}

// The sample friend whose cafe the visitor list and the visits show.
constexpr const char* kSampleFriendUid = "role-2";
constexpr const char* kSampleFriendName = "Nora";

// The player's own visit data at login: one visit of the sample friend, an hour ago; no reward
// taken, no pray card, no prayer made.
static tvrprotocol::PBVisitInitNOTIFY SampleVisits() {
    tvrprotocol::PBVisitInitNOTIFY visits;
    auto rec = std::make_shared<tvrprotocol::PBVisitRec>();
    rec->uid = kSampleFriendUid;
    rec->name = kSampleFriendName;
    rec->type = 1;
    rec->val = 1;
    rec->timestamp = static_cast<uint64_t>(std::time(nullptr)) - 3600;
    visits.recs.push_back(rec);
    visits.interactionBonusFlag = {false, false, false};
    return visits;
}

// A visit and what is done there: the visited cafe (level 1, its hall open, not liked yet, the
// first card as pray card, one free prayer made of the three), a like, a prayer and a screen
// orientation are taken as asked. True when answered (or left unanswered for an unreadable payload).
static bool AnswerVisitRequest(int fd, const std::string& proto, const testsupport::Bytes& payload) {
    namespace pb = tvrprotocol;
    if (proto == "PBCafeVisitGetREQ") {
        auto req = pb::Decode<pb::PBCafeVisitGetREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBCafeVisitGetACK ack;
        ack.uid = req.value->uid;
        ack.sceneFrom = req.value->sceneFrom;
        ack.cafe = std::make_shared<pb::PBCafeVisitData>();
        ack.cafe->cafeLv = 1;
        auto area = std::make_shared<pb::PBCafeData::Area>();
        area->id = 1;
        ack.cafe->areas.push_back(area);
        const std::string uid = req.value->uid.value_or("");
        ack.cafe->userName = uid == kSampleFriendUid ? std::string(kSampleFriendName) : "Guest " + uid;
        auto card = std::make_shared<pb::PBItem>();
        card->sid = 8001;
        card->itemType = 1;
        card->id = 1001;
        card->num = 1;
        card->itemCard = std::make_shared<pb::PBItemCard>();
        card->itemCard->star = 1;
        card->itemCard->level = 1;
        ack.cafe->prayCard = card;
        ack.cafe->prayForFreeTimes = 1;
        return SendRecord(fd, ack);
    }
    if (proto == "PBVisitLikeOtherREQ") {
        auto req = pb::Decode<pb::PBVisitLikeOtherREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBVisitLikeOtherACK ack;
        ack.uid = req.value->uid;
        return SendRecord(fd, ack);
    }
    if (proto == "PBVisitPrayOtherREQ") {
        auto req = pb::Decode<pb::PBVisitPrayOtherREQ>(payload);
        if (!req.Ok()) return true;
        pb::PBVisitPrayOtherACK ack;
        ack.uid = req.value->uid;
        ack.isFree = req.value->isFree;
        return SendRecord(fd, ack);
    }
    auto req = pb::Decode<pb::PBScreenOrientationREQ>(payload);
    if (!req.Ok()) return true;
    pb::PBScreenOrientationACK ack;
    ack.orientation = req.value->orientation;
    return SendRecord(fd, ack);
}

// The draw record of the sample card pool 1.
static tvrprotocol::PBShopDrawDataNOTIFY SampleDrawRecords(uint32_t freeTime, uint32_t times) {
    tvrprotocol::PBShopDrawDataNOTIFY records;
    auto pool = std::make_shared<tvrprotocol::PBShopDrawData>();
    pool->id = 1;
    pool->free_time = freeTime;
    pool->times = times;
    records.list.push_back(pool);
    return records;
}

void GameServer::ServeGame(int fd) {
    ++mSessions;
    testsupport::Bytes pending;
    uint32_t giftBagClaimed = 0;  // gifts of the sample gift bag claimed in this session
    uint32_t drawTimes = 3;       // draws of card pool 1 toward its chest of 10
    uint32_t drawFreeTime = 0;    // when pool 1's free draw was last used; 0: ready
    uint32_t drawCount = 0;       // cards drawn in this session
    std::vector<uint32_t> scoreLevelsClaimed;  // daily score goals claimed in this session
    while (!mStop) {
        if (!Readable(fd)) continue;
        uint8_t buf[8192];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        pending.insert(pending.end(), buf, buf + n);
        bool broken = false;
        while (pending.size() >= 2) {
            const size_t length = static_cast<size_t>(pending[0] << 8 | pending[1]);
            if (length < kCounterBytes) {  // not a frame a client writes: the session ends
                broken = true;
                break;
            }
            if (pending.size() < 2 + length) break;
            const testsupport::Bytes body(pending.begin() + 2, pending.begin() + 2 + static_cast<long>(length - kCounterBytes));
            pending.erase(pending.begin(), pending.begin() + 2 + static_cast<long>(length));
            auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(body);
            if (!env.Ok()) continue;
            const std::string proto = env.value->proto.value_or("");
            bool sent = true;
            if (proto == "PBHandshakeREQ") {
                tvrprotocol::PBServerTimeACK time;
                time.server_timestamp = static_cast<uint32_t>(std::time(nullptr));
                tvrprotocol::PBRoleInfoNOTIFY role;
                role.uid = "role-1";
                role.name = "Mira";
                role.level = 1;
                // The force tutorial done, no order under way: the login goes on to the lobby.
                role.tutorial_cur_order = 0;
                auto forceTrigger = std::make_shared<tvrprotocol::TutorialTriggerState>();
                forceTrigger->trigger_id = 1;
                forceTrigger->trigger_state = 3;
                role.tutorial_trigger_state_list.push_back(forceTrigger);
                // Three album cards for the lobby's album picture to cycle through.
                role.handbook_setting = {"1001,0", "1001,1", "1002,0"};
                // One text thread with character 2, not started, and the favor won with that character.
                tvrprotocol::PBFMRecordsNOTIFY threads;
                auto thread = std::make_shared<tvrprotocol::PBFMRecordData>();
                thread->category = 55;
                thread->id = 1;
                thread->pid = 2;
                thread->time = 1;
                thread->current = 0;
                threads.list.push_back(thread);
                tvrprotocol::PBFavorNOTIFY favor;
                auto total = std::make_shared<tvrprotocol::PBFavor>();
                total->id = 2;
                total->val = 30;
                favor.favor.push_back(total);
                tvrprotocol::PBMailUnreadNOTIFY unread;
                unread.num = 1;
                // The cafe before its food cabinet, which reminds of the cafe's state.
                tvrprotocol::PBCafeDataNOTIFY cafe;
                cafe.cafe = SampleCafe();
                // The player's dishes: the coffee cake at level 1, the berry tart as a recipe.
                tvrprotocol::PBFoodInitNOTIFY dishes;
                auto cake = std::make_shared<tvrprotocol::PBCafeFood>();
                cake->fGroupId = 1001;
                cake->foodId = 10011;
                cake->proficiency = 5;
                dishes.foods.push_back(cake);
                dishes.recipes = {1002};
                // The food cabinet at level 1 with 2 cakes in its first position, 3 more in the store.
                tvrprotocol::PBFoodShopNotify cabinet;
                cabinet.level = 1;
                auto shelf = std::make_shared<tvrprotocol::PBFood>();
                shelf->fGroupID = 1001;
                shelf->num = 2;
                shelf->position = 1;
                cabinet.foods.push_back(shelf);
                tvrprotocol::PBFoodStoreNotify store;
                auto stock = std::make_shared<tvrprotocol::PBFood>();
                stock->fGroupID = 1001;
                stock->num = 3;
                store.foods.push_back(stock);
                sent = SendRecord(fd, tvrprotocol::PBHandshakeACK()) && SendRecord(fd, time) && SendRecord(fd, role) &&
                       SendRecord(fd, threads) && SendRecord(fd, favor) && SendRecord(fd, unread) &&
                       SendRecord(fd, SampleBag()) && SendRecord(fd, cafe) && SendRecord(fd, dishes) && SendRecord(fd, cabinet) &&
                       SendRecord(fd, store) && SendRecord(fd, tvrprotocol::PBInitEndNOTIFY());
                // The blog: post 1 of a character, sent now and refreshed; no names given yet.
                tvrprotocol::PBWeiBoNOTIFY blog;
                auto post = std::make_shared<tvrprotocol::PBWeiBo>();
                post->weiboId = 1;
                post->type = tvrprotocol::PBWeiBoType::NPC;
                post->isRefreshed = true;
                post->timestamp = static_cast<uint32_t>(std::time(nullptr));
                blog.weibo.push_back(post);
                // The daily sign-in: two days collected in group 1; the client shows it over the lobby.
                tvrprotocol::PBCheckInNOTIFY checkIn;
                auto day = std::make_shared<tvrprotocol::PBCheckInRecord>();
                day->id = 1;
                day->times = 2;
                checkIn.records.push_back(day);
                // The gift bag: group 1's first gift, its count-down begun half a minute ago.
                tvrprotocol::PBGiftBagNOTIFY giftBags;
                auto bag = std::make_shared<tvrprotocol::PBGiftBag>();
                bag->groupId = 1;
                bag->giftId = 1;
                bag->startTime = static_cast<uint32_t>(std::time(nullptr)) - 30;
                giftBags.giftBag.push_back(bag);
                giftBagClaimed = 0;
                // The month cards: card 1 runs for ten more days. The first-purchase bonus: nothing
                // bought yet, so the carousel offers the cash shop.
                tvrprotocol::PBMonthCardNotify monthCards;
                auto card = std::make_shared<tvrprotocol::PBMonthCard>();
                card->id = 1;
                card->end_time = static_cast<uint32_t>(std::time(nullptr)) + 10 * 86400;
                monthCards.cards.push_back(card);
                tvrprotocol::PBFirstPurchaseNOTIFY firstPurchase;
                firstPurchase.FirstPurchaseInfo = std::make_shared<tvrprotocol::PBFirstPurchase>();
                // No outing under way.
                tvrprotocol::PBAccompanyStatusNOTIFY outing;
                outing.status = 1;
                // Card pool 1: its free draw ready, three draws toward its chest.
                drawTimes = 3;
                drawFreeTime = 0;
                drawCount = 0;
                sent = sent && SendRecord(fd, blog) && SendRecord(fd, tvrprotocol::PBWeiBoNameNOTIFY()) && SendRecord(fd, checkIn) &&
                       SendRecord(fd, giftBags);
                // The tales book comes unasked: the client never requests it.
                sent = sent && SendRecord(fd, SampleTalesBook());
                sent = sent && SendRecord(fd, SampleFamiliarGuests()) && SendRecord(fd, SampleVisits());
                sent = sent && SendRecord(fd, monthCards) && SendRecord(fd, firstPurchase);
                sent = sent && SendRecord(fd, outing);
                sent = sent && SendRecord(fd, SampleDrawRecords(drawFreeTime, drawTimes));
                // The card history: the two sample cards ever owned, none at full star.
                tvrprotocol::PBHistoryCardsNOTIFY history;
                history.ids = {1001, 1002};
                sent = sent && SendRecord(fd, history);
                // The companion album: character 60 with outing event 1 done, its first option chosen.
                tvrprotocol::PBCcAllDataNOTIFY album;
                auto companion = std::make_shared<tvrprotocol::PBCcAllDataNOTIFY::PBCcInfo>();
                companion->people = 60;
                auto albumEvent = std::make_shared<tvrprotocol::PBCcAllDataNOTIFY::PBCcEventInfo>();
                albumEvent->event_id = 1;
                albumEvent->choice_list = {1};
                companion->event_list.push_back(albumEvent);
                album.cc_info.push_back(companion);
                sent = sent && SendRecord(fd, album);
                // The dinner stamina: neither of the two windows claimed today.
                tvrprotocol::PBDinnerBonusInitNotify dinner;
                dinner.getFlag = {false, false};
                sent = sent && SendRecord(fd, dinner);
                // The saved make-up: every category at its default, ten zeros.
                tvrprotocol::PBMakeUpGetACK makeUp;
                makeUp.data = std::make_shared<tvrprotocol::PBMakeUpData>();
                makeUp.data->userData.assign(10, 0);
                sent = sent && SendRecord(fd, makeUp);
                // The popularity red dot, counted once: a badge on the cafe button.
                tvrprotocol::PBServerEventNOTIFY popular;
                popular.id = 101;
                popular.num = 1;
                sent = sent && SendRecord(fd, popular);
                if (sent) Note("start-up records sent");
            } else if (proto == "PBMailInitREQ") {
                // One mail of MAIL row 1 with 100 coins, a week to collect them.
                const auto now = static_cast<uint32_t>(std::time(nullptr));
                auto mail = std::make_shared<tvrprotocol::PBMailData>();
                mail->sid = 1;
                mail->id = 1;
                mail->timestamp = now;
                mail->deadline = now + 7 * 24 * 3600;
                auto coins = std::make_shared<tvrprotocol::PBMailData::PBMailItemData>();
                coins->category = 6;
                coins->id = 1;
                coins->num = 100;
                mail->items.push_back(coins);
                tvrprotocol::PBMailInitACK ack;
                ack.mails.push_back(mail);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBMailReadREQ" || proto == "PBMailRewardREQ" || proto == "PBMailRemoveREQ") {
                // Every mail named is read, collected or deleted.
                if (!env.value->payload) continue;
                if (proto == "PBMailReadREQ") {
                    auto req = tvrprotocol::Decode<tvrprotocol::PBMailReadREQ>(*env.value->payload);
                    if (!req.Ok()) continue;
                    tvrprotocol::PBMailReadACK ack;
                    ack.succeed = req.value->sids;
                    sent = SendRecord(fd, ack);
                } else if (proto == "PBMailRewardREQ") {
                    auto req = tvrprotocol::Decode<tvrprotocol::PBMailRewardREQ>(*env.value->payload);
                    if (!req.Ok()) continue;
                    tvrprotocol::PBMailRewardACK ack;
                    ack.succeed = req.value->sids;
                    sent = SendRecord(fd, ack);
                } else {
                    auto req = tvrprotocol::Decode<tvrprotocol::PBMailRemoveREQ>(*env.value->payload);
                    if (!req.Ok()) continue;
                    tvrprotocol::PBMailRemoveACK ack;
                    ack.succeed = req.value->sids;
                    sent = SendRecord(fd, ack);
                }
            } else if (proto == "PBRequestFriendDataREQ") {
                auto ren = std::make_shared<tvrprotocol::PBFriend>();
                ren->uid = "role-2";
                ren->name = "Ren";
                ren->level = 3;
                ren->online = true;
                tvrprotocol::PBRequestFriendDataACK ack;
                ack.friendList.push_back(ren);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBChatGetRecordREQ") {
                // Ren's conversation starts empty.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBChatGetRecordREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBChatGetRecordACK ack;
                ack.friendUid = req.value->friendUid;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBChatSendREQ") {
                // Every line is stored as sent, from the player.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBChatSendREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBChatSendACK ack;
                ack.code = 0;
                ack.msg = std::make_shared<tvrprotocol::PBChatMsg>();
                ack.msg->uid = "role-1";
                ack.msg->content = req.value->content.value_or("");
                ack.msg->timestamp = static_cast<uint32_t>(std::time(nullptr));
                sent = SendRecord(fd, ack);
            } else if (proto == "PBFMViewREQ" || proto == "PBFMChoiceREQ") {
                // A phone line seen or an answer picked: taken as reported.
                if (!env.value->payload) continue;
                if (proto == "PBFMViewREQ") {
                    auto req = tvrprotocol::Decode<tvrprotocol::PBFMViewREQ>(*env.value->payload);
                    if (!req.Ok()) continue;
                    tvrprotocol::PBFMViewACK ack;
                    ack.category = req.value->category;
                    ack.id = req.value->id;
                    ack.qid = req.value->qid;
                    sent = SendRecord(fd, ack);
                } else {
                    auto req = tvrprotocol::Decode<tvrprotocol::PBFMChoiceREQ>(*env.value->payload);
                    if (!req.Ok()) continue;
                    tvrprotocol::PBFMChoiceACK ack;
                    ack.category = req.value->category;
                    ack.id = req.value->id;
                    ack.qid = req.value->qid;
                    ack.aid = req.value->aid;
                    sent = SendRecord(fd, ack);
                }
            } else if (proto == "PBFMCompletedREQ") {
                // The end of a phone conversation: its record completed once, then the reply.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBFMCompletedREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBFMModifyNOTIFY done;
                done.data = std::make_shared<tvrprotocol::PBFMRecordData>();
                done.data->category = req.value->category;
                done.data->id = req.value->id;
                done.data->pid = 2;
                done.data->time = 1;
                done.data->completed = true;
                done.data->times = 1;
                tvrprotocol::PBFMCompletedACK ack;
                ack.category = req.value->category;
                ack.id = req.value->id;
                sent = SendRecord(fd, done) && SendRecord(fd, ack);
            } else if (proto == "PBFMHungupREQ") {
                // A call declined or hung up: taken.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBFMHungupREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBFMHungupACK ack;
                ack.peopleId = req.value->peopleId;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBSetWallPaperREQ") {
                // The phone's wallpaper: the new one taken.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBSetWallPaperREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBSetWallPaperACK ack;
                ack.wallpaper = req.value->wallpaper;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBSetHandBookREQ") {
                // The album's chosen pictures: stored as sent.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBSetHandBookREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBSetHandBookACK ack;
                ack.list = req.value->list;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBStorySelectREQ") {
                // A story choice the server records: taken.
                tvrprotocol::PBStorySelectACK ack;
                ack.is_success = true;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBBattleServingREQ") {
                // A serving battle's choices: won with two stars and 120 points.
                tvrprotocol::PBBattleServingACK ack;
                ack.ret = 0;
                ack.star = 2;
                ack.score = 120;
                ack.succeed = true;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBCafeGetREQ") {
                tvrprotocol::PBCafeGetACK ack;
                ack.cafe = SampleCafe();
                sent = SendRecord(fd, ack);
            } else if (proto == "PBCafeVisitGetREQ" || proto == "PBVisitLikeOtherREQ" || proto == "PBVisitPrayOtherREQ" ||
                       proto == "PBScreenOrientationREQ") {
                sent = AnswerVisitRequest(fd, proto, env.value->payload.value_or(testsupport::Bytes{}));
            } else if (proto == "PBCafeGetGoldREQ") {
                // Collecting the cafe's gold: taken, and the till is empty again.
                tvrprotocol::PBCafeBusinessStatusNotify emptied;
                emptied.current_gold = 0;
                sent = SendRecord(fd, tvrprotocol::PBCafeGetGoldACK()) && SendRecord(fd, emptied);
            } else if (proto == "PBCafeBusinessStatusREQ") {
                // Trend 1 on offer, not yet active.
                tvrprotocol::PBCafeBusinessStatusACK ack;
                ack.popular_ia = 1;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBRankInfoREQ") {
                // Three sample players lead every ranking; the player is third.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBRankInfoREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBRankInfoACK ack;
                ack.id = req.value->id;
                const char* const uids[] = {"role-2", "role-3", "role-1"};
                const char* const names[] = {"Ren", "Aki", "Mira"};
                for (uint32_t i = 0; i < 3; ++i) {
                    auto entry = std::make_shared<tvrprotocol::PBRoleRank>();
                    entry->user = std::make_shared<tvrprotocol::PBFriend>();
                    entry->user->uid = uids[i];
                    entry->user->name = names[i];
                    entry->rank = i + 1;
                    entry->score = 3000 - 1000 * i;
                    ack.top.push_back(entry);
                }
                ack.my_rank = ack.top.back();
                sent = SendRecord(fd, ack);
            } else if (proto == "PBBonusMainREQ") {
                // Every exchange succeeds; the sample entries each give 100 coins an exchange.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBBonusMainREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBBonusMainACK ack;
                ack.activity_id = req.value->activity_id;
                ack.main_id = req.value->main_id;
                ack.bonus_id = req.value->bonus_id;
                ack.amount = req.value->amount;
                auto coins = std::make_shared<tvrprotocol::PBItemDis>();
                coins->category = 6;
                coins->id = 1;
                coins->num = 100 * req.value->amount;
                ack.items.push_back(coins);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTBookInfoREQ") {
                sent = SendRecord(fd, SampleTalesBook());
            } else if (proto == "PBTollgateRecordREQ") {
                // Stage 101 cleared once with three stars.
                tvrprotocol::PBTollgateRecordACK ack;
                auto stage = std::make_shared<tvrprotocol::PBTollgateRecordData>();
                stage->id = 101;
                stage->star = 3;
                stage->times = 1;
                ack.tollgates.push_back(stage);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBChapterRecordREQ") {
                tvrprotocol::PBChapterRecordACK ack;
                auto chapter = std::make_shared<tvrprotocol::PBChapterRecordData>();
                chapter->id = 1;
                chapter->total_star = 3;
                ack.list.push_back(chapter);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBChapterRewardREQ") {
                // Every star chest is granted: 100 coins for each chest number.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBChapterRewardREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBChapterRewardACK ack;
                ack.id = req.value->id;
                ack.index = req.value->index;
                auto item = std::make_shared<tvrprotocol::PBItemDis>();
                item->category = 6;
                item->id = 4;
                item->num = 100 * req.value->index;
                ack.items.push_back(item);
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTollgateRequestREQ") {
                // Every stage may be entered.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBTollgateRequestREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBTollgateRequestACK ack;
                ack.tollgate_id = req.value->tollgate_id;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBQuickBattleREQ") {
                // A quick finish always brings three runs, each 10 experience and 50 coins.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBQuickBattleREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBQuickBattleACK ack;
                ack.tollgate_id = req.value->tollgate_id;
                ack.num = req.value->num;
                for (int run = 0; run < 3; ++run) {
                    auto row = std::make_shared<tvrprotocol::PBQuickBattleItem>();
                    row->exp = 10;
                    auto coins = std::make_shared<tvrprotocol::PBItemDis>();
                    coins->category = 6;
                    coins->id = 4;
                    coins->num = 50;
                    row->items.push_back(coins);
                    ack.list.push_back(row);
                }
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTollgateResetREQ") {
                // Every buy-back succeeds.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBTollgateResetREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBTollgateResetACK ack;
                ack.tollgate_id = req.value->tollgate_id;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBShopBuyREQ") {
                // Every purchase succeeds; the record names the quantity of this purchase.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBShopBuyREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBShopBuyACK ack;
                ack.category = req.value->category;
                ack.id = req.value->id;
                ack.num = req.value->num;
                tvrprotocol::PBShopBuyRecordNOTIFY records;
                auto record = std::make_shared<tvrprotocol::PBShopBuyData>();
                record->category = req.value->category;
                record->id = req.value->id;
                record->num = req.value->num;
                records.list.push_back(record);
                sent = SendRecord(fd, ack) && SendRecord(fd, records);
            } else if (proto == "PBGMOrderREQ") {
                // A developer console's order is printed and acknowledged; the server runs none.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBGMOrderREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                Note("GM order \"" + req.value->order.value_or("") + "\"");
                tvrprotocol::PBGMOrderACK ack;
                ack.text = "ok";
                sent = SendRecord(fd, ack);
            } else if (proto == "PBMakeUpSaveREQ") {
                // A make-up save is confirmed; the server keeps nothing of it.
                sent = SendRecord(fd, tvrprotocol::PBMakeUpSaveACK());
            } else if (proto == "PBSetTutorialOrderREQ") {
                // The tutorial's progress is taken as sent and echoed.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBSetTutorialOrderREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBSetTutorialOrderACK ack;
                ack.cur_order = req.value->cur_order;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBSetTutorialTriggerStateREQ") {
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBSetTutorialTriggerStateREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBSetTutorialTriggerStateACK ack;
                ack.data = req.value->data;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBFundInfoREQ") {
                // The level fund, not bought.
                tvrprotocol::PBFundInfoACK funds;
                funds.list.push_back(std::make_shared<tvrprotocol::PBFundData>());
                funds.list.back()->id = 1;
                sent = SendRecord(fd, funds);
            } else if (proto == "PBShopDrawREQ") {
                // Every draw succeeds: one card of the two sample characters in turn (the first of
                // the session new), ten for a multiple draw; then the pool's record moves on.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBShopDrawREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBShopDrawACK ack;
                ack.id = req.value->id;
                ack.draw_type = req.value->draw_type;
                const uint32_t cards = req.value->draw_type == tvrprotocol::PBE_DrawType::MULTIPLE ? 10 : 1;
                for (uint32_t i = 0; i < cards; ++i, ++drawCount) {
                    auto card = std::make_shared<tvrprotocol::PBItemDis>();
                    card->category = 1;
                    card->id = 1001 + drawCount % 2;
                    card->num = 1;
                    card->new_item = drawCount == 0;
                    ack.cards.push_back(card);
                }
                if (req.value->draw_type == tvrprotocol::PBE_DrawType::FREE) drawFreeTime = static_cast<uint32_t>(std::time(nullptr));
                drawTimes += cards;
                sent = SendRecord(fd, ack) && SendRecord(fd, SampleDrawRecords(drawFreeTime, drawTimes));
            } else if (proto == "PBShopDrawRewardREQ") {
                // The chest gives the chosen card and starts its count again.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBShopDrawRewardREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBShopDrawRewardACK ack;
                ack.id = req.value->id;
                ack.item = std::make_shared<tvrprotocol::PBItemDis>();
                ack.item->category = 1;
                ack.item->id = req.value->cid;
                ack.item->num = 1;
                drawTimes = drawTimes >= 10 ? drawTimes - 10 : 0;
                sent = SendRecord(fd, ack) && SendRecord(fd, SampleDrawRecords(drawFreeTime, drawTimes));
            } else if (proto == "PBGiftBagGetREQ") {
                // Group 1 gives gift 1 (100 coins), then gift 2 (20 stamina), then is all collected;
                // another group, or a claim past the last, is refused.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBGiftBagGetREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBGiftBagGetACK ack;
                if (req.value->groupId != 1 || giftBagClaimed >= 2) {
                    ack.res = 1;
                } else {
                    ack.curId = ++giftBagClaimed;
                    auto item = std::make_shared<tvrprotocol::PBItemDis>();
                    item->category = 6;
                    item->id = giftBagClaimed == 1 ? 4 : 1;
                    item->num = giftBagClaimed == 1 ? 100 : 20;
                    ack.items.push_back(item);
                    if (giftBagClaimed == 1) {
                        ack.giftBag = std::make_shared<tvrprotocol::PBGiftBag>();
                        ack.giftBag->groupId = 1;
                        ack.giftBag->giftId = 2;
                        ack.giftBag->startTime = static_cast<uint32_t>(std::time(nullptr));
                    }
                }
                sent = SendRecord(fd, ack);
            } else if (proto == "PBCheckInGetBonusREQ") {
                // Group 1 collects its third day; another group has nothing to collect.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBCheckInGetBonusREQ>(*env.value->payload);
                if (!req.Ok() || req.value->checkActivityId != 1) continue;
                tvrprotocol::PBCheckInGetBonusACK ack;
                ack.record = std::make_shared<tvrprotocol::PBCheckInRecord>();
                ack.record->id = 1;
                ack.record->times = 3;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBWeiBoEnterSystemREQ") {
                sent = SendRecord(fd, tvrprotocol::PBWeiBoEnterSystemACK());
            } else if (proto == "PBWeiBoRefreshREQ") {
                sent = SendRecord(fd, tvrprotocol::PBWeiBoRefreshACK());
            } else if (proto == "PBWeiBoLookAtREQ") {
                sent = SendRecord(fd, tvrprotocol::PBWeiBoLookAtACK());
            } else if (proto == "PBWeiBoLookCommentREQ") {
                sent = SendRecord(fd, tvrprotocol::PBWeiBoLookCommentACK());
            } else if (proto == "PBWeiBoLookLikeREQ") {
                sent = SendRecord(fd, tvrprotocol::PBWeiBoLookLikeACK());
            } else if (proto == "PBWeiBoCommentPostREQ") {
                // The chosen option is taken; the post itself is not changed here.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBWeiBoCommentPostREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBWeiBoCommentPostACK ack;
                ack.comment = req.value->comment ? req.value->comment : std::make_shared<tvrprotocol::PBWeiBo>();
                sent = SendRecord(fd, ack);
            } else if (proto == "PBWeiBoPostREQ" || proto == "PBWeiBoLikeREQ" || proto == "PBWeiBoResetREQ" ||
                       proto == "PBWeiBoLikeCountsUploadREQ" || proto == "PBWeiBoRenamePeopleREQ") {
                if (!env.value->payload) continue;
                sent = AnswerBlogRequest(fd, proto, *env.value->payload);
            } else if (proto == "PBGetAccompanyInfoREQ") {
                // The outing board: no outing under way, events 1 and 2 on offer, three outings left.
                tvrprotocol::PBGetAccompanyInfoACK ack;
                if (env.value->payload)
                    if (auto req = tvrprotocol::Decode<tvrprotocol::PBGetAccompanyInfoREQ>(*env.value->payload); req.Ok())
                        ack.reqfrom = req.value->reqfrom;
                ack.status = 1;
                ack.event_list = {1, 2};
                ack.available_times = 3;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBAccompanySetoutREQ") {
                // Every outing sets out.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBAccompanySetoutREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBAccompanySetoutACK ack;
                ack.event_id = req.value->event_id;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBEndAccompanyREQ") {
                // Every outing's end is taken, whatever its way.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBEndAccompanyREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBEndAccompanyACK ack;
                ack.finish_way = req.value->finish_way;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBEndStoryFinishREQ") {
                // The end story's rewards: 10 favour with character 60 and one item; events 1 and 2 next.
                tvrprotocol::PBEndStoryFinishACK ack;
                ack.role_id = 60;
                ack.favor = 10;
                auto item = std::make_shared<tvrprotocol::PBItemDis>();
                item->category = 2;
                item->id = 1;
                item->num = 1;
                ack.items.push_back(item);
                ack.event_list = {1, 2};
                sent = SendRecord(fd, ack);
            } else if (proto == "PBCcRewardREQ") {
                // Every album claim is granted as asked.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBCcRewardREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBCcRewardACK ack;
                ack.people = req.value->people;
                ack.type = req.value->type;
                ack.type_param = req.value->type_param;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBDateEnterSysREQ") {
                // The dating progress: the sample character's first chapter at its first section.
                tvrprotocol::PBDateEnterSysACK ack;
                ack.copies.push_back(std::make_shared<tvrprotocol::PBDateCopy>());
                ack.copies.back()->id = 1;
                ack.copies.back()->index = 0;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBDateOpenChapterREQ") {
                // Every section opens as asked.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBDateOpenChapterREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBDateOpenChapterACK ack;
                ack.heroId = req.value->heroId;
                ack.copyIndex = req.value->copyIndex;
                ack.chapterIndex = req.value->chapterIndex;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBItemSetAttrREQ") {
                // A card's lock or unlock is always taken.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBItemSetAttrREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBItemSetAttrACK ack;
                ack.operType = req.value->operType;
                ack.sid = req.value->sid;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTaskListREQ") {
                // The sample daily tasks: task 1 under way (1 done), task 2 completed, unclaimed,
                // the pinned task 3 under way (1 done), task 4 claimed; the achievements: 101
                // completed, unclaimed, 102 under way (7 done), 103 claimed, 104 under way (hidden);
                // and the score goals claimed in this session.
                tvrprotocol::PBTaskListACK ack;
                struct SampleTask {
                    uint32_t id, num;
                    bool completed, rewarded;
                };
                for (const SampleTask& task : {SampleTask{1, 1, false, false}, SampleTask{2, 0, true, false}, SampleTask{3, 1, false, false},
                                               SampleTask{4, 0, true, true}, SampleTask{101, 0, true, false}, SampleTask{102, 7, false, false},
                                               SampleTask{103, 0, true, true}, SampleTask{104, 1, false, false}}) {
                    ack.list.push_back(std::make_shared<tvrprotocol::PBTaskItem>());
                    ack.list.back()->id = task.id;
                    ack.list.back()->num = task.num;
                    ack.list.back()->completed = task.completed;
                    ack.list.back()->rewarded = task.rewarded;
                }
                ack.rewarded_levels = scoreLevelsClaimed;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTaskPointsRewardREQ") {
                // Every score goal claim is granted once; the reply lists the goals claimed so far.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBTaskPointsRewardREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                if (std::find(scoreLevelsClaimed.begin(), scoreLevelsClaimed.end(), req.value->level) == scoreLevelsClaimed.end())
                    scoreLevelsClaimed.push_back(req.value->level);
                tvrprotocol::PBTaskPointsRewardACK ack;
                ack.level = req.value->level;
                ack.rewarded_levels = scoreLevelsClaimed;
                sent = SendRecord(fd, ack);
            } else if (proto == "PBTaskRewardREQ") {
                // Every claim is granted (100 coins) and the task turns claimed.
                if (!env.value->payload) continue;
                auto req = tvrprotocol::Decode<tvrprotocol::PBTaskRewardREQ>(*env.value->payload);
                if (!req.Ok()) continue;
                tvrprotocol::PBTaskRewardACK ack;
                ack.id = req.value->id;
                ack.award = std::make_shared<tvrprotocol::PBItemDis>();
                ack.award->category = 6;
                ack.award->id = 4;
                ack.award->num = 100;
                tvrprotocol::PBTaskModifyNOTIFY change;
                change.list.push_back(std::make_shared<tvrprotocol::PBTaskItem>());
                change.list.back()->id = req.value->id;
                change.list.back()->completed = true;
                change.list.back()->rewarded = true;
                sent = SendRecord(fd, ack) && SendRecord(fd, change);
            } else if (proto == "PBHeartBeatREQ") {
                tvrprotocol::PBHeartBeatACK ack;
                ack.now_time = static_cast<uint32_t>(std::time(nullptr));
                sent = SendRecord(fd, ack);
            }
            if (!sent) {
                broken = true;
                break;
            }
        }
        if (broken) break;
    }
    --mSessions;
}

}  // namespace contentserver
