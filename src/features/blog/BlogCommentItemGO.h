#pragma once
// One cell of a post's inner comment list as a comment: the commenter's avatar and name, the
// text and, below it, the reply it received; it measures itself and stores the height on the
// comment for the post cell to size the row. Built on the cell object (a binder, not a component).
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace engine {
class Texture;
}

namespace client {

class BlogCommentItem;

class BlogCommentItemGO : public BaseComponent {
public:
    explicit BlogCommentItemGO(engine::GameObject* root);

    void SetItemData(std::shared_ptr<BlogCommentItem> item, std::shared_ptr<engine::Texture> playerTexture);
    void RefreshComment();
    void RefreshReply();
    void ForceSetHeight();
    void SetHeight();

    std::string NameTextName = "NameText";
    std::string HeadIconName = "HeadIcon";
    std::string PlayerIconName = "PlayerIcon";
    std::string CommentTextName = "CommentText";
    std::string NodeReplyName = "NodeReply";
    std::string NodeNameName = "NodeName";
    std::string NodeCommentFootName = "NodeCommentFoot";
    std::string NodeReplyHeadName = "NodeReplyHead";
    std::string ReplyContentName = "ReplyContent";
    std::string NodeReplyFootName = "NodeReplyFoot";
    std::string NodeFootName = "NodeFoot";

    engine::Ref<engine::GameObject> NameText, HeadIcon, PlayerIcon, CommentText, NodeReply, NodeName, NodeCommentFoot,
        NodeReplyHead, ReplyContent, NodeReplyFoot, NodeFoot;

    std::shared_ptr<BlogCommentItem> mCommentItem;
    std::shared_ptr<engine::Texture> texture;

private:
    engine::GameObject* Find(const std::string& name);
};

}  // namespace client
