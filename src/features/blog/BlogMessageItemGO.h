#pragma once
// The notice cells of the blog's message page. One cell object carries the blocks of every kind
// (the post block and the three notice blocks); the component of the notice's kind shows its own
// block, fills it, stacks its parts and writes the measured height into the notice record. They
// take no taps: the at-me cell even drops those of the post block's buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Texture;
}

namespace client {

class BlogMessageItem;
class BlogMessageLikeMeItem;
class BlogMessageReplyMeItem;
class BlogMessageAtMeItem;

class BlogMessageItemGO : public engine::Behaviour {
public:
    BlogMessageItemGO();

    virtual void SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture);
    virtual void RebuildLayoutImmediate() = 0;
    virtual void SetHeight() = 0;
    void ForceSetHeight();
    void RefreshPhotoItemNodeGO(uint32_t pictureId, engine::GameObject* slot);
    // Shows the portrait image with the player's texture in place of the picture.
    void ShowPlayerPortrait(engine::GameObject* photo, engine::GameObject* portrait);
    // Shows the picture and loads it, the portrait hidden.
    void ShowPicture(engine::GameObject* photo, engine::GameObject* portrait, uint32_t pictureId);

    std::string NodeItemBlogName = "NodeItemBlog";
    std::string NodeItemMessageAtMineName = "NodeItemMessageAt_Mine";
    std::string NodeItemMessageCommentName = "NodeItemMessageComment";
    std::string NodeItemMessageLikeName = "NodeItemMessageLike";
    std::string PhotoName = "Photo";
    // The raw images that stand for the player: beside "Photo", and beside "HeadIcon" in the post block.
    std::string PlayerPortraitName = "PlayerPortrait";
    std::string PlayerIconName = "PlayerIcon";

    engine::Ref<engine::GameObject> mNodeItemBlog, mNodeItemMessageAtMine, mNodeItemMessageComment, mNodeItemMessageLike;
    std::shared_ptr<engine::Texture> texture;

protected:
    void Awake() override;
    void ParentAwake();
    // The first descendant of the block with that name, or null.
    static engine::GameObject* Under(engine::GameObject* block, const std::string& name);
    void ShowBlocks(engine::GameObject* shown);
};

class BlogMessageLikeMeItemGO : public BlogMessageItemGO {
public:
    BlogMessageLikeMeItemGO();
    void SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) override;
    void BaseProxy_SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
        BlogMessageItemGO::SetItemData(item, playerTexture);
    }
    void BaseProxy_Awake() { BlogMessageItemGO::Awake(); }
    HOTFIX_EXPOSED(BlogMessageLikeMeItemGO);
    void RefreshCommonInfo();
    void RebuildLayoutImmediate() override;
    void SetHeight() override;

    std::shared_ptr<BlogMessageLikeMeItem> mLikeMeItem;
    engine::Ref<engine::GameObject> HeadNode, HeadIcon, NameText, NodeItemMessageMine, NodeMineHead, MineContentNameText,
        NodeMineContentFoot, MineContentText, MineCommentPhotoNode, Photo, PlayerPortrait, NodeMineFoot, NodeFoot;

protected:
    void Awake() override;
};

class BlogMessageReplyMeItemGO : public BlogMessageItemGO {
public:
    BlogMessageReplyMeItemGO();
    void SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) override;
    void BaseProxy_SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
        BlogMessageItemGO::SetItemData(item, playerTexture);
    }
    void BaseProxy_Awake() { BlogMessageItemGO::Awake(); }
    HOTFIX_EXPOSED(BlogMessageReplyMeItemGO);
    void RefreshCommonInfo();
    void RebuildLayoutImmediate() override;
    void SetHeight() override;

    std::shared_ptr<BlogMessageReplyMeItem> mReplyMeItem;
    engine::Ref<engine::GameObject> HeadNode, HeadIcon, NameText, ContentTextHead, ContentText, ContentTextFoot,
        NodeItemMessageMine, NodeMineHead, MineContentText, NodeMineContentFoot, NodeItemMessageOri, NodeMineFoot, OriPhotoNode,
        NodeOriHead, OriContentNameText, NodeOriContentNameFoot, OriContentText, NodeOriContentFoot, NodeFoot;

protected:
    void Awake() override;
};

class BlogMessageAtMeItemGO : public BlogMessageItemGO {
public:
    BlogMessageAtMeItemGO();
    void SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) override;
    void BaseProxy_SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
        BlogMessageItemGO::SetItemData(item, playerTexture);
    }
    void BaseProxy_Awake() { BlogMessageItemGO::Awake(); }
    HOTFIX_EXPOSED(BlogMessageAtMeItemGO);
    void RefreshCommonInfo();
    void RebuildLayoutImmediate() override;
    void SetHeight() override;

    std::shared_ptr<BlogMessageAtMeItem> atMeItem;
    // The at-me block.
    engine::Ref<engine::GameObject> HeadNode, HeadIcon, NameText, ContentTextHead, ContentText, ContentTextFoot,
        NodeItemMessageMine, NodeMineHead, MineContentNameText, NodeMineContentFoot, MineContentText, MineCommentPhotoNode, Photo,
        PlayerPortrait, NodeMineFoot, BlogItemBtnNode;
    // The post block.
    engine::Ref<engine::GameObject> BlogHeadNode, BlogHeadIcon, BlogPlayerIcon, BlogNameText, BlogContentTextHead, BlogContentText,
        BlogContentTextFoot, BlogCommentPhotoNode, BlogBtnNode, BlogThumbText, BlogButtonLikeImageTrue, BlogButtonLikeImage,
        BlogButtonComment, BlogRed, BlogScrollViewComment;

protected:
    void Awake() override;
};

}  // namespace client
