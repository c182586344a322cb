#pragma once
// A mention notice: a character's post that mentions the player (Blog), a character's comment on
// one of the player's posts (At) or a character's answer to the player's like (LikeReply).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/blog/BlogMessageItem.h"
#include "features/blog/BlogTypes.h"

namespace client {

class BlogItem;
class BlogCommentItem;

class BlogMessageAtMeItem : public BlogMessageItem {
public:
    // `owner` keeps the comment's post alive as long as the notice.
    BlogMessageAtMeItem(BlogMessageAtMeType type, std::shared_ptr<BlogCommentItem> comment, std::shared_ptr<BlogItem> blog,
                        std::shared_ptr<BlogItem> owner = nullptr);

    std::string GetMessageName();
    uint32_t GetMessageIcon();
    std::string GetMessageContent();
    std::string GetMessageOriBlogContent();
    std::string GetMessageOriBlogPeopleName();
    uint32_t GetMessageOriBlogIcon();
    std::vector<uint32_t> GetMessageBlogImages();
    bool IsShowPlayerIcon();
    bool IsMessageOriBlogFromPlayer();
    BlogMessageAtMeType GetAtType();

    uint32_t GetMessageTimestamp() override;
    bool IsMessageLooked() override;
    uint32_t GetMessagePeopleID() override;

private:
    // The post of the notice: mBlogItem for Blog, the comment's post otherwise; none (with the
    // error line naming the method) when missing.
    BlogItem* Post(const char* method);

    BlogMessageAtMeType mAtType = BlogMessageAtMeType::Blog;
    std::shared_ptr<BlogItem> mBlogItem;
    std::shared_ptr<BlogCommentItem> mCommentItem;
    std::shared_ptr<BlogItem> mOwner;
};

}  // namespace client
