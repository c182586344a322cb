#pragma once
// An answer notice: a character's reply to the option the player chose under that character's
// post.
#include <cstdint>
#include <memory>
#include <string>

#include "features/blog/BlogMessageItem.h"
#include "features/blog/BlogTypes.h"

namespace client {

class BlogItem;
class BlogCommentItem;

class BlogMessageReplyMeItem : public BlogMessageItem {
public:
    // `owner` keeps the comment's post alive as long as the notice.
    BlogMessageReplyMeItem(BlogMessageReplyMeType type, std::shared_ptr<BlogCommentItem> comment,
                           std::shared_ptr<BlogItem> owner = nullptr);

    std::string GetNPCName();
    uint32_t GetNPCIcon();
    std::string GetReplyContent();
    std::string GetCommentContent();
    std::string GetOriBlogContent();
    std::string GetOriBlogPeopleName();
    uint32_t GetOriBlogIcon();

    uint32_t GetMessageTimestamp() override;
    bool IsMessageLooked() override;
    uint32_t GetMessagePeopleID() override;

private:
    BlogItem* Post();

    BlogMessageReplyMeType mReplyType = BlogMessageReplyMeType::Reply;
    std::shared_ptr<BlogCommentItem> mCommentItem;
    std::shared_ptr<BlogItem> mOwner;
};

}  // namespace client
