/*
 * Runs the post composer dialog. Init sorts the posts that can be sent into a text list and a
 * picture list, then picks a toggle, whose handler sizes the matching scroll list. Requests to
 * fill a cell come back as BlogSendModel events and end in FillCell, which puts a cell component
 * on the list's object. A tap on a cell changes the pick in the model, whose event makes the
 * dialog redraw the preview and the visible list. The send button passes the picked post's id to
 * BlogSendMsgProxy.
 */
#include "features/blog/BlogSendView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ToggleGroup.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogSendItemGO.h"
#include "features/blog/BlogSendModel.h"
#include "features/blog/BlogSendMsgProxy.h"
#include "features/blog/BlogSend_UIRoot.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A missing object or one without a RectTransform counts as 0 high, so it takes no room in the
// stacking done by SetHeight.
float BlogSendHeight(engine::GameObject* go) {
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0;
}

// Changes y alone; x and z keep their values from the layout.
void BlogSendPlace(engine::GameObject* go, float y) {
    if (!go) return;
    engine::Vector3 pos = go->transform()->localPosition();
    pos.y = y;
    go->transform()->SetLocalPosition(pos);
}

// Removes the cell components but leaves the list's objects, which can be filled again. The map
// must be emptied along with them, or FillCell would find a pointer to a destroyed component.
template <class Cell>
void BlogSendDropCells(std::map<engine::GameObject*, Cell*>& cells) {
    // The object is tested first: if it is already gone, its component went with it and the stored
    // pointer must not be used.
    for (auto& [object, cell] : cells)
        if (engine::IsAlive(object) && cell) engine::DestroyImmediate(cell);
    cells.clear();
}

}  // namespace

HOTFIX_EXPOSE(BlogSendView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

BlogSendView::BlogSendView() { HOTFIX_CTOR(BlogSendView, 0); }

BlogSendView::~BlogSendView() = default;

// Null until the first Init has built the root, which is why the refresh methods test the result.
BlogSend_UI_GameObjects* BlogSendView::Binding() {
    HOTFIX_FN(BlogSendView, Binding, 0);
    return mBlogSend_UIRoot ? mBlogSend_UIRoot->GetBlogSend_UI_GameObjects() : nullptr;
}

void BlogSendView::OnEnable() {
    HOTFIX_VOID(BlogSendView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes this delegate again, so the captured this
    // is not called while the dialog is disabled.
    ModelManager::GetRequired<BlogSendModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any& param) {
        // The cast matches int32_t exactly, and the model casts its enum to int32_t before
        // raising; an event raised with the bare enum would be dropped here.
        if (const auto* v = std::any_cast<int32_t>(&ty)) BlogSendModelRefresh(*v, param);
    });
}

void BlogSendView::OnDisable() {
    HOTFIX_VOID(BlogSendView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BlogSendModel>()->RemoveDelegate(GetGUID());
}

void BlogSendView::Init(std::any param) {
    HOTFIX_VOID(BlogSendView, Init, 0, param);
    UIDialog::Init(param);
    // Has to come before RefreshShowUI, since the choice of toggle and the cell counts depend on
    // the two lists.
    RefreshData();
    // Binding and listeners are set up on the first Init only; a later one refreshes the data and
    // would otherwise register the same handlers twice.
    if (!isInitData) {
        mBlogSend_UIRoot = std::make_unique<BlogSend_UIRoot>(gameObject());
        BlogSend_UI_GameObjects* ui = Binding();
        if (ui->BlogToggleTypeText)
            RegisterToggleValueChanged(ui->BlogToggleTypeText.get(), DelegateUtils::BoolDelegate::Method(this, &BlogSendView::OnToggleText));
        if (ui->BlogToggleTypeImage)
            RegisterToggleValueChanged(ui->BlogToggleTypeImage.get(),
                                       DelegateUtils::BoolDelegate::Method(this, &BlogSendView::OnToggleImage));
        if (ui->ButtonCancle)
            RegisterButtonClick(ui->ButtonCancle.get(),
                                DelegateUtils::GameObjectDelegate::Method(this, &BlogSendView::OnButtonCancleCallBack));
        if (ui->ButtonSend)
            RegisterButtonClick(ui->ButtonSend.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogSendView::OnButtonSendCallBack));
        isInitData = true;
    }
    RefreshShowUI();
}

void BlogSendView::RefreshData() {
    HOTFIX_VOID(BlogSendView, RefreshData, 0);
    // Emptied first, because Init can run again and would otherwise add every post a second time.
    mListBlogText.clear();
    mListBlogImage.clear();
    for (const auto& post : ModelManager::GetRequired<BlogModel>()->GetListBlogItemCouldSend()) {
        if (!post) continue;
        (post->IsBlogImage() ? mListBlogImage : mListBlogText).push_back(post);
    }
}

void BlogSendView::RefreshShowUI() {
    HOTFIX_VOID(BlogSendView, RefreshShowUI, 0);
    RefreshContent();
    RefreshToggle();
}

