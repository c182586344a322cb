/*
 * Fills the two kinds of cell in the post composer's lists. Awake finds the child objects and
 * hooks the tap, SetItemData then stores a post and SetDisplay draws it. The chosen post is kept
 * in BlogSendModel and not in the cells: a tap hands the cell's post to the model, and the
 * selection mark is worked out from the model at each draw. A change of choice therefore shows on
 * a cell only when it is drawn again.
 */
#include "features/blog/BlogSendItemGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogSendModel.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {

// A missing child gives an empty reference without an error line, so code that uses the result has
// to allow for null.
engine::Ref<engine::GameObject> BlogSendCellChild(engine::GameObject* root, const char* name) {
    return engine::Ref<engine::GameObject>(root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr);
}

// Whether a post is chosen and it is this cell's.
bool BlogSendCellChosen(const std::shared_ptr<BlogItem>& item) {
    // Ids are compared, not pointers, so a cell still matches when the same post is held in
    // another BlogItem object.
    std::shared_ptr<BlogItem> chosen = ModelManager::GetRequired<BlogSendModel>()->GetChooseSendItem();
    return chosen && item && chosen->GetBlogID() == item->GetBlogID();
}

}  // namespace

BlogSendTextItemGO::BlogSendTextItemGO() { HOTFIX_CTOR(BlogSendTextItemGO, 0); }

void BlogSendTextItemGO::Awake() {
    HOTFIX_VOID(BlogSendTextItemGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!root) {
        Log::LogError("@@@BlogSendTextItemGO err ! GameObject is null");
        return;
    }
    // These references must be filled before SetItemData draws; with Text still empty the title
    // would be skipped.
    Text = BlogSendCellChild(root, "Text");
    SelectedImage = BlogSendCellChild(root, "SelectedImage");
    Global::RegisterButtonClick(root, DelegateUtils::GameObjectDelegate::Method(this, &BlogSendTextItemGO::OnClickItem), true);
}

void BlogSendTextItemGO::SetItemData(std::shared_ptr<BlogItem> item) {
    HOTFIX_VOID(BlogSendTextItemGO, SetItemData, 0, item);
    mBlogItem = std::move(item);
    SetDisplay();
}

void BlogSendTextItemGO::SetDisplay() {
    HOTFIX_VOID(BlogSendTextItemGO, SetDisplay, 0);
    // Without a post the cell keeps whatever it showed before.
    if (!mBlogItem) return;
    if (Text) Global::SetItemText(Text.get(), mBlogItem->GetBlogName());
    Global::ShowItem(SelectedImage.get(), BlogSendCellChosen(mBlogItem));
}

void BlogSendTextItemGO::OnClickItem(engine::GameObject* go) {
    HOTFIX_VOID(BlogSendTextItemGO, OnClickItem, 0, go);
    if (mBlogItem) ModelManager::GetRequired<BlogSendModel>()->OnChooseSendItem(mBlogItem);
    SetDisplay();
}

BlogSendImageItemGO::BlogSendImageItemGO() { HOTFIX_CTOR(BlogSendImageItemGO, 0); }

// Follows the same steps as the text cell, with ItemImage in place of the title.
void BlogSendImageItemGO::Awake() {
    HOTFIX_VOID(BlogSendImageItemGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!root) {
        Log::LogError("@@@BlogSendImageItemGO err ! GameObject is null");
        return;
    }
    ItemImage = BlogSendCellChild(root, "ItemImage");
    SelectedImage = BlogSendCellChild(root, "SelectedImage");
    Global::RegisterButtonClick(root, DelegateUtils::GameObjectDelegate::Method(this, &BlogSendImageItemGO::OnClickItem), true);
}

void BlogSendImageItemGO::SetItemData(std::shared_ptr<BlogItem> item) {
    HOTFIX_VOID(BlogSendImageItemGO, SetItemData, 0, item);
    mBlogItem = std::move(item);
    SetDisplay();
}

void BlogSendImageItemGO::SetDisplay() {
    HOTFIX_VOID(BlogSendImageItemGO, SetDisplay, 0);
    if (!mBlogItem) return;
    // The picture id is unsigned in the post while the loader is given a signed one, hence the
    // cast.
    if (ItemImage) UIAssetSpecify::LoadAndSetSprite(ItemImage.get(), static_cast<int32_t>(mBlogItem->GetBlogFirstPicture()), false, nullptr);
    Global::ShowItem(SelectedImage.get(), BlogSendCellChosen(mBlogItem));
}

void BlogSendImageItemGO::OnClickItem(engine::GameObject* go) {
    HOTFIX_VOID(BlogSendImageItemGO, OnClickItem, 0, go);
    if (mBlogItem) ModelManager::GetRequired<BlogSendModel>()->OnChooseSendItem(mBlogItem);
    SetDisplay();
}

}  // namespace client
