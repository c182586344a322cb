/*
 * Holds the feed in mListBlog and works out lists, counts and red-dot flags from it on each call,
 * with no cached totals to keep in step. Data enters through the OnPB methods, which BlogMsgProxy
 * calls; changes to the post list are announced through Notify, after which a view can query
 * again. GetListBlogItemBySelected and GetListBlogMessage depend on the page, notice kind and
 * filter fields, so these must be set before the query. The filter mSiftPeopleIndex is a position,
 * not a person ID: 0 means no filter, 1 is the first entry of GetListPoepleID, and a negative
 * value stands for the "others" group.
 */
#include "features/blog/BlogModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogMessageItem.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogText.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace pb = tvrprotocol;

namespace {

// Captions of the person filter.
constexpr uint32_t kSiftOthersText = 507;
constexpr uint32_t kSiftAllHomeText = 508;
constexpr uint32_t kSiftAllText = 294;
// Fan weights: cards of quality 2 to 5, sent posts, completed stages.
constexpr uint32_t kFanWeightFirst = 74;

// Takes a three-way comparer in which a negative result puts `a` first. Equal items compare as
// false both ways, which std::stable_sort requires, and they keep the order they had in the input,
// so the direction in which a caller fills the list decides ties.
template <class T, class Cmp>
void SortNewestFirst(std::vector<T>& list, Cmp cmp) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return cmp(a, b) < 0; });
}

}  // namespace

// BaseProxy_Reset calls IModel::Reset by its qualified name, so it reaches the base version and
// does not dispatch back into the override below.
HOTFIX_EXPOSE(BlogModel, BaseProxy_Reset);

BlogModel::BlogModel() { HOTFIX_CTOR(BlogModel, 0); }

// The enum value becomes the integer code under which listeners are called. `param` is an empty
// std::any unless the caller passes a payload, so a listener must know from the code whether there
// is one and of which exact type.
void BlogModel::Notify(BlogUpdateType type, const std::any& param) {
    HOTFIX_VOID(BlogModel, Notify, 0, type, param);
    InvokeDelegates(static_cast<int32_t>(type), param);
}

// Puts only the view state back to its defaults. mListBlog and mBlogNameList stay as they are
// until the next server push replaces them.
void BlogModel::Reset() {
    HOTFIX_VOID(BlogModel, Reset, 0);
    mSiftPeopleIndex = 0;
    mPageType = BlogPageType::none;
    mHomePageType = BlogHomePageType::none;
    mMessageType = BlogMessagePageType::none;
}

// ------------------------------------------------------------------ entry and view state

void BlogModel::Enter(bool isClickUI) {
    HOTFIX_VOID(BlogModel, Enter, 0, isClickUI);
    // The main page is not opened here. The request goes out only if the module is open, and the
    // page is shown when the server's reply reaches OnPBBlogEnterACK. The click hook below runs in
    // both cases.
    if (sIsModuleOpenWithTipsHook(TemplateConst::MODULE_WEIBO)) MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogEnterSystemREQ();
    sClickUIOnModuleOpenHook(isClickUI, TemplateConst::MODULE_WEIBO);
}

BlogPageType BlogModel::GetBlogPageType() {
    HOTFIX_FN(BlogModel, GetBlogPageType, 0);
    return mPageType;
}

BlogHomePageType BlogModel::GetBlogHomePageType() {
    HOTFIX_FN(BlogModel, GetBlogHomePageType, 0);
    return mHomePageType;
}

int32_t BlogModel::GetSiftParam() {
    HOTFIX_FN(BlogModel, GetSiftParam, 0);
    return mSiftPeopleIndex;
}

// The person filter is cleared before the announcement, so a listener that queries from its
// callback gets the new page unfiltered instead of with the choice made on the previous page.
void BlogModel::OnBlogPageTypeChange(BlogPageType type) {
    HOTFIX_VOID(BlogModel, OnBlogPageTypeChange, 0, type);
    mSiftPeopleIndex = 0;
    mPageType = type;
    Notify(BlogUpdateType::OnPageTypeChange);
}

