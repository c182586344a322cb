#pragma once
// One post as the client sees it: the server's record joined with its WEIBO row. Everything the
// blog shows about a post is worked out here on each call (nothing cached): author, page,
// texts, pictures, comment records, the like count and its growth, the notices it yields.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/blog/BlogTypes.h"

namespace tvrprotocol {
struct PBWeiBo;
}
namespace tvrtemplate {
struct WEIBO;
struct PEOPLE;
}

namespace client {

class BlogCommentItem;
class BlogOptionItem;
class BlogMessageItem;

class BlogItem : public std::enable_shared_from_this<BlogItem> {
public:
    explicit BlogItem(std::shared_ptr<tvrprotocol::PBWeiBo> data);
    ~BlogItem();

    void UpdateData();
    void ModifyBlogItem(std::shared_ptr<tvrprotocol::PBWeiBo> data);

    // The record.
    int32_t GetBlogID();
    bool IsBlogSent();
    bool IsPeopleThePlayer();
    BlogPageType GetBlogPageType();
    uint32_t GetBlogTimestamp_Send();
    uint32_t GetBlogTimestamp_Comment();
    uint32_t GetBlogTimestamp_Like();
    bool IsBlogRefreshed();
    bool IsBlogRefreshed_Like();
    bool IsBlogLike();
    bool IsBlogLiked();
    bool IsBlogLookedAt();
    bool IsBlogLookedAt_Like();
    bool IsBlogLookedComment();
    bool IsBlogLookedLike();
    std::vector<uint32_t> GetBlogDoneOptions();
    bool IsOptionDone(uint32_t option);
    uint32_t GetOldThumbCount();

    // The row.
    uint32_t GetBlogPeopleID();
    uint32_t GetBlogPeopleIcon();
    std::string GetBlogPeopleName();
    std::string GetBlogName();
    std::string GetBlogContent();
    std::string GetBlogContentWithName();
    std::string GetBlogLikeReply();
    bool IsBlogHaveLikeReply();
    bool IsBlogHaveAt();
    bool IsBlogHot();
    std::vector<uint32_t> GetBlogIconList();
    bool IsBlogImage();
    uint32_t GetBlogFirstPicture();
    uint32_t GetBlogOnePicture();
    std::vector<uint32_t> GetBlogLikeList();
    uint32_t GetBlogNPCCommentCount();
    uint32_t GetBlogNPCLikeCount();
    uint32_t GetBlogOwnFansAddition();
    uint32_t GetBlogCoffeePopularAddition();
    uint32_t GetBlogThumbCount();

    // Classification.
    BlogHomePageType GetBlogPeopleType();
    bool IsPeopleInConcern();
    bool IsPeopleOthers();

    // Choice and comments.
    bool IsBlogOptionFinish();
    std::vector<std::shared_ptr<BlogOptionItem>> GetBlogOptionList();
    std::vector<std::shared_ptr<BlogCommentItem>> GetBlogCommentListWithChoice();
    std::vector<std::shared_ptr<BlogCommentItem>> GetBlogCommentListOnlyChoose();
    std::vector<std::shared_ptr<BlogCommentItem>> GetBlogCommentListOnlyComment();
    const std::vector<std::shared_ptr<BlogCommentItem>>& GetBlogCommentListAllComment();
    bool IsShowBtnReset();
    std::vector<std::shared_ptr<BlogMessageItem>> GetBlogMessageListByType(BlogMessagePageType type);
    // Newest comment first: right's time minus left's, as a signed 32-bit difference.
    static int32_t SortByTimestamp(const std::shared_ptr<BlogCommentItem>& left, const std::shared_ptr<BlogCommentItem>& right);

    // The like count's growth after the player sends a post.
    uint32_t GetCurrentThumbNum(uint32_t step);
    bool IsThumbNumChangeFinish();

    // Heights last measured by the post cell.
    float GetBlogHeightTotal();
    void SetBlogHeightTotal(float height);
    void SetBlogHeightComment(float height);
    float GetBlogCommentHeightTotal();

    const std::shared_ptr<tvrprotocol::PBWeiBo>& GetBlogPBData();

private:
    tvrtemplate::PEOPLE* AuthorRow();

    int32_t mBlogID = 0;
    std::shared_ptr<tvrprotocol::PBWeiBo> mBlogPBData;
    tvrtemplate::WEIBO* mBlogTemplate = nullptr;
    bool mIsBlogFinish = false;
    std::vector<std::shared_ptr<BlogCommentItem>> mListCommentItem;
    float mHeightTotal = 800;
    float mHeightComment = 400;
};

}  // namespace client
