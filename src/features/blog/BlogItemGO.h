#pragma once
// One cell of the blog's list as a post: author, text, a row of pictures, the comment, like and
// reset buttons and the post's own list of comments. The cell lays its parts out top down,
// measures the post and stores the height on the record, where the main view reads it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Texture;
}

namespace client {

class BlogItem;
class BlogCommentItem;
class BlogCommentItemGO;
class BlogCycleList;

class BlogItemGO : public engine::Behaviour {
public:
    // Texts of the reset: "use one of your N reset cards?" and "not enough reset cards".
    static constexpr uint32_t kResetAskText = 436;
    static constexpr uint32_t kResetLackText = 439;
    static constexpr const char* kLikedColor = "F33E3E";

    // Whether the player holds enough reset items; the phone's model answers.
    using EnoughResetItemHook = Hook<bool()>;
    static inline EnoughResetItemHook sEnoughResetItemHook{"BlogItemGO:IsEnough_ResetItem"};

    BlogItemGO();
    ~BlogItemGO() override;

    void SetItemData(std::shared_ptr<BlogItem> item, std::shared_ptr<engine::Texture> playerTexture);
    int32_t GetBlogID();
    void SetItemLike(bool result);
    void SetItemLikeCountsRefresh();
    void RefreshCommonInfo();
    void RefreshBlogData();
    void RefreshCommentList();
    void SetThumbTextColor();
    void SetThumbCount(uint32_t count);
    void SetThumbCountToBlog();
    void ForceSetHeight();
    void SetHeight();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void SetCommentHeight(int32_t index);
    void OnClickBtnComment(engine::GameObject* go);
    void OnClickBtnLike(engine::GameObject* go);
    void OnClickBtnReset(engine::GameObject* go);

    std::string NodeItemMessageAtMineName = "NodeItemMessageAt_Mine";
    std::string NodeItemMessageCommentName = "NodeItemMessageComment";
    std::string NodeItemMessageLikeName = "NodeItemMessageLike";
    std::string NodeItemBlogName = "NodeItemBlog";
    std::string BGItemContentName = "BGItemContent";
    std::string HeadNodeName = "HeadNode";
    std::string HeadIconName = "HeadIcon";
    std::string PlayerIconName = "PlayerIcon";
    std::string NameTextName = "NameText";
    std::string ContentTextHeadName = "ContentText_Head";
    std::string ContentTextName = "ContentText";
    std::string ContentTextFootName = "ContentText_Foot";
    std::string CommentPhotoNodeName = "CommentPhotoNode";
    std::string BlogItemBtnNodeName = "BlogItemBtnNode";
    std::string ButtonCommentName = "ButtonComment";
    std::string RedName = "Red";
    std::string ThumbTextName = "ThumbText";
    std::string ScrollViewCommentName = "ScrollView_Comment";
    std::string ButtonLikeImageName = "ButtonLikeImage";
    std::string ButtonLikeImageTrueName = "ButtonLikeImage_True";
    std::string TweenShowName = "show";
    std::string TweenGrowName = "grow";
    std::string ButtonResetName = "ButtonReset";

    engine::Ref<engine::GameObject> NodeItemMessageAtMine, NodeItemMessageComment, NodeItemMessageLike, NodeItemBlog,
        BGItemContent, HeadNode, HeadIcon, PlayerIcon, NameText, ContentTextHead, ContentText, ContentTextFoot,
        CommentPhotoNode, BlogItemBtnNode, ButtonComment, Red, ThumbText, ScrollViewComment, ButtonLikeImage,
        ButtonLikeImageTrue, ButtonReset;

    std::map<engine::GameObject*, std::unique_ptr<BlogCommentItemGO>> mDicBlogCommentItemGO;
    std::vector<std::shared_ptr<BlogCommentItem>> mListBlogCommentItem;
    BlogCycleList* mBlogCycleList = nullptr;
    std::shared_ptr<BlogItem> blogItem;
    std::shared_ptr<engine::Texture> texture;
    uint32_t fansCount = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    // Plays the named tweens of the object that are not playing.
    void PlayTweens(engine::GameObject* obj, const std::string& name, bool onlyIdle);
};

}  // namespace client