// Leaves mPageType alone: the sub-page only affects GetListBlogItemBySelected while mPageType is
// homePage.
void BlogModel::OnBlogHomePageTypeChange(BlogHomePageType type) {
    HOTFIX_VOID(BlogModel, OnBlogHomePageTypeChange, 0, type);
    mSiftPeopleIndex = 0;
    mHomePageType = type;
    Notify(BlogUpdateType::OnHomePageTypeChange);
}

// Silent variant: it stores the filter without telling listeners. Use OnBlogSiftParamChanged when
// the views have to react.
void BlogModel::SetSiftParam(int32_t value) {
    HOTFIX_VOID(BlogModel, SetSiftParam, 0, value);
    mSiftPeopleIndex = value;
}

// The value is stored unchecked. An index past the end of the person list is put back to 0 by the
// next list query that uses it.
void BlogModel::OnBlogSiftParamChanged(int32_t value) {
    HOTFIX_VOID(BlogModel, OnBlogSiftParamChanged, 0, value);
    mSiftPeopleIndex = value;
    Notify(BlogUpdateType::OnSiftParamChanged);
}

// The order of this list gives the filter index its meaning, so each user of mSiftPeopleIndex must
// go through this method. Changing the condition or the order would make a stored index point to
// another person.
std::vector<uint32_t> BlogModel::GetListPoepleID() {
    HOTFIX_FN(BlogModel, GetListPoepleID, 0);
    std::vector<uint32_t> out;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetAllPeople())
        if (row && row->is_lovelevel == 1) out.push_back(row->id);
    return out;
}

// Follows the index from negative (others) through a valid position (that person's name) to the
// caption for everyone. An index of 0 and one past the end both give a null row and so end at that
// last caption.
std::string BlogModel::GetSiftTitleText() {
    HOTFIX_FN(BlogModel, GetSiftTitleText, 0);
    if (mSiftPeopleIndex < 0) return blog::Text(kSiftOthersText);
    if (const tvrtemplate::PEOPLE* people = GetPeopleTemplateBySiftIndex(mSiftPeopleIndex)) return blog::Text(people->txt_name);
    return blog::Text(mPageType == BlogPageType::homePage ? kSiftAllHomeText : kSiftAllText);
}

// Positions start at 1, so index 3 reads ids[2]. Zero, negative and too large values return
// nullptr; the sign is tested first because a negative number cast to size_t would become huge.
tvrtemplate::PEOPLE* BlogModel::GetPeopleTemplateBySiftIndex(int32_t peopleIndex) {
    HOTFIX_FN(BlogModel, GetPeopleTemplateBySiftIndex, 0, peopleIndex);
    const std::vector<uint32_t> ids = GetListPoepleID();
    if (peopleIndex <= 0 || static_cast<size_t>(peopleIndex) > ids.size()) return nullptr;
    return TemplateManager::GetInstance()->GetPeople(ids[static_cast<size_t>(peopleIndex) - 1]);
}

// ------------------------------------------------------------------ lookups

std::shared_ptr<BlogItem> BlogModel::GetBlogByID(int32_t id) {
    // Linear search that returns the shared item itself, or nullptr if the ID is not held. A later
    // push may put a new BlogItem in that slot, and a pointer kept from here then still shows the
    // old record.
    HOTFIX_FN(BlogModel, GetBlogByID, 0, id);
    for (const auto& post : mListBlog)
        if (post->GetBlogID() == id) return post;
    return nullptr;
}

bool BlogModel::IsHaveBlogByID(uint32_t id) {
    HOTFIX_FN(BlogModel, IsHaveBlogByID, 0, id);
    // Negative IDs are excluded before the cast, since -1 would turn into 4294967295 and could
    // match an unsigned ID by accident.
    for (const auto& post : mListBlog)
        if (post->GetBlogID() >= 0 && static_cast<uint32_t>(post->GetBlogID()) == id) return true;
    return false;
}

// False covers two cases: the post is not held, or it is held but not sent yet. Use IsHaveBlogByID
// to tell them apart.
bool BlogModel::IsHaveBlogAndSentByID(uint32_t id) {
    HOTFIX_FN(BlogModel, IsHaveBlogAndSentByID, 0, id);
    for (const auto& post : mListBlog)
        if (post->GetBlogID() >= 0 && static_cast<uint32_t>(post->GetBlogID()) == id) return post->IsBlogSent();
    return false;
}

