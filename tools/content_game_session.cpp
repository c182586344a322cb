#include "content_game_session.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>

#include "config/tables/rows/AllTables.h"
#include "protocol/TovarinProtoSerializer.h"
#include "support/LoopbackServer.h"

namespace contentserver {

// ------------------------------------------------------------------ tables

SampleTables::SampleTables(std::string folder) : mFolder(std::move(folder)) {}

const tvrtemplate::TableRecord* SampleTables::Load(int32_t key) {
    std::lock_guard<std::mutex> guard(mLock);
    auto it = mLoaded.find(key);
    if (it != mLoaded.end()) return it->second.get();
    std::shared_ptr<tvrtemplate::TableRecord>& slot = mLoaded[key];
    std::string_view type = tvrtemplate::TovarinTemplSerializer::TypeName(key);
    if (mFolder.empty() || !type.ends_with("_ARRAY")) return nullptr;
    type.remove_suffix(6);
    std::string file(type);
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::ifstream in(mFolder + "/" + file + ".bytes", std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = tvrtemplate::TovarinTemplSerializer{}.Decode(key, bytes);
    if (decoded.Ok()) slot = std::move(decoded.value);
    return slot.get();
}

uint32_t SampleTables::Value(uint32_t global, uint32_t fallback) {
    const auto* row = Find<tvrtemplate::GLOBAL_ARRAY>(global);
    return row ? row->value : fallback;
}

std::vector<uint32_t> SampleTables::List(uint32_t global) {
    const auto* row = Find<tvrtemplate::GLOBAL_ARRAY>(global);
    return row ? row->repeatedvalue : std::vector<uint32_t>{};
}

std::vector<Goods> GoodsOf(const std::vector<uint32_t>& types, const std::vector<uint32_t>& ids,
                           const std::vector<uint32_t>& counts, uint32_t times) {
    std::vector<Goods> goods;
    for (size_t i = 0; i < types.size() && i < ids.size() && i < counts.size(); ++i)
        if (types[i] != 0 && counts[i] != 0) goods.push_back({types[i], ids[i], counts[i] * times});
    return goods;
}

std::shared_ptr<pb::PBWeiBo> BlogPost(int32_t id, pb::PBWeiBoType type, uint32_t sent) {
    auto post = std::make_shared<pb::PBWeiBo>();
    post->weiboId = id;
    post->type = type;
    post->isRefreshed = sent != 0;
    post->timestamp = sent;
    return post;
}

// ------------------------------------------------------------------ the sample player

namespace {

std::shared_ptr<pb::PBItem> Card(uint32_t sid, uint32_t id, uint32_t star, uint32_t level) {
    auto card = std::make_shared<pb::PBItem>();
    card->sid = sid;
    card->itemType = category::kCard;
    card->id = id;
    card->num = 1;
    card->itemCard = std::make_shared<pb::PBItemCard>();
    card->itemCard->star = star;
    card->itemCard->level = level;
    return card;
}

std::shared_ptr<pb::PBItem> Stack(uint32_t sid, uint32_t type, uint32_t id, uint32_t num) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

std::shared_ptr<pb::PBFriend> Player(const char* uid, const char* name, uint32_t level, bool online, int32_t face) {
    auto player = std::make_shared<pb::PBFriend>();
    player->uid = uid;
    player->name = name;
    player->level = level;
    player->online = online;
    // The cafe's levels by the player's: the player cards show them.
    player->cafeLv = 1 + level / 2;
    player->popularityLv = level;
    player->luxuryLv = level > 1 ? level - 1 : 1;
    // A sample profile avatar (233) of the player's own: no two players, the sample player among
    // them, share a face.
    player->avatar = std::make_shared<pb::PBAvatar>();
    player->avatar->type = 233;
    player->avatar->id = face;
    player->last_logout_time = online ? 0 : static_cast<uint32_t>(std::time(nullptr)) - 2 * 3600;
    return player;
}

std::shared_ptr<pb::PBMailData> Mail(uint64_t sid, uint32_t row, uint32_t now, std::vector<Goods> items) {
    auto mail = std::make_shared<pb::PBMailData>();
    mail->sid = sid;
    mail->id = row;
    mail->timestamp = now;
    mail->deadline = now + 7 * 24 * 3600;
    for (const Goods& goods : items) {
        auto item = std::make_shared<pb::PBMailData::PBMailItemData>();
        item->category = goods.category;
        item->id = goods.id;
        item->num = goods.count;
        mail->items.push_back(item);
    }
    return mail;
}

}  // namespace

SamplePlayer::SamplePlayer() {
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->uid = "role-1";
    role->name = "Mira";
    role->signature = "Fresh coffee every morning";
    role->level = 1;
    // On the way to level 2 (PLAYERLV 1 asks for 100).
    role->exp = 40;
    // Enough for the shop's goods, a few paid draws and the outings' costs.
    role->coin = 5000;
    role->cash = 1000;
    role->yuanbao = 300;
    // Bond, the dating chapters' currency.
    role->jiban = 30;
    role->stamina = std::make_shared<pb::PBResourceData>();
    role->stamina->type = category::kResource;
    role->stamina->id = resource::kStamina;
    role->stamina->value = 80;
    role->spirit = std::make_shared<pb::PBResourceData>();
    role->spirit->type = category::kResource;
    role->spirit->id = resource::kSpirit;
    role->spirit->value = 50;
    // The heroine's five attributes at levels of their own, each part way to the next (her page's
    // chart stands uneven); her operating stays at level 1, on which the cafe's counts rest.
    role->charmLevel = 3, role->charm = 120;
    role->cookingLevel = 4, role->cooking = 250;
    role->affinityLevel = 2, role->affinity = 60;
    role->eloquenceLevel = 3, role->eloquence = 40;
    role->operationLevel = 1, role->operation = 30;
    // A new player's portrait: the first avatar of the sample profiles (233: a profile's avatar) in
    // the golden frame.
    role->avatar = std::make_shared<pb::PBAvatar>();
    role->avatar->type = 233;
    role->avatar->id = 1;
    role->avatar->frameId = 1;
    role->setting = std::make_shared<pb::PBSettingInfo>();
    // The force tutorial done, no order under way: the login goes on to the lobby.
    role->tutorial_cur_order = 0;
    auto forceTrigger = std::make_shared<pb::TutorialTriggerState>();
    forceTrigger->trigger_id = 1;
    forceTrigger->trigger_state = 3;
    role->tutorial_trigger_state_list.push_back(forceTrigger);
    // Three album cards for the lobby's album picture to cycle through.
    role->handbook_setting = {"1001,0", "1001,1", "1002,0"};

    // Two cards (CHARACTER 1001 at star 1, level 1, which an experience item raises, and 1002 at
    // level 5), 50 fragments of the first (a whole card's worth), experience items, and 20 bags of
    // the coffee beans the cabinet cooks with.
    bag = {Card(9001, 1001, 1, 1), Stack(9002, category::kFragment, 1001, 50), Card(9003, 1002, 1, 5),
           Stack(9004, category::kExperience, 1, 10), Stack(9005, category::kExperience, 2, 3),
           Stack(9006, category::kItem, 25, 20),
           // The spring fair's points and tokens: enough for its first entries, not its last.
           Stack(9008, category::kActivity, 5001, 30), Stack(9009, category::kActivity, 5002, 12)};
    historyCards = {1001, 1002};

    // Three text threads and a voice call of character 2, a thread and a voice call of character
    // 12, none started.
    for (const auto& [kind, id, pid, time] :
         {std::tuple{category::kThread, 1u, 2u, 1u}, {category::kCall, 1u, 2u, 2u}, {category::kThread, 2u, 2u, 3u},
          {category::kThread, 3u, 2u, 4u}, {category::kThread, 4u, 12u, 5u}, {category::kCall, 4u, 12u, 6u}}) {
        auto record = std::make_shared<pb::PBFMRecordData>();
        record->category = kind;
        record->id = id;
        record->pid = pid;
        record->time = time;
        conversations.push_back(record);
    }
    auto favour = std::make_shared<pb::PBFavor>();
    favour->id = 2;
    favour->val = 30;
    favours.push_back(favour);
    auto ivyFavour = std::make_shared<pb::PBFavor>();
    ivyFavour->id = 12;
    ivyFavour->val = 10;
    favours.push_back(ivyFavour);

    friends = {Player(kFriendUid, kFriendName, 3, true, 4)};
    friends.front()->sign = "Coffee first, questions later.";
    // The friend has visited the cafe 12 times and shows Bea as the pray card of the own cafe; a
    // second friend, Noa, has visited 4 times and shows none.
    friends.front()->interviewTimes = 12;
    friends.front()->prayCard = Card(8002, 1002, 1, 3);
    friends.push_back(Player("role-6", "Noa", 6, false, 7));
    friends.back()->interviewTimes = 4;
    // The friend wrote to the player, who answered: the chat's history with the friend.
    auto chatLine = [&](const pb::NullableString& from, const char* text, uint32_t ago) {
        auto line = std::make_shared<pb::PBChatMsg>();
        line->uid = from;
        line->content = text;
        line->timestamp = now - ago;
        line->isRead = true;
        chats[kFriendUid].push_back(line);
    };
    chatLine(kFriendUid, "Your latte art made my day!", 600);
    chatLine(role->uid, "Come by for another one!", 300);
    applications = {Player("role-4", "Kai", 2, true, 6)};
    strangers = {Player("role-3", "Aki", 5, false, 5), Player("role-5", "Sol", 4, true, 3)};
    // Each player's own line, which a found player's card shows.
    applications[0]->sign = "Looking for cafe friends!";
    strangers[0]->sign = "Tea over coffee, always.";
    strangers[1]->sign = "Up before the sun.";

    // The welcome mail with its gifts, and a notice without any.
    mails.push_back(Mail(1, 1, now, {{category::kResource, resource::kCoin, 100}, {category::kResource, resource::kYuanbao, 20}}));
    mails.push_back(Mail(2, 2, now - 3600, {}));

    // The sample daily tasks: 1 under way (1 done), 2 completed, unclaimed, the pinned 3 under way
    // (1 done), 4 claimed; the achievements: 101 completed, unclaimed, 102 under way (7 done),
    // 103 claimed, 104 under way (hidden); daily task 5 (a tale of the tales book) not begun.
    struct SampleTask {
        uint32_t id, num;
        bool completed, rewarded;
    };
    for (const SampleTask& t : {SampleTask{1, 1, false, false}, SampleTask{2, 0, true, false}, SampleTask{3, 1, false, false},
                                SampleTask{4, 0, true, true}, SampleTask{101, 0, true, false}, SampleTask{102, 7, false, false},
                                SampleTask{103, 0, true, true}, SampleTask{104, 1, false, false}, SampleTask{5, 0, false, false}}) {
        auto task = std::make_shared<pb::PBTaskItem>();
        task->id = t.id;
        task->num = t.num;
        task->completed = t.completed;
        task->rewarded = t.rewarded;
        tasks.push_back(task);
    }
    // The sample tales book 1 (the TALES, TALESGROUP, TALESSTAMP and TALESREWARDS rows of the sample
    // tables), its statuses 0 not earned, 1 to claim, 2 claimed. A grid of three rows of four
    // stamps: row 1 full, row 2 half, row 3 begun; the reward of row 1 to claim, that of column 1
    // (full) claimed, the others not earned. Four tale tasks of Leo (2) and Bea (71): the first to
    // claim, two under way, the last claimed.
    talesBook = std::make_shared<pb::PBTBook>();
    talesBook->id = 1;
    constexpr uint32_t kStamps[3][4] = {{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}};
    constexpr uint32_t kStamped[3][4] = {{2, 2, 2, 2}, {2, 2, 0, 0}, {2, 0, 0, 0}};
    for (uint32_t x = 1; x <= 3; ++x)
        for (uint32_t y = 1; y <= 4; ++y) {
            auto cell = std::make_shared<pb::PBTGird>();
            cell->x = x;
            cell->y = y;
            cell->id = kStamps[x - 1][y - 1];
            cell->active = kStamped[x - 1][y - 1];
            talesBook->gird_list.push_back(cell);
        }
    struct SampleBox {
        uint32_t x, y, reward, active;
    };
    for (const SampleBox& b : {SampleBox{1, 0, 1, 1}, SampleBox{2, 0, 2, 0}, SampleBox{3, 0, 3, 0}, SampleBox{0, 1, 4, 2},
                               SampleBox{0, 2, 5, 0}, SampleBox{0, 3, 6, 0}, SampleBox{0, 4, 7, 0}}) {
        auto box = std::make_shared<pb::PBTReward>();
        box->x = b.x;
        box->y = b.y;
        box->id = b.reward;
        box->active = b.active;
        talesBook->reward_list.push_back(box);
    }
    struct SampleTale {
        uint32_t id, people, group, done, active;
    };
    for (const SampleTale& t : {SampleTale{1, 2, 1, 3, 1}, SampleTale{2, 71, 2, 1, 0}, SampleTale{3, 2, 1, 0, 0},
                                SampleTale{4, 71, 2, 2, 2}}) {
        auto task = std::make_shared<pb::PBTales>();
        task->id = t.id;
        task->icon = t.people;
        task->group = t.group;
        task->curr = t.done;
        task->active = t.active;
        talesBook->tales_list.push_back(task);
    }

    // No outing under way: events 1 and 2 on offer, three outings left, the week's first step.
    outing.status = 1;
    outing.schedule = 1;
    outing.event_list = {1, 2};
    outing.available_times = 3;
    makeUp = std::make_shared<pb::PBMakeUpData>();
    makeUp->userData.assign(10, 0);
    auto date = std::make_shared<pb::PBDateCopy>();
    date->id = 1;
    date->index = 0;
    dates.push_back(date);

    // The cafe at level 1 with its hall open, the oven of level 1 and an empty menu.
    cafe = std::make_shared<pb::PBCafeData>();
    cafe->level = 1;
    cafe->name = "Mira's Cafe";
    // Its three attributes at their first levels, on the way to the next; twelve guests at most.
    cafe->delicacyLevel = 1;
    cafe->delicacyExp = 40;
    cafe->luxuryLevel = 1;
    cafe->luxuryExp = 20;
    cafe->popularityLevel = 1;
    cafe->popularity = 60;
    cafe->peopleUpperBound = 12;
    auto hall = std::make_shared<pb::PBCafeData::Area>();
    hall->id = 1;
    cafe->areas.push_back(hall);
    auto oven = std::make_shared<pb::PBCafeEquipment>();
    oven->eGroupId = 1;
    oven->equipmentId = 11;
    cafe->equipments.push_back(oven);
    for (int32_t type = 1; type <= 5; ++type) {
        auto slot = std::make_shared<pb::PBCafeMenuFood>();
        slot->type = type;
        cafe->menu.push_back(slot);
    }
    // The dishes: the coffee cake at level 1, skilled enough for its level 2; the club sandwich at
    // level 1; the berry tart, the iced latte, the espresso and the cappuccino as recipes, the last
    // three to develop with the oven and the coffee machine.
    auto cake = std::make_shared<pb::PBCafeFood>();
    cake->fGroupId = 1001;
    cake->foodId = 10011;
    cake->proficiency = 25;
    cake->status = pb::PBEFoodStatus::OPENED;
    dishes.push_back(cake);
    auto sandwich = std::make_shared<pb::PBCafeFood>();
    sandwich->fGroupId = 1004;
    sandwich->foodId = 10041;
    sandwich->proficiency = 12;
    sandwich->status = pb::PBEFoodStatus::OPENED;
    dishes.push_back(sandwich);
    recipes = {1002, 1003, 1005, 1006};
    // The food cabinet at level 1 with 2 cakes in its first position; 3 more cakes and 4 club
    // sandwiches in the store.
    auto shelf = std::make_shared<pb::PBFood>();
    shelf->fGroupID = 1001;
    shelf->num = 2;
    shelf->position = 1;
    cabinet.push_back(shelf);
    auto stock = std::make_shared<pb::PBFood>();
    stock->fGroupID = 1001;
    stock->num = 3;
    store.push_back(stock);
    auto sandwiches = std::make_shared<pb::PBFood>();
    sandwiches->fGroupID = 1004;
    sandwiches->num = 4;
    store.push_back(sandwiches);
    // The order board, open for business; its orders come when it is entered.
    orderBoard.business = true;
    // The familiar guests: Leo (FVISITOR 3) at familiarity 45 and Tom (4) at 40, the most he
    // reaches; no story read, no order.
    for (const auto& [id, familiarity] : {std::pair{3u, 45u}, {4u, 40u}}) {
        auto guest = std::make_shared<pb::FVisitor>();
        guest->id = id;
        guest->familiarity = familiarity;
        guest->orderid = "";
        guests.push_back(guest);
    }
    visitBonusTaken = {false, false, false};

    // Stage 101 cleared once with three stars; chapter 1 with three stars.
    auto stage = std::make_shared<pb::PBTollgateRecordData>();
    stage->id = 101;
    stage->star = 3;
    stage->times = 1;
    stages.push_back(stage);
    auto chapter = std::make_shared<pb::PBChapterRecordData>();
    chapter->id = 1;
    chapter->total_star = 3;
    chapters.push_back(chapter);

    // The level fund, not bought; trigger gift 1, an hour's offer from now.
    auto fund = std::make_shared<pb::PBFundData>();
    fund->id = 1;
    funds.push_back(fund);
    auto gift = std::make_shared<pb::PBTriggerGiftBag>();
    gift->id = 1;
    gift->startTime = now;
    triggerGifts.push_back(gift);
}

// ------------------------------------------------------------------ the session

Session::Session(SampleTables& tables, std::function<void(const std::string&)> note) : mTables(tables), mNote(std::move(note)) {}

uint32_t Session::Now() { return static_cast<uint32_t>(std::time(nullptr)); }

std::vector<Bytes> Session::Take(const Bytes& body) {
    mOut.clear();
    auto envelope = pb::Decode<pb::PBNetMsg>(body);
    if (!envelope.Ok() || !envelope.value) {
        if (mNote) mNote("unreadable frame of " + std::to_string(body.size()) + " bytes");
        return {};
    }
    const std::string proto = envelope.value->proto.value_or("");
    const auto& table = AnswerTable();
    auto entry = table.find(proto);
    if (entry == table.end() || mUnanswered.count(proto)) {
        if (mNote) mNote("no answer for " + proto);
        return {};
    }
    // A numbered request sent again (the client resends what is not acknowledged when its
    // connection runs again) was answered already: its answer's acknowledgement is on its way.
    const uint32_t index = envelope.value->head ? envelope.value->head->client_msg_index : 0;
    if (index != 0 && index <= mAcknowledged) {
        if (mNote) mNote("resend of request " + proto + " number " + std::to_string(index) + ": taken already, not done again");
        return {};
    }
    if (index != 0) mAcknowledged = index;
    mKeys.clear();
    mNotes.clear();
    static const Bytes kEmpty;
    const bool read = entry->second->run(*this, envelope.value->payload ? *envelope.value->payload : kEmpty);
    if (mNote) {
        mNote("request " + proto + mKeys + (read ? "" : " (unreadable payload, not answered)"));
        for (const std::string& line : mNotes) mNote(line);
    }
    return std::move(mOut);
}

void Session::Send(const pb::Message& record) {
    pb::PBNetMsg envelope;
    envelope.head = std::make_shared<pb::PBHeader>();
    envelope.head->client_msg_index = mAcknowledged;
    envelope.proto = std::string(record.WireName());
    envelope.payload = pb::TovarinProtoSerializer{}.Encode(record).bytes;
    Bytes bytes = pb::Encode(envelope).bytes;
    if (testsupport::LoopbackServer::ServerFrame(bytes).empty()) {
        Note("answer " + std::string(record.WireName()) + " of " + std::to_string(bytes.size()) +
             " bytes not sent: a frame holds at most " + std::to_string(testsupport::LoopbackServer::kMaxServerBody));
        return;
    }
    mOut.push_back(std::move(bytes));
}

void Session::Refuse(std::string_view reply, int32_t code) {
    pb::PBNetMsg envelope;
    envelope.head = std::make_shared<pb::PBHeader>();
    envelope.head->client_msg_index = mAcknowledged;
    envelope.proto = std::string(reply);
    envelope.errmsg = std::make_shared<pb::PBErrMsg>();
    envelope.errmsg->code = code;
    mOut.push_back(pb::Encode(envelope).bytes);
    Note("refused with " + std::to_string(code));
}

// ------------------------------------------------------------------ resources and the bag

uint32_t& Session::ResourceSlot(uint32_t id) {
    pb::PBRoleInfoNOTIFY& role = *mPlayer->role;
    static uint32_t none = 0;
    switch (id) {
        case resource::kStamina: return role.stamina->value;
        case resource::kSpirit: return role.spirit->value;
        case resource::kCash: return role.cash;
        case resource::kCoin: return role.coin;
        case resource::kYuanbao: return role.yuanbao;
        case resource::kJiban: return role.jiban;
        default:
            none = 0;
            return none;
    }
}

void Session::SendResource(uint32_t id) {
    pb::PBUpdateResourceNOTIFY notify;
    auto entry = std::make_shared<pb::PBResourceData>();
    entry->type = category::kResource;
    entry->id = id;
    entry->value = ResourceSlot(id);
    if (id == resource::kStamina) entry->today_buy_times = mPlayer->role->stamina->today_buy_times;
    if (id == resource::kSpirit) entry->today_buy_times = mPlayer->role->spirit->today_buy_times;
    notify.resource.push_back(entry);
    Send(notify);
}

void Session::SendBagChange(const std::shared_ptr<pb::PBItem>& entry) {
    pb::PBItemModifyNOTIFY notify;
    notify.items.push_back(entry);
    Send(notify);
}

std::shared_ptr<pb::PBItem> Session::BagEntry(uint32_t sid) {
    for (const auto& item : mPlayer->bag)
        if (item->sid == sid) return item;
    return nullptr;
}

uint32_t Session::Held(uint32_t category, uint32_t id) {
    if (category == category::kResource) return ResourceSlot(id);
    uint32_t held = 0;
    for (const auto& item : mPlayer->bag)
        if (item->itemType == category && item->id == id) held += item->num;
    return held;
}

bool Session::CanPay(const Goods& price) { return price.count == 0 || Held(price.category, price.id) >= price.count; }

bool Session::PayAll(const std::vector<Goods>& prices) {
    if (!std::all_of(prices.begin(), prices.end(), [this](const Goods& price) { return CanPay(price); })) return false;
    for (const Goods& price : prices) Pay(price);
    return true;
}

bool Session::Pay(const Goods& price) {
    if (!CanPay(price)) return false;
    if (price.count == 0) return true;
    if (price.category == category::kResource) {
        ResourceSlot(price.id) -= price.count;
        SendResource(price.id);
        return true;
    }
    uint32_t left = price.count;
    for (const auto& item : std::vector<std::shared_ptr<pb::PBItem>>(mPlayer->bag)) {
        if (left == 0) break;
        if (item->itemType != price.category || item->id != price.id) continue;
        const uint32_t taken = std::min(left, item->num);
        TakeFromBag(item->sid, taken);
        left -= taken;
    }
    return true;
}

bool Session::TakeFromBag(uint32_t sid, uint32_t count) {
    auto at = std::find_if(mPlayer->bag.begin(), mPlayer->bag.end(), [&](const auto& item) { return item->sid == sid; });
    if (at == mPlayer->bag.end() || (*at)->num < count) return false;
    std::shared_ptr<pb::PBItem> item = *at;
    if (item->itemType == category::kCard || item->num == count) {
        mPlayer->bag.erase(at);
        pb::PBItemRemoveNOTIFY removed;
        removed.sids.push_back(sid);
        Send(removed);
        return true;
    }
    item->num -= count;
    SendBagChange(item);
    return true;
}

uint32_t Session::Cards() {
    return static_cast<uint32_t>(
        std::count_if(mPlayer->bag.begin(), mPlayer->bag.end(), [](const auto& item) { return item->itemType == category::kCard; }));
}

// Adds to a held count up to kMaxHeld, with a line when the ceiling holds some back: what was added.
uint32_t Session::Raise(uint32_t& held, uint32_t count) {
    const uint32_t room = held < kMaxHeld ? kMaxHeld - held : 0;
    const uint32_t added = std::min(count, room);
    held += added;
    if (added < count) Note(std::to_string(count - added) + " not given: a count is held at most at " + std::to_string(kMaxHeld));
    return added;
}

std::shared_ptr<pb::PBItemDis> Session::Give(const Goods& goods) {
    auto given = std::make_shared<pb::PBItemDis>();
    given->category = goods.category;
    given->id = goods.id;
    given->num = goods.count;
    if (goods.count == 0) return given;
    switch (goods.category) {
        case category::kResource: {
            uint32_t& slot = ResourceSlot(goods.id);
            given->num = Raise(slot, goods.count);
            SendResource(goods.id);
            break;
        }
        case category::kCard: {
            const auto* row = mTables.Find<tvrtemplate::CHARACTER_ARRAY>(goods.id);
            given->num = std::min(goods.count, CardRoom());
            if (given->num < goods.count)
                Note(std::to_string(goods.count - given->num) + " of the cards not given: the bag holds at most " +
                     std::to_string(kMaxCards));
            for (uint32_t first = 0; first < given->num; first += kCardsPerPush) {
                pb::PBItemAddNOTIFY added;
                for (uint32_t i = first; i < std::min(given->num, first + kCardsPerPush); ++i) {
                    auto card = Card(mPlayer->nextSid++, goods.id, row && row->star > 0 ? row->star : 1, 1);
                    mPlayer->bag.push_back(card);
                    added.items.push_back(card);
                }
                Send(added);
            }
            if (given->num == 0) return given;
            if (std::find(mPlayer->historyCards.begin(), mPlayer->historyCards.end(), goods.id) == mPlayer->historyCards.end()) {
                mPlayer->historyCards.push_back(goods.id);
                given->new_item = true;
                pb::PBHistoryCardsNOTIFY history;
                history.ids = mPlayer->historyCards;
                Send(history);
            }
            break;
        }
        case category::kCall:
        case category::kThread: {
            for (const auto& record : mPlayer->conversations)
                if (record->category == goods.category && record->id == goods.id) return given;
            auto record = std::make_shared<pb::PBFMRecordData>();
            record->category = goods.category;
            record->id = goods.id;
            if (goods.category == category::kCall) {
                if (const auto* call = mTables.Find<tvrtemplate::TELEPHONE_ARRAY>(goods.id)) record->pid = call->people;
            } else if (const auto* thread = mTables.Find<tvrtemplate::MESSAGE_ARRAY>(goods.id)) {
                record->pid = thread->people;
            }
            record->time = Now();
            mPlayer->conversations.push_back(record);
            pb::PBFMAddNOTIFY added;
            added.data = record;
            Send(added);
            break;
        }
        case category::kMakeUp: {
            // A dress-up value is held once: the first comes into the bag, every one more (one held
            // already, or the rest of a count) is converted into coins, and the player is told so.
            const bool held = std::any_of(mPlayer->bag.begin(), mPlayer->bag.end(),
                                          [&](const auto& item) { return item->itemType == goods.category && item->id == goods.id; });
            const uint32_t extra = held ? goods.count : goods.count - 1;
            if (!held) {
                auto item = Stack(mPlayer->nextSid++, goods.category, goods.id, 1);
                mPlayer->bag.push_back(item);
                pb::PBItemAddNOTIFY added;
                added.items.push_back(item);
                Send(added);
            }
            given->num = held ? 0 : 1;
            if (extra > 0) {
                pb::PBMakeUpRecycleNOTIFY recycled;
                recycled.makeUpIds.push_back(static_cast<int32_t>(goods.id));
                recycled.items.push_back(Give(Goods{category::kResource, resource::kCoin, kMakeUpRecycleCoins * extra}));
                Send(recycled);
            }
            break;
        }
        default: {
            for (const auto& item : mPlayer->bag)
                if (item->itemType == goods.category && item->id == goods.id) {
                    given->num = Raise(item->num, goods.count);
                    SendBagChange(item);
                    return given;
                }
            given->num = std::min(goods.count, kMaxHeld);
            auto item = Stack(mPlayer->nextSid++, goods.category, goods.id, given->num);
            mPlayer->bag.push_back(item);
            pb::PBItemAddNOTIFY added;
            added.items.push_back(item);
            Send(added);
            break;
        }
    }
    return given;
}

std::vector<std::shared_ptr<pb::PBItemDis>> Session::Give(const std::vector<Goods>& goods) {
    std::vector<std::shared_ptr<pb::PBItemDis>> given;
    for (const Goods& g : goods) given.push_back(Give(g));
    return given;
}

// ------------------------------------------------------------------ start-up

void Session::TakePlayer(const std::string& uid, bool reconnection) {
    if (!mPlayers) return;
    if (auto kept = mPlayers(uid, reconnection)) {
        mHeld = std::move(kept);
        mPlayer = mHeld.get();
    }
}

void Session::SendStartUp(bool reconnection) {
    const uint32_t now = Now();
    SamplePlayer& p = *mPlayer;
    pb::PBServerTimeACK time;
    time.server_timestamp = now;
    Send(pb::PBHandshakeACK());
    Send(time);
    Send(*p.role);
    pb::PBFMRecordsNOTIFY conversations;
    conversations.list = p.conversations;
    Send(conversations);
    pb::PBFavorNOTIFY favour;
    favour.favor = p.favours;
    Send(favour);
    pb::PBMailUnreadNOTIFY unread;
    unread.num = static_cast<uint32_t>(std::count_if(p.mails.begin(), p.mails.end(), [](const auto& m) { return m->status == 0; }));
    Send(unread);
    pb::PBItemBagNOTIFY bag;
    bag.items = p.bag;
    Send(bag);
    // The cafe before its food cabinet, which reminds of the cafe's state.
    pb::PBCafeDataNOTIFY cafe;
    cafe.cafe = p.cafe;
    Send(cafe);
    pb::PBFoodInitNOTIFY dishes;
    dishes.foods = p.dishes;
    dishes.recipes = p.recipes;
    dishes.menu = p.cafe->menu;
    Send(dishes);
    pb::PBFoodShopNotify cabinet;
    cabinet.level = p.cabinetLevel;
    cabinet.foods = p.cabinet;
    Send(cabinet);
    pb::PBFoodStoreNotify store;
    store.foods = p.store;
    store.cooking = p.cooking;
    Send(store);
    Send(pb::PBInitEndNOTIFY());
    // The blog: post 1 of a character, sent now, posts 2 and 6 of two others, sent ten and twenty
    // minutes ago, all refreshed; the player's own posts 3 to 5 as the player published them (none
    // at first); no names given yet.
    pb::PBWeiBoNOTIFY blog;
    for (const auto& [id, type, sent] :
         {std::tuple{1, pb::PBWeiBoType::NPC, now}, {2, pb::PBWeiBoType::NPC, now - 600},
          {3, pb::PBWeiBoType::PLAYER, p.blogPublished[3]}, {4, pb::PBWeiBoType::PLAYER, p.blogPublished[4]},
          {5, pb::PBWeiBoType::PLAYER, p.blogPublished[5]}, {6, pb::PBWeiBoType::NPC, now - 1200}})
        blog.weibo.push_back(BlogPost(id, type, sent));
    Send(blog);
    Send(pb::PBWeiBoNameNOTIFY());
    // The daily sign-in of group 1; the client shows it over the lobby.
    pb::PBCheckInNOTIFY checkIn;
    auto day = std::make_shared<pb::PBCheckInRecord>();
    day->id = 1;
    day->times = p.signInTimes;
    checkIn.records.push_back(day);
    Send(checkIn);
    // The gift bag: group 1's gift to come, none once all are claimed. The first is ready at the
    // first login (its count-down over an hour before, far from any moment a walk could reach);
    // each later one counts down from the claim of the one before.
    pb::PBGiftBagNOTIFY giftBags;
    const std::vector<const tvrtemplate::GIFT*> gifts = GroupGifts(1);
    if (p.giftBagClaimed < gifts.size()) {
        if (p.giftBagStart == 0) p.giftBagStart = now - gifts[p.giftBagClaimed]->time - 3600;
        auto bagGift = std::make_shared<pb::PBGiftBag>();
        bagGift->groupId = 1;
        bagGift->giftId = gifts[p.giftBagClaimed]->id;
        bagGift->startTime = p.giftBagStart;
        giftBags.giftBag.push_back(bagGift);
    }
    Send(giftBags);
    // The tales book comes unasked: the client never requests it.
    pb::PBTBookInfoACK book;
    book.tbook = p.talesBook;
    Send(book);
    pb::PBFVisitorInfoListNotify guests;
    guests.visitors = p.guests;
    Send(guests);
    // The own visit data: the friend visited an hour ago, Aki liked the cafe and Sol prayed at it
    // since, each with the portrait their own record carries; 12 visits, 5 likes and 3 prayers in
    // all, past the first reward's 10, which is not taken yet; no pray card.
    pb::PBVisitInitNOTIFY visits;
    for (const auto& [uid, type, ago] : {std::tuple{kFriendUid, 1, 3600u}, {"role-3", 2, 1800u}, {"role-5", 3, 600u}}) {
        auto visit = std::make_shared<pb::PBVisitRec>();
        visit->uid = uid;
        for (const auto* list : {&p.friends, &p.strangers})
            for (const auto& other : *list)
                if (other->uid == uid) {
                    visit->name = other->name;
                    if (other->avatar) visit->avatar = std::make_shared<pb::PBAvatar>(*other->avatar);
                }
        visit->type = type;
        visit->val = 1;
        visit->timestamp = static_cast<uint64_t>(now) - ago;
        visits.recs.push_back(visit);
    }
    for (const auto& [source, count] : {std::pair{1, 12}, {2, 5}, {3, 3}}) {
        auto interview = std::make_shared<pb::PBInterview>();
        interview->id = source;
        interview->interviewVal = count;
        visits.interview.push_back(interview);
    }
    visits.interactionBonusFlag = p.visitBonusTaken;
    visits.prayCard = p.prayCard;
    Send(visits);
    // The month cards: card 1 runs for ten more days, counted as the client counts them (a part of
    // a day for a day): it ends half a day short of ten whole days, so that the count reads ten for
    // half a day, whichever second the client's clock is at. The first-purchase bonus: nothing
    // bought yet, so the carousel offers the cash shop.
    pb::PBMonthCardNotify monthCards;
    auto monthCard = std::make_shared<pb::PBMonthCard>();
    monthCard->id = 1;
    monthCard->end_time = now + 10 * 86400 - 12 * 3600;
    monthCards.cards.push_back(monthCard);
    Send(monthCards);
    pb::PBVipDataNOTIFY vip;
    vip.level = p.vipLevel;
    vip.money = p.vipMoney;
    vip.rewarded_levels = p.vipLevelsClaimed;
    Send(vip);
    pb::PBFirstPurchaseNOTIFY firstPurchase;
    firstPurchase.FirstPurchaseInfo = std::make_shared<pb::PBFirstPurchase>();
    Send(firstPurchase);
    // The trigger gifts on offer (gift 1, an hour's from the session's start), at the first
    // connection: the lobby's corner names the offer and counts it down.
    if (!reconnection) {
        pb::PBTriggerGiftBagNOTIFY triggerGifts;
        triggerGifts.giftBag = p.triggerGifts;
        Send(triggerGifts);
    }
    pb::PBAccompanyStatusNOTIFY outing;
    outing.status = p.outing.status;
    Send(outing);
    // Card pool 1: its free draw ready, three draws toward its chest.
    pb::PBShopDrawDataNOTIFY draws;
    auto pool = std::make_shared<pb::PBShopDrawData>();
    pool->id = 1;
    pool->free_time = p.drawFreeTime;
    pool->times = p.drawTimes;
    draws.list.push_back(pool);
    Send(draws);
    // The cards ever owned, none at full star.
    pb::PBHistoryCardsNOTIFY history;
    history.ids = p.historyCards;
    Send(history);
    // The companion album: character 60 with outing event 1 done, its first option chosen.
    pb::PBCcAllDataNOTIFY album;
    auto companion = std::make_shared<pb::PBCcAllDataNOTIFY::PBCcInfo>();
    companion->people = 60;
    auto albumEvent = std::make_shared<pb::PBCcAllDataNOTIFY::PBCcEventInfo>();
    albumEvent->event_id = 1;
    albumEvent->choice_list = {1};
    companion->event_list.push_back(albumEvent);
    album.cc_info.push_back(companion);
    Send(album);
    // The dinner stamina: neither of the two windows claimed today.
    pb::PBDinnerBonusInitNotify dinner;
    dinner.getFlag = p.dinnerTaken;
    Send(dinner);
    pb::PBMakeUpGetACK makeUp;
    makeUp.data = p.makeUp;
    Send(makeUp);
    // The popularity red dot, counted once: a badge on the cafe button.
    pb::PBServerEventNOTIFY popular;
    popular.id = 101;
    popular.num = 1;
    Send(popular);
    Note("start-up records sent");
}

// ------------------------------------------------------------------ GM orders

namespace {

bool Number(const std::string& word, uint32_t& value) {
    if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    value = static_cast<uint32_t>(std::stoul(word));
    return true;
}

}  // namespace

bool Session::Known(uint32_t kind, uint32_t id) {
    switch (kind) {
        case category::kResource: return id >= resource::kStamina && id <= resource::kJiban;
        case category::kCard: return mTables.Find<tvrtemplate::CHARACTER_ARRAY>(id) != nullptr;
        case category::kExperience: return mTables.Find<tvrtemplate::EXPERIENCEITEM_ARRAY>(id) != nullptr;
        case category::kOrnament: return mTables.Find<tvrtemplate::ORNAMENT_ARRAY>(id) != nullptr;
        case category::kFragment: return mTables.Find<tvrtemplate::CHARACTER_PIECE_ARRAY>(id) != nullptr;
        case category::kItem: return mTables.Find<tvrtemplate::ITEM_ARRAY>(id) != nullptr;
        case category::kCall: return mTables.Find<tvrtemplate::TELEPHONE_ARRAY>(id) != nullptr;
        case category::kThread: return mTables.Find<tvrtemplate::MESSAGE_ARRAY>(id) != nullptr;
        default: return id != 0;  // the rest as asked
    }
}

std::vector<const tvrtemplate::GIFT*> Session::GroupGifts(uint32_t group) {
    std::vector<const tvrtemplate::GIFT*> gifts;
    for (const auto& row : mTables.Rows<tvrtemplate::GIFT_ARRAY>())
        if (row && row->giftgroupid == group) gifts.push_back(row.get());
    std::stable_sort(gifts.begin(), gifts.end(), [](const auto* a, const auto* b) { return a->sn < b->sn; });
    return gifts;
}

std::string Session::RunOrder(const std::string& order) {
    std::istringstream in(!order.empty() && order[0] == ':' ? order.substr(1) : order);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    if (words.empty()) return "empty GM order";
    std::string command = words[0];
    std::transform(command.begin(), command.end(), command.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::string cafe = CafeOrder(*this, words); !cafe.empty()) return cafe;
    static const char* const kOrders[] = {"additem",    "level",        "call",         "thread",      "mail",
                                          "outingtime", "unlockfood",   "outingevents", "outinglength", "buyfund"};
    if (std::none_of(std::begin(kOrders), std::end(kOrders), [&](const char* known) { return command == known; }))
        return "unknown GM order \"" + command + "\"";
    std::vector<uint32_t> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
        uint32_t value = 0;
        if (!Number(words[i], value)) return command + ": \"" + words[i] + "\" is not a number";
        numbers.push_back(value);
    }
    auto needs = [&](size_t count, const char* usage) {
        return numbers.size() == count ? std::string() : command + ": " + usage;
    };
    SamplePlayer& p = *mPlayer;
    if (command == "additem") {
        if (auto wrong = needs(3, "additem <category> <id> <count>"); !wrong.empty()) return wrong;
        if (!Known(numbers[0], numbers[1])) return "additem: no item " + std::to_string(numbers[0]) + " " + std::to_string(numbers[1]);
        // One card is one bag entry and one record to the client: more than the bag holds is refused.
        if (numbers[0] == category::kCard && numbers[2] > CardRoom())
            return "additem: the bag holds at most " + std::to_string(kMaxCards) + " cards, " + std::to_string(CardRoom()) +
                   " more fit";
        const uint32_t added = Give(Goods{numbers[0], numbers[1], numbers[2]})->num;
        const std::string shortBy = numbers[0] == category::kMakeUp ? " (a dress-up value is held once: the rest went for coins)"
                                                                    : " (a count is held at most at " + std::to_string(kMaxHeld) + ")";
        return "added " + std::to_string(added) + " of " + std::to_string(numbers[0]) + " " + std::to_string(numbers[1]) +
               (added < numbers[2] ? shortBy : "");
    }
    if (command == "level") {
        if (auto wrong = needs(1, "level <level>"); !wrong.empty()) return wrong;
        if (numbers[0] == 0) return "level: the level starts at 1";
        p.role->level = numbers[0];
        p.role->exp = 0;
        pb::PBPlayerLevelNOTIFY level;
        level.level = p.role->level;
        Send(level);
        return "level " + std::to_string(p.role->level);
    }
    if (command == "call" || command == "thread") {
        if (auto wrong = needs(1, (command + " <id>").c_str()); !wrong.empty()) return wrong;
        const uint32_t kind = command == "call" ? category::kCall : category::kThread;
        if (!Known(kind, numbers[0])) return command + ": no " + command + " " + std::to_string(numbers[0]);
        // A new one rings (or shows) the next time the lobby starts; one held already is no news.
        if (std::any_of(p.conversations.begin(), p.conversations.end(), [&](const auto& r) { return r->category == kind && r->id == numbers[0]; }))
            return command + ": " + std::to_string(numbers[0]) + " is held already";
        Give(Goods{kind, numbers[0], 1});
        return command + " " + std::to_string(numbers[0]) + " pushed";
    }
    if (command == "mail") {
        if (auto wrong = needs(1, "mail <MAIL row>"); !wrong.empty()) return wrong;
        std::vector<Goods> items;
        if (const auto* row = mTables.Find<tvrtemplate::MAIL_ARRAY>(numbers[0]))
            for (size_t i = 0; i < row->award_type.size() && i < row->award_id.size() && i < row->award_count.size(); ++i)
                items.push_back({row->award_type[i], row->award_id[i], row->award_count[i]});
        auto mail = Mail(p.nextMailSid++, numbers[0], Now(), items);
        p.mails.insert(p.mails.begin(), mail);
        pb::PBMailAddNOTIFY added;
        added.mails.push_back(mail);
        Send(added);
        return "mail " + std::to_string(mail->sid) + " sent";
    }
    if (command == "outingtime") {
        if (auto wrong = needs(1, "outingtime <seconds>"); !wrong.empty()) return wrong;
        if (p.outing.status != 4) return "outingtime: no outing under way";
        p.outingEndsAt = Now() + numbers[0];
        p.outing.left_time = numbers[0];
        pb::PBAccompanyStatusNOTIFY status;
        status.status = p.outing.status;
        status.event_id = p.outing.event_id;
        status.left_time = numbers[0];
        Send(status);
        return "the outing ends in " + std::to_string(numbers[0]) + " s";
    }
    if (command == "outinglength") {
        // How long the outings set out from now on last, so that a walk is far from their end
        // until it ends one itself (outingtime); 0 gives them their events' time again.
        if (auto wrong = needs(1, "outinglength <seconds>"); !wrong.empty()) return wrong;
        p.outingLength = numbers[0];
        return numbers[0] == 0 ? "the outings last their events' time" : "the outings last " + std::to_string(numbers[0]) + " s";
    }
    if (command == "outingevents") {
        // The events the board offers next, as the server would on a day of dates: the client reads
        // them when the player opens the outings.
        if (numbers.empty()) return "outingevents: outingevents <event id>...";
        if (p.outing.status != 1) return "outingevents: an outing is under way";
        for (uint32_t id : numbers)
            if (!mTables.Find<tvrtemplate::COMPANYEVENT_ARRAY>(id)) return "outingevents: no event " + std::to_string(id);
        p.outing.event_list = numbers;
        return "the board offers " + std::to_string(numbers.size()) + " events";
    }
    if (command == "buyfund") {
        // The store's word that the player paid for a growth fund (a desktop's SDK has no payment
        // screen): the fund is bought from now, and the client told.
        if (auto wrong = needs(1, "buyfund <FUNDS row>"); !wrong.empty()) return wrong;
        if (!mTables.Find<tvrtemplate::FUNDS_ARRAY>(numbers[0])) return "buyfund: no fund " + std::to_string(numbers[0]);
        auto fund = std::find_if(p.funds.begin(), p.funds.end(), [&](const auto& f) { return f->id == numbers[0]; });
        if (fund == p.funds.end()) {
            p.funds.push_back(std::make_shared<pb::PBFundData>());
            p.funds.back()->id = numbers[0];
            fund = p.funds.end() - 1;
        }
        if ((*fund)->timestamp != 0) return "buyfund: fund " + std::to_string(numbers[0]) + " is bought already";
        (*fund)->timestamp = Now();
        pb::PBFundAddNotify added;
        added.data = *fund;
        Send(added);
        return "fund " + std::to_string(numbers[0]) + " bought";
    }
    if (command == "unlockfood") {
        if (auto wrong = needs(1, "unlockfood <FGROUP row>"); !wrong.empty()) return wrong;
        const auto* group = mTables.Find<tvrtemplate::FGROUP_ARRAY>(numbers[0]);
        if (!group || group->food_id.empty()) return "unlockfood: no dish " + std::to_string(numbers[0]);
        for (const auto& dish : p.dishes)
            if (dish->fGroupId == static_cast<int32_t>(numbers[0])) return "unlockfood: " + std::to_string(numbers[0]) + " is unlocked";
        auto dish = std::make_shared<pb::PBCafeFood>();
        dish->fGroupId = static_cast<int32_t>(numbers[0]);
        dish->foodId = static_cast<int32_t>(group->food_id.front());
        p.dishes.push_back(dish);
        pb::PBFoodAddNOTIFY added;
        added.food = dish;
        Send(added);
        return "dish " + std::to_string(numbers[0]) + " unlocked";
    }
    return "unknown GM order \"" + command + "\"";
}

// ------------------------------------------------------------------ the table

const std::map<std::string_view, const Answer*>& AnswerTable() {
    static const std::vector<Answer> kAnswers = [] {
        std::vector<Answer> all;
        for (auto group : {&PlayerAnswers, &CafeAnswers, &SocialAnswers}) {
            std::vector<Answer> answers = group();
            std::move(answers.begin(), answers.end(), std::back_inserter(all));
        }
        return all;
    }();
    static const std::map<std::string_view, const Answer*> kByName = [] {
        std::map<std::string_view, const Answer*> byName;
        for (const Answer& answer : kAnswers) byName.emplace(answer.name, &answer);  // the first of a name holds
        return byName;
    }();
    return kByName;
}

}  // namespace contentserver
