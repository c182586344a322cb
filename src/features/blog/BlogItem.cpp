/*
 * Answers the blog's questions about one post by reading the server record for its state (sent,
 * refreshed, liked, option chosen) and the config row for its fixed content. UpdateData must run
 * before the row or the comment records are of use; the constructor and ModifyBlogItem both call
 * it, and it rebuilds the comment records from the two sources. The comment lists, the reset
 * button check and the notices then filter those records instead of reading the row again. Getters
 * log and return a neutral value, or just return one, when the record or row they need is null.
 * The like count is computed from the row and the current fan count, then scaled by step for the
 * growth display.
 */
#include "features/blog/BlogItem.h"

#include <algorithm>
#include <cmath>

#include "config/TemplateManager.h"
#include "config/tables/rows/BlogTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimeUtil.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogMessageAtMeItem.h"
#include "features/blog/BlogMessageLikeMeItem.h"
#include "features/blog/BlogMessageReplyMeItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogOptionItem.h"
#include "features/blog/BlogText.h"
#include "protocol/messages/PhoneMessages.h"

namespace client {

namespace pb = tvrprotocol;

namespace {

// Global values of the like-count growth.
constexpr uint32_t kGrowthSeconds = 80;
// Both constants are ids of global values, not the values themselves: GetCurrentThumbNum reads a
// list of floats under this one, and IsThumbNumChangeFinish reads a single number under the other.
constexpr uint32_t kGrowthFractions = 82;

// Id lists in the row may hold 0 for an unused slot, so their size is not the count: {5, 0, 7}
// gives 2.
size_t NonZero(const std::vector<uint32_t>& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](uint32_t v) { return v != 0; }));
}

// The search resumes behind the inserted text, so a replacement that itself contains the key is
// not expanded again and the loop ends. The key must not be empty, because an empty key matches at
// every position.
void Replace(std::string& text, const std::string& key, const std::string& with) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size())) text.replace(at, key.size(), with);
}

}  // namespace

// The id is taken from the record only here. ModifyBlogItem does not change it, so a record passed
// there has to belong to the same post, or GetBlogID and the row would disagree.
BlogItem::BlogItem(std::shared_ptr<pb::PBWeiBo> data) : mBlogPBData(data) {
    mBlogID = mBlogPBData ? mBlogPBData->weiboId : 0;
    UpdateData();
    HOTFIX_CTOR(BlogItem, 0, data);
}

BlogItem::~BlogItem() = default;

// Can be called again at any time: the comment records are dropped and built anew from the current
// record, so their state never mixes with that of an earlier one. The order in which they are
// added matters to GetBlogOptionList and to the sorted list.
void BlogItem::UpdateData() {
    HOTFIX_VOID(BlogItem, UpdateData, 0);
    if (!mBlogPBData) {
        Log::LogError("@@@BlogItem err!!!mBlogPBData == null");
        return;
    }
    mBlogTemplate = TemplateManager::GetInstance()->GetBlogByID(static_cast<uint32_t>(mBlogPBData->weiboId));
    if (!mBlogTemplate) {
        Log::LogError("@@@BlogItem err!!!mTemplate == null");
        return;
    }
    mListCommentItem.clear();
    // An unsent post gets no comment records, so the comment lists built from them come out empty.
    if (!IsBlogSent()) return;
    // The last argument carries the chosen option and is 0 for plain comments, which have none.
    auto addComments = [this] {
        for (uint32_t id : mBlogTemplate->comment_id)
            if (id != 0) mListCommentItem.push_back(std::make_shared<BlogCommentItem>(this, BlogCommentType::Comment, id, 0));
    };
    // The player's own post offers no choice here, so it counts as finished at once, and its
    // comments wait only for the refreshed flag. The return also keeps the like-reply record below
    // off the player's posts.
    if (IsPeopleThePlayer()) {
        mIsBlogFinish = true;
        if (IsBlogRefreshed()) addComments();
        return;
    }
    if (mBlogTemplate->choose_id != 0) {
        // Option 0 means that nothing has been chosen yet. The options record is added even then,
        // and before the comments, because GetBlogOptionList takes the options from the first
        // record.
        const int32_t option = mBlogPBData->option;
        mIsBlogFinish = option != 0;
        mListCommentItem.push_back(std::make_shared<BlogCommentItem>(this, BlogCommentType::Options, mBlogTemplate->choose_id,
                                                                     static_cast<uint32_t>(option)));
        // With a choice, the comments are built as soon as an option is set, without waiting for
        // the refreshed flag. GetBlogCommentListOnlyComment therefore tests that flag itself.
        if (option != 0) addComments();
    } else {
        mIsBlogFinish = true;
        if (IsBlogRefreshed()) addComments();
    }
    if (IsBlogHaveLikeReply() && IsBlogRefreshed_Like())
        mListCommentItem.push_back(std::make_shared<BlogCommentItem>(this, BlogCommentType::LikeReply, 0, 0));
}