// A name from the server's name list wins over the one in the people table. An entry without a
// name string gives an empty text and does not fall through to the table; an ID unknown to both
// also gives an empty text.
std::string BlogModel::GetBlogPeopleNameByID(uint32_t peopleId) {
    HOTFIX_FN(BlogModel, GetBlogPeopleNameByID, 0, peopleId);
    for (const auto& name : mBlogNameList)
        if (name && name->peopleID >= 0 && static_cast<uint32_t>(name->peopleID) == peopleId) return name->peopleName.value_or("");
    const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(peopleId);
    return people ? blog::Text(people->txt_name) : std::string();
}

// ------------------------------------------------------------------ lists

int32_t BlogModel::SortByTimestamp(const std::shared_ptr<BlogItem>& left, const std::shared_ptr<BlogItem>& right) {
    HOTFIX_STATIC_FN(BlogModel, SortByTimestamp, 0, left, right);
    return static_cast<int32_t>(right->GetBlogTimestamp_Send() - left->GetBlogTimestamp_Send());
}

int32_t BlogModel::SortByTimestamp(const std::shared_ptr<BlogMessageItem>& left, const std::shared_ptr<BlogMessageItem>& right) {
    // The overload index 1 separates this version from the one for posts, which uses 0 under the
    // same name. The unsigned difference may wrap, but the cast restores the sign: 100 - 200
    // becomes -100 as long as the times lie less than 2^31 apart.
    HOTFIX_STATIC_FN(BlogModel, SortByTimestamp, 1, left, right);
    return static_cast<int32_t>(right->GetMessageTimestamp() - left->GetMessageTimestamp());
}

BlogModel::BlogList BlogModel::GetListBlogItemByBothType(const BlogList& list, BlogPageType pageType, BlogHomePageType homeType) {
    HOTFIX_FN(BlogModel, GetListBlogItemByBothType, 0, list, pageType, homeType);
    BlogList out;
    // Walks backwards so that posts added last come first. After the stable sort in
    // GetListBlogItemBySelected this is still the order of posts with equal send times.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto& post = *it;
        if (!post->IsBlogSent()) continue;
        const BlogPageType own = post->GetBlogPageType();
        bool take = false;
        // Outside the home page only the page type counts and homeType is ignored. On the home
        // page a post must match the sub-page, except that the `people` sub-page also takes the
        // posts of minePage, so the player's own posts appear among those of the characters.
        if (pageType != BlogPageType::homePage) take = own == pageType;
        else if (homeType == BlogHomePageType::people && own == BlogPageType::minePage) take = true;
        else take = own == BlogPageType::homePage && post->GetBlogPeopleType() == homeType;
        if (take) out.push_back(post);
    }
    return out;
}

// Builds the feed in three steps: pick by page, sort newest first, then narrow by person. The last
// step applies only on the home page with a filter set.
BlogModel::BlogList BlogModel::GetListBlogItemBySelected() {
    HOTFIX_FN(BlogModel, GetListBlogItemBySelected, 0);
    BlogList list = GetListBlogItemByBothType(mListBlog, mPageType, mHomePageType);
    SortNewestFirst(list, [](const auto& a, const auto& b) { return SortByTimestamp(a, b); });
    if (mPageType != BlogPageType::homePage || mSiftPeopleIndex == 0) return list;
    BlogList out;
    if (mSiftPeopleIndex < 0) {
        for (const auto& post : list)
            if (post->IsPeopleOthers()) out.push_back(post);
        return out;
    }
    const std::vector<uint32_t> ids = GetListPoepleID();
    // The negative case has returned above, so the cast is sound. With 5 people, index 5 is the
    // last valid one; 6 clears the filter and returns the whole list, without announcing the
    // change.
    if (static_cast<size_t>(mSiftPeopleIndex) > ids.size()) {
        mSiftPeopleIndex = 0;
        return list;
    }
    const uint32_t person = ids[static_cast<size_t>(mSiftPeopleIndex) - 1];
    for (const auto& post : list)
        if (post->GetBlogPeopleID() == person) out.push_back(post);
    return out;
}

