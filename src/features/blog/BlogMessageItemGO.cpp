/*
 * Draws three kinds of notice, a like, a reply and a mention, in cells that carry separate blocks
 * of nodes for them. Each view binds its nodes in Awake; SetItemData then casts the notice to the
 * view's own type, fills texts and pictures, rebuilds the text layouts and stacks the parts. The
 * order matters because SetHeight reads the rects the earlier steps have sized. The total goes to
 * the block, to the cell and to the notice's node height. The binding and stacking helpers at the
 * top are shared by the views and accept missing nodes.
 */
#include "features/blog/BlogMessageItemGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "features/blog/BlogMessageAtMeItem.h"
#include "features/blog/BlogMessageItem.h"
#include "features/blog/BlogMessageLikeMeItem.h"
#include "features/blog/BlogMessageReplyMeItem.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"

namespace client {

namespace {

using NoticeRef = engine::Ref<engine::GameObject>;

// One element of a stacking order; a nested block stacks its own elements inside it from 0.
struct NoticeStackEntry {
    // May be null; the entry is then skipped along with everything in inner.
    engine::GameObject* go;
    // Listed from top to bottom and placed relative to go, since the stacking sets local
    // positions.
    std::vector<NoticeStackEntry> inner;
    // Tells a block from a leaf: a leaf is measured as it stands, a block is resized to fit inner,
    // which for an empty list means a height of 0.
    bool nested = false;
    // The amount added to the parent is the height read back once set, not the sum.
    bool readBack = false;
};

engine::RectTransform* NoticeRect(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

float NoticeHeight(engine::GameObject* go) {
    engine::RectTransform* rect = NoticeRect(go);
    return rect ? rect->rect().height : 0;
}

void NoticeSetHeight(engine::GameObject* go, float height) {
    if (engine::RectTransform* rect = NoticeRect(go)) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// Needs a non-null object; NoticeStack tests for that before calling. Only y changes, so
// horizontal offsets set in the layout survive.
void NoticeMove(engine::GameObject* go, float y) {
    engine::Vector3 pos = go->transform()->localPosition();
    pos.y = y;
    go->transform()->SetLocalPosition(pos);
}

// Stacks the entries top down from 0 and gives back their summed height; a missing one counts 0.
float NoticeStack(const std::vector<NoticeStackEntry>& order) {
    float running = 0;
    for (const NoticeStackEntry& e : order) {
        if (!e.go) continue;
        // Take a head of 100, a block with parts of 20, 50 and 30, and a foot of 10. The head goes
        // to 0 and the block to -100; inside the block the parts go to 0, -20 and -70 and it
        // becomes 100 high; the foot goes to -200 and the result is 210.
        NoticeMove(e.go, -running);
        if (!e.nested) {
            running += NoticeHeight(e.go);
            continue;
        }
        // The inner parts are stacked first, because the block's height is only known from their
        // sum.
        const float inner = NoticeStack(e.inner);
        NoticeSetHeight(e.go, inner);
        // The two ways differ when the block has no RectTransform: reading back gives 0, while the
        // sum still counts the inner parts.
        running += e.readBack ? NoticeHeight(e.go) : inner;
    }
    return running;
}

// Holds a bare pointer, which is enough because the orders are built and used up within one
// SetHeight call.
NoticeStackEntry NoticeLeaf(const NoticeRef& go) { return {go.get(), {}, false, false}; }
NoticeStackEntry NoticeBlock(const NoticeRef& go, std::vector<NoticeStackEntry> inner, bool readBack = false) {
    return {go.get(), std::move(inner), true, readBack};
}

// Applies the text's new size now, since the stacking in the same call reads the rect and would
// otherwise get the height of the old text.
void NoticeRebuild(const NoticeRef& go) {
    if (engine::RectTransform* rect = NoticeRect(go.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void NoticeText(const NoticeRef& go, const std::string& text) {
    if (go) Global::SetItemText(go.get(), text);
}

void NoticeIcon(const NoticeRef& go, uint32_t assetId) {
    if (go) UIAssetSpecify::LoadAndSetSpriteWithAlpha(go.get(), static_cast<int32_t>(assetId), false, nullptr);
}

// Replaces the handler with an empty one and leaves the component and the picture in place, so the
// button stays visible but a click on it does nothing.
void NoticeDropClick(const NoticeRef& go) {
    if (!go) return;
    if (auto* click = go->GetComponent<EventTriggerClick>()) click->onClick = {};
}

// The item's lookup of a named descendant (its patchable Under).
using NoticeFind = engine::GameObject* (*)(engine::GameObject*, const std::string&);

// The sender's node at the top of a message block, with its portrait and name.
template <class Item>
void BindNoticeHead(Item& item, NoticeFind find, engine::GameObject* block) {
    // HeadNode has to be bound first, as the other two are searched under it. Starting from the
    // block keeps the search away from the nodes of the same names in other blocks.
    item.HeadNode = NoticeRef(find(block, "HeadNode"));
    item.HeadIcon = NoticeRef(find(item.HeadNode.get(), "HeadIcon"));
    item.NameText = NoticeRef(find(item.HeadNode.get(), "NameText"));
}

// The message's own text between its head and foot spacers.
template <class Item>
void BindNoticeContent(Item& item, NoticeFind find, engine::GameObject* block) {
    item.ContentTextHead = NoticeRef(find(block, "ContentText_Head"));
    item.ContentText = NoticeRef(find(block, "ContentText"));
    item.ContentTextFoot = NoticeRef(find(block, "ContentText_Foot"));
}

// The quoted block of the player's own post or comment, with its head spacer.
template <class Item>
void BindNoticeMine(Item& item, NoticeFind find, engine::GameObject* block) {
    item.NodeItemMessageMine = NoticeRef(find(block, "NodeItemMessageMine"));
    item.NodeMineHead = NoticeRef(find(item.NodeItemMessageMine.get(), "NodeMineHead"));
}

// The quoted post's author, text and picture (or the player's portrait in its place).
template <class Item>
void BindNoticeMinePost(Item& item, NoticeFind find) {
    // Relies on BindNoticeMine having run before: its node is the root of these lookups, and if it
    // is null they come out null too.
    engine::GameObject* mine = item.NodeItemMessageMine.get();
    item.MineContentNameText = NoticeRef(find(mine, "MineContentNameText"));
    item.NodeMineContentFoot = NoticeRef(find(mine, "NodeMineContentFoot"));
    item.MineContentText = NoticeRef(find(mine, "MineContentText"));
    item.MineCommentPhotoNode = NoticeRef(find(mine, "MineCommentPhotoNode"));
    // The picture and the portrait sit under the same node; ShowPicture and ShowPlayerPortrait
    // show one and hide the other.
    item.Photo = NoticeRef(find(item.MineCommentPhotoNode.get(), item.PhotoName));
    item.PlayerPortrait = NoticeRef(find(item.MineCommentPhotoNode.get(), item.PlayerPortraitName));
    item.NodeMineFoot = NoticeRef(find(mine, "NodeMineFoot"));
}

}  // namespace

HOTFIX_EXPOSE(BlogMessageLikeMeItemGO, BaseProxy_SetItemData, BaseProxy_Awake);
HOTFIX_EXPOSE(BlogMessageReplyMeItemGO, BaseProxy_SetItemData, BaseProxy_Awake);
HOTFIX_EXPOSE(BlogMessageAtMeItemGO, BaseProxy_SetItemData, BaseProxy_Awake);

// ------------------------------------------------------------------ base

BlogMessageItemGO::BlogMessageItemGO() { HOTFIX_CTOR(BlogMessageItemGO, 0); }

void BlogMessageItemGO::Awake() {
    HOTFIX_VOID(BlogMessageItemGO, Awake, 0);
    ParentAwake();
}

// Finds the four blocks. The Awake of each view calls the base first because its own lookups start
// from one of these, and a null block would leave its nodes unbound.
void BlogMessageItemGO::ParentAwake() {
    HOTFIX_VOID(BlogMessageItemGO, ParentAwake, 0);
    engine::GameObject* cell = gameObject();
    if (!cell) {
        Log::LogError("@@@BlogMessageItemGO err ! GameObject is null");
        return;
    }
    mNodeItemBlog = NoticeRef(Under(cell, NodeItemBlogName));
    mNodeItemMessageAtMine = NoticeRef(Under(cell, NodeItemMessageAtMineName));
    mNodeItemMessageComment = NoticeRef(Under(cell, NodeItemMessageCommentName));
    mNodeItemMessageLike = NoticeRef(Under(cell, NodeItemMessageLikeName));
}

// Being static, it can be handed as a plain function pointer to the binding templates above. A
// null block gives null, so chained lookups need no tests in between.
engine::GameObject* BlogMessageItemGO::Under(engine::GameObject* block, const std::string& name) {
    HOTFIX_STATIC_FN(BlogMessageItemGO, Under, 0, block, name);
    return block ? Global::GetGameObjectNoErrorLog(block, name) : nullptr;
}

// Keeps only the texture. The notice is left to the views, which cast it to their own types; they
// call this first because ShowPlayerPortrait uses the texture.
void BlogMessageItemGO::SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogMessageItemGO, SetItemData, 0, item, playerTexture);
    texture = playerTexture;
}

// The frame shared by the views, which supply both steps. Rebuilding has to come first, since
// SetHeight only reads heights and does not bring the texts up to date.
void BlogMessageItemGO::ForceSetHeight() {
    HOTFIX_VOID(BlogMessageItemGO, ForceSetHeight, 0);
    RebuildLayoutImmediate();
    SetHeight();
}

// Sets all four blocks each time, so a reused cell does not keep the block of the kind it showed
// before.
void BlogMessageItemGO::ShowBlocks(engine::GameObject* shown) {
    HOTFIX_VOID(BlogMessageItemGO, ShowBlocks, 0, shown);
    for (engine::GameObject* block : {mNodeItemBlog.get(), mNodeItemMessageAtMine.get(), mNodeItemMessageComment.get(),
                                      mNodeItemMessageLike.get()})
        Global::ShowItem(block, block == shown);
}

void BlogMessageItemGO::RefreshPhotoItemNodeGO(uint32_t pictureId, engine::GameObject* slot) {
    HOTFIX_VOID(BlogMessageItemGO, RefreshPhotoItemNodeGO, 0, pictureId, slot);
    // With no picture the slot stays as it is; it is neither shown nor cleared here.
    if (pictureId == 0 || !slot) return;
    engine::GameObject* photo = Under(slot, PhotoName);
    if (!photo) return;
    Global::ShowItem(photo, true);
    UIAssetSpecify::LoadAndSetSpriteWithAlpha(photo, static_cast<int32_t>(pictureId), false, nullptr);
}

// The counterpart of ShowPicture: each sets both nodes and so undoes the other when the cell is
// reused. Without a texture the portrait is still shown, with the image it already has.
void BlogMessageItemGO::ShowPlayerPortrait(engine::GameObject* photo, engine::GameObject* portrait) {
    HOTFIX_VOID(BlogMessageItemGO, ShowPlayerPortrait, 0, photo, portrait);
    Global::ShowItem(photo, false);
    Global::ShowItem(portrait, true);
    if (portrait && texture)
        if (auto* raw = portrait->GetComponent<engine::RawImage>()) raw->SetTexture(texture);
}

void BlogMessageItemGO::ShowPicture(engine::GameObject* photo, engine::GameObject* portrait, uint32_t pictureId) {
    HOTFIX_VOID(BlogMessageItemGO, ShowPicture, 0, photo, portrait, pictureId);
    Global::ShowItem(photo, true);
    Global::ShowItem(portrait, false);
    if (photo) UIAssetSpecify::LoadAndSetSpriteWithAlpha(photo, static_cast<int32_t>(pictureId), false, nullptr);
}

// ------------------------------------------------------------------ like-me

BlogMessageLikeMeItemGO::BlogMessageLikeMeItemGO() { HOTFIX_CTOR(BlogMessageLikeMeItemGO, 0); }

// The calls build on each other: the base finds the block, BindNoticeMine finds the quoted part in
// it, and BindNoticeMinePost searches inside that part.
void BlogMessageLikeMeItemGO::Awake() {
    HOTFIX_VOID(BlogMessageLikeMeItemGO, Awake, 0);
    BlogMessageItemGO::Awake();
    engine::GameObject* block = mNodeItemMessageLike.get();
    BindNoticeHead(*this, &Under, block);
    BindNoticeMine(*this, &Under, block);
    BindNoticeMinePost(*this, &Under);
    NodeFoot = NoticeRef(Under(block, "NodeFoot"));
}

void BlogMessageLikeMeItemGO::SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogMessageLikeMeItemGO, SetItemData, 0, item, playerTexture);
    BlogMessageItemGO::SetItemData(item, playerTexture);
    // The member is replaced only if the cast succeeds; a null notice or one of another type
    // leaves the earlier one in place, and that one is drawn again.
    if (auto mine = std::dynamic_pointer_cast<BlogMessageLikeMeItem>(item)) mLikeMeItem = mine;
    if (!mLikeMeItem) {
        Log::LogError("@@@SetItemData err: BlogMessageLikeMeItem is null");
        return;
    }
    RefreshCommonInfo();
    ForceSetHeight();
}

void BlogMessageLikeMeItemGO::RefreshCommonInfo() {
    HOTFIX_VOID(BlogMessageLikeMeItemGO, RefreshCommonInfo, 0);
    if (!mLikeMeItem) {
        Log::LogError("@@@RefreshCommonInfo err");
        return;
    }
    ShowBlocks(mNodeItemMessageLike.get());
    NoticeIcon(HeadIcon, mLikeMeItem->GetLikePeopleIcon());
    NoticeText(NameText, mLikeMeItem->GetLikePeopleName());
    NoticeText(MineContentNameText, mLikeMeItem->GetLikeOriBlogPeopleName());
    NoticeText(MineContentText, mLikeMeItem->GetLikeOriBlogContent());
    // One of the two pictures beside the quoted post is chosen: the player's portrait, or the
    // picture whose ID the notice gives.
    if (mLikeMeItem->IsShowPlayerIcon()) ShowPlayerPortrait(Photo.get(), PlayerPortrait.get());
    else ShowPicture(Photo.get(), PlayerPortrait.get(), mLikeMeItem->GetLikeOriIcon());
}

// Covers the changed texts that are stacked themselves. NameText is left out because it lies under
// HeadNode, which is stacked as one piece.
void BlogMessageLikeMeItemGO::RebuildLayoutImmediate() {
    HOTFIX_VOID(BlogMessageLikeMeItemGO, RebuildLayoutImmediate, 0);
    NoticeRebuild(MineContentNameText);
    NoticeRebuild(MineContentText);
}

// MineCommentPhotoNode is not in the order, so the picture beside the quoted post keeps its place
// and adds no height.
void BlogMessageLikeMeItemGO::SetHeight() {
    HOTFIX_VOID(BlogMessageLikeMeItemGO, SetHeight, 0);
    const float total = NoticeStack({NoticeLeaf(HeadNode),
                                     NoticeBlock(NodeItemMessageMine, {NoticeLeaf(NodeMineHead), NoticeLeaf(MineContentNameText),
                                                                       NoticeLeaf(NodeMineContentFoot), NoticeLeaf(MineContentText),
                                                                       NoticeLeaf(NodeMineFoot)}),
                                     NoticeLeaf(NodeFoot)});
    NoticeSetHeight(mNodeItemMessageLike.get(), total);
    NoticeSetHeight(gameObject(), total);
    // Replaces the notice's default height with the measured one, so it can be read from the
    // record without the cell.
    if (mLikeMeItem) mLikeMeItem->SetNodeHeight(total);
}

// ------------------------------------------------------------------ reply-me

BlogMessageReplyMeItemGO::BlogMessageReplyMeItemGO() { HOTFIX_CTOR(BlogMessageReplyMeItemGO, 0); }

// Here the quoted part is the player's comment, with the post it was written under nested one
// level deeper. That post has its own node names, which is why BindNoticeMinePost is not used.
void BlogMessageReplyMeItemGO::Awake() {
    HOTFIX_VOID(BlogMessageReplyMeItemGO, Awake, 0);
    BlogMessageItemGO::Awake();
    engine::GameObject* block = mNodeItemMessageComment.get();
    BindNoticeHead(*this, &Under, block);
    BindNoticeContent(*this, &Under, block);
    BindNoticeMine(*this, &Under, block);
    engine::GameObject* mine = NodeItemMessageMine.get();
    MineContentText = NoticeRef(Under(mine, "MineContentText"));
    NodeMineContentFoot = NoticeRef(Under(mine, "NodeMineContentFoot"));
    NodeItemMessageOri = NoticeRef(Under(mine, "NodeItemMessageOri"));
    NodeMineFoot = NoticeRef(Under(mine, "NodeMineFoot"));
    engine::GameObject* ori = NodeItemMessageOri.get();
    OriPhotoNode = NoticeRef(Under(ori, "OriPhotoNode"));
    NodeOriHead = NoticeRef(Under(ori, "NodeOriHead"));
    OriContentNameText = NoticeRef(Under(ori, "OriContentNameText"));
    NodeOriContentNameFoot = NoticeRef(Under(ori, "NodeOriContentNameFoot"));
    OriContentText = NoticeRef(Under(ori, "OriContentText"));
    NodeOriContentFoot = NoticeRef(Under(ori, "NodeOriContentFoot"));
    NodeFoot = NoticeRef(Under(block, "NodeFoot"));
}

void BlogMessageReplyMeItemGO::SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogMessageReplyMeItemGO, SetItemData, 0, item, playerTexture);
    BlogMessageItemGO::SetItemData(item, playerTexture);
    if (auto reply = std::dynamic_pointer_cast<BlogMessageReplyMeItem>(item)) mReplyMeItem = reply;
    if (!mReplyMeItem) {
        Log::LogError("@@@SetItemData err: BlogMessageReplyMeItem is null");
        return;
    }
    RefreshCommonInfo();
    ForceSetHeight();
}