// Neither this nor RefreshShowUI fills a list directly; that is left to OnToggleText or
// OnToggleImage when a toggle goes on.
void BlogSendView::RefreshToggle() {
    HOTFIX_VOID(BlogSendView, RefreshToggle, 0);
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui || !ui->NodeBlogToggleGroupType || !ui->NodeBlogToggleGroupType->GetComponent<engine::ToggleGroup>()) return;
    SetAllTogglesOff(ui->NodeBlogToggleGroupType.get());
    // Text is preferred, and pictures open first only when they are all there is. With 2 text and
    // 3 picture posts this is true, with 0 and 3 false, and with 0 and 0 true, so that the text
    // page can show its empty note.
    const bool text = !mListBlogText.empty() || mListBlogImage.empty();
    SetToggleEnable(text ? ui->BlogToggleTypeText.get() : ui->BlogToggleTypeImage.get(), true);
}

void BlogSendView::OnToggleText(bool isOn) {
    HOTFIX_VOID(BlogSendView, OnToggleText, 0, isOn);
    // Moving from one toggle to the other also reports the one going off; acting on that would
    // bring back the page being left.
    if (isOn) RefreshBlogListText();
}

void BlogSendView::OnToggleImage(bool isOn) {
    HOTFIX_VOID(BlogSendView, OnToggleImage, 0, isOn);
    if (isOn) RefreshBlogListImage();
}

void BlogSendView::RefreshBlogListText() {
    HOTFIX_VOID(BlogSendView, RefreshBlogListText, 0);
    // Old cell components go before the list is sized, so that the fill events that follow create
    // new ones.
    BlogSendDropCells(mDicTextItemGO);
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui) return;
    Global::ShowItem(ui->NodeTypeTextScrollView.get(), true);
    Global::ShowItem(ui->NodeTypeImageScrollView.get(), false);
    Global::ShowItem(ui->NodeNoneTextText.get(), mListBlogText.empty());
    // The count is the limit for the indexes FillCell accepts, so it must be taken from the same
    // list that FillCell reads.
    if (ui->TextCircleList) ui->TextCircleList->RefreshListByCellCount(static_cast<int32_t>(mListBlogText.size()), false, true);
}

void BlogSendView::RefreshBlogListImage() {
    HOTFIX_VOID(BlogSendView, RefreshBlogListImage, 0);
    // Works like the text page, with its own map, list and scroll view; the two maps are kept
    // apart because their component types differ.
    BlogSendDropCells(mDicImageItemGO);
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui) return;
    Global::ShowItem(ui->NodeTypeImageScrollView.get(), true);
    Global::ShowItem(ui->NodeTypeTextScrollView.get(), false);
    Global::ShowItem(ui->NodeNoneImageText.get(), mListBlogImage.empty());
    if (ui->ImageCircleList) ui->ImageCircleList->RefreshListByCellCount(static_cast<int32_t>(mListBlogImage.size()), false, true);
}

void BlogSendView::ReRefreshList() {
    HOTFIX_VOID(BlogSendView, ReRefreshList, 0);
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui) return;
    // Refreshing the pictures hides the text scroll view, so the next test then fails and one page
    // at most is rebuilt.
    if (Global::IsItemShow(ui->NodeTypeImageScrollView.get())) RefreshBlogListImage();
    if (Global::IsItemShow(ui->NodeTypeTextScrollView.get())) RefreshBlogListText();
}

void BlogSendView::BlogSendModelRefresh(int32_t type, const std::any& param) {
    HOTFIX_VOID(BlogSendView, BlogSendModelRefresh, 0, type, param);
    switch (static_cast<BlogSendModelType>(type)) {
        case BlogSendModelType::OnCircleListCellCallbackText:
        case BlogSendModelType::OnCircleListCellCallbackImage:
            // Both kinds of cell share one method, which needs the type to choose the list and the
            // map.
            FillCell(type, param);
            break;
        case BlogSendModelType::OnChooseSendItem:
            // The event carries an empty param, so the pick is fetched from the model. It must be
            // stored before RefreshContent, which draws from mBlogItem.
            mBlogItem = ModelManager::GetRequired<BlogSendModel>()->GetChooseSendItem();
            RefreshContent();
            // The selection mark is worked out when a cell is drawn, so the visible list is
            // rebuilt to move it from the old pick to the new one.
            ReRefreshList();
            break;
        default:
            break;
    }
}