// Unlike GetListBlogItemByBothType this keeps unsent posts too, and it works on the list passed
// in, not on mListBlog. The result runs from the last element to the first.
BlogModel::BlogList BlogModel::GetListBlogItemByPageType(const BlogList& list, BlogPageType pageType) {
    HOTFIX_FN(BlogModel, GetListBlogItemByPageType, 0, list, pageType);
    BlogList out;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->GetBlogPageType() == pageType) out.push_back(*it);
    return out;
}

BlogModel::BlogList BlogModel::GetListBlogItemByHomePageType(const BlogList& list, BlogHomePageType homeType) {
    HOTFIX_FN(BlogModel, GetListBlogItemByHomePageType, 0, list, homeType);
    BlogList out;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->GetBlogPeopleType() == homeType) out.push_back(*it);
    return out;
}

// Drafts of the player: own posts not yet sent, the last added first.
BlogModel::BlogList BlogModel::GetListBlogItemCouldSend() {
    HOTFIX_FN(BlogModel, GetListBlogItemCouldSend, 0);
    BlogList out;
    for (auto it = mListBlog.rbegin(); it != mListBlog.rend(); ++it)
        if ((*it)->IsPeopleThePlayer() && !(*it)->IsBlogSent()) out.push_back(*it);
    return out;
}

std::vector<std::shared_ptr<BlogMessageItem>> BlogModel::GetListBlogMessage() {
    HOTFIX_FN(BlogModel, GetListBlogMessage, 0);
    std::vector<std::shared_ptr<BlogMessageItem>> list;
    for (const auto& post : mListBlog) {
        // The notice kind comes from mMessageType, which the three look replies set. Each post
        // supplies its own notices, so they arrive grouped by post and have to be sorted together
        // afterwards.
        auto notices = post->GetBlogMessageListByType(mMessageType);
        list.insert(list.end(), notices.begin(), notices.end());
    }
    SortNewestFirst(list, [](const auto& a, const auto& b) { return SortByTimestamp(a, b); });
    if (mSiftPeopleIndex == 0) return list;
    const std::vector<uint32_t> ids = GetListPoepleID();
    // Notices have no "others" group, so a negative index is treated like one past the end: the
    // filter is cleared and the full list returned.
    if (mSiftPeopleIndex < 0 || static_cast<size_t>(mSiftPeopleIndex) > ids.size()) {
        mSiftPeopleIndex = 0;
        return list;
    }
    const uint32_t person = ids[static_cast<size_t>(mSiftPeopleIndex) - 1];
    std::vector<std::shared_ptr<BlogMessageItem>> out;
    for (const auto& notice : list)
        if (notice->GetMessagePeopleID() == person) out.push_back(notice);
    return out;
}

// Goes through the player's posts from newest to oldest and keeps each post's comments in the
// order the post gives them, so the result is not sorted by comment time.
std::vector<std::shared_ptr<BlogCommentItem>> BlogModel::GetListBlogMessageOld() {
    HOTFIX_FN(BlogModel, GetListBlogMessageOld, 0);
    BlogList mine;
    for (const auto& post : mListBlog)
        if (post->IsPeopleThePlayer()) mine.push_back(post);
    SortNewestFirst(mine, [](const auto& a, const auto& b) { return SortByTimestamp(a, b); });
    // This filter is a stored preference holding a person ID, not a position like
    // mSiftPeopleIndex. Zero takes all comments, and a negative value matches none.
    const int32_t filter = ModelManager::GetRequired<UserPrefsModel>()->BlogMessageFilterParam();
    std::vector<std::shared_ptr<BlogCommentItem>> out;
    for (const auto& post : mine)
        for (const auto& c : post->GetBlogCommentListOnlyComment())
            if (filter == 0 || (filter > 0 && c->GetCommentPeople() == static_cast<uint32_t>(filter))) out.push_back(c);
    return out;
}

// Lists the author's icon of each post followed by the icons of its commenters. Repeated icons are
// kept, so a caller that needs each one once must remove duplicates itself.
std::vector<int32_t> BlogModel::GetListBlogAllAssetID() {
    HOTFIX_FN(BlogModel, GetListBlogAllAssetID, 0);
    std::vector<int32_t> out;
    for (const auto& post : mListBlog) {
        out.push_back(static_cast<int32_t>(post->GetBlogPeopleIcon()));
        for (const auto& c : post->GetBlogCommentListAllComment()) out.push_back(static_cast<int32_t>(c->GetCommentPeopleIcon()));
    }
    return out;
}

