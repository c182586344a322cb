#pragma once
// The client's copy of the in-game microblog: the posts the server reported, the names the
// player gave to people, and the main view's page, sub-page, notice kind and person filter. It
// answers the blog views' queries and turns the server's pushes and replies (from BlogMsgProxy)
// into changes, announced with a BlogUpdateType code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/blog/BlogTypes.h"

namespace tvrprotocol {
struct PBWeiBo;
struct PBWeiBoName;
struct PBWeiBoLikeACK;
struct PBWeiBoResetACK;
struct PBWeiBoLikeCountsUploadACK;
}
namespace tvrtemplate {
struct PEOPLE;
}

namespace client {

class BlogItem;
class BlogCommentItem;
class BlogMessageItem;

class BlogModel : public IModel {
public:
    using BlogList = std::vector<std::shared_ptr<BlogItem>>;
    using RecordList = std::vector<std::shared_ptr<tvrprotocol::PBWeiBo>>;
    using NameList = std::vector<std::shared_ptr<tvrprotocol::PBWeiBoName>>;

    BlogModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(BlogModel);

    // Entry and view state.
    void Enter(bool isClickUI);
    BlogPageType GetBlogPageType();
    BlogHomePageType GetBlogHomePageType();
    int32_t GetSiftParam();
    void OnBlogPageTypeChange(BlogPageType type);
    void OnBlogHomePageTypeChange(BlogHomePageType type);
    void SetSiftParam(int32_t value);
    void OnBlogSiftParamChanged(int32_t value);
    std::vector<uint32_t> GetListPoepleID();
    std::string GetSiftTitleText();
    tvrtemplate::PEOPLE* GetPeopleTemplateBySiftIndex(int32_t peopleIndex);

    // Lookups.
    std::shared_ptr<BlogItem> GetBlogByID(int32_t id);
    bool IsHaveBlogByID(uint32_t id);
    bool IsHaveBlogAndSentByID(uint32_t id);
    std::string GetBlogPeopleNameByID(uint32_t peopleId);

    // Lists (new lists of the model's own records).
    BlogList GetListBlogItemBySelected();
    BlogList GetListBlogItemByBothType(const BlogList& list, BlogPageType pageType, BlogHomePageType homeType);
    BlogList GetListBlogItemByPageType(const BlogList& list, BlogPageType pageType);
    BlogList GetListBlogItemByHomePageType(const BlogList& list, BlogHomePageType homeType);
    BlogList GetListBlogItemCouldSend();
    std::vector<std::shared_ptr<BlogMessageItem>> GetListBlogMessage();
    std::vector<std::shared_ptr<BlogCommentItem>> GetListBlogMessageOld();
    std::vector<int32_t> GetListBlogAllAssetID();
    std::vector<uint32_t> GetCurrentConcernList();
    static int32_t SortByTimestamp(const std::shared_ptr<BlogItem>& left, const std::shared_ptr<BlogItem>& right);
    static int32_t SortByTimestamp(const std::shared_ptr<BlogMessageItem>& left, const std::shared_ptr<BlogMessageItem>& right);

    // Counts and flags.
    int32_t GetCurrentCountBlogs();
    int32_t GetCurrentSendCountBlogs();
    int32_t GetCurrentPlayerSendCountBlogs();
    uint32_t GetCurrentCountFans();
    int32_t GetCurrentCountMessageAt();
    int32_t GetCurrentCountMessageReply();
    int32_t GetCurrentCountMessageLike();
    int32_t GetCurrentCountMessageAll();
    int32_t GetCurrentCountMainAll();
    bool IsHaveNPCNotSendBlog();
    bool IsHaveMineNotSendBlog();
    bool IsHaveNotCommentBlog();
    bool IsShowRedOutside();
    int32_t GetShowRedCountOutside();

    // Server data (BlogMsgProxy).
    void OnPBBlogListNotify(const RecordList* list);
    void OnPBBlogAddNotify(const RecordList* list);
    void OnPBBlogModifyNotify(const RecordList* list);
    void OnPBBlogRenameNotify(const NameList* list);
    void OnPBBlogRemoveACK(const std::vector<int32_t>* list);
    void OnPBBlogEnterACK();
    void OnPBBlogRefreshACK();
    void OnPBBlogLookAtACK();
    void OnPBBlogLookCommentACK();
    void OnPBBlogLookLikeACK();
    void OnPBBlogRenameACK(std::shared_ptr<tvrprotocol::PBWeiBoName> name);
    void OnPBBlogLikeACK(std::shared_ptr<tvrprotocol::PBWeiBoLikeACK> ack);
    void OnPBBlogCommentPostACK(std::shared_ptr<tvrprotocol::PBWeiBo> comment);
    void OnPBBlogResetACK(std::shared_ptr<tvrprotocol::PBWeiBoResetACK> ack);
    void OnPBBlogLikeCountsUploadACK(std::shared_ptr<tvrprotocol::PBWeiBoLikeCountsUploadACK> ack);

    // The feature-unlock and stage-map models stand on this model's floor; the features install these.
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"BlogModel:IsModuleOpenWithTips"};
    using ClickUIOnModuleOpenHook = Hook<void(bool isClickUI, uint32_t moduleId)>;
    static inline ClickUIOnModuleOpenHook sClickUIOnModuleOpenHook{"BlogModel:ClickUIOnModuleOpen"};
    // Completed stages of the normal chapters.
    using CompleteStageCountHook = Hook<uint32_t()>;
    static inline CompleteStageCountHook sCompleteStageCountHook{"BlogModel:GetAllCompleteStageCount"};

    // The main view's open name.
    static inline const std::string kMainPageView = "uiweibo_mainpage";

    BlogList mListBlog;
    BlogPageType mPageType = BlogPageType::none;
    BlogHomePageType mHomePageType = BlogHomePageType::none;
    NameList mBlogNameList;
    BlogMessagePageType mMessageType = BlogMessagePageType::none;
    int32_t mSiftPeopleIndex = 0;

private:
    void Notify(BlogUpdateType type, const std::any& param = {});
};

}  // namespace client