void BlogMessageReplyMeItemGO::RefreshCommonInfo() {
    HOTFIX_VOID(BlogMessageReplyMeItemGO, RefreshCommonInfo, 0);
    if (!mReplyMeItem) {
        Log::LogError("@@@RefreshCommonInfo err");
        return;
    }
    ShowBlocks(mNodeItemMessageComment.get());
    NoticeIcon(HeadIcon, mReplyMeItem->GetNPCIcon());
    NoticeText(NameText, mReplyMeItem->GetNPCName());
    NoticeText(ContentText, mReplyMeItem->GetReplyContent());
    NoticeText(MineContentText, mReplyMeItem->GetCommentContent());
    NoticeText(OriContentNameText, mReplyMeItem->GetOriBlogPeopleName());
    NoticeText(OriContentText, mReplyMeItem->GetOriBlogContent());
    // Only the picture depends on this node, so the texts above are set in any case. A step that
    // does not need the node has to go before this return.
    if (!OriPhotoNode) return;
    // One slot is enough, since the notice gives a single picture for the original post. With an
    // ID of 0 the slot is left untouched.
    const std::vector<engine::GameObject*> slots = Global::CreateDefaultListItems(OriPhotoNode.get(), 1, 1, 1, false);
    if (!slots.empty()) RefreshPhotoItemNodeGO(mReplyMeItem->GetOriBlogIcon(), slots.front());
}

