/*
 * Ties one character to one post and offers the texts and icons of the notice, along with the
 * time, looked flag and character id that its base class asks for.
 */
#pragma once
// A like notice: a character who likes one of the player's posts.
#include <cstdint>
#include <memory>
#include <string>

#include "features/blog/BlogMessageItem.h"

namespace tvrtemplate {
struct PEOPLE;
}

namespace client {

class BlogItem;

class BlogMessageLikeMeItem : public BlogMessageItem {
public:
    BlogMessageLikeMeItem(uint32_t peopleId, std::shared_ptr<BlogItem> blog);

    std::string GetLikePeopleName();
    uint32_t GetLikePeopleIcon();
    std::string GetLikeOriBlogPeopleName();
    std::string GetLikeOriBlogContent();
    std::string GetLikeOriBlogContentWithName();
    uint32_t GetLikeOriIcon();
    bool IsShowPlayerIcon();

    uint32_t GetMessageTimestamp() override;
    bool IsMessageLooked() override;
    uint32_t GetMessagePeopleID() override;

private:
    // Borrowed from the template manager and not deleted here, whereas the shared pointer below
    // keeps the post alive.
    tvrtemplate::PEOPLE* mPeopleTemplate = nullptr;
    std::shared_ptr<BlogItem> mBlogItem;
};

}  // namespace client
