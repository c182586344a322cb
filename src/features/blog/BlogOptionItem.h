#pragma once
// One of the up to four options under a character's post, read from the post's CHOOSE row by
// field name ("txt_option_" N and so on).
#include <cstdint>
#include <string>

namespace tvrtemplate {
struct CHOOSE;
}

namespace client {

class BlogItem;

class BlogOptionItem {
public:
    BlogOptionItem(tvrtemplate::CHOOSE* templateOption, uint32_t id, BlogItem* blogItem);

    uint32_t GetBlogOptionItemTextID();
    uint32_t GetBlogOptionItemTextTitleID();
    uint32_t GetBlogOptionItemLoveNum();
    uint32_t GetBlogOptionItemCommentID();
    std::string GetBlogOptionItemText();
    std::string GetBlogOptionTitle();
    bool IsBlogOptionReal();
    uint32_t GetBlogOptionID();
    bool IsBlogOptionDone();

private:
    // The uint field of this option named prefix + number; false (with the error line) when the
    // number or the row is not usable or no such field exists.
    bool ReadField(const std::string& prefix, const std::string& method, uint32_t& value);

    uint32_t id = 0;
    tvrtemplate::CHOOSE* templateOption = nullptr;
    BlogItem* blogItem = nullptr;
};

}  // namespace client