void BlogMessageReplyMeItemGO::RebuildLayoutImmediate() {
    HOTFIX_VOID(BlogMessageReplyMeItemGO, RebuildLayoutImmediate, 0);
    NoticeRebuild(ContentText);
    NoticeRebuild(MineContentText);
    NoticeRebuild(OriContentNameText);
    NoticeRebuild(OriContentText);
}

void BlogMessageReplyMeItemGO::SetHeight() {
    HOTFIX_VOID(BlogMessageReplyMeItemGO, SetHeight, 0);
    // Innermost of three levels. With parts of 10, 30, 5, 60 and 5 this block becomes 110 high. If
    // the parts above it in the player's comment are 20, 40 and 10 and its foot is 20, the block
    // sits at -70 and the comment becomes 200 high. The parent adds the height read back from this
    // block, not the sum.
    const NoticeStackEntry ori = NoticeBlock(NodeItemMessageOri,
                                             {NoticeLeaf(NodeOriHead), NoticeLeaf(OriContentNameText), NoticeLeaf(NodeOriContentNameFoot),
                                              NoticeLeaf(OriContentText), NoticeLeaf(NodeOriContentFoot)},
                                             true);
    const float total = NoticeStack(
        {NoticeLeaf(HeadNode), NoticeLeaf(ContentTextHead), NoticeLeaf(ContentText), NoticeLeaf(ContentTextFoot),
         NoticeBlock(NodeItemMessageMine,
                     {NoticeLeaf(NodeMineHead), NoticeLeaf(MineContentText), NoticeLeaf(NodeMineContentFoot), ori, NoticeLeaf(NodeMineFoot)}),
         NoticeLeaf(NodeFoot)});
    NoticeSetHeight(mNodeItemMessageComment.get(), total);
    NoticeSetHeight(gameObject(), total);
    if (mReplyMeItem) mReplyMeItem->SetNodeHeight(total);
}