// Every comment record is created anew, so lists fetched earlier still hold the old objects; fetch
// them again after this call.
void BlogItem::ModifyBlogItem(std::shared_ptr<pb::PBWeiBo> data) {
    HOTFIX_VOID(BlogItem, ModifyBlogItem, 0, data);
    mBlogPBData = std::move(data);
    UpdateData();
}

// ------------------------------------------------------------------ the record

int32_t BlogItem::GetBlogID() {
    HOTFIX_FN(BlogItem, GetBlogID, 0);
    return mBlogID;
}

// Guard for the record getters: a null record is logged under the getter's name and ends the
// getter with the fallback. The fallback is pasted straight into the return, so it must convert to
// the getter's return type.
#define BLOG_RECORD_OR(method, fallback)                                         \
    if (!mBlogPBData) {                                                          \
        Log::LogError("@@@" #method " err: mBlogPBData == null");                \
        return fallback;                                                         \
    }

// A zero send time is what marks a post as not yet sent; UpdateData relies on this to hold back
// the comments.
bool BlogItem::IsBlogSent() {
    HOTFIX_FN(BlogItem, IsBlogSent, 0);
    BLOG_RECORD_OR(IsBlogSent, false);
    return mBlogPBData->timestamp != 0;
}

bool BlogItem::IsPeopleThePlayer() {
    HOTFIX_FN(BlogItem, IsPeopleThePlayer, 0);
    BLOG_RECORD_OR(IsPeopleThePlayer, false);
    return mBlogPBData->type == pb::PBWeiBoType::PLAYER;
}

// Only the NPC type maps to the home page; every other record type goes to the player's page.
// Without a record the answer is the home page.
BlogPageType BlogItem::GetBlogPageType() {
    HOTFIX_FN(BlogItem, GetBlogPageType, 0);
    BLOG_RECORD_OR(GetBlogPageType, BlogPageType::homePage);
    return mBlogPBData->type == pb::PBWeiBoType::NPC ? BlogPageType::homePage : BlogPageType::minePage;
}

uint32_t BlogItem::GetBlogTimestamp_Send() {
    HOTFIX_FN(BlogItem, GetBlogTimestamp_Send, 0);
    BLOG_RECORD_OR(GetBlogTimestamp_Send, 0u);
    return mBlogPBData->timestamp;
}

uint32_t BlogItem::GetBlogTimestamp_Comment() {
    HOTFIX_FN(BlogItem, GetBlogTimestamp_Comment, 0);
    BLOG_RECORD_OR(GetBlogTimestamp_Comment, 0u);
    return mBlogPBData->timestamp_Comment;
}

uint32_t BlogItem::GetBlogTimestamp_Like() {
    HOTFIX_FN(BlogItem, GetBlogTimestamp_Like, 0);
    BLOG_RECORD_OR(GetBlogTimestamp_Like, 0u);
    return mBlogPBData->timestamp_Like;
}

bool BlogItem::IsBlogRefreshed() {
    HOTFIX_FN(BlogItem, IsBlogRefreshed, 0);
    BLOG_RECORD_OR(IsBlogRefreshed, false);
    return mBlogPBData->isRefreshed;
}

bool BlogItem::IsBlogRefreshed_Like() {
    HOTFIX_FN(BlogItem, IsBlogRefreshed_Like, 0);
    BLOG_RECORD_OR(IsBlogRefreshed_Like, false);
    return mBlogPBData->isRefreshed_Like;
}

bool BlogItem::IsBlogLike() {
    HOTFIX_FN(BlogItem, IsBlogLike, 0);
    BLOG_RECORD_OR(IsBlogLike, false);
    return mBlogPBData->isLike;
}

bool BlogItem::IsBlogLiked() {
    HOTFIX_FN(BlogItem, IsBlogLiked, 0);
    BLOG_RECORD_OR(IsBlogLiked, false);
    return mBlogPBData->isLiked;
}

bool BlogItem::IsBlogLookedAt() {
    HOTFIX_FN(BlogItem, IsBlogLookedAt, 0);
    BLOG_RECORD_OR(IsBlogLookedAt, false);
    return mBlogPBData->isLook_At;
}

bool BlogItem::IsBlogLookedAt_Like() {
    HOTFIX_FN(BlogItem, IsBlogLookedAt_Like, 0);
    BLOG_RECORD_OR(IsBlogLookedAt_Like, false);
    return mBlogPBData->isLook_At_Like;
}

bool BlogItem::IsBlogLookedComment() {
    HOTFIX_FN(BlogItem, IsBlogLookedComment, 0);
    BLOG_RECORD_OR(IsBlogLookedComment, false);
    return mBlogPBData->isLook_Comment;
}

bool BlogItem::IsBlogLookedLike() {
    HOTFIX_FN(BlogItem, IsBlogLookedLike, 0);
    BLOG_RECORD_OR(IsBlogLookedLike, false);
    return mBlogPBData->isLook_Like;
}

#undef BLOG_RECORD_OR

std::vector<uint32_t> BlogItem::GetBlogDoneOptions() {
    HOTFIX_FN(BlogItem, GetBlogDoneOptions, 0);
    if (!mBlogPBData) {
        Log::LogError("@@@GetBlogDoneOptions err!!!mBlogPBData == null");
        return {};
    }
    return mBlogPBData->optionList;
}

bool BlogItem::IsOptionDone(uint32_t option) {
    HOTFIX_FN(BlogItem, IsOptionDone, 0, option);
    if (!mBlogPBData) {
        Log::LogError("@@@IsOptionDone err!!!mBlogPBData == null");
        return false;
    }
    const auto& done = mBlogPBData->optionList;
    return std::find(done.begin(), done.end(), option) != done.end();
}

// This is the count stored in the record, while GetBlogThumbCount works one out from the row and
// the current number of fans. The two can differ.
uint32_t BlogItem::GetOldThumbCount() {
    HOTFIX_FN(BlogItem, GetOldThumbCount, 0);
    if (!mBlogPBData) {
        Log::LogError("@@@GetOldThumbCount err!!!mBlogPBData == null");
        return 0;
    }
    return mBlogPBData->likeCounts;
}

// ------------------------------------------------------------------ the row

#define BLOG_ROW_OR(method, fallback)                                            \
    if (!mBlogTemplate) {                                                        \
        Log::LogError("@@@" #method " err!!!mBlogTemplate == null");             \
        return fallback;                                                         \
    }

// May return null, so callers check the result before reading a field.
tvrtemplate::PEOPLE* BlogItem::AuthorRow() {
    HOTFIX_FN(BlogItem, AuthorRow, 0);
    return mBlogTemplate ? TemplateManager::GetInstance()->GetPeople(mBlogTemplate->people) : nullptr;
}

uint32_t BlogItem::GetBlogPeopleID() {
    HOTFIX_FN(BlogItem, GetBlogPeopleID, 0);
    BLOG_ROW_OR(GetBlogPeopleID, 0u);
    return mBlogTemplate->people;
}

uint32_t BlogItem::GetBlogPeopleIcon() {
    HOTFIX_FN(BlogItem, GetBlogPeopleIcon, 0);
    BLOG_ROW_OR(GetBlogPeopleIcon, 0u);
    const tvrtemplate::PEOPLE* people = AuthorRow();
    if (!people) {
        Log::LogError("@@@GetBlogPeopleIcon err!!!peopleTemplate == null");
        return 0;
    }
    return people->icon;
}

std::string BlogItem::GetBlogPeopleName() {
    HOTFIX_FN(BlogItem, GetBlogPeopleName, 0);
    BLOG_ROW_OR(GetBlogPeopleName, std::string());
    // This comes before the author lookup, so the player's posts show the role name whatever
    // person the row refers to.
    if (IsPeopleThePlayer()) return blog::RoleName();
    const tvrtemplate::PEOPLE* people = AuthorRow();
    if (!people) {
        Log::LogError("@@@GetBlogPeopleName err!!!peopleTemplate == null");
        return "";
    }
    // A name that the model holds for this person wins over the configured one; an empty result
    // falls back to the text in the person's row.
    std::string name = ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(people->id);
    return name.empty() ? blog::Text(people->txt_name) : name;
}

std::string BlogItem::GetBlogName() {
    HOTFIX_FN(BlogItem, GetBlogName, 0);
    BLOG_ROW_OR(GetBlogName, std::string());
    return blog::Text(mBlogTemplate->txt_name);
}

std::string BlogItem::GetBlogContent() {
    HOTFIX_FN(BlogItem, GetBlogContent, 0);
    BLOG_ROW_OR(GetBlogContent, std::string());
    std::string text = blog::Text(mBlogTemplate->txt_contents);
    // The mention is styled as a name before it goes in, and the body styling is applied last so
    // that it covers the finished text.
    Replace(text, "{BlogPlayerName}", blog::Name("@" + blog::RoleName()));
    return blog::Body(text);
}

std::string BlogItem::GetBlogContentWithName() {
    HOTFIX_FN(BlogItem, GetBlogContentWithName, 0);
    if (!mBlogTemplate) {
        Log::LogError("@@@GetBlogContent err!!!mBlogTemplate == null");
        return "";
    }
    return blog::Name("@" + blog::RoleName() + blog::kColon) + blog::Body(GetBlogContent());
}

std::string BlogItem::GetBlogLikeReply() {
    HOTFIX_FN(BlogItem, GetBlogLikeReply, 0);
    BLOG_ROW_OR(GetBlogLikeReply, std::string());
    return blog::Text(mBlogTemplate->txt_thumb);
}

bool BlogItem::IsBlogHaveLikeReply() {
    HOTFIX_FN(BlogItem, IsBlogHaveLikeReply, 0);
    BLOG_ROW_OR(IsBlogHaveLikeReply, false);
    if (IsPeopleThePlayer()) return false;
    // The row has no separate flag for a missing reply: the texts "0" and "0.0" stand for it.
    // UpdateData relies on this to decide whether to add a like-reply record.
    const std::string reply = blog::Text(mBlogTemplate->txt_thumb);
    return reply != "0.0" && reply != "0";
}

bool BlogItem::IsBlogHaveAt() {
    HOTFIX_FN(BlogItem, IsBlogHaveAt, 0);
    if (!mBlogTemplate || IsPeopleThePlayer()) return false;
    return mBlogTemplate->at == 1;
}

bool BlogItem::IsBlogHot() {
    HOTFIX_FN(BlogItem, IsBlogHot, 0);
    BLOG_ROW_OR(IsBlogHot, true);
    return mBlogTemplate->show == 2;
}

std::vector<uint32_t> BlogItem::GetBlogIconList() {
    HOTFIX_FN(BlogItem, GetBlogIconList, 0);
    BLOG_ROW_OR(GetBlogIconList, std::vector<uint32_t>());
    std::vector<uint32_t> out;
    for (uint32_t id : mBlogTemplate->picture)
        if (id != 0) out.push_back(id);
    return out;
}

bool BlogItem::IsBlogImage() {
    HOTFIX_FN(BlogItem, IsBlogImage, 0);
    return mBlogTemplate && !GetBlogIconList().empty();
}

uint32_t BlogItem::GetBlogFirstPicture() {
    HOTFIX_FN(BlogItem, GetBlogFirstPicture, 0);
    if (!mBlogTemplate) return 0;
    const std::vector<uint32_t> pictures = GetBlogIconList();
    return pictures.empty() ? 0 : pictures.front();
}

// Falls back to the author's icon when the post has no picture, so 0 comes back only if there is
// no row, or neither a picture nor an icon.
uint32_t BlogItem::GetBlogOnePicture() {
    HOTFIX_FN(BlogItem, GetBlogOnePicture, 0);
    if (!mBlogTemplate) return 0;
    const uint32_t first = GetBlogFirstPicture();
    return first != 0 ? first : GetBlogPeopleIcon();
}

// The list is handed out as it stands in the row, zeros included, so callers must skip zero ids;
// GetBlogNPCLikeCount gives the number of real ones.
std::vector<uint32_t> BlogItem::GetBlogLikeList() {
    HOTFIX_FN(BlogItem, GetBlogLikeList, 0);
    if (!mBlogTemplate) {
        Log::LogError("@@@GetBlogThumbList err!!!mBlogTemplate == null");
        return {};
    }
    return mBlogTemplate->thumb_people;
}

uint32_t BlogItem::GetBlogNPCCommentCount() {
    HOTFIX_FN(BlogItem, GetBlogNPCCommentCount, 0);
    return mBlogTemplate ? static_cast<uint32_t>(NonZero(mBlogTemplate->comment_id)) : 0;
}

uint32_t BlogItem::GetBlogNPCLikeCount() {
    HOTFIX_FN(BlogItem, GetBlogNPCLikeCount, 0);
    return mBlogTemplate ? static_cast<uint32_t>(NonZero(mBlogTemplate->thumb_people)) : 0;
}

uint32_t BlogItem::GetBlogOwnFansAddition() {
    HOTFIX_FN(BlogItem, GetBlogOwnFansAddition, 0);
    return mBlogTemplate ? mBlogTemplate->fan_constant : 0;
}

uint32_t BlogItem::GetBlogCoffeePopularAddition() {
    HOTFIX_FN(BlogItem, GetBlogCoffeePopularAddition, 0);
    BLOG_ROW_OR(GetBlogCoffeePopularAddition, 0u);
    return mBlogTemplate->popular;
}

uint32_t BlogItem::GetBlogThumbCount() {
    HOTFIX_FN(BlogItem, GetBlogThumbCount, 0);
    if (!mBlogTemplate) {
        Log::LogError("@@@GetBlogThumbdCount err!!!mBlogTemplate == null");
        return 0;
    }
    const float fans = static_cast<float>(ModelManager::GetRequired<BlogModel>()->GetCurrentCountFans());
    // The row gives a base and a factor per fan. A base of 100, a factor of 2 and 30 fans give
    // 160, or 161 once the player has liked the post. The result moves with the fan count, even
    // for old posts.
    const float count = static_cast<float>(mBlogTemplate->thumb) + mBlogTemplate->fans * fans;
    // Any fraction is dropped. The test for a positive value is needed because converting a
    // negative float to an unsigned integer is undefined.
    uint32_t out = count > 0 ? static_cast<uint32_t>(count) : 0;
    if (IsBlogLike()) ++out;
    return out;
}

#undef BLOG_ROW_OR

// ------------------------------------------------------------------ classification

BlogHomePageType BlogItem::GetBlogPeopleType() {
    HOTFIX_FN(BlogItem, GetBlogPeopleType, 0);
    if (!mBlogPBData) {
        Log::LogError("@@@GetBlogPeopleType err: mBlogPBData == null");
        return BlogHomePageType::none;
    }
    if (IsPeopleThePlayer()) return BlogHomePageType::none;
    if (!mBlogTemplate) {
        Log::LogError("@@@GetBlogPeopleType err!!!mBlogTemplate == null");
        return BlogHomePageType::none;
    }
    const tvrtemplate::PEOPLE* people = AuthorRow();
    if (!people) {
        Log::LogError("@@@GetBlogPeopleType err!!!peopleTemplate == null");
        return BlogHomePageType::none;
    }
    // The author's flag is tested first, so a flagged author's post goes under people even if its
    // row is marked hot. Only the other authors are split by IsBlogHot.
    if (people->is_lovelevel == 1) return BlogHomePageType::people;
    return IsBlogHot() ? BlogHomePageType::hot : BlogHomePageType::people;
}

bool BlogItem::IsPeopleInConcern() {
    HOTFIX_FN(BlogItem, IsPeopleInConcern, 0);
    if (IsPeopleThePlayer()) return false;
    const tvrtemplate::PEOPLE* people = AuthorRow();
    return people && people->is_lovelevel == 1;
}

// This is not the exact opposite of IsPeopleInConcern: that one is false for the player's posts
// before the author is looked at, while this one judges by the author's row alone. An author
// without a row counts as one of the others.
bool BlogItem::IsPeopleOthers() {
    HOTFIX_FN(BlogItem, IsPeopleOthers, 0);
    const tvrtemplate::PEOPLE* people = AuthorRow();
    return !people || people->is_lovelevel != 1;
}

// ------------------------------------------------------------------ choice and comments

bool BlogItem::IsBlogOptionFinish() {
    HOTFIX_FN(BlogItem, IsBlogOptionFinish, 0);
    return mIsBlogFinish;
}

std::vector<std::shared_ptr<BlogOptionItem>> BlogItem::GetBlogOptionList() {
    HOTFIX_FN(BlogItem, GetBlogOptionList, 0);
    if (mListCommentItem.empty()) return {};
    // Relies on UpdateData placing the options record first for a post with a choice; adding
    // another record before it would break this.
    return mListCommentItem.front()->GetOptionList();
}

// With left at 100 and right at 160 the result is 60, so right goes first; swapped, it is -60. The
// sign is right only while the two times are less than 2^31 apart.
int32_t BlogItem::SortByTimestamp(const std::shared_ptr<BlogCommentItem>& left, const std::shared_ptr<BlogCommentItem>& right) {
    HOTFIX_STATIC_FN(BlogItem, SortByTimestamp, 0, left, right);
    return static_cast<int32_t>(right->GetCommentTimestamp() - left->GetCommentTimestamp());
}

std::vector<std::shared_ptr<BlogCommentItem>> BlogItem::GetBlogCommentListWithChoice() {
    HOTFIX_FN(BlogItem, GetBlogCommentListWithChoice, 0);
    std::vector<std::shared_ptr<BlogCommentItem>> out;
    for (const auto& c : mListCommentItem)
        if (c->IsCommentShow()) out.push_back(c);
    // The sort is stable, so records with equal times keep the order in which UpdateData added
    // them: options, comments, then the like reply.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return SortByTimestamp(a, b) < 0; });
    return out;
}

std::vector<std::shared_ptr<BlogCommentItem>> BlogItem::GetBlogCommentListOnlyChoose() {
    HOTFIX_FN(BlogItem, GetBlogCommentListOnlyChoose, 0);
    std::vector<std::shared_ptr<BlogCommentItem>> out;
    for (const auto& c : mListCommentItem)
        if (c->IsCommentChoose()) out.push_back(c);
    return out;
}

std::vector<std::shared_ptr<BlogCommentItem>> BlogItem::GetBlogCommentListOnlyComment() {
    HOTFIX_FN(BlogItem, GetBlogCommentListOnlyComment, 0);
    std::vector<std::shared_ptr<BlogCommentItem>> out;
    if (!IsBlogRefreshed()) return out;
    for (const auto& c : mListCommentItem)
        if (c->GetCommentType() == BlogCommentType::Comment) out.push_back(c);
    return out;
}

// Returns the live list, hidden records included. UpdateData clears and refills it, so copy it if
// it must outlast an update, and do not call ModifyBlogItem while looping over it.
const std::vector<std::shared_ptr<BlogCommentItem>>& BlogItem::GetBlogCommentListAllComment() {
    HOTFIX_FN(BlogItem, GetBlogCommentListAllComment, 0);
    return mListCommentItem;
}

// True only for a refreshed post whose options record is currently shown; posts without a choice
// have no such record and so never qualify.
bool BlogItem::IsShowBtnReset() {
    HOTFIX_FN(BlogItem, IsShowBtnReset, 0);
    if (!IsBlogRefreshed()) return false;
    for (const auto& c : GetBlogCommentListWithChoice())
        if (c->GetCommentType() == BlogCommentType::Options) return true;
    return false;
}

// The post must be owned by a shared_ptr, otherwise the lock yields null and the notices get no
// post. Each call makes new notice objects, so compare them by content and not by address.
std::vector<std::shared_ptr<BlogMessageItem>> BlogItem::GetBlogMessageListByType(BlogMessagePageType type) {
    HOTFIX_FN(BlogItem, GetBlogMessageListByType, 0, type);
    std::vector<std::shared_ptr<BlogMessageItem>> out;
    // Notices hold the post, so its comment records stay valid as long as they do.
    std::shared_ptr<BlogItem> self = weak_from_this().lock();
    const bool player = IsPeopleThePlayer();
    switch (type) {
        case BlogMessagePageType::like:
            // Like notices come only from the player's own refreshed posts, one for each non-zero
            // id in the row's list.
            if (!player || !IsBlogRefreshed()) break;
            for (uint32_t id : GetBlogLikeList())
                if (id != 0) out.push_back(std::make_shared<BlogMessageLikeMeItem>(id, self));
            break;
        case BlogMessagePageType::reply:
            // Reply notices are the reverse case: they come from other people's posts, and need
            // both a chosen option and the refreshed flag before the options record is asked
            // whether it has a reply.
            if (player || !IsBlogOptionFinish() || !IsBlogRefreshed()) break;
            for (const auto& c : mListCommentItem)
                if (c->GetCommentType() == BlogCommentType::Options && c->IsCommentHaveReply())
                    out.push_back(std::make_shared<BlogMessageReplyMeItem>(BlogMessageReplyMeType::Reply, c, self));
            break;
        case BlogMessagePageType::at:
            // On the player's own post each comment counts as a mention. On anyone else's, the
            // post itself can be one, followed by the author's like reply, whose record exists
            // only after the like refresh.
            if (player) {
                if (!IsBlogRefreshed()) break;
                for (const auto& c : mListCommentItem)
                    if (c->GetCommentType() == BlogCommentType::Comment)
                        out.push_back(std::make_shared<BlogMessageAtMeItem>(BlogMessageAtMeType::At, c, nullptr, self));
                break;
            }
            if (IsBlogHaveAt()) out.push_back(std::make_shared<BlogMessageAtMeItem>(BlogMessageAtMeType::Blog, nullptr, self, self));
            for (const auto& c : mListCommentItem)
                if (c->GetCommentType() == BlogCommentType::LikeReply)
                    out.push_back(std::make_shared<BlogMessageAtMeItem>(BlogMessageAtMeType::LikeReply, c, nullptr, self));
            break;
        default:
            break;
    }
    return out;
}

// ------------------------------------------------------------------ like count

uint32_t BlogItem::GetCurrentThumbNum(uint32_t step) {
    HOTFIX_FN(BlogItem, GetCurrentThumbNum, 0, step);
    const std::vector<float>& fractions = TemplateManager::GetInstance()->GetGlobalValueFloatList(kGrowthFractions);
    const uint32_t total = GetBlogThumbCount();
    if (step >= fractions.size()) return total;
    const float r = static_cast<float>(total) * fractions[step];
    // The total already includes the player's like, so rounding goes up and a zero result becomes
    // 1; otherwise the count could read 0 on a post the player has liked. A total of 51 at 0.25
    // gives 12.75, shown as 13.
    if (IsBlogLike()) {
        if (r == 0) return 1;
        return static_cast<uint32_t>(std::ceil(r));
    }
    return r > 0 ? static_cast<uint32_t>(r) : 0;
}

bool BlogItem::IsThumbNumChangeFinish() {
    HOTFIX_FN(BlogItem, IsThumbNumChangeFinish, 0);
    // Only the player's posts grow, so any other post is finished from the start, as is one
    // without a record.
    if (!IsPeopleThePlayer()) return true;
    const uint32_t end = GetBlogTimestamp_Send() + TemplateManager::GetInstance()->GetGlobalValueUint(kGrowthSeconds);
    // The comparison is strict: a post sent at 1000 with a growth time of 60 is still growing at
    // 1060 and finished at 1061.
    return TimeUtil::GetUtcNowTimestamp() > static_cast<int64_t>(end);
}

// ------------------------------------------------------------------ heights

float BlogItem::GetBlogHeightTotal() {
    HOTFIX_FN(BlogItem, GetBlogHeightTotal, 0);
    return mHeightTotal;
}

// UpdateData leaves both stored heights alone, so after a record change the old measurement stands
// until a new one is set. Before the first measurement the defaults from the class apply.
void BlogItem::SetBlogHeightTotal(float height) {
    HOTFIX_VOID(BlogItem, SetBlogHeightTotal, 0, height);
    mHeightTotal = height;
}

void BlogItem::SetBlogHeightComment(float height) {
    HOTFIX_VOID(BlogItem, SetBlogHeightComment, 0, height);
    mHeightComment = height;
}

float BlogItem::GetBlogCommentHeightTotal() {
    HOTFIX_FN(BlogItem, GetBlogCommentHeightTotal, 0);
    return mHeightComment;
}

// The reference is to the member itself, so it shows the new record after ModifyBlogItem; copy the
// pointer to keep hold of the old one.
const std::shared_ptr<pb::PBWeiBo>& BlogItem::GetBlogPBData() {
    HOTFIX_FN(BlogItem, GetBlogPBData, 0);
    return mBlogPBData;
}

}  // namespace client
