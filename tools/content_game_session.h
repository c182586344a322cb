#pragma once
// One game connection of the sample server: the sample player's state, kept for the connection's
// life, and the answers to the client's requests, one per request kind, in one table (its entries
// live in content_game_answers_*.cpp, one file per group of features).
//
// Every request is logged as one line, "request NAME" and its key fields; a request kind that the
// table lacks as "no answer for NAME". An answer reads the request, changes the player's state,
// and queues the records that the client gets back: the reply, and the pushes that tell the
// client what changed (resources, bag entries, ...), pushes first. A refusal is the reply's
// result code where the reply has one, else the reply's name in an envelope that carries the
// error code.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "config/tables/TableRecord.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/GiftTables.h"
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

namespace contentserver {

namespace pb = tvrprotocol;
using Bytes = std::vector<uint8_t>;

// The item categories the answers deal in, as the server and the client's item data share them.
namespace category {
constexpr uint32_t kCard = 1;
constexpr uint32_t kExperience = 2;
constexpr uint32_t kResource = 6;
constexpr uint32_t kOrnament = 9;
constexpr uint32_t kCall = 52;
constexpr uint32_t kThread = 55;
constexpr uint32_t kFragment = 71;
constexpr uint32_t kItem = 74;
constexpr uint32_t kActivity = 205;  // an event's points and tokens
constexpr uint32_t kMakeUp = 311;    // a dress-up value, held once
}  // namespace category

// The resources (category 6) by id.
namespace resource {
constexpr uint32_t kStamina = 1;
constexpr uint32_t kSpirit = 2;
constexpr uint32_t kCash = 3;
constexpr uint32_t kCoin = 4;
constexpr uint32_t kYuanbao = 5;
constexpr uint32_t kJiban = 6;
}  // namespace resource

// The sample player's friend, whose cafe the visits show.
constexpr const char* kFriendUid = "role-2";
constexpr const char* kFriendName = "Ren";

// Result codes of the sample tables' ERROR_CODE rows that the refusals use.
namespace refusal {
constexpr int32_t kNotEnough = 11;    // "Not enough coins", a tip
constexpr int32_t kFullList = 257;    // "Your friend list is full"
constexpr int32_t kNoSuchPlayer = 264;
constexpr int32_t kNotAllowed = 400;   // "That cannot be done now", a tip
constexpr int32_t kInvalidCode = 1930; // "This code is not valid"
}  // namespace refusal

// What the sample player can hold: a resource or a stack of the bag at most kMaxHeld (the largest
// count a GM order can name), and at most kMaxCards cards, one bag entry each. More is not given.
constexpr uint32_t kMaxHeld = 999999999;
constexpr uint32_t kMaxCards = 5000;
// Cards added at once go out in pushes of at most this many, each well within a frame.
constexpr uint32_t kCardsPerPush = 1000;
// The coins a dress-up value brings that the player holds already.
constexpr uint32_t kMakeUpRecycleCoins = 50;

// The sample tables that the client reads, from a templates folder: each file read once, when an
// answer first asks for it. A missing or unreadable file is an empty table.
class SampleTables {
public:
    explicit SampleTables(std::string folder);

    template <class Array>
    const std::vector<std::shared_ptr<typename Array::Row>>& Rows() {
        static const std::vector<std::shared_ptr<typename Array::Row>> kNone;
        const auto* table = static_cast<const Array*>(Load(tvrtemplate::GetKey<Array>()));
        return table ? table->items : kNone;
    }
    // The row whose id is `id`, or null.
    template <class Array>
    const typename Array::Row* Find(uint32_t id) {
        for (const auto& row : Rows<Array>())
            if (row && row->id == id) return row.get();
        return nullptr;
    }
    // A GLOBAL row's value, or fallback without the row; its list, or none.
    uint32_t Value(uint32_t global, uint32_t fallback);
    std::vector<uint32_t> List(uint32_t global);

private:
    const tvrtemplate::TableRecord* Load(int32_t key);

    std::string mFolder;
    std::mutex mLock;
    std::map<int32_t, std::shared_ptr<tvrtemplate::TableRecord>> mLoaded;
};

// One item of a reward or a price: category, id and count.
struct Goods {
    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t count = 0;
};

// The goods of a row's three parallel columns (types, ids, counts), each count times `times`.
std::vector<Goods> GoodsOf(const std::vector<uint32_t>& types, const std::vector<uint32_t>& ids,
                           const std::vector<uint32_t>& counts, uint32_t times = 1);

// A blog post's record as the server tells it: a post sent (`sent` not 0) has its comments in.
std::shared_ptr<pb::PBWeiBo> BlogPost(int32_t id, pb::PBWeiBoType type, uint32_t sent);

// The state of the sample player, made afresh for each connection.
struct SamplePlayer {
    SamplePlayer();