// ------------------------------------------------------------------ at-me

BlogMessageAtMeItemGO::BlogMessageAtMeItemGO() { HOTFIX_CTOR(BlogMessageAtMeItemGO, 0); }

// Binds two blocks, because a mention is drawn either as a whole post or as a comment with a
// quoted post. The members beginning with Blog belong to the post's block, except BlogItemBtnNode,
// which is the button row of the mention block.
void BlogMessageAtMeItemGO::Awake() {
    HOTFIX_VOID(BlogMessageAtMeItemGO, Awake, 0);
    BlogMessageItemGO::Awake();
    engine::GameObject* block = mNodeItemMessageAtMine.get();
    BindNoticeHead(*this, &Under, block);
    BindNoticeContent(*this, &Under, block);
    BindNoticeMine(*this, &Under, block);
    BindNoticeMinePost(*this, &Under);
    BlogItemBtnNode = NoticeRef(Under(block, "BlogItemBtnNode"));

    engine::GameObject* post = mNodeItemBlog.get();
    BlogHeadNode = NoticeRef(Under(post, "HeadNode"));
    BlogHeadIcon = NoticeRef(Under(BlogHeadNode.get(), "HeadIcon"));
    BlogPlayerIcon = NoticeRef(Under(BlogHeadNode.get(), PlayerIconName));
    BlogNameText = NoticeRef(Under(BlogHeadNode.get(), "NameText"));
    BlogContentTextHead = NoticeRef(Under(post, "ContentText_Head"));
    BlogContentText = NoticeRef(Under(post, "ContentText"));
    BlogContentTextFoot = NoticeRef(Under(post, "ContentText_Foot"));
    BlogCommentPhotoNode = NoticeRef(Under(post, "CommentPhotoNode"));
    BlogBtnNode = NoticeRef(Under(post, "BlogItemBtnNode"));
    BlogThumbText = NoticeRef(Under(BlogBtnNode.get(), "ThumbText"));
    BlogButtonLikeImageTrue = NoticeRef(Under(BlogBtnNode.get(), "ButtonLikeImage_True"));
    BlogButtonLikeImage = NoticeRef(Under(BlogBtnNode.get(), "ButtonLikeImage"));
    BlogButtonComment = NoticeRef(Under(BlogBtnNode.get(), "ButtonComment"));
    BlogRed = NoticeRef(Under(BlogButtonComment.get(), "Red"));
    BlogScrollViewComment = NoticeRef(Under(post, "ScrollView_Comment"));
}

