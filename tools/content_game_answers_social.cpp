// The answers of friends, chat and mail, the rankings, the phone's conversations, the blog,
// outings, dating, the dress-up and the companion album.
#include <algorithm>
#include <string>

#include "config/tables/rows/AllTables.h"
#include "content_game_session.h"

namespace contentserver {

namespace {

namespace tt = tvrtemplate;
using Friends = std::vector<std::shared_ptr<pb::PBFriend>>;

// ---- friends

Friends::iterator FindPlayer(Friends& list, const std::string& uid) {
    // The list's end means no such player. The iterator points into the list it was given, so an
    // insertion into or removal from that list can leave it dangling; callers therefore copy the
    // entry elsewhere first and erase it last.
    return std::find_if(list.begin(), list.end(), [&](const auto& f) { return f->uid == uid; });
}

// The limit comes from the first PLAYERLV row of the player's present level that has a positive
// friends_max. It is worked out anew at each call, so a change of level counts at once.
uint32_t FriendLimit(Session& s) {
    for (const auto& row : s.tables().Rows<tt::PLAYERLV_ARRAY>())
        if (row->level == s.player().role->level && row->friends_max > 0) return row->friends_max;
    // A level without a row, or whose row holds 0, falls back to 20 friends instead of a limit of
    // zero that would refuse everybody.
    return 20;
}

// A friend operation, by its type: a search finds players by uid or name, a request goes to a
// player who is no friend yet, an acceptance moves a request into the friends (refused when the
// list is full), a refusal drops it, a deletion ends a friendship, the recommendations are the
// players who are no friends.
void FriendOperation(Session& s, const pb::PBFriendOperateREQ& r) {
    using T = pb::PBFriendOperateType;
    s.Key("type", r.type);
    s.Key("friends", r.friends);
    SamplePlayer& p = s.player();
    pb::PBFriendOperateACK ack;
    ack.type = r.type;
    ack.system_type = r.system_type;
    // One operation concerns one player: only the first entry of the request's list is read. An
    // empty list gives an empty uid, which the search and the request below turn away explicitly.
    const std::string uid = r.friends.empty() ? std::string() : r.friends.front();
    switch (r.type) {
        case T::SEARCH:
            for (Friends* list : {&p.friends, &p.strangers, &p.applications})
                for (const auto& other : *list)
                    if (!uid.empty() && (other->uid == uid || other->name == uid)) ack.friends.push_back(other);
            // A search needs the whole uid or the whole name, not a part of it. It goes through
            // friends, strangers and applicants in that order, so several players with the same
            // name all come back.
            if (ack.friends.empty()) ack.error_code = refusal::kNoSuchPlayer;
            break;
        // The checks run in a fixed order and the first that fails names the error: an empty uid,
        // the player's own or a present friend's first, then the full list, then the unknown
        // player. With a full list, an unknown uid is thus answered with kFullList. Somebody who
        // has already applied counts as a known player.
        case T::REQUEST:
            if (uid.empty() || uid == p.role->uid || FindPlayer(p.friends, uid) != p.friends.end())
                ack.error_code = refusal::kNotAllowed;
            else if (p.friends.size() >= FriendLimit(s))
                ack.error_code = refusal::kFullList;
            else if (FindPlayer(p.strangers, uid) == p.strangers.end() && FindPlayer(p.applications, uid) == p.applications.end())
                ack.error_code = refusal::kNoSuchPlayer;
            break;
        case T::DELETE:
            // The former friend goes back among the strangers, so that searches, recommendations
            // and new requests still find them. The erase from the friends comes after both copies
            // because it invalidates the iterator.
            if (auto at = FindPlayer(p.friends, uid); at != p.friends.end()) {
                ack.friends.push_back(*at);
                p.strangers.push_back(*at);
                p.friends.erase(at);
                // The conversation ends with the friendship: without this the chat times would
                // still list a player who is no friend.
                p.chats.erase(uid);
            } else {
                ack.error_code = refusal::kNotAllowed;
            }
            break;
        case T::ACCEPT:
        case T::ALLACCEPT:
            // Both acceptances share one loop: a single one walks a list of one uid, accepting all
            // walks a copy of every applicant's uid. The copy is needed because the body erases
            // from the applications, which would break a walk over that list itself.
            for (const auto& asked : r.type == T::ACCEPT ? std::vector<std::string>{uid} : [&] {
                     std::vector<std::string> all;
                     for (const auto& a : p.applications) all.push_back(a->uid.value_or(""));
                     return all;
                 }()) {
                auto at = FindPlayer(p.applications, asked);
                if (at == p.applications.end()) continue;
                // The limit is checked again for each applicant, as each acceptance fills a place.
                // With a limit of 20, 19 friends and three applicants, the first gets in; the
                // other two stay applicants and the reply carries kFullList. Its friends list then
                // names all three, so presence there does not alone mean acceptance.
                if (p.friends.size() >= FriendLimit(s)) {
                    ack.error_code = refusal::kFullList;
                    ack.friends.push_back(*at);
                    continue;
                }
                p.friends.push_back(*at);
                ack.friends.push_back(*at);
                p.applications.erase(at);
            }
            // Nothing in the reply and no error so far means that no uid matched an applicant, for
            // instance when everything is accepted with no applications waiting. A full list keeps
            // its own error code.
            if (ack.friends.empty() && ack.error_code == 0) ack.error_code = refusal::kNotAllowed;
            break;
        case T::REFUSE:
            // A refused applicant becomes a stranger again and can be found or recommended later.
            // A uid that matches no applicant changes nothing and is answered without an error.
            if (auto at = FindPlayer(p.applications, uid); at != p.applications.end()) {
                ack.friends.push_back(*at);
                p.strangers.push_back(*at);
                p.applications.erase(at);
            }
            break;
        case T::RECOMMEND: ack.friends = p.strangers; break;
        default: break;  // forge, refresh and apply are the server's own
    }
    // The reply goes out in both cases; an error code in it is what marks the refusal, so the
    // cases above only set the code and break.
    if (ack.error_code != 0) s.Note("refused with " + std::to_string(ack.error_code));
    s.Send(ack);
}

// ---- chat

void SendChat(Session& s, const pb::PBChatSendREQ& r) {
    // A missing receiver becomes the empty string and then fails the friend check below like any
    // other uid that is not a friend's.
    const std::string to = r.receiverId.value_or("");
    s.Key("receiverId", to);
    s.Key("content", r.content);
    SamplePlayer& p = s.player();
    pb::PBChatSendACK ack;
    const std::string content = r.content.value_or("");
    // Only friends can be written to, and the text must hold 1 to 1500 bytes. The size counts
    // bytes and not characters: in UTF-8 a text of three-byte characters reaches the limit at 500
    // of them.
    if (FindPlayer(p.friends, to) == p.friends.end() || content.empty() || content.size() > 1500) {
        ack.code = 300;  // not sent
        return s.Send(ack);
    }
    ack.msg = std::make_shared<pb::PBChatMsg>();
    ack.msg->uid = p.role->uid;
    ack.msg->content = content;
    ack.msg->timestamp = Session::Now();
    // The player's own line starts as read, since the player wrote it.
    ack.msg->isRead = true;
    // The log and the reply hold the same message object. Lines are appended in the order sent,
    // which the chat times rely on when they take the last line as the latest.
    p.chats[to].push_back(ack.msg);
    s.Send(ack);
}

// ---- mail

std::vector<uint64_t> Known(SamplePlayer& p, const std::vector<uint64_t>& sids) {
    // Keeps those of the asked ids that belong to a present mail, in the order asked. Unknown ids
    // are dropped silently, so a reply's succeed list shows which ones were found.
    std::vector<uint64_t> known;
    for (uint64_t sid : sids)
        if (std::any_of(p.mails.begin(), p.mails.end(), [&](const auto& m) { return m->sid == sid; })) known.push_back(sid);
    return known;
}

// Collects the attachments of the asked mails one mail at a time: the items are given, their push
// is sent, the mail is removed and its id goes into the final reply.
void CollectMail(Session& s, const pb::PBMailRewardREQ& r) {
    s.Key("sids", r.sids);
    SamplePlayer& p = s.player();
    pb::PBMailRewardACK ack;
    for (uint64_t sid : Known(p, r.sids)) {
        auto mail = std::find_if(p.mails.begin(), p.mails.end(), [&](const auto& m) { return m->sid == sid; });
        // A mail with nothing attached or whose deadline has come is passed over and stays in the
        // box. The comparison includes equality: at the very second of the deadline it is too
        // late.
        if ((*mail)->items.empty() || (*mail)->deadline <= Session::Now()) continue;
        // Each mail's reward push comes before the collect reply: the client shows those items.
        pb::PBMailRewardNOTIFY reward;
        reward.sid = sid;
        for (const auto& item : (*mail)->items) reward.items.push_back(s.Give(Goods{item->category, item->id, item->num}));
        s.Send(reward);
        // The erase follows the giving and the push because the items are read through this
        // iterator, which is invalid afterwards. Removing the mail is also what keeps its items
        // from being collected by a later request.
        p.mails.erase(mail);
        ack.succeed.push_back(sid);
    }
    // Partial success counts as success: of three mails with one expired, the reply names the two
    // collected. The refusal is sent when not one could be collected.
    if (ack.succeed.empty()) return s.Refuse("PBMailRewardACK", refusal::kNotAllowed);
    s.Send(ack);
}

// ---- rankings

std::shared_ptr<pb::PBRoleRank> Line(const std::shared_ptr<pb::PBFriend>& who, uint32_t rank, uint32_t score, uint32_t assist) {
    // Ranks start at 1 while the columns are arrays from 0, so callers pass the values at rank -
    // 1. The line shares the player's record instead of copying it.
    auto line = std::make_shared<pb::PBRoleRank>();
    line->user = who;
    line->rank = rank;
    line->score = score;
    line->assist = assist;
    return line;
}

// What a ranking counts, by its group, for the places 1 to 5 in turn: the score and the extra
// column's value (the player's level; the cafe's level; the furthest stage, a BATTLE row).
struct RankColumns {
    uint32_t group;
    uint32_t scores[5];
    uint32_t assists[5];
};
// Read by column: in group 2 the third place has score 380 and extra value 3. Each row needs five
// entries in both arrays, one for each place handed out below; a shorter list would be filled up
// with zeros.
constexpr RankColumns kRankColumns[] = {
    {1, {3000, 2400, 1800, 1200, 1000}, {3, 5, 4, 2, 1}},
    {2, {640, 510, 380, 250, 120}, {4, 3, 3, 2, 1}},
    {3, {45, 38, 30, 21, 12}, {201, 201, 103, 103, 101}},
};

const RankColumns& ColumnsOf(uint32_t group) {
    for (const RankColumns& c : kRankColumns)
        if (c.group == group) return c;
    // A group without a row of its own shows the counts of group 1, so callers get a usable
    // reference without checking for a missing one.
    return kRankColumns[0];
}

// The player is not in any of the friend lists, so a friend record is put together from the role
// for the ranking lines. It is built at each call and so shows the present name, level and avatar.
std::shared_ptr<pb::PBFriend> Self(SamplePlayer& p) {
    auto self = std::make_shared<pb::PBFriend>();
    self->uid = p.role->uid;
    self->name = p.role->name;
    self->level = p.role->level;
    self->online = true;
    self->avatar = p.role->avatar;
    return self;
}

// ---- the phone

std::shared_ptr<pb::PBFMRecordData> Conversation(SamplePlayer& p, uint32_t kind, uint32_t id) {
    // A conversation is identified by category and id together; the same id may stand in two
    // categories. The shared record is the stored one, so what callers change in it stays changed.
    for (const auto& record : p.conversations)
        if (record->category == kind && record->id == id) return record;
    return nullptr;
}

// The favour an answer gives: its answer set's column for the answer (a call's CHOICE row, a
// thread's SELECT row), named by the asking line.
uint32_t AnswerFavour(SampleTables& tables, uint32_t kind, uint32_t line, uint32_t answer) {
    // Takes either kind of answer set, as both carry the same four columns. Answers count from 1:
    // answer 3 reads loves[2], which is option_love_3. A missing set or an answer outside 1 to 4
    // gives 0.
    auto pick = [&](const auto* set) -> uint32_t {
        if (!set) return 0;
        const uint32_t loves[] = {set->option_love_1, set->option_love_2, set->option_love_3, set->option_love_4};
        return answer >= 1 && answer <= 4 ? loves[answer - 1] : 0;
    };
    // Two steps lead to the favour: the line's row names the answer set by option_id, then the
    // set's row holds the columns. A call goes through CONTENT to CHOICE, anything else through
    // TEXT to SELECT.
    if (kind == category::kCall) {
        const auto* row = tables.Find<tt::CONTENT_ARRAY>(line);
        return row ? pick(tables.Find<tt::CHOICE_ARRAY>(row->option_id)) : 0;
    }
    const auto* row = tables.Find<tt::TEXT_ARRAY>(line);
    return row ? pick(tables.Find<tt::SELECT_ARRAY>(row->option_id)) : 0;
}

void Choose(Session& s, const pb::PBFMChoiceREQ& r) {
    s.Key("category", r.category);
    s.Key("id", r.id);
    s.Key("qid", r.qid);
    s.Key("aid", r.aid);
    auto record = Conversation(s.player(), r.category, r.id);
    // An answer is taken only in a conversation that is still running. A completed one must first
    // go through Reset, otherwise its outcome could change after the fact.
    if (!record || record->completed || r.aid < 1 || r.aid > 4) return s.Refuse("PBFMChoiceACK", refusal::kNotAllowed);
    // The new answer is the present one of its line.
    for (const auto& chosen : record->records)
        if (chosen->qid == r.qid) chosen->current = 0;
    auto choice = std::make_shared<pb::PBFMChoiceData>();
    choice->qid = r.qid;
    choice->aid = r.aid;
    choice->val = AnswerFavour(s.tables(), r.category, r.qid, r.aid);
    choice->current = 1;
    // Earlier answers to the line stay in the record with current 0, beside the new one with
    // current 1. After answers 2 and then 4 to the same line, both are kept and 4 is the present
    // one.
    record->records.push_back(choice);
    record->current = std::max(record->current, r.qid);
    pb::PBFMChoiceACK ack;
    ack.category = r.category;
    ack.id = r.id;
    ack.qid = r.qid;
    ack.aid = r.aid;
    s.Send(ack);
}

void Complete(Session& s, const pb::PBFMCompletedREQ& r) {
    s.Key("category", r.category);
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    auto record = Conversation(p, r.category, r.id);
    if (!record || record->completed) return s.Refuse("PBFMCompletedACK", refusal::kNotAllowed);
    // The record is changed before it is pushed, because the push carries the record itself.
    // Marking it completed blocks further answers and a second completion until a reset; the count
    // of times goes up at each completion and survives the reset.
    record->completed = true;
    ++record->times;
    pb::PBFMModifyNOTIFY done;
    done.data = record;
    s.Send(done);
    pb::PBFMCompletedACK ack;
    ack.category = r.category;
    ack.id = r.id;
    s.Send(ack);
}

// A completed conversation plays again from its start, for the configured item (type, id, count).
void Reset(Session& s, const pb::PBFMResetREQ& r) {
    s.Key("category", r.category);
    s.Key("id", r.id);
    auto record = Conversation(s.player(), r.category, r.id);
    if (!record || !record->completed) return s.Refuse("PBFMResetACK", refusal::kNotAllowed);
    // The list is read as item type, id and count. With fewer than three entries there is no price
    // and the reset is free.
    const std::vector<uint32_t> price = s.tables().List(119);
    if (price.size() >= 3 && !s.Pay({price[0], price[1], price[2]})) return s.Refuse("PBFMResetACK", refusal::kNotEnough);
    // Changed only once the price is paid, so a refusal leaves the conversation completed. The
    // viewed lines are forgotten, while the answers stay as history and merely lose their current
    // mark.
    record->completed = false;
    record->current = 0;
    record->views.clear();
    for (const auto& chosen : record->records) chosen->current = 0;
    pb::PBFMModifyNOTIFY changed;
    changed.data = record;
    s.Send(changed);
    pb::PBFMResetACK ack;
    ack.category = r.category;
    ack.id = r.id;
    s.Send(ack);
}

// ---- outings

enum OutingState : uint32_t { kChoose = 1, kDressUp = 2, kOpening = 3, kUnderWay = 4, kClosing = 5 };

// Looks up the event the outing was set out with. The id is back at 0 after an outing is finished
// or given up, and callers check the result for null as well as the status.
const tt::COMPANYEVENT* EventOf(Session& s) { return s.tables().Find<tt::COMPANYEVENT_ARRAY>(s.player().outing.event_id); }

void OutingInfo(Session& s, const pb::PBGetAccompanyInfoREQ& r) {
    s.Key("reqfrom", r.reqfrom);
    SamplePlayer& p = s.player();
    // The player's outing is kept in the form of this reply, so the answer is a copy with two
    // fields adjusted; the stored state stays as it is.
    pb::PBGetAccompanyInfoACK ack = p.outing;
    ack.reqfrom = r.reqfrom;
    // The stored left_time is the length set at the start, so the rest is counted from the end
    // time. The comparison guards the unsigned subtraction: past the end it would wrap to a huge
    // number. A run-out outing shows 0 and stays under way until the client ends it.
    if (p.outing.status == kUnderWay) ack.left_time = p.outingEndsAt > Session::Now() ? p.outingEndsAt - Session::Now() : 0;
    s.Send(ack);
}

// The offer changes for the refresh's price (item type, id and count lists of the configured
// values, by the refreshes made, the last entry beyond).
void RefreshEvents(Session& s, const pb::PBRefreshEventREQ&) {
    SamplePlayer& p = s.player();
    s.Key("refresh_times", p.outing.refresh_times);
    if (p.outing.status != kChoose) return s.Refuse("PBRefreshEventACK", refusal::kNotAllowed);
    // Picks the price by the number of refreshes already made. With four entries, the first
    // refresh takes entry 0, the fourth entry 3, and so does every later one. The three lists are
    // capped separately, so they may differ in length; an empty one gives 0.
    auto entry = [&](uint32_t global) {
        const std::vector<uint32_t> list = s.tables().List(global);
        return list.empty() ? 0u : list[std::min<size_t>(p.outing.refresh_times, list.size() - 1)];
    };
    if (!s.Pay({entry(41), entry(42), entry(43)})) return s.Refuse("PBRefreshEventACK", refusal::kNotEnough);
    // Counted after the payment, because the price is looked up by this number: counting first
    // would charge for the next step.
    ++p.outing.refresh_times;
    // The first event goes to the back: events 1, 2, 3 become 2, 3, 1. No event is added or lost.
    // The offset is 0 for an empty list, as a step past its end would be invalid.
    std::rotate(p.outing.event_list.begin(), p.outing.event_list.begin() + (p.outing.event_list.empty() ? 0 : 1), p.outing.event_list.end());
    pb::PBRefreshEventACK ack;
    ack.refresh_times = p.outing.refresh_times;
    ack.event_list = p.outing.event_list;
    s.Send(ack);
}

// The first step of an outing. From kChoose it goes to kDressUp or straight to kOpening; the end
// of the make-up leads from kDressUp to kOpening, EnterOuting to kUnderWay, EndOuting to kClosing
// or back to kChoose, and FinishOuting from kClosing to kChoose. Each step checks the status it
// starts from, so steps out of order are refused.
void SetOut(Session& s, const pb::PBAccompanySetoutREQ& r) {
    s.Key("event_id", r.event_id);
    s.Key("multiple_sid", r.multiple_sid);
    SamplePlayer& p = s.player();
    const auto* event = s.tables().Find<tt::COMPANYEVENT_ARRAY>(r.event_id);
    if (p.outing.status != kChoose || !event || p.outing.available_times == 0 ||
        std::find(p.outing.event_list.begin(), p.outing.event_list.end(), r.event_id) == p.outing.event_list.end())
        return s.Refuse("PBAccompanySetoutACK", refusal::kNotAllowed);
    // The event's own items and the spirit it takes are put into one list, so that a single
    // payment decides whether the outing starts.
    std::vector<Goods> costs = GoodsOf(event->cost_item_type, event->cost_item_id, event->cost_item_num);
    costs.push_back({category::kResource, resource::kSpirit, event->cost_vigour});
    if (!s.PayAll(costs)) return s.Refuse("PBAccompanySetoutACK", refusal::kNotEnough);
    // The outing is used up here, at the start, and only after the payment went through. Giving up
    // later does not hand it back.
    --p.outing.available_times;
    p.outing.event_id = r.event_id;
    // Events of type 2 begin with the dress-up; the others go directly to the opening story.
    p.outing.status = event->event_type == 2 ? kDressUp : kOpening;
    p.outing.story_choice.clear();
    pb::PBAccompanySetoutACK ack;
    ack.event_id = r.event_id;
    ack.in_history = p.outing.in_history;
    s.Send(ack);
}

// The timed outing starts once its opening story is over; it lasts the event's time (or the length
// a GM order set).
void EnterOuting(Session& s, const pb::PBEnterAccompanyREQ&) {
    SamplePlayer& p = s.player();
    s.Key("event_id", p.outing.event_id);
    const auto* event = EventOf(s);
    if (p.outing.status != kOpening || !event) return s.Refuse("PBEnterAccompanyACK", refusal::kNotAllowed);
    // A length set by order takes the place of the event's own as long as it is not 0. It is not
    // cleared here, so it holds for the following outings too.
    const uint32_t length = p.outingLength != 0 ? p.outingLength : event->cost_time;
    p.outing.status = kUnderWay;
    p.outing.left_time = length;
    // The end is kept as a point in time, so the rest can be worked out at any later request
    // without a running timer. EndOuting checks the client's claim against it.
    p.outingEndsAt = Session::Now() + length;
    pb::PBEnterAccompanyACK ack;
    ack.left_time = length;
    s.Send(ack);
}

// The end of the outing: paid at once (the configured price), run out (the client's clock, a
// second's leeway), or given up. Out of step, the reply's result says how.
void EndOuting(Session& s, const pb::PBEndAccompanyREQ& r) {
    s.Key("finish_way", r.finish_way);
    SamplePlayer& p = s.player();
    pb::PBEndAccompanyACK ack;
    ack.finish_way = r.finish_way;
    const uint32_t now = Session::Now();
    // The branches are ordered: the status is checked before the payment in the next condition, so
    // nothing is charged for an outing that is not under way. Result 0 at the end means the outing
    // was ended.
    if (p.outing.status != kUnderWay) {
        ack.result = 3;  // the states disagree
        ack.status = p.outing.status;
    } else if (r.finish_way == 1 && !s.Pay({s.tables().Value(45, category::kResource), s.tables().Value(46, resource::kCash), s.tables().Value(47, 10)})) {
        ack.result = 1;  // too little to pay
    } else if (r.finish_way == 2 && p.outingEndsAt > now + 1) {
        // With the end at 100, a client that reports the end at 99 is accepted, as 100 is not
        // above 99 + 1. At 98 it is refused and gets the remaining 2 seconds to set its clock
        // right.
        ack.result = 2;  // the clocks disagree
        ack.left_time = p.outingEndsAt - now;
    } else if (r.finish_way == 1 || r.finish_way == 2 || r.finish_way == 3) {
        // Paid or run out, the outing goes on to its closing story and keeps its event, which
        // FinishOuting needs for the rewards. Given up, it returns to the choice without rewards
        // and the event is cleared.
        p.outing.status = r.finish_way == 3 ? kChoose : kClosing;
        p.outing.left_time = 0;
        p.outingEndsAt = 0;
        if (r.finish_way == 3) p.outing.event_id = 0;
    } else {
        ack.result = 3;
        ack.status = p.outing.status;
    }
    if (ack.result != 0) s.Note("refused with result " + std::to_string(ack.result));
    s.Send(ack);
}

// The heroine's attribute an attribute type names (82 operate, 84 affinity, 85 cooking, 86
// eloquence, 87 charm), or none.
uint32_t* AttributeOf(pb::PBRoleInfoNOTIFY& role, uint32_t type) {
    // Returns a pointer into the role so that the caller can add to the attribute in place; null
    // stands for a type that is no attribute. LevelOf must know the same types, or a gain would be
    // pushed with level 0.
    switch (type) {
        case 82: return &role.operation;
        case 84: return &role.affinity;
        case 85: return &role.cooking;
        case 86: return &role.eloquence;
        case 87: return &role.charm;
    }
    return nullptr;
}

uint32_t LevelOf(const pb::PBRoleInfoNOTIFY& role, uint32_t type) {
    switch (type) {
        case 82: return role.operationLevel;
        case 84: return role.affinityLevel;
        case 85: return role.cookingLevel;
        case 86: return role.eloquenceLevel;
        case 87: return role.charmLevel;
    }
    return 0;
}

// The closing story's rewards: 10 favour with the event's character, its rewards, and the
// heroine's attribute gains (the new values pushed before the reply, as the client shows the
// gain from them; the sample gains stay within a level).
void FinishOuting(Session& s, const pb::PBEndStoryFinishREQ&) {
    SamplePlayer& p = s.player();
    s.Key("event_id", p.outing.event_id);
    const auto* event = EventOf(s);
    // Rewards are paid only in the closing state, and the state goes back to kChoose below, so a
    // repeated request is refused instead of paid twice.
    if (p.outing.status != kClosing || !event) return s.Refuse("PBEndStoryFinishACK", refusal::kNotAllowed);
    pb::PBEndStoryFinishACK ack;
    ack.role_id = event->people;
    ack.favor = 10;
    ack.items = s.Give(GoodsOf(event->reward_exb_type, event->reward_exb_id, event->reward_exb_num));
    pb::PBPropertyNOTIFY gained;
    // Types and amounts are two parallel lists, walked to the end of the shorter one. An unknown
    // type or an amount of 0 is left out of both the reply and the push.
    for (size_t i = 0; i < event->host_attr_type.size() && i < event->host_attr_num.size(); ++i) {
        uint32_t* value = AttributeOf(*p.role, event->host_attr_type[i]);
        if (!value || event->host_attr_num[i] == 0) continue;
        *value += event->host_attr_num[i];
        // The two messages carry different numbers: the award holds the gain, the push the new
        // total. An attribute at 120 that gains 5 is awarded 5 and pushed as 125.
        auto award = std::make_shared<pb::PBPropertyAward>();
        award->type = event->host_attr_type[i];
        award->value = event->host_attr_num[i];
        ack.property_award.push_back(award);
        auto now = std::make_shared<pb::PBPropertyNOTIFY::Property>();
        now->type = static_cast<int32_t>(award->type);
        now->exp = static_cast<int32_t>(*value);
        now->level = static_cast<int32_t>(LevelOf(*p.role, award->type));
        gained.property.push_back(now);
    }
    // Without a gain no push is sent, so the client does not receive an empty one.
    if (!gained.property.empty()) s.Send(gained);
    p.outing.status = kChoose;
    p.outing.event_id = 0;
    p.outing.in_history = false;
    // Each outing done moves the week's schedule a step on, from the seventh back to the first.
    p.outing.schedule = p.outing.schedule % 7 + 1;
    ack.schedule = p.outing.schedule;
    ack.event_list = p.outing.event_list;
    s.Send(ack);
}

// Extra outings: the level allows so many a day, each priced by the configured list in the
// item of type 6 and id 3, by the number bought before it.
void BuyOutings(Session& s, const pb::PBAccompanyBuyTimesREQ& r) {
    s.Key("buy_amount", r.buy_amount);
    SamplePlayer& p = s.player();
    // Stays 0 when no row matches the player's level, and every purchase is then refused by the
    // check below.
    uint32_t allowed = 0;
    for (const auto& row : s.tables().Rows<tt::PLAYERLV_ARRAY>())
        if (row->level == p.role->level) allowed = row->campany_buy_times;
    // Summed wide: an amount near 2^32 would wrap past the check.
    if (r.buy_amount == 0 || uint64_t{p.outing.buy_times} + r.buy_amount > allowed)
        return s.Refuse("PBAccompanyBuyTimesACK", refusal::kNotAllowed);
    const std::vector<uint32_t> prices = s.tables().List(200);
    uint32_t price = 0;
    // Each outing bought has its own price, by its place in the whole count. With prices 10, 20,
    // 30 and two already bought, two more cost entry 2 and, capped at the last, entry 2 again: 60
    // in all. The check above bounds the loop by the level's allowance.
    for (uint32_t i = 0; i < r.buy_amount && !prices.empty(); ++i)
        price += prices[std::min<size_t>(p.outing.buy_times + i, prices.size() - 1)];
    if (!s.Pay({category::kResource, resource::kCash, price})) return s.Refuse("PBAccompanyBuyTimesACK", refusal::kNotEnough);
    // Both counts go up, but only available_times is used up by setting out; buy_times stays as
    // the measure for the limit and the next price.
    p.outing.buy_times += r.buy_amount;
    p.outing.available_times += r.buy_amount;
    pb::PBAccompanyBuyTimesACK ack;
    ack.available_times = p.outing.available_times;
    ack.buy_times = p.outing.buy_times;
    s.Send(ack);
}

// ---- dating

// A chapter opens when it is the set's open one, for its SECTION row's price; the set's progress
// then moves on.
void OpenChapter(Session& s, const pb::PBDateOpenChapterREQ& r) {
    s.Key("heroId", r.heroId);
    s.Key("copyIndex", r.copyIndex);
    s.Key("chapterIndex", r.chapterIndex);
    SamplePlayer& p = s.player();
    // The request names its target in steps: the hero's DATE row lists the sets, copyIndex picks
    // one, its INSTANCE row lists the chapters and chapterIndex picks one. The indexes are signed,
    // so negative ones are ruled out before the casts, which would turn them into huge numbers.
    const auto* date = r.heroId > 0 ? s.tables().Find<tt::DATE_ARRAY>(static_cast<uint32_t>(r.heroId)) : nullptr;
    const bool known = date && r.copyIndex >= 0 && static_cast<size_t>(r.copyIndex) < date->instance_id.size();
    const auto* instance = known ? s.tables().Find<tt::INSTANCE_ARRAY>(date->instance_id[static_cast<size_t>(r.copyIndex)]) : nullptr;
    if (!instance || r.chapterIndex < 0 || static_cast<size_t>(r.chapterIndex) >= instance->section_id.size())
        return s.Refuse("PBDateOpenChapterACK", refusal::kNotAllowed);
    auto progress = std::find_if(p.dates.begin(), p.dates.end(), [&](const auto& d) { return d->id == static_cast<int32_t>(instance->id); });
    if (progress == p.dates.end()) {
        // The first request for a set creates its progress record, starting at the default index.
        // The iterator is taken anew because the insertion may have moved the list.
        auto made = std::make_shared<pb::PBDateCopy>();
        made->id = static_cast<int32_t>(instance->id);
        p.dates.push_back(made);
        progress = p.dates.end() - 1;
    }
    // Payment and progress belong to the open chapter alone. With the progress at 2, opening
    // chapter 2 costs its price and moves the progress to 3; asking for chapter 2 again is
    // answered without a second charge.
    if ((*progress)->index == r.chapterIndex) {
        if (const auto* section = s.tables().Find<tt::SECTION_ARRAY>(instance->section_id[static_cast<size_t>(r.chapterIndex)]))
            if (!s.Pay({section->unlock_cost_type, section->unlock_cost_id, section->unlock_cost_amount}))
                return s.Refuse("PBDateOpenChapterACK", refusal::kNotEnough);
        // Moves on only after the payment, as a failed one returns above. A chapter without a
        // SECTION row has no price and opens free.
        ++(*progress)->index;
    }
    pb::PBDateOpenChapterACK ack;
    ack.heroId = r.heroId;
    ack.copyIndex = r.copyIndex;
    ack.chapterIndex = r.chapterIndex;
    s.Send(ack);
}

// ---- the companion album

// A claim gives the gift it names: a count step's CCGIFT row from the companion's list, or a
// place's event or choice gift.
void AlbumReward(Session& s, const pb::PBCcRewardREQ& r) {
    s.Key("people", r.people);
    s.Key("type", r.type);
    s.Key("type_param", r.type_param);
    // Type 1 counts its steps from 1, so step 1 is the first entry of the companion's gift list.
    // Types 2 and 3 read type_param as a place's id instead and choose between its two gifts.
    // Whatever does not resolve leaves the gift at 0.
    uint32_t gift = 0;
    for (const auto& row : s.tables().Rows<tt::CCPEOPLE_ARRAY>())
        if (row->people_id == r.people && r.type == 1 && r.type_param >= 1 && r.type_param <= row->gift_id.size())
            gift = row->gift_id[r.type_param - 1];
    if (r.type == 2 || r.type == 3)
        if (const auto* place = s.tables().Find<tt::CCPLACE_ARRAY>(r.type_param)) gift = r.type == 2 ? place->place_gift_id : place->h_place_gift_id;
    if (r.type < 1 || r.type > 3) return s.Refuse("PBCcRewardACK", refusal::kNotAllowed);
    // Goods are given only when the gift has a row; the reply repeats the claim in either case.
    if (const auto* row = s.tables().Find<tt::CCGIFT_ARRAY>(gift)) s.Give(GoodsOf(row->gift_type, row->gift_id, row->gift_num));
    pb::PBCcRewardACK ack;
    ack.people = r.people;
    ack.type = r.type;
    ack.type_param = r.type_param;
    s.Send(ack);
}

}  // namespace

// The table that ties each request type to its handler: the short handlers stand here as lambdas,
// the longer ones are the functions above. Where a handler sends a push as well as a reply, the
// push goes first, so the client has the new state when the reply arrives.
std::vector<Answer> SocialAnswers() {
    return {
        // ---- friends and chat
        On<pb::PBRequestFriendDataREQ>([](Session& s, const auto&) {
            pb::PBRequestFriendDataACK ack;
            ack.friendList = s.player().friends;
            ack.applyList = s.player().applications;
            s.Send(ack);
        }),
        On<pb::PBFriendOperateREQ>(&FriendOperation),
        On<pb::PBChatGetRecordREQ>([](Session& s, const auto& r) {
            s.Key("friendUid", r.friendUid);
            pb::PBChatGetRecordACK ack;
            ack.friendUid = r.friendUid;
            // Looking up a friend without a conversation creates an empty one in the map, so the
            // reply then holds no lines.
            ack.records = s.player().chats[r.friendUid.value_or("")];
            s.Send(ack);
        }),
        On<pb::PBChatSendREQ>(&SendChat),
        On<pb::PBChatMsgReadREQ>([](Session& s, const auto& r) {
            s.Key("friendUid", r.friendUid);
            SamplePlayer& p = s.player();
            auto at = FindPlayer(p.friends, r.friendUid.value_or(""));
            if (at == p.friends.end()) return s.Refuse("PBChatMsgReadACK", refusal::kNotAllowed);
            (*at)->unreadChatMsgNum = 0;
            for (const auto& msg : p.chats[r.friendUid.value_or("")]) msg->isRead = true;
            pb::PBChatMsgReadACK ack;
            ack.friendUid = r.friendUid;
            s.Send(ack);
        }),
        On<pb::PBChatGetTimeREQ>([](Session& s, const auto&) {
            pb::PBChatGetTimeACK ack;
            for (const auto& [uid, lines] : s.player().chats) {
                // Empty conversations exist because lookups create them; they have no last line,
                // and reading one would be undefined behaviour.
                if (lines.empty()) continue;
                auto time = std::make_shared<pb::PBChatTime>();
                time->uid = uid;
                time->timestamp = lines.back()->timestamp;
                ack.chatTimestamps.push_back(time);
            }
            s.Send(ack);
        }),
        // ---- mail
        On<pb::PBMailInitREQ>([](Session& s, const auto&) {
            pb::PBMailInitACK ack;
            ack.mails = s.player().mails;
            s.Send(ack);
        }),
        On<pb::PBMailReadREQ>([](Session& s, const auto& r) {
            s.Key("sids", r.sids);
            pb::PBMailReadACK ack;
            ack.succeed = Known(s.player(), r.sids);
            for (const auto& mail : s.player().mails)
                if (std::find(ack.succeed.begin(), ack.succeed.end(), mail->sid) != ack.succeed.end()) mail->status = 1;
            s.Send(ack);
        }),
        On<pb::PBMailRewardREQ>(&CollectMail),
        On<pb::PBMailRemoveREQ>([](Session& s, const auto& r) {
            s.Key("sids", r.sids);
            SamplePlayer& p = s.player();
            pb::PBMailRemoveACK ack;
            ack.succeed = Known(p, r.sids);
            // The ids were gathered beforehand because the reply must name mails that are gone
            // after this line. Attachments not yet collected go with the mail.
            std::erase_if(p.mails, [&](const auto& m) { return std::find(ack.succeed.begin(), ack.succeed.end(), m->sid) != ack.succeed.end(); });
            s.Send(ack);
        }),
        // ---- rankings: the other sample players lead every ranking (the top list of three), the
        // player is fifth, after the fourth (the entries around the player)
        On<pb::PBRankInfoREQ>([](Session& s, const auto& r) {
            s.Key("id", r.id);
            SamplePlayer& p = s.player();
            const RankColumns& columns = ColumnsOf(r.id);
            // The first friend, the strangers and the one who asks to be a friend, then the other
            // friends: four in all.
            Friends others(p.friends.begin(), p.friends.begin() + std::min<size_t>(p.friends.size(), 1));
            others.insert(others.end(), p.strangers.begin(), p.strangers.end());
            others.insert(others.end(), p.applications.begin(), p.applications.end());
            if (p.friends.size() > 1) others.insert(others.end(), p.friends.begin() + 1, p.friends.end());
            // Four others at most, so that the player's place is 5 at the latest and stays within
            // the five columns. With three friends, one stranger and one applicant, the order is
            // first friend, stranger, applicant, second friend; the third friend is cut off.
            others.resize(std::min<size_t>(others.size(), 4));
            pb::PBRankInfoACK ack;
            ack.id = r.id;
            uint32_t rank = 1;
            for (const auto& other : others) {
                auto line = Line(other, rank, columns.scores[rank - 1], columns.assists[rank - 1]);
                (rank <= 3 ? ack.top : ack.side).push_back(line);
                ++rank;
            }
            // With fewer than four others the player moves up and takes the counts of that place:
            // after two others, rank 3. The player's line still goes to the side list, and it is
            // the same object as my_rank.
            ack.my_rank = Line(Self(p), rank, columns.scores[rank - 1], columns.assists[rank - 1]);
            ack.side.push_back(ack.my_rank);
            s.Send(ack);
        }),
        // Among friends: the friends with the counts of the places they take, the player last with
        // the player's own.
        On<pb::PBFriendRankREQ>([](Session& s, const auto& r) {
            s.Key("id", r.id);
            SamplePlayer& p = s.player();
            const RankColumns& columns = ColumnsOf(r.id);
            pb::PBFriendRankACK ack;
            ack.id = r.id;
            uint32_t rank = 1;
            for (const auto& f : p.friends) {
                // Stops after four friends, which keeps place 5 and its column for the player.
                if (rank == 5) break;
                ack.list.push_back(Line(f, rank, columns.scores[rank - 1], columns.assists[rank - 1]));
                ++rank;
            }
            // The rank follows the number of friends, but the counts are always those of the fifth
            // place: with two friends in group 1 the player is third with a score of 1000.
            ack.list.push_back(Line(Self(p), rank, columns.scores[4], columns.assists[4]));
            s.Send(ack);
        }),
        On<pb::PBRankRewardREQ>([](Session& s, const auto& r) {
            s.Key("id", r.id);
            SamplePlayer& p = s.player();
            // Third place: the group's RANKING row whose range holds 3.
            const tt::RANKING* tier = nullptr;
            const auto* group = s.tables().Find<tt::RANKING_GROUP_ARRAY>(r.id);
            for (const auto& row : s.tables().Rows<tt::RANKING_ARRAY>())
                if (group && std::find(group->ranking_member.begin(), group->ranking_member.end(), row->id) != group->ranking_member.end() &&
                    !row->range.empty() && row->range.front() <= 3 && (row->range.size() < 2 || row->range[1] == 0 || row->range[1] >= 3))
                    tier = row.get();
            // Ranking claims share one list with the channel bonuses; the offset sets them apart
            // from small bonus ids. The claim for ranking 2 is kept as 1002, and finding it there
            // refuses a second one.
            const uint32_t claimed = 1000 + r.id;  // the claims of rankings, beside the channel bonuses
            if (!tier || std::find(p.channelBonusesTaken.begin(), p.channelBonusesTaken.end(), claimed) != p.channelBonusesTaken.end())
                return s.Refuse("PBRankRewardACK", refusal::kNotAllowed);
            p.channelBonusesTaken.push_back(claimed);
            pb::PBRankRewardACK ack;
            ack.id = r.id;
            ack.items = s.Give(GoodsOf(tier->bonus_type, tier->bonus_parameter, tier->amount));
            s.Send(ack);
        }),
        // ---- the phone
        On<pb::PBFMViewREQ>([](Session& s, const auto& r) {
            s.Key("category", r.category);
            s.Key("id", r.id);
            s.Key("qid", r.qid);
            auto record = Conversation(s.player(), r.category, r.id);
            if (!record) return s.Refuse("PBFMViewACK", refusal::kNotAllowed);
            // A line is noted as viewed once, however often it is shown. The position below takes
            // the larger value, so looking back at an earlier line does not move it back.
            if (std::find(record->views.begin(), record->views.end(), r.qid) == record->views.end()) record->views.push_back(r.qid);
            record->current = std::max(record->current, r.qid);
            pb::PBFMViewACK ack;
            ack.category = r.category;
            ack.id = r.id;
            ack.qid = r.qid;
            s.Send(ack);
        }),
        On<pb::PBFMChoiceREQ>(&Choose),
        On<pb::PBFMCompletedREQ>(&Complete),
        On<pb::PBFMResetREQ>(&Reset),
        // A call declined or hung up; the client reads no reply.
        On<pb::PBFMHungupREQ>([](Session& s, const auto& r) { s.Key("peopleId", r.peopleId); }),
        // ---- the blog
        On<pb::PBWeiBoEnterSystemREQ>([](Session& s, const auto&) { s.Send(pb::PBWeiBoEnterSystemACK()); }),
        On<pb::PBWeiBoRefreshREQ>([](Session& s, const auto&) { s.Send(pb::PBWeiBoRefreshACK()); }),
        On<pb::PBWeiBoLookAtREQ>([](Session& s, const auto&) { s.Send(pb::PBWeiBoLookAtACK()); }),
        On<pb::PBWeiBoLookCommentREQ>([](Session& s, const auto&) { s.Send(pb::PBWeiBoLookCommentACK()); }),
        On<pb::PBWeiBoLookLikeREQ>([](Session& s, const auto&) { s.Send(pb::PBWeiBoLookLikeACK()); }),
        // The chosen option is taken; the post itself is not changed here.
        On<pb::PBWeiBoCommentPostREQ>([](Session& s, const auto& r) {
            if (r.comment) s.Key("weiboId", r.comment->weiboId);
            pb::PBWeiBoCommentPostACK ack;
            ack.comment = r.comment ? r.comment : std::make_shared<pb::PBWeiBo>();
            s.Send(ack);
        }),
        // A published post earns 5 popularity, once. The client's post list learns of it from the
        // post's record, sent before the answer that opens the player's page.
        On<pb::PBWeiBoPostREQ>([](Session& s, const auto& r) {
            s.Key("weiboId", r.weiboId);
            auto post = s.player().blogPublished.find(r.weiboId);
            if (post == s.player().blogPublished.end()) return s.Refuse("PBWeiBoPostACK", refusal::kNotAllowed);
            pb::PBWeiBoPostACK ack;
            ack.weiboId = r.weiboId;
            // The stored value does double duty: 0 means not yet published, anything else is the
            // time of publication. A repeated request therefore still gets its reply, but no
            // popularity and no push.
            if (post->second == 0) {
                // The time is set before the post's record is built from it, so the push shows the
                // time that is kept.
                post->second = Session::Now();
                ack.addPopularity = 5;
                pb::PBWeiBoModifyNOTIFY changed;
                changed.weibo.push_back(BlogPost(r.weiboId, pb::PBWeiBoType::PLAYER, post->second));
                s.Send(changed);
            }
            s.Send(ack);
        }),
        On<pb::PBWeiBoLikeREQ>([](Session& s, const auto& r) {
            s.Key("weiboID", r.weiboID);
            s.Key("result", r.result);
            pb::PBWeiBoLikeACK ack;
            ack.weiboID = r.weiboID;
            ack.result = r.result;
            s.Send(ack);
        }),
        On<pb::PBWeiBoResetREQ>([](Session& s, const auto& r) {
            s.Key("weiboId", r.weiboId);
            pb::PBWeiBoResetACK ack;
            ack.weiboId = r.weiboId;
            s.Send(ack);
        }),
        On<pb::PBWeiBoLikeCountsUploadREQ>([](Session& s, const auto& r) {
            s.Key("weiboId", r.weiboId);
            s.Key("likeCounts", r.likeCounts);
            pb::PBWeiBoLikeCountsUploadACK ack;
            ack.weiboId = r.weiboId;
            ack.likeCounts = r.likeCounts;
            s.Send(ack);
        }),
        On<pb::PBWeiBoRenamePeopleREQ>([](Session& s, const auto& r) {
            if (r.weiboName) s.Key("peopleID", r.weiboName->peopleID);
            pb::PBWeiBoRenamePeopleACK ack;
            ack.weiboName = r.weiboName ? r.weiboName : std::make_shared<pb::PBWeiBoName>();
            s.Send(ack);
        }),
        // The sample world's blog holds posts 1 to 6 alone: removing anything else is refused.
        On<pb::PBWeiBoRemoveREQ>([](Session& s, const auto& r) {
            s.Key("weiboIds", r.weiboIds);
            pb::PBWeiBoRemoveACK ack;
            for (int32_t id : r.weiboIds)
                if (id >= 1 && id <= 6) ack.succeed.push_back(id);
            // Of the ids 2 and 9, only 2 comes back as removed; the refusal is for requests in
            // which no id is in range.
            if (ack.succeed.empty()) return s.Refuse("PBWeiBoRemoveACK", refusal::kNotAllowed);
            s.Send(ack);
        }),
        // ---- outings
        On<pb::PBGetAccompanyInfoREQ>(&OutingInfo),
        On<pb::PBRefreshEventREQ>(&RefreshEvents),
        On<pb::PBAccompanySetoutREQ>(&SetOut),
        On<pb::PBEndMakeupREQ>([](Session& s, const auto&) {
            SamplePlayer& p = s.player();
            // Accepted only for an event that began with the dress-up; it leads to the same
            // opening state in which the other events start.
            if (p.outing.status != kDressUp) return s.Refuse("PBEndMakeupACK", refusal::kNotAllowed);
            p.outing.status = kOpening;
            pb::PBEndMakeupACK ack;
            ack.status = kOpening;
            s.Send(ack);
        }),
        On<pb::PBEnterAccompanyREQ>(&EnterOuting),
        On<pb::PBEndAccompanyREQ>(&EndOuting),
        On<pb::PBEndStoryFinishREQ>(&FinishOuting),
        On<pb::PBAccompanyBuyTimesREQ>(&BuyOutings),
        // The outing's look is kept; the client reads no reply.
        On<pb::PBAccompanyMakeUpSaveREQ>([](Session& s, const auto& r) {
            if (r.data) s.Key("userData", r.data->userData);
        }),
        // ---- dating, dress-up, the album
        On<pb::PBDateEnterSysREQ>([](Session& s, const auto&) {
            pb::PBDateEnterSysACK ack;
            ack.copies = s.player().dates;
            s.Send(ack);
        }),
        On<pb::PBDateOpenChapterREQ>(&OpenChapter),
        On<pb::PBMakeUpSaveREQ>([](Session& s, const auto& r) {
            if (r.data) {
                s.Key("userData", r.data->userData);
                // The newest look replaces the one kept before. A request without data leaves that
                // one in place and is still answered.
                s.player().makeUp = r.data;
            }
            s.Send(pb::PBMakeUpSaveACK());
        }),
        On<pb::PBCcRewardREQ>(&AlbumReward),
    };
}

}  // namespace contentserver