    std::shared_ptr<pb::PBRoleInfoNOTIFY> role;
    std::vector<std::shared_ptr<pb::PBItem>> bag;
    uint32_t nextSid = 9100;
    std::vector<uint32_t> historyCards;
    // The phone's conversations, the favour won with each character.
    std::vector<std::shared_ptr<pb::PBFMRecordData>> conversations;
    std::vector<std::shared_ptr<pb::PBFavor>> favours;
    // Friends, the players who asked for friendship, and the other players of the sample world.
    std::vector<std::shared_ptr<pb::PBFriend>> friends;
    std::vector<std::shared_ptr<pb::PBFriend>> applications;
    std::vector<std::shared_ptr<pb::PBFriend>> strangers;
    std::map<std::string, std::vector<std::shared_ptr<pb::PBChatMsg>>> chats;
    std::vector<std::shared_ptr<pb::PBMailData>> mails;
    uint64_t nextMailSid = 100;
    // Tasks, the score goals claimed, the tales book.
    std::vector<std::shared_ptr<pb::PBTaskItem>> tasks;
    std::vector<uint32_t> scoreLevelsClaimed;
    std::shared_ptr<pb::PBTBook> talesBook;
    // The player's own blog posts, 3 to 5, and when each was published (0: it waits to be sent).
    std::map<int32_t, uint32_t> blogPublished{{3, 0u}, {4, 0u}, {5, 0u}};
    // The sign-in of group 1 and whether today's day is collected; the gift bag's claims, and when
    // the count-down of its gift to come began (0: not told yet, set at the first login).
    int32_t signInTimes = 2;
    bool signedInToday = false;
    uint32_t giftBagClaimed = 0;
    uint32_t giftBagStart = 0;
    // Card pool 1: the draws toward its chest, when its free draw was used (0: ready).
    uint32_t drawTimes = 3;
    uint32_t drawFreeTime = 0;
    uint32_t drawCount = 0;
    std::vector<std::shared_ptr<pb::PBShopBuyData>> purchases;
    // The outing board, when the running outing ends (0: none runs), and how long the outings set
    // out last (0: their events' own time; a GM order's).
    pb::PBGetAccompanyInfoACK outing;
    uint32_t outingEndsAt = 0;
    uint32_t outingLength = 0;
    std::shared_ptr<pb::PBMakeUpData> makeUp;
    std::vector<std::shared_ptr<pb::PBDateCopy>> dates;
    // The cafe: its record (areas and places, equipment, menu), the dishes and recipes, the food
    // cabinet and the store, the order board, the familiar guests, the visits.
    std::shared_ptr<pb::PBCafeData> cafe;
    std::vector<std::shared_ptr<pb::PBCafeFood>> dishes;
    std::vector<int32_t> recipes;
    uint32_t cabinetLevel = 1;
    std::vector<std::shared_ptr<pb::PBFood>> cabinet;
    std::vector<std::shared_ptr<pb::PBFood>> store;
    std::shared_ptr<pb::PBFoodCooking> cooking;
    int32_t cafeGold = 120;
    bool popularActive = false;
    // The cafe experience the till holds until it is collected, and what the cafe did while the
    // player was away, told with the next cafe record (a GM order's).
    int32_t cafeStoredExp = 320;
    std::shared_ptr<pb::PBCafeBusiness> awaySummary;
    pb::PBEnterOrderSysACK orderBoard;
    std::vector<std::shared_ptr<pb::PBOrderData>> orders;
    uint32_t nextOrder = 1;
    std::vector<std::shared_ptr<pb::FVisitor>> guests;
    std::vector<bool> visitBonusTaken;
    std::shared_ptr<pb::PBItem> prayCard;
    // Stages and chapters.
    std::vector<std::shared_ptr<pb::PBTollgateRecordData>> stages;
    std::vector<std::shared_ptr<pb::PBChapterRecordData>> chapters;
    // Purchases and their rewards.
    std::vector<std::shared_ptr<pb::PBFundData>> funds;
    // VIP level 1, half way to level 2 (the VIP rows need 100 a level), its reward not collected.
    uint32_t vipLevel = 1;
    uint32_t vipMoney = 150;
    std::vector<uint32_t> vipLevelsClaimed;
    bool firstPurchaseTaken = false;
    uint32_t rebate = 60;
    std::vector<std::shared_ptr<pb::PBTriggerGiftBag>> triggerGifts;
    std::vector<bool> dinnerTaken{false, false};
    std::vector<std::string> giftCodesUsed;
    std::vector<uint32_t> channelBonusesTaken;
    // The events' exchanges done: (activity, group, entry) to the times.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint32_t> bonusExchanged;
};

class Session;

// One entry of the answer table: a request kind and its answer. The answer gets the decoded
// request; an unreadable payload is logged and answered with nothing.
struct Answer {
    std::string_view name;
    std::function<bool(Session&, const Bytes& payload)> run;
};

template <class Request, class Fn>
Answer On(Fn fn) {
    return {Request::kWireName, [fn](Session& session, const Bytes& payload) {
                auto request = pb::Decode<Request>(payload);
                if (!request.Ok() || !request.value) return false;
                fn(session, *request.value);
                return true;
            }};
}

// The groups of the table, each in a file of its own.
std::vector<Answer> PlayerAnswers();  // session, role, bag, cards, draws, shop, gifts, tasks, stages
std::vector<Answer> CafeAnswers();    // the cafe, its kitchen, cabinet, orders, guests and visits
std::vector<Answer> SocialAnswers();  // friends, chat, mail, rankings, phone, blog, outings, dating
// The cafe's GM orders (content_game_answers_cafe.cpp): the answer's text, or "" for an order
// that is not the cafe's.
std::string CafeOrder(Session& session, const std::vector<std::string>& words);

class Session {
public:
    Session(SampleTables& tables, std::function<void(const std::string&)> note);

