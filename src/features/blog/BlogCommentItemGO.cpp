/*
 * Shows one BlogCommentItem on a tree of nodes found by name and stacks the parts by hand from top
 * to bottom. SetItemData drives it: texts and icons first, then the reply, then the layout,
 * because the heights depend on the texts and on whether the reply node is active. The total
 * height goes to the root's rect and back into the item, where GetNodeHeight reads it.
 */
#include "features/blog/BlogCommentItemGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogText.h"

namespace client {

namespace {

engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

float HeightOf(engine::GameObject* go) {
    engine::RectTransform* rect = RectOf(go);
    return rect ? rect->rect().height : 0;
}

// Places the part at that y (x and z kept) and gives back its height; 0 for a missing part.
float Place(engine::GameObject* go, float y) {
    if (!go) return 0;
    engine::Vector3 pos = go->transform()->localPosition();
    pos.y = y;
    go->transform()->SetLocalPosition(pos);
    return HeightOf(go);
}

// Depth-first search that includes the root itself and takes the first match, so of two nodes with
// the same name the earlier branch wins. Active state is not looked at.
engine::GameObject* Below(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (int c = 0; c < root->transform()->childCount(); ++c)
        if (engine::GameObject* found = Below(root->transform()->GetChild(c)->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

BlogCommentItemGO::BlogCommentItemGO(engine::GameObject* root) : BaseComponent(root) {
    NameText = engine::Ref<engine::GameObject>(Find(NameTextName));
    HeadIcon = engine::Ref<engine::GameObject>(Find(HeadIconName));
    PlayerIcon = engine::Ref<engine::GameObject>(Find(PlayerIconName));
    CommentText = engine::Ref<engine::GameObject>(Find(CommentTextName));
    NodeReply = engine::Ref<engine::GameObject>(Find(NodeReplyName));
    NodeName = engine::Ref<engine::GameObject>(Find(NodeNameName));
    NodeCommentFoot = engine::Ref<engine::GameObject>(Find(NodeCommentFootName));
    NodeReplyHead = engine::Ref<engine::GameObject>(Find(NodeReplyHeadName));
    ReplyContent = engine::Ref<engine::GameObject>(Find(ReplyContentName));
    NodeReplyFoot = engine::Ref<engine::GameObject>(Find(NodeReplyFootName));
    NodeFoot = engine::Ref<engine::GameObject>(Find(NodeFootName));
    HOTFIX_CTOR(BlogCommentItemGO, 0, root);
}

engine::GameObject* BlogCommentItemGO::Find(const std::string& name) {
    HOTFIX_FN(BlogCommentItemGO, Find, 0, name);
    return gameObject ? Below(gameObject.get(), name) : nullptr;
}

void BlogCommentItemGO::SetItemData(std::shared_ptr<BlogCommentItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogCommentItemGO, SetItemData, 0, item, playerTexture);
    // Stored before the null check, so a null item replaces the former one while the nodes keep
    // what they last showed.
    mCommentItem = item;
    texture = playerTexture;
    if (!mCommentItem) {
        Log::LogError("@@@BlogCommentItemGO verr: SetItemData() item == null");
        return;
    }
    RefreshComment();
    RefreshReply();
    ForceSetHeight();
}

void BlogCommentItemGO::RefreshComment() {
    HOTFIX_VOID(BlogCommentItemGO, RefreshComment, 0);
    if (!mCommentItem) return;
    // The id decides, not the comment type. The player's picture is a texture on its own RawImage
    // node, a character's is a sprite, so one node is hidden whenever the other is shown.
    if (mCommentItem->GetCommentPeople() == blog::kPlayerPeopleId) {
        SetActive(HeadIcon.get(), false);
        SetActive(PlayerIcon.get(), true);
        // Without a texture the node keeps the image it had.
        if (PlayerIcon && texture)
            if (auto* raw = PlayerIcon->GetComponent<engine::RawImage>()) raw->SetTexture(texture);
    } else {
        SetActive(PlayerIcon.get(), false);
        SetActive(HeadIcon.get(), true);
        SetSprite(HeadIcon.get(), mCommentItem->GetCommentPeopleIcon());
    }
    SetText(NameText.get(), mCommentItem->GetCommentPeopleName());
    SetText(CommentText.get(), mCommentItem->GetCommentContent());
}

void BlogCommentItemGO::RefreshReply() {
    HOTFIX_VOID(BlogCommentItemGO, RefreshReply, 0);
    if (!mCommentItem) {
        Log::LogError("@@@RefreshReply() err: mCommentItem == null");
        return;
    }
    BlogItem* post = mCommentItem->GetOwnerBlog();
    // The reply stays hidden until the post is refreshed, even when the player's answer above it
    // is already shown.
    if (!post || !post->IsBlogRefreshed()) {
        SetActive(NodeReply.get(), false);
        return;
    }
    const bool reply = mCommentItem->IsCommentHaveReply();
    SetActive(NodeReply.get(), reply);
    if (reply) SetText(ReplyContent.get(), mCommentItem->GetCommentReplyContentWithName());
}

// The rebuild has to come after the texts are set and before SetHeight, which would otherwise
// measure rects sized for the former texts.
void BlogCommentItemGO::ForceSetHeight() {
    HOTFIX_VOID(BlogCommentItemGO, ForceSetHeight, 0);
    if (engine::RectTransform* rect = RectOf(CommentText.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (engine::RectTransform* rect = RectOf(ReplyContent.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    SetHeight();
}

// Height counts the space used so far, and a part goes at its negative because y grows upward.
// Example without NodeCommentFoot: name 40, text 100, reply parts 10, 60 and 10, foot 20. The text
// sits at -40, the reply at -140, the foot at -220, and the total is 240.
void BlogCommentItemGO::SetHeight() {
    HOTFIX_VOID(BlogCommentItemGO, SetHeight, 0);
    float height = 0;
    height += Place(NodeName.get(), 0);
    height += Place(CommentText.get(), -height);
    // A hidden reply takes no space, so RefreshReply must have set the active state before this
    // runs.
    if (NodeReply && NodeReply->activeSelf()) {
        if (NodeCommentFoot) height += Place(NodeCommentFoot.get(), HeightOf(NodeCommentFoot.get()));
        // The reply's parts are stacked from 0 in a count of their own, which then becomes the
        // height of the reply box.
        float inner = 0;
        inner += Place(NodeReplyHead.get(), 0);
        inner += Place(ReplyContent.get(), -inner);
        inner += Place(NodeReplyFoot.get(), -inner);
        Place(NodeReply.get(), -height);
        // Without a rect the reply adds nothing to the total, and the foot is placed as if it were
        // absent.
        if (engine::RectTransform* rect = RectOf(NodeReply.get())) {
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, inner);
            height += inner;
        } else {
            Log::LogError("@@@RefreshReply err ! transform is null");
        }
    }
    height += Place(NodeFoot.get(), -height);
    if (engine::RectTransform* rect = RectOf(gameObject.get())) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    if (mCommentItem) mCommentItem->SetNodeHeight(height);
}

}  // namespace client
