/*
 * Builds the content of a notice that a post's character has answered the player. Nearly
 * everything is reached from the comment through Post(), so a missing comment or post yields empty
 * text, zero or "looked". The notice type matters only in GetReplyContent(), where it picks the
 * answer.
 */
#include "features/blog/BlogMessageReplyMeItem.h"

#include "core/Hotfix.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogText.h"

namespace client {

namespace {
// The lead-in of an answer notice.
constexpr uint32_t kReplyLeadText = 556;
}  // namespace

// No method here reads mOwner. Holding it keeps the given post alive as long as the notice, which
// covers the raw pointer from Post() provided that owner is the comment's own post.
BlogMessageReplyMeItem::BlogMessageReplyMeItem(BlogMessageReplyMeType type, std::shared_ptr<BlogCommentItem> comment,
                                               std::shared_ptr<BlogItem> owner)
    : mReplyType(type), mCommentItem(comment), mOwner(owner) {
    HOTFIX_CTOR(BlogMessageReplyMeItem, 0, type, comment, owner);
}

// The result is not owned and may be null, so each getter tests it before use.
BlogItem* BlogMessageReplyMeItem::Post() {
    HOTFIX_FN(BlogMessageReplyMeItem, Post, 0);
    return mCommentItem ? mCommentItem->GetOwnerBlog() : nullptr;
}

std::string BlogMessageReplyMeItem::GetNPCName() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetNPCName, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogPeopleName() : std::string();
}

uint32_t BlogMessageReplyMeItem::GetNPCIcon() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetNPCIcon, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogPeopleIcon() : 0;
}

std::string BlogMessageReplyMeItem::GetReplyContent() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetReplyContent, 0);
    if (!mCommentItem) return "";
    std::string answer;
    // Reply takes the answer to the comment; any other type takes the post's like reply, and
    // without a post the answer stays empty.
    if (mReplyType == BlogMessageReplyMeType::Reply) answer = mCommentItem->GetCommentReplyContent();
    else if (BlogItem* post = Post()) answer = post->GetBlogLikeReply();
    // With role name Ann and answer Hi the parts are the lead-in, "@Ann" as a name, then colon and
    // Hi as body. An empty answer still leaves the lead-in, name and colon.
    return blog::Body(blog::Text(kReplyLeadText)) + blog::Name("@" + blog::RoleName()) + blog::Body(blog::kColon + answer);
}

std::string BlogMessageReplyMeItem::GetCommentContent() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetCommentContent, 0);
    if (!mCommentItem) return "";
    return blog::Name("@" + blog::RoleName()) + blog::Body(blog::kColon + mCommentItem->GetCommentContent());
}

std::string BlogMessageReplyMeItem::GetOriBlogContent() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetOriBlogContent, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogContent() : std::string();
}

std::string BlogMessageReplyMeItem::GetOriBlogPeopleName() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetOriBlogPeopleName, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogPeopleName() : std::string();
}

uint32_t BlogMessageReplyMeItem::GetOriBlogIcon() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetOriBlogIcon, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogOnePicture() : 0;
}

uint32_t BlogMessageReplyMeItem::GetMessageTimestamp() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetMessageTimestamp, 0);
    BlogItem* post = Post();
    // The post's send time, so notices on the same post tie when compared by time.
    return post ? post->GetBlogTimestamp_Send() : 0;
}

bool BlogMessageReplyMeItem::IsMessageLooked() {
    HOTFIX_FN(BlogMessageReplyMeItem, IsMessageLooked, 0);
    BlogItem* post = Post();
    // Reads the post's comment flag for both sources of answer, even when the text is the like
    // reply.
    return post ? post->IsBlogLookedComment() : true;
}

uint32_t BlogMessageReplyMeItem::GetMessagePeopleID() {
    HOTFIX_FN(BlogMessageReplyMeItem, GetMessagePeopleID, 0);
    BlogItem* post = Post();
    return post ? post->GetBlogPeopleID() : 0;
}

}  // namespace client