    // One frame body from the client: the envelopes to write back, in order.
    std::vector<Bytes> Take(const Bytes& body);
    // These request kinds get no answer, as kinds the table lacks.
    void LeaveUnanswered(std::set<std::string> kinds) { mUnanswered = std::move(kinds); }

    SamplePlayer& player() { return *mPlayer; }
    // The players a server keeps by their uid, so that a client that reconnects finds its player as
    // it left it; a first connection starts a new one.
    using Players = std::function<std::shared_ptr<SamplePlayer>(const std::string& uid, bool reconnection)>;
    void KeepPlayersIn(Players players) { mPlayers = std::move(players); }
    // The handshake's uid and whether it reconnects: the session's player from then on.
    void TakePlayer(const std::string& uid, bool reconnection);
    SampleTables& tables() { return mTables; }
    static uint32_t Now();

    // ---- for the answers
    // Queues the record; one whose frame would not fit the frame's 16-bit length is not sent, and
    // its line says so.
    void Send(const pb::Message& record);
    // The reply's name with the error code, no payload: the client shows the code's text.
    void Refuse(std::string_view reply, int32_t code);
    // A key field of the request, for its log line.
    template <class T>
    void Key(std::string_view name, const T& value) {
        mKeys += " ";
        mKeys += name;
        mKeys += "=";
        mKeys += Text(value);
    }
    // A line of its own after the request's.
    void Note(std::string line) { mNotes.push_back(std::move(line)); }

    // The start-up records of a handshake, from the player's state; `reconnection`: the client's
    // handshake after it lost its connection, which keeps what it was told before (its trigger
    // gifts on offer are not told again).
    void SendStartUp(bool reconnection = false);
    // Takes the price when the player holds it (resources from the role, anything else from the
    // bag) and tells the client; false, with nothing taken, otherwise.
    bool Pay(const Goods& price);
    bool CanPay(const Goods& price);
    // Every price of the list, or none of them when one cannot be paid.
    bool PayAll(const std::vector<Goods>& prices);
    // Gives goods and tells the client; the list of what was given, as rewards are shown.
    std::vector<std::shared_ptr<pb::PBItemDis>> Give(const std::vector<Goods>& goods);
    std::shared_ptr<pb::PBItemDis> Give(const Goods& goods);
    // The cards in the bag, and how many more fit.
    uint32_t Cards();
    uint32_t CardRoom() { return kMaxCards - std::min(kMaxCards, Cards()); }
    // The bag entry of that sid, or null; the held count of a category and id.
    std::shared_ptr<pb::PBItem> BagEntry(uint32_t sid);
    uint32_t Held(uint32_t category, uint32_t id);
    // Takes count of the bag entry sid (the whole entry for a card) and tells the client.
    bool TakeFromBag(uint32_t sid, uint32_t count);
    // Tells the client the current value of a resource, or of a changed bag entry.
    void SendResource(uint32_t id);
    void SendBagChange(const std::shared_ptr<pb::PBItem>& entry);
    // Runs a GM order of the developer console (":" and the order): the answer's text.
    std::string RunOrder(const std::string& order);
    // Whether the tables know an item of that category and id (the categories the answers read
    // rows of; any other id but 0 passes).
    bool Known(uint32_t category, uint32_t id);
    // The gifts of a gift bag group, in their order.
    std::vector<const tvrtemplate::GIFT*> GroupGifts(uint32_t group);

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, pb::NullableString>) {
            return value ? "\"" + *value + "\"" : "none";
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return "\"" + std::string(std::string_view(value)) + "\"";
        } else {
            return std::to_string(value.size());  // a list: its length
        }
    }
    uint32_t& ResourceSlot(uint32_t id);
    uint32_t Raise(uint32_t& held, uint32_t count);

    SampleTables& mTables;
    std::function<void(const std::string&)> mNote;
    std::set<std::string> mUnanswered;
    std::shared_ptr<SamplePlayer> mHeld = std::make_shared<SamplePlayer>();
    SamplePlayer* mPlayer = mHeld.get();
    Players mPlayers;
    std::vector<Bytes> mOut;
    std::string mKeys;
    std::vector<std::string> mNotes;
    // The highest request number taken: every envelope sent acknowledges the requests up to it.
    uint32_t mAcknowledged = 0;
};

// The answer table: every entry of the three groups, by request name.
const std::map<std::string_view, const Answer*>& AnswerTable();

}  // namespace contentserver
