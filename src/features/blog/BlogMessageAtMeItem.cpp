/*
 * Presents one mention of the player through a single set of getters, whichever record lies behind
 * it. The type given to the constructor picks the source: a post for Blog, a comment for the other
 * types. Getters for the sender and the message read that source, while those with "Ori" in their
 * names go through Post, which leads from a comment to the post it belongs to. A missing record is
 * logged where it is needed and answered with an empty or zero value, except that IsMessageLooked
 * answers true.
 */
#include "features/blog/BlogMessageAtMeItem.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogItem.h"

namespace client {

BlogMessageAtMeItem::BlogMessageAtMeItem(BlogMessageAtMeType type, std::shared_ptr<BlogCommentItem> comment,
                                         std::shared_ptr<BlogItem> blog, std::shared_ptr<BlogItem> owner)
    : mAtType(type), mOwner(owner) {
    // Only the record matching the type is kept and the other argument is dropped, so mAtType has
    // to be checked before either pointer is read.
    if (type == BlogMessageAtMeType::Blog) mBlogItem = blog;
    else mCommentItem = comment;
    HOTFIX_CTOR(BlogMessageAtMeItem, 0, type, comment, blog, owner);
}

// The result is borrowed and may be null. It belongs to mBlogItem or to the comment's owner, so
// callers use it at once and do not store it. The method name serves only the log line.
BlogItem* BlogMessageAtMeItem::Post(const char* method) {
    HOTFIX_FN(BlogMessageAtMeItem, Post, 0, method);
    if (mAtType == BlogMessageAtMeType::Blog) {
        if (!mBlogItem) Log::LogError(std::string("@@@") + method + " err: mBlogItem is null");
        return mBlogItem.get();
    }
    if (!mCommentItem) {
        Log::LogError(std::string("@@@") + method + " err: mCommentItem is null");
        return nullptr;
    }
    BlogItem* post = mCommentItem->GetOwnerBlog();
    if (!post) Log::LogError(std::string("@@@") + method + " err: GetOwnerBlog is null");
    return post;
}

std::string BlogMessageAtMeItem::GetMessageName() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageName, 0);
    if (mAtType == BlogMessageAtMeType::Blog) {
        BlogItem* post = Post("GetMessageName");
        return post ? post->GetBlogPeopleName() : std::string();
    }
    // The sender of a comment notice is the comment's author, so Post, which would lead to the
    // author of the quoted post, is not used here.
    if (!mCommentItem) {
        Log::LogError("@@@GetMessageName err: mCommentItem is null");
        return "";
    }
    return mCommentItem->GetCommentPeopleName();
}

uint32_t BlogMessageAtMeItem::GetMessageIcon() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageIcon, 0);
    if (mAtType == BlogMessageAtMeType::Blog) {
        BlogItem* post = Post("GetMessageIcon");
        return post ? post->GetBlogPeopleIcon() : 0;
    }
    if (!mCommentItem) {
        Log::LogError("@@@GetMessageIcon err: mCommentItem is null");
        return 0;
    }
    return mCommentItem->GetCommentPeopleIcon();
}

std::string BlogMessageAtMeItem::GetMessageContent() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageContent, 0);
    if (mAtType == BlogMessageAtMeType::Blog) {
        BlogItem* post = Post("GetMessageContent");
        return post ? post->GetBlogContent() : std::string();
    }
    if (!mCommentItem) {
        Log::LogError("@@@GetMessageContent err: mCommentItem is null");
        return "";
    }
    return mCommentItem->GetCommentContent();
}

// For Blog the notice is the post itself, so this gives the same text as GetMessageContent; for
// the other types the two differ.
std::string BlogMessageAtMeItem::GetMessageOriBlogContent() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageOriBlogContent, 0);
    BlogItem* post = Post("GetMessageOriBlogContent");
    return post ? post->GetBlogContent() : std::string();
}

std::string BlogMessageAtMeItem::GetMessageOriBlogPeopleName() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageOriBlogPeopleName, 0);
    BlogItem* post = Post("GetMessageOriBlogPeopleName");
    return post ? post->GetBlogPeopleName() : std::string();
}

uint32_t BlogMessageAtMeItem::GetMessageOriBlogIcon() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageOriBlogIcon, 0);
    BlogItem* post = Post("GetMessageOriBlogIcon");
    return post ? post->GetBlogOnePicture() : 0;
}

std::vector<uint32_t> BlogMessageAtMeItem::GetMessageBlogImages() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageBlogImages, 0);
    // Tested before Post, so a comment notice gives an empty list without logging and without
    // offering the quoted post's pictures.
    if (mAtType != BlogMessageAtMeType::Blog) return {};
    BlogItem* post = Post("GetMessageBlogImages");
    return post ? post->GetBlogIconList() : std::vector<uint32_t>();
}

// True when the quoted post has no picture. It does not say whose post it is; the view combines it
// with IsMessageOriBlogFromPlayer before showing the player's portrait.
bool BlogMessageAtMeItem::IsShowPlayerIcon() {
    HOTFIX_FN(BlogMessageAtMeItem, IsShowPlayerIcon, 0);
    if (mAtType == BlogMessageAtMeType::Blog) return false;
    BlogItem* post = Post("IsShowPlayerIcon");
    return post && !post->IsBlogImage();
}

bool BlogMessageAtMeItem::IsMessageOriBlogFromPlayer() {
    HOTFIX_FN(BlogMessageAtMeItem, IsMessageOriBlogFromPlayer, 0);
    if (mAtType == BlogMessageAtMeType::Blog) return false;
    BlogItem* post = Post("IsMessageOriBlogFromPlayer");
    return post && post->IsPeopleThePlayer();
}

BlogMessageAtMeType BlogMessageAtMeItem::GetAtType() {
    HOTFIX_FN(BlogMessageAtMeItem, GetAtType, 0);
    return mAtType;
}

// The time of the message itself: for a comment this is the comment's own time, not that of the
// post under it.
uint32_t BlogMessageAtMeItem::GetMessageTimestamp() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessageTimestamp, 0);
    if (mAtType == BlogMessageAtMeType::Blog) {
        BlogItem* post = Post("GetMessageTimestamp");
        return post ? post->GetBlogTimestamp_Send() : 0;
    }
    if (!mCommentItem) {
        Log::LogError("@@@GetMessageTimestamp err: mCommentItem is null");
        return 0;
    }
    return mCommentItem->GetCommentTimestamp();
}

bool BlogMessageAtMeItem::IsMessageLooked() {
    HOTFIX_FN(BlogMessageAtMeItem, IsMessageLooked, 0);
    BlogItem* post = Post("IsMessageLooked");
    // A notice whose post is missing counts as read, so it does not stand as unread. LikeReply
    // reads a flag of its own, so the two states of one post are told apart.
    if (!post) return true;
    return mAtType == BlogMessageAtMeType::LikeReply ? post->IsBlogLookedAt_Like() : post->IsBlogLookedAt();
}

uint32_t BlogMessageAtMeItem::GetMessagePeopleID() {
    HOTFIX_FN(BlogMessageAtMeItem, GetMessagePeopleID, 0);
    if (mAtType == BlogMessageAtMeType::Blog) {
        BlogItem* post = Post("GetMessagePeopleID");
        return post ? post->GetBlogPeopleID() : 0;
    }
    if (!mCommentItem) {
        Log::LogError("@@@GetMessagePeopleID err: mCommentItem is null");
        return 0;
    }
    return mCommentItem->GetCommentPeople();
}

}  // namespace client
