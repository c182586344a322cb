/*
 * Answers for a like notice by reading the liker's table row and the liked post afresh on each
 * call, so a later change to the post shows in the next read. Either may be null, and the getters
 * that need the missing one then fall back to empty text, zero or a fixed flag.
 */
#include "features/blog/BlogMessageLikeMeItem.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogText.h"

namespace client {

BlogMessageLikeMeItem::BlogMessageLikeMeItem(uint32_t peopleId, std::shared_ptr<BlogItem> blog) : mBlogItem(blog) {
    // Looked up once and kept as a raw pointer, so the row must stay loaded for as long as this
    // notice lives.
    mPeopleTemplate = TemplateManager::GetInstance()->GetPeople(peopleId);
    HOTFIX_CTOR(BlogMessageLikeMeItem, 0, peopleId, blog);
}

std::string BlogMessageLikeMeItem::GetLikePeopleName() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikePeopleName, 0);
    if (!mPeopleTemplate) return "";
    // The row supplies only the id here; the name itself is the blog model's answer for that id.
    return ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(mPeopleTemplate->id);
}

uint32_t BlogMessageLikeMeItem::GetLikePeopleIcon() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikePeopleIcon, 0);
    return mPeopleTemplate ? mPeopleTemplate->icon : 0;
}

std::string BlogMessageLikeMeItem::GetLikeOriBlogPeopleName() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikeOriBlogPeopleName, 0);
    return blog::Name("@" + blog::RoleName());
}

std::string BlogMessageLikeMeItem::GetLikeOriBlogContent() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikeOriBlogContent, 0);
    return blog::Body(mBlogItem ? mBlogItem->GetBlogContent() : std::string());
}

std::string BlogMessageLikeMeItem::GetLikeOriBlogContentWithName() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikeOriBlogContentWithName, 0);
    return GetLikeOriBlogPeopleName() + GetLikeOriBlogContent();
}

uint32_t BlogMessageLikeMeItem::GetLikeOriIcon() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetLikeOriIcon, 0);
    return mBlogItem ? mBlogItem->GetBlogOnePicture() : 0;
}

bool BlogMessageLikeMeItem::IsShowPlayerIcon() {
    HOTFIX_FN(BlogMessageLikeMeItem, IsShowPlayerIcon, 0);
    // Without a post this is false and GetLikeOriIcon() is 0, so neither the portrait nor a
    // picture is asked for.
    return mBlogItem && !mBlogItem->IsBlogImage();
}

uint32_t BlogMessageLikeMeItem::GetMessageTimestamp() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetMessageTimestamp, 0);
    // The send time of the post, not of the like: two likes on one post carry the same timestamp.
    return mBlogItem ? mBlogItem->GetBlogTimestamp_Send() : 0;
}

bool BlogMessageLikeMeItem::IsMessageLooked() {
    HOTFIX_FN(BlogMessageLikeMeItem, IsMessageLooked, 0);
    // A notice without a post counts as looked at, so it can't stay unread for good.
    return mBlogItem ? mBlogItem->IsBlogLookedLike() : true;
}

uint32_t BlogMessageLikeMeItem::GetMessagePeopleID() {
    HOTFIX_FN(BlogMessageLikeMeItem, GetMessagePeopleID, 0);
    return mPeopleTemplate ? mPeopleTemplate->id : 0;
}

}  // namespace client