void BlogMessageAtMeItemGO::SetItemData(std::shared_ptr<BlogMessageItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogMessageAtMeItemGO, SetItemData, 0, item, playerTexture);
    BlogMessageItemGO::SetItemData(item, playerTexture);
    if (auto at = std::dynamic_pointer_cast<BlogMessageAtMeItem>(item)) atMeItem = at;
    if (!atMeItem) {
        Log::LogError("@@@SetItemData err: BlogMessageAtMeItem is null");
        return;
    }
    RefreshCommonInfo();
    ForceSetHeight();
}

void BlogMessageAtMeItemGO::RefreshCommonInfo() {
    HOTFIX_VOID(BlogMessageAtMeItemGO, RefreshCommonInfo, 0);
    if (!atMeItem) {
        Log::LogError("@@@RefreshCommonInfo err");
        return;
    }
    // These two blocks are hidden for both types; the other two are switched below, where the type
    // decides which one shows.
    Global::ShowItem(mNodeItemMessageComment.get(), false);
    Global::ShowItem(mNodeItemMessageLike.get(), false);
    if (atMeItem->GetAtType() != BlogMessageAtMeType::Blog) {
        Global::ShowItem(mNodeItemBlog.get(), false);
        Global::ShowItem(mNodeItemMessageAtMine.get(), true);
        NoticeIcon(HeadIcon, atMeItem->GetMessageIcon());
        NoticeText(NameText, atMeItem->GetMessageName());
        NoticeText(ContentText, atMeItem->GetMessageContent());
        NoticeText(MineContentNameText, atMeItem->GetMessageOriBlogPeopleName());
        NoticeText(MineContentText, atMeItem->GetMessageOriBlogContent());
        // The portrait needs both conditions: the quoted post is the player's and has no picture.
        // A character's post, or a player's post with a picture, goes to ShowPicture.
        if (atMeItem->IsMessageOriBlogFromPlayer() && atMeItem->IsShowPlayerIcon()) ShowPlayerPortrait(Photo.get(), PlayerPortrait.get());
        else ShowPicture(Photo.get(), PlayerPortrait.get(), atMeItem->GetMessageOriBlogIcon());
        return;
    }
    // A post shown as a notice is only for reading, so the like count, liked image, red mark and
    // comment list are hidden, and the two buttons that stay lose their click handlers.
    for (const NoticeRef* hidden : {&BlogThumbText, &BlogButtonLikeImageTrue, &BlogRed, &BlogScrollViewComment})
        Global::ShowItem(hidden->get(), false);
    NoticeDropClick(BlogButtonLikeImage);
    NoticeDropClick(BlogButtonComment);
    Global::ShowItem(mNodeItemBlog.get(), true);
    Global::ShowItem(mNodeItemMessageAtMine.get(), false);
    NoticeIcon(BlogHeadIcon, atMeItem->GetMessageIcon());
    Global::ShowItem(BlogPlayerIcon.get(), false);
    NoticeText(BlogNameText, atMeItem->GetMessageName());
    NoticeText(BlogContentText, atMeItem->GetMessageContent());
    const std::vector<uint32_t> pictures = atMeItem->GetMessageBlogImages();
    const auto n = static_cast<int32_t>(pictures.size());
    if (BlogCommentPhotoNode && n > 0) {
        const std::vector<engine::GameObject*> slots = Global::CreateDefaultListItems(BlogCommentPhotoNode.get(), n, 1, n, false);
        // Bounded by both lists, so neither is read past its end if the number of slots differs
        // from the number of pictures.
        for (size_t i = 0; i < slots.size() && i < pictures.size(); ++i) RefreshPhotoItemNodeGO(pictures[i], slots[i]);
    }
    // Set in either case, so the row left from an earlier post disappears when this one has no
    // pictures. SetHeight counts the row under the same condition.
    Global::ShowItem(BlogCommentPhotoNode.get(), n > 0);
}