void BlogSendView::FillCell(int32_t type, const std::any& param) {
    HOTFIX_VOID(BlogSendView, FillCell, 0, type, param);
    // The pointer form of the cast gives null instead of throwing when param holds something else,
    // and such an event is ignored.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) return;
    engine::GameObject* cell = (*bundle)->GetValue<engine::GameObject*>("GameObject");
    if (!cell) return;
    const auto index = (*bundle)->GetValue<int32_t>("index");
    if (type == static_cast<int32_t>(BlogSendModelType::OnCircleListCellCallbackText)) {
        // With 5 text posts the indexes 0 to 4 are accepted; 5 or a negative one logs an error and
        // leaves the cell as it was.
        if (index < 0 || static_cast<size_t>(index) >= mListBlogText.size()) {
            Log::LogError("@@@BlogSendView err: OnCircleListCellCallbackText index >= count");
            return;
        }
        auto found = mDicTextItemGO.find(cell);
        // A list object can come back with another index, so the component is added on its first
        // use only and afterwards just gets the new post.
        if (found == mDicTextItemGO.end()) found = mDicTextItemGO.emplace(cell, cell->AddComponent<BlogSendTextItemGO>()).first;
        found->second->SetItemData(mListBlogText[static_cast<size_t>(index)]);
        return;
    }
    // From here on the type can only be the picture one, as the caller passes no others.
    if (index < 0 || static_cast<size_t>(index) >= mListBlogImage.size()) {
        Log::LogError("@@@BlogSendView err: OnCircleListCellCallbackImage index >= count");
        return;
    }
    auto found = mDicImageItemGO.find(cell);
    if (found == mDicImageItemGO.end()) found = mDicImageItemGO.emplace(cell, cell->AddComponent<BlogSendImageItemGO>()).first;
    found->second->SetItemData(mListBlogImage[static_cast<size_t>(index)]);
}

void BlogSendView::RefreshContent() {
    HOTFIX_VOID(BlogSendView, RefreshContent, 0);
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui) return;
    // Exactly one of the two nodes is asked to show, the empty one while no post is picked.
    Global::ShowItem(ui->NodeItemEmpty.get(), !mBlogItem);
    Global::ShowItem(ui->NodeItemFull.get(), mBlogItem != nullptr);
    if (!mBlogItem) return;
    if (ui->ContentText) Global::SetItemText(ui->ContentText.get(), mBlogItem->GetBlogContent());
    Global::ShowItem(ui->CommentPhotoNode.get(), mBlogItem->IsBlogImage());
    if (ui->CommentPhotoNode) {
        const std::vector<uint32_t> icons = mBlogItem->GetBlogIconList();
        const auto n = static_cast<int32_t>(icons.size());
        const std::vector<engine::GameObject*> slots = Global::CreateDefaultListItems(ui->CommentPhotoNode.get(), n, 1, n, false);
        // Bounded by both sizes, since the slots come from a helper and need not match the number
        // of icons.
        for (size_t i = 0; i < slots.size() && i < icons.size(); ++i) {
            // An icon id of 0 means no picture is loaded for that slot; the later icons keep their
            // own positions.
            if (icons[i] == 0 || !slots[i]) continue;
            Global::ShowItem(slots[i], true);
            UIAssetSpecify::LoadAndSetSprite(slots[i], static_cast<int32_t>(icons[i]), false, nullptr);
        }
    }
    // A new text changes the label's height, but layout is normally updated later in the frame.
    // Forcing it now lets SetHeight, called next, read the new height.
    if (auto* rect = ui->ContentText ? ui->ContentText->GetComponent<engine::RectTransform>() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    SetHeight();
}

void BlogSendView::SetHeight() {
    HOTFIX_VOID(BlogSendView, SetHeight, 0);
    if (!mBlogItem) {
        Log::LogError("@@@SetHeight err: mBlogItem == null");
        return;
    }
    BlogSend_UI_GameObjects* ui = Binding();
    if (!ui) return;
    // The parts are stacked downwards from y 0, with negative y being lower. With a head of 80 and
    // a text of 200, the text goes to -80 and the photos to -280.
    const float head = BlogSendHeight(ui->NodeFullHead.get());
    BlogSendPlace(ui->NodeFullHead.get(), 0);
    BlogSendPlace(ui->ContentText.get(), -head);
    if (mBlogItem->IsBlogImage()) BlogSendPlace(ui->CommentPhotoNode.get(), -(head + BlogSendHeight(ui->ContentText.get())));
}

void BlogSendView::OnButtonCancleCallBack(engine::GameObject* go) {
    HOTFIX_VOID(BlogSendView, OnButtonCancleCallBack, 0, go);
    // The pick lives in the model and outlasts the dialog, so closing alone would leave it chosen
    // there.
    ModelManager::GetRequired<BlogSendModel>()->ClearChooseSendItem();
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void BlogSendView::OnButtonSendCallBack(engine::GameObject* go) {
    HOTFIX_VOID(BlogSendView, OnButtonSendCallBack, 0, go);
    // Taken from the model, where the cells put it; with nothing picked no request goes out.
    std::shared_ptr<BlogItem> chosen = ModelManager::GetRequired<BlogSendModel>()->GetChooseSendItem();
    // One request at a time: the reply closes the composer.
    if (!chosen || mPostPending) return;
    mPostPending = true;
    MsgProxyManager::GetRequired<BlogSendMsgProxy>()->SendBlogPostREQ(chosen->GetBlogID());
}

}  // namespace client
