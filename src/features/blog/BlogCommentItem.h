#pragma once
// One line under a post: a character's comment (a COMMENT row), the player's answer to the
// post's options (its CHOOSE row and the chosen option) or the author's reply to the player's
// like. The owner post outlives its records (it owns them; holders outside keep the post too).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/blog/BlogTypes.h"

namespace tvrtemplate {
struct CHOOSE;
struct COMMENT;
}

namespace client {

class BlogItem;
class BlogOptionItem;

class BlogCommentItem {
public:
    BlogCommentItem(BlogItem* owner, BlogCommentType type, uint32_t id, uint32_t option);

    BlogCommentType GetCommentType();
    BlogItem* GetOwnerBlog();
    std::vector<std::shared_ptr<BlogOptionItem>> GetOptionList();
    std::shared_ptr<BlogOptionItem> GetChosenOptionItem();

    uint32_t GetCommentPeople();
    std::string GetCommentPeopleName();
    uint32_t GetCommentPeopleIcon();
    std::string GetCommentContent();
    uint32_t GetCommentTimestamp();
    bool IsCommentShow();
    bool IsCommentChoose();
    bool IsCommentHaveReply();
    bool IsCommentLikeReply();

    std::string GetCommentReplyName();
    std::string GetCommentReplyContent();
    std::string GetCommentReplyContentWithName();
    std::string GetCommentContentWithName();

    void SetNodeHeight(float height);
    float GetNodeHeight();

private:
    // The COMMENT row of the chosen option's reply, none when there is none.
    tvrtemplate::COMMENT* ReplyRow();

    BlogCommentType mCommentType = BlogCommentType::Comment;
    float mNodeHeight = 400;
    BlogItem* mBlogItem = nullptr;
    uint32_t mOptionNum = 0;
    tvrtemplate::CHOOSE* mTemplateOption = nullptr;
    tvrtemplate::COMMENT* mTemplateComment = nullptr;
};

}  // namespace client