std::vector<uint32_t> BlogModel::GetCurrentConcernList() {
    HOTFIX_FN(BlogModel, GetCurrentConcernList, 0);
    std::vector<uint32_t> out;
    for (const auto& post : mListBlog) {
        if (!post->IsPeopleInConcern()) continue;
        const uint32_t id = post->GetBlogPeopleID();
        // A person with several posts is listed once, at the place of their first post in
        // mListBlog.
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

// ------------------------------------------------------------------ counts and flags

int32_t BlogModel::GetCurrentCountBlogs() {
    HOTFIX_FN(BlogModel, GetCurrentCountBlogs, 0);
    return static_cast<int32_t>(mListBlog.size());
}

int32_t BlogModel::GetCurrentSendCountBlogs() {
    HOTFIX_FN(BlogModel, GetCurrentSendCountBlogs, 0);
    return static_cast<int32_t>(std::count_if(mListBlog.begin(), mListBlog.end(), [](const auto& p) { return p->IsBlogSent(); }));
}

int32_t BlogModel::GetCurrentPlayerSendCountBlogs() {
    HOTFIX_FN(BlogModel, GetCurrentPlayerSendCountBlogs, 0);
    return static_cast<int32_t>(std::count_if(mListBlog.begin(), mListBlog.end(),
                                              [](const auto& p) { return p->IsBlogSent() && p->IsPeopleThePlayer(); }));
}

// Estimates the player's followers as a weighted sum of cards, sent posts and completed stages,
// cut to a whole number, plus the extra fans each sent post of the player brings.
uint32_t BlogModel::GetCurrentCountFans() {
    HOTFIX_FN(BlogModel, GetCurrentCountFans, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    float q[4] = {0, 0, 0, 0};
    for (uint32_t card : ModelManager::GetRequired<UserDataModel>()->GetHistoryCardList()) {
        const tvrtemplate::CHARACTER* row = tables->GetCharacterByID(card);
        // Quality 2 to 5 maps to slots 0 to 3, so a card of quality 4 adds one to q[2]. Cards
        // without a table row or with another quality are left out.
        if (row && row->quality >= 2 && row->quality <= 5) q[row->quality - 2] += 1;
    }
    const float sent = static_cast<float>(GetCurrentPlayerSendCountBlogs());
    const float stages = static_cast<float>(sCompleteStageCountHook());
    float g[6];
    // Reads six consecutive global values, 74 to 79. The first four weigh the qualities in order,
    // so quality 5 uses 77; 78 weighs sent posts and 79 completed stages.
    for (uint32_t i = 0; i < 6; ++i) g[i] = tables->GetGlobalValueFloat(kFanWeightFirst + i);
    float sum = g[0] * q[0];
    sum = sum + g[1] * q[1];
    sum = sum + g[2] * q[2];
    sum = sum + g[3] * q[3];
    sum = sum + g[4] * sent;
    sum = sum + g[5] * stages;
    // The fraction is dropped, so 12.9 gives 12. The test for a positive sum is needed because
    // converting a negative float to an unsigned integer is undefined in C++.
    uint32_t fans = sum > 0 ? static_cast<uint32_t>(sum) : 0;
    for (const auto& post : mListBlog)
        if (post->IsBlogSent() && post->IsPeopleThePlayer()) fans += post->GetBlogOwnFansAddition();
    return fans;
}

int32_t BlogModel::GetCurrentCountMessageAt() {
    HOTFIX_FN(BlogModel, GetCurrentCountMessageAt, 0);
    int32_t n = 0;
    for (const auto& post : mListBlog) {
        if (!post->IsBlogSent()) continue;
        // An own post adds its number of character comments, once refreshed and until looked at.
        // The `continue` keeps it out of the checks below, where another person's post can add up
        // to 2: one for a mention and one for a reply to a like, each with its own looked-at flag.
        if (post->IsPeopleThePlayer()) {
            if (post->IsBlogRefreshed() && !post->IsBlogLookedAt()) n += static_cast<int32_t>(post->GetBlogNPCCommentCount());
            continue;
        }
        if (post->IsBlogHaveAt() && !post->IsBlogLookedAt()) ++n;
        if (post->IsBlogHaveLikeReply() && post->IsBlogRefreshed_Like() && !post->IsBlogLookedAt_Like()) ++n;
    }
    return n;
}

int32_t BlogModel::GetCurrentCountMessageReply() {
    HOTFIX_FN(BlogModel, GetCurrentCountMessageReply, 0);
    int32_t n = 0;
    for (const auto& post : mListBlog) {
        // Only other people's posts can hold an answer to the player, and only after the player
        // has chosen an option. Once the comments have been looked at, the whole post stops
        // counting.
        if (!post->IsBlogSent() || post->IsPeopleThePlayer() || !post->IsBlogRefreshed() || post->IsBlogLookedComment() ||
            !post->IsBlogOptionFinish())
            continue;
        for (const auto& c : post->GetBlogCommentListOnlyChoose())
            if (c->IsCommentHaveReply()) ++n;
    }
    return n;
}

int32_t BlogModel::GetCurrentCountMessageLike() {
    HOTFIX_FN(BlogModel, GetCurrentCountMessageLike, 0);
    // Counts likes, not posts: two unseen posts with 3 and 4 character likes give 7.
    int32_t n = 0;
    for (const auto& post : mListBlog)
        if (post->IsBlogSent() && post->IsPeopleThePlayer() && post->IsBlogRefreshed() && !post->IsBlogLookedLike())
            n += static_cast<int32_t>(post->GetBlogNPCLikeCount());
    return n;
}

int32_t BlogModel::GetCurrentCountMessageAll() {
    HOTFIX_FN(BlogModel, GetCurrentCountMessageAll, 0);
    return GetCurrentCountMessageAt() + GetCurrentCountMessageReply() + GetCurrentCountMessageLike();
}

// Sent posts that still wait for the player's choice. Unsent posts are left out here, whereas
// GetShowRedCountOutside counts them.
int32_t BlogModel::GetCurrentCountMainAll() {
    HOTFIX_FN(BlogModel, GetCurrentCountMainAll, 0);
    return static_cast<int32_t>(std::count_if(mListBlog.begin(), mListBlog.end(),
                                              [](const auto& p) { return p->IsBlogSent() && !p->IsBlogOptionFinish(); }));
}

bool BlogModel::IsHaveNPCNotSendBlog() {
    HOTFIX_FN(BlogModel, IsHaveNPCNotSendBlog, 0);
    return std::any_of(mListBlog.begin(), mListBlog.end(),
                       [](const auto& p) { return p->GetBlogPageType() == BlogPageType::homePage && !p->IsBlogSent(); });
}

bool BlogModel::IsHaveMineNotSendBlog() {
    HOTFIX_FN(BlogModel, IsHaveMineNotSendBlog, 0);
    return std::any_of(mListBlog.begin(), mListBlog.end(),
                       [](const auto& p) { return p->GetBlogPageType() == BlogPageType::minePage && !p->IsBlogSent(); });
}

// Does not test whether the post was sent, so an unsent home page post with an open option counts
// as well.
bool BlogModel::IsHaveNotCommentBlog() {
    HOTFIX_FN(BlogModel, IsHaveNotCommentBlog, 0);
    return std::any_of(mListBlog.begin(), mListBlog.end(),
                       [](const auto& p) { return p->GetBlogPageType() == BlogPageType::homePage && !p->IsBlogOptionFinish(); });
}

// Looks only at unsent and unanswered posts. Unread notices have no influence here, though
// GetShowRedCountOutside adds them to its number.
bool BlogModel::IsShowRedOutside() {
    HOTFIX_FN(BlogModel, IsShowRedOutside, 0);
    return IsHaveMineNotSendBlog() || IsHaveNotCommentBlog() || IsHaveNPCNotSendBlog();
}

int32_t BlogModel::GetShowRedCountOutside() {
    HOTFIX_FN(BlogModel, GetShowRedCountOutside, 0);
    int32_t n = 0;
    for (const auto& post : mListBlog) {
        // A post adds at most 1 here, even when it is both unsent and unanswered. One unsent post,
        // two unanswered ones and 4 unread notices give 7.
        if (!post->IsBlogSent()) ++n;
        else if (!post->IsBlogOptionFinish()) ++n;
    }
    return n + GetCurrentCountMessageAll();
}

// ------------------------------------------------------------------ server data

void BlogModel::OnPBBlogListNotify(const RecordList* list) {
    HOTFIX_VOID(BlogModel, OnPBBlogListNotify, 0, list);
    // This push carries the full feed, so the old posts are dropped first; even a null list leaves
    // the feed empty.
    mListBlog.clear();
    if (!list) return;
    for (const auto& record : *list) {
        // An ID of 0 marks a record as unusable. It is logged and skipped, and the rest of the
        // list is still taken.
        if (!record || record->weiboId == 0) {
            Log::LogError("@@@OnPBBlogListNotify err! List<PBWeiBo> one item is null");
            continue;
        }
        mListBlog.push_back(std::make_shared<BlogItem>(record));
        Notify(BlogUpdateType::OnPBBlogListNotify);
    }
}

void BlogModel::OnPBBlogAddNotify(const RecordList* list) {
    HOTFIX_VOID(BlogModel, OnPBBlogAddNotify, 0, list);
    if (!list || list->empty()) {
        Log::LogError("@@@OnPBBlogAddNotify err: list == null || list.Count <= 0");
        return;
    }
    for (const auto& record : *list) {
        if (!record || record->weiboId == 0) {
            Log::LogError("@@@OnPBBlogAddNotify err! List<PBWeiBo> one item is null");
            continue;
        }
        // A post pushed again (a resend after a reconnection) takes its place instead of showing
        // twice in the feed.
        auto held = std::find_if(mListBlog.begin(), mListBlog.end(),
                                 [&](const auto& post) { return post && post->GetBlogID() == record->weiboId; });
        // The new item takes the old slot, so the position in the feed does not change. Lists
        // handed out earlier keep the old BlogItem and have to be queried again.
        if (held != mListBlog.end()) *held = std::make_shared<BlogItem>(record);
        else mListBlog.push_back(std::make_shared<BlogItem>(record));
        // Runs after the post is in mListBlog, so a lookup by this ID already succeeds while the
        // tutorial is being triggered. Each accepted record triggers it once, while the change
        // notice follows once for the whole batch.
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<int32_t>("id", record->weiboId).SetValue<uint32_t>("type", TemplateConst::WEIBO);
        ModelManager::GetRequired<TutorialModel>()->TriggerTutorial(
            TutorialTriggerCondition(TutorialTriggerType::HaveGoods, std::any(bundle)));
    }
    Notify(BlogUpdateType::OnPBBlogListChangeNotify);
}

void BlogModel::OnPBBlogModifyNotify(const RecordList* list) {
    HOTFIX_VOID(BlogModel, OnPBBlogModifyNotify, 0, list);
    if (!list || list->empty()) return;
    for (const auto& record : *list) {
        if (!record) continue;
        // The reference is essential: assigning through it replaces the element in mListBlog. A
        // record whose ID is not held is ignored and not added.
        for (auto& post : mListBlog)
            if (post->GetBlogID() == record->weiboId) {
                post = std::make_shared<BlogItem>(record);
                break;
            }
    }
    Notify(BlogUpdateType::OnPBBlogListChangeNotify);
}

void BlogModel::OnPBBlogRenameNotify(const NameList* list) {
    HOTFIX_VOID(BlogModel, OnPBBlogRenameNotify, 0, list);
    if (!list) {
        Log::LogError("@@@@OnPBBlogRenameNotify err: list is null");
        return;
    }
    // The push replaces all names, so a person missing from it falls back to the name in the
    // people table. A null list keeps the earlier names.
    mBlogNameList = *list;
}

void BlogModel::OnPBBlogRemoveACK(const std::vector<int32_t>* list) {
    HOTFIX_VOID(BlogModel, OnPBBlogRemoveACK, 0, list);
    if (!list || list->empty()) {
        Log::LogError("@@@OnPBBlogRemoveACK err: list == null || list.Count <= 0");
        return;
    }
    // Copies the survivors in their old order and then swaps them in. An item held twice through
    // the same pointer is kept once.
    BlogList kept;
    for (const auto& post : mListBlog)
        if (std::find(list->begin(), list->end(), post->GetBlogID()) == list->end() &&
            std::find(kept.begin(), kept.end(), post) == kept.end())
            kept.push_back(post);
    mListBlog = std::move(kept);
    Notify(BlogUpdateType::OnPBBlogListChangeNotify);
}

void BlogModel::OnPBBlogEnterACK() {
    HOTFIX_VOID(BlogModel, OnPBBlogEnterACK, 0);
    auto bundle = std::make_shared<Bundle>();
    // The start page travels in the bundle; mPageType is not touched until OnBlogPageTypeChange is
    // called.
    bundle->SetValue<BlogPageType>("BlogPageType", BlogPageType::homePage);
    UIManager::GetInstance()->Show(kMainPageView, std::any(bundle));
}

void BlogModel::OnPBBlogRefreshACK() {
    HOTFIX_VOID(BlogModel, OnPBBlogRefreshACK, 0);
    Notify(BlogUpdateType::OnPBBlogRefreshACK);
}

void BlogModel::OnPBBlogLookAtACK() {
    HOTFIX_VOID(BlogModel, OnPBBlogLookAtACK, 0);
    // Set before Notify, so that a listener calling GetListBlogMessage from its callback gets the
    // kind just opened. The two methods below follow the same order and share the same update
    // code, which leaves mMessageType as the way to tell them apart.
    mMessageType = BlogMessagePageType::at;
    Notify(BlogUpdateType::OnPBBlogLookACK);
}

void BlogModel::OnPBBlogLookCommentACK() {
    HOTFIX_VOID(BlogModel, OnPBBlogLookCommentACK, 0);
    mMessageType = BlogMessagePageType::reply;
    Notify(BlogUpdateType::OnPBBlogLookACK);
}

void BlogModel::OnPBBlogLookLikeACK() {
    HOTFIX_VOID(BlogModel, OnPBBlogLookLikeACK, 0);
    mMessageType = BlogMessagePageType::like;
    Notify(BlogUpdateType::OnPBBlogLookACK);
}

void BlogModel::OnPBBlogRenameACK(std::shared_ptr<pb::PBWeiBoName> name) {
    HOTFIX_VOID(BlogModel, OnPBBlogRenameACK, 0, name);
    // Passes the reply on without touching mBlogNameList; the stored names change only through
    // OnPBBlogRenameNotify.
    Notify(BlogUpdateType::OnPBBlogRenameACK, name);
}

void BlogModel::OnPBBlogLikeACK(std::shared_ptr<pb::PBWeiBoLikeACK> ack) {
    HOTFIX_VOID(BlogModel, OnPBBlogLikeACK, 0, ack);
    // The payload is the shared pointer inside a std::any, so a listener must cast to exactly
    // std::shared_ptr<pb::PBWeiBoLikeACK>. The post itself is not changed here.
    Notify(BlogUpdateType::OnPBBlogLikeACK, ack);
}

void BlogModel::OnPBBlogCommentPostACK(std::shared_ptr<pb::PBWeiBo> comment) {
    HOTFIX_VOID(BlogModel, OnPBBlogCommentPostACK, 0, comment);
    // The comment is only tested for null. It is neither stored nor handed to listeners, who learn
    // just that the posting was answered.
    if (!comment) {
        Log::LogError("@@@OnPBBlogCommentPostACK err: comment == null");
        return;
    }
    Notify(BlogUpdateType::OnPBBlogCommentPostACK);
}

void BlogModel::OnPBBlogResetACK(std::shared_ptr<pb::PBWeiBoResetACK> ack) {
    HOTFIX_VOID(BlogModel, OnPBBlogResetACK, 0, ack);
    // Announced without the reply as payload, unlike the like replies.
    Notify(BlogUpdateType::OnPBBlogResetACK);
}

void BlogModel::OnPBBlogLikeCountsUploadACK(std::shared_ptr<pb::PBWeiBoLikeCountsUploadACK> ack) {
    HOTFIX_VOID(BlogModel, OnPBBlogLikeCountsUploadACK, 0, ack);
    Notify(BlogUpdateType::OnPBBlogLikeCountsUploadACK, ack);
}

}  // namespace client