void BlogMessageAtMeItemGO::RebuildLayoutImmediate() {
    HOTFIX_VOID(BlogMessageAtMeItemGO, RebuildLayoutImmediate, 0);
    // Has to make the same choice of block as SetHeight, or the texts being stacked would not be
    // the ones rebuilt.
    if (atMeItem && atMeItem->GetAtType() == BlogMessageAtMeType::Blog) {
        NoticeRebuild(BlogContentText);
        return;
    }
    NoticeRebuild(ContentText);
    NoticeRebuild(MineContentNameText);
    NoticeRebuild(MineContentText);
}

void BlogMessageAtMeItemGO::SetHeight() {
    HOTFIX_VOID(BlogMessageAtMeItemGO, SetHeight, 0);
    if (!atMeItem) return;
    float total = 0;
    engine::GameObject* block = nullptr;
    if (atMeItem->GetAtType() == BlogMessageAtMeType::Blog) {
        block = mNodeItemBlog.get();
        std::vector<NoticeStackEntry> order = {NoticeLeaf(BlogHeadNode), NoticeLeaf(BlogContentTextHead), NoticeLeaf(BlogContentText),
                                               NoticeLeaf(BlogContentTextFoot)};
        // The picture row belongs between the text's foot spacer and the buttons. It is left out
        // when there are no pictures, because stacking measures hidden nodes as well and the row
        // would leave a gap.
        if (!atMeItem->GetMessageBlogImages().empty()) order.push_back(NoticeLeaf(BlogCommentPhotoNode));
        order.push_back(NoticeLeaf(BlogBtnNode));
        total = NoticeStack(order);
    } else {
        block = mNodeItemMessageAtMine.get();
        // Ends with the button row, where the like and reply views end with NodeFoot.
        total = NoticeStack({NoticeLeaf(HeadNode), NoticeLeaf(ContentTextHead), NoticeLeaf(ContentText), NoticeLeaf(ContentTextFoot),
                             NoticeBlock(NodeItemMessageMine, {NoticeLeaf(NodeMineHead), NoticeLeaf(MineContentNameText),
                                                               NoticeLeaf(NodeMineContentFoot), NoticeLeaf(MineContentText),
                                                               NoticeLeaf(NodeMineFoot)}),
                             NoticeLeaf(BlogItemBtnNode)});
    }
    // Only the block in use is resized; the cell takes the same height, so the list row fits what
    // is visible.
    NoticeSetHeight(block, total);
    NoticeSetHeight(gameObject(), total);
    atMeItem->SetNodeHeight(total);
}

}  // namespace client
