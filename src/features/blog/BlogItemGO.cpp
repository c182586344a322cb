/*
 * Shows one blog post in a list cell and keeps the cell's height in step with its contents. Awake
 * looks the parts up by name and connects the inner comment list. SetItemData then takes the
 * record from BlogModel, fills texts, pictures and buttons, hands the comment heights to the list
 * and stacks the parts; stacking comes last because it measures what the earlier steps put in
 * place. Clicks do not alter the post here: they lead to a request or a model event, and
 * SetItemLike or SetItemLikeCountsRefresh brings the new state in. Until the record's like ramp is
 * finished, Update moves the counter.
 */
#include "features/blog/BlogItemGO.h"

#include <cmath>

#include "config/TemplateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogCommentItemGO.h"
#include "features/blog/BlogCycleList.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogText.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

// The like ramp: its length in seconds and its number of steps; the reset item (type, id, count).
constexpr uint32_t kBlogItemRampSeconds = 80;
// These constants are keys into the global value table, not the values themselves: Update reads
// both ramp entries and divides one by the other.
constexpr uint32_t kBlogItemRampSteps = 81;
constexpr uint32_t kBlogItemResetItem = 119;

// Gives null both for a null object and for one without a RectTransform, so the height helpers
// below need only one test.
engine::RectTransform* BlogItemRect(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

float BlogItemHeight(engine::GameObject* go) {
    engine::RectTransform* rect = BlogItemRect(go);
    return rect ? rect->rect().height : 0;
}

// Places the part at -running (x and z kept) and adds its height; a missing part counts 0.
void BlogItemStack(engine::GameObject* go, float& running) {
    // A missing part leaves the running height alone, so the parts after it move up into its
    // place.
    if (!go) return;
    engine::Vector3 pos = go->transform()->localPosition();
    // Local y grows upwards, so a part below 120 units of earlier parts goes to y = -120; if it is
    // 40 high, running becomes 160 for the next one.
    pos.y = -running;
    go->transform()->SetLocalPosition(pos);
    running += BlogItemHeight(go);
}

void BlogItemSetHeight(engine::GameObject* go, float height) {
    if (engine::RectTransform* rect = BlogItemRect(go)) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// A null root gives null, which lets Awake chain its lookups: without HeadNode, the icon and name
// under it simply come out null as well.
engine::GameObject* BlogItemFind(engine::GameObject* root, const std::string& name) {
    return root ? Global::GetGameObjectNoErrorLog(root, name) : nullptr;
}

// Replaces each "{0}" in the text. The search resumes behind the inserted argument, so an argument
// that itself contains "{0}" is not expanded again and the loop ends. With "{0} of {0}" and "12",
// the first hit is at 0, the search goes on from 2 and finds the second at 6, giving "12 of 12".
std::string BlogItemFormat(std::string format, const std::string& arg) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size())) format.replace(at, 3, arg);
    return format;
}

}  // namespace

BlogItemGO::BlogItemGO() { HOTFIX_CTOR(BlogItemGO, 0); }

// Defined here and not in the header, because the header only forward-declares BlogCommentItemGO
// and destroying the map's unique_ptr values needs the complete type.
BlogItemGO::~BlogItemGO() = default;

// Binds the nodes once. A node that is not found stays null, and the methods below test for that
// before using it. On the early returns mBlogCycleList stays null too, so the post can still be
// drawn without its comment list.
void BlogItemGO::Awake() {
    HOTFIX_VOID(BlogItemGO, Awake, 0);
    engine::GameObject* cell = gameObject();
    if (!cell) {
        Log::LogError("@@@BlogItemGO err ! GameObject is null");
        return;
    }
    auto ref = [](engine::GameObject* go) { return engine::Ref<engine::GameObject>(go); };
    // The notice blocks live in the same cell; they are looked up only so that RefreshCommonInfo
    // can hide them.
    NodeItemMessageAtMine = ref(BlogItemFind(cell, NodeItemMessageAtMineName));
    NodeItemMessageComment = ref(BlogItemFind(cell, NodeItemMessageCommentName));
    NodeItemMessageLike = ref(BlogItemFind(cell, NodeItemMessageLikeName));
    NodeItemBlog = ref(BlogItemFind(cell, NodeItemBlogName));
    engine::GameObject* blog = NodeItemBlog.get();
    // These searches start at the post's block and not at the cell, since the notice blocks have
    // nodes of the same names, such as HeadNode and ContentText.
    BGItemContent = ref(BlogItemFind(blog, BGItemContentName));
    HeadNode = ref(BlogItemFind(blog, HeadNodeName));
    ContentTextHead = ref(BlogItemFind(blog, ContentTextHeadName));
    ContentText = ref(BlogItemFind(blog, ContentTextName));
    ContentTextFoot = ref(BlogItemFind(blog, ContentTextFootName));
    CommentPhotoNode = ref(BlogItemFind(blog, CommentPhotoNodeName));
    BlogItemBtnNode = ref(BlogItemFind(blog, BlogItemBtnNodeName));
    ScrollViewComment = ref(BlogItemFind(blog, ScrollViewCommentName));
    // Children are searched under parents bound just above, so the parents' lookups have to stay
    // ahead of these.
    HeadIcon = ref(BlogItemFind(HeadNode.get(), HeadIconName));
    PlayerIcon = ref(BlogItemFind(HeadNode.get(), PlayerIconName));
    NameText = ref(BlogItemFind(HeadNode.get(), NameTextName));
    ButtonComment = ref(BlogItemFind(BlogItemBtnNode.get(), ButtonCommentName));
    ThumbText = ref(BlogItemFind(BlogItemBtnNode.get(), ThumbTextName));
    ButtonLikeImage = ref(BlogItemFind(BlogItemBtnNode.get(), ButtonLikeImageName));
    ButtonLikeImageTrue = ref(BlogItemFind(BlogItemBtnNode.get(), ButtonLikeImageTrueName));
    Red = ref(BlogItemFind(ButtonComment.get(), RedName));
    ButtonReset = ref(BlogItemFind(ScrollViewComment.get(), ButtonResetName));
    if (!blog) {
        Log::LogError("@@@BlogItemGO err ! mNodeBlog is null");
        return;
    }
    if (!ScrollViewComment) {
        Log::LogError("@@@BlogItemGO err: Can not find circle list node");
        return;
    }
    mBlogCycleList = ScrollViewComment->GetComponent<BlogCycleList>();
    if (!mBlogCycleList) {
        Log::LogError("@@@BlogItemGO err: Can not find circle list");
        return;
    }
    // Registered once per cell object. The list calls back with a cell and an index, and the index
    // refers to mListBlogCommentItem as the last RefreshCommentList left it.
    mBlogCycleList->RegisterCellRefresh(BlogCycleList::ListCellCallback::Method(this, &BlogItemGO::OnCircleListCellCallback));
    // The scroll listener is deliberately empty of work: scrolling itself changes nothing in this
    // view.
    mBlogCycleList->RegisterScrollRectonValueChangedcellRefreshCallback(
        BlogCycleList::ScrollPositionCallback::Bind(this, [](engine::Vector2, bool) {}));
}

// Only the ID of the given item is used. The record kept is the one the model holds under that ID,
// so the heights written later land on the model's record. If the lookup gives null, the error is
// logged and the cell is not redrawn.
void BlogItemGO::SetItemData(std::shared_ptr<BlogItem> item, std::shared_ptr<engine::Texture> playerTexture) {
    HOTFIX_VOID(BlogItemGO, SetItemData, 0, item, playerTexture);
    blogItem = item ? ModelManager::GetRequired<BlogModel>()->GetBlogByID(item->GetBlogID()) : nullptr;
    texture = playerTexture;
    if (!blogItem) {
        Log::LogError("@@@RefreshCommonInfo ERR");
        return;
    }
    // The order counts: the first call sets the text, the second shows or hides the comment list,
    // and ForceSetHeight measures the text and adds the list only if it is active.
    RefreshCommonInfo();
    RefreshCommentList();
    ForceSetHeight();
}

int32_t BlogItemGO::GetBlogID() {
    HOTFIX_FN(BlogItemGO, GetBlogID, 0);
    if (!blogItem) {
        Log::LogError("@@@GetBlogID() err: blogItem is null");
        return 0;
    }
    return blogItem->GetBlogID();
}

// Repaints everything but the comment list and the heights. A caller that may have changed the
// text or the pictures has to call ForceSetHeight afterwards, or the parts keep their old places.
void BlogItemGO::RefreshCommonInfo() {
    HOTFIX_VOID(BlogItemGO, RefreshCommonInfo, 0);
    if (!blogItem) {
        Log::LogError("@@@RefreshCommonInfo ERR");
        return;
    }
    Global::ShowItem(ThumbText.get(), true);
    Global::ShowItem(NodeItemBlog.get(), true);
    // Of the cell's four blocks only the post's is left showing, whatever the cell displayed
    // before.
    Global::ShowItem(NodeItemMessageAtMine.get(), false);
    Global::ShowItem(NodeItemMessageComment.get(), false);
    Global::ShowItem(NodeItemMessageLike.get(), false);

    // The player's portrait is a texture handed in from outside, a character's is a sprite loaded
    // by its ID, so they use two different nodes. Both branches set both nodes, because the cell
    // may have shown the other kind of author before.
    if (blogItem->IsPeopleThePlayer()) {
        Global::ShowItem(HeadIcon.get(), false);
        Global::ShowItem(PlayerIcon.get(), true);
        if (PlayerIcon && texture)
            if (auto* raw = PlayerIcon->GetComponent<engine::RawImage>()) raw->SetTexture(texture);
    } else {
        Global::ShowItem(PlayerIcon.get(), false);
        Global::ShowItem(HeadIcon.get(), true);
        if (HeadIcon)
            UIAssetSpecify::LoadAndSetSpriteWithAlpha(HeadIcon.get(), static_cast<int32_t>(blogItem->GetBlogPeopleIcon()), false, nullptr);
    }
    if (NameText) Global::SetItemText(NameText.get(), blogItem->GetBlogPeopleName());
    if (ContentText) Global::SetItemText(ContentText.get(), blogItem->GetBlogContent());

    Global::ShowItem(CommentPhotoNode.get(), blogItem->IsBlogImage());
    const std::vector<uint32_t> icons = blogItem->GetBlogIconList();
    if (CommentPhotoNode && !icons.empty()) {
        const auto n = static_cast<int32_t>(icons.size());
        // Asks for one slot per picture. The loop is bounded by both lists, so a result of another
        // length cannot be read past its end.
        const std::vector<engine::GameObject*> slots = Global::CreateDefaultListItems(CommentPhotoNode.get(), n, 1, n, false);
        for (size_t i = 0; i < slots.size() && i < icons.size(); ++i) {
            // An ID of 0 leaves its slot untouched but keeps the numbering: with {12, 0, 15},
            // slots 0 and 2 get pictures and slot 1 is skipped.
            if (icons[i] == 0 || !slots[i]) continue;
            Global::ShowItem(slots[i], true);
            UIAssetSpecify::LoadAndSetSprite(slots[i], static_cast<int32_t>(icons[i]), false, nullptr);
        }
    }

    const bool noOptions = blogItem->GetBlogOptionList().empty();
    // The player can still answer only if the post has options and they are not finished. Without
    // options, or once they are finished, the red mark is hidden and the button stops reacting.
    const bool open = !noOptions && !blogItem->IsBlogOptionFinish();
    Global::ShowItem(Red.get(), open);
    if (ButtonComment) {
        Global::RegisterButtonClick(ButtonComment.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogItemGO::OnClickBtnComment),
                                    true);
        Global::SetButtonInteractable(ButtonComment.get(), open);
    }
    Global::ShowItem(ButtonReset.get(), blogItem->IsShowBtnReset());
    if (ButtonReset)
        Global::RegisterButtonClick(ButtonReset.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogItemGO::OnClickBtnReset), true);

    // Picks the number to start from without playing a tween. With equal counts a finished ramp
    // shows the current count. With different counts it shows the old one and uploads the new: for
    // old 10 and new 14 the cell shows 10, and a later SetThumbCountToBlog changes it to 14 with
    // the grow tween. An unfinished ramp starts at step 0 in both cases, and Update takes over
    // from there.
    const uint32_t oldCount = blogItem->GetOldThumbCount();
    const uint32_t nowCount = blogItem->GetBlogThumbCount();
    const bool done = blogItem->IsThumbNumChangeFinish();
    if (oldCount == nowCount) {
        fansCount = done ? nowCount : blogItem->GetCurrentThumbNum(0);
    } else {
        fansCount = done ? oldCount : blogItem->GetCurrentThumbNum(0);
        MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLikeCountsUploadREQ(blogItem->GetBlogID(), nowCount);
    }

    Global::ShowItem(ButtonLikeImageTrue.get(), blogItem->IsBlogLike());
    if (ButtonLikeImage)
        Global::RegisterButtonClick(ButtonLikeImage.get(), DelegateUtils::GameObjectDelegate::Method(this, &BlogItemGO::OnClickBtnLike), true);
    // Has to follow the choice above, since it also writes fansCount into the text.
    SetThumbTextColor();
}

// Does more than colour the text: it writes the stored count and sets the liked image as well, so
// the three agree with the record after the call.
void BlogItemGO::SetThumbTextColor() {
    HOTFIX_VOID(BlogItemGO, SetThumbTextColor, 0);
    if (!blogItem) return;
    if (ThumbText) Global::SetItemText(ThumbText.get(), std::to_string(fansCount));
    const bool liked = blogItem->IsBlogLike();
    Global::ShowItem(ButtonLikeImageTrue.get(), liked);
    if (ThumbText) Global::SetTextColor(ThumbText.get(), liked ? kLikedColor : blog::kBodyColor);
}

// An unchanged count returns at once, which lets Update call this every frame without rewriting
// the text or starting the tween again.
void BlogItemGO::SetThumbCount(uint32_t count) {
    HOTFIX_VOID(BlogItemGO, SetThumbCount, 0, count);
    if (!ThumbText || count == fansCount) return;
    Global::SetItemText(ThumbText.get(), "");
    // Only an idle tween is started, so a count that changes again during the animation does not
    // restart it.
    PlayTweens(ThumbText.get(), TweenGrowName, true);
    fansCount = count;
    Global::SetItemText(ThumbText.get(), std::to_string(fansCount));
    SetThumbTextColor();
}

void BlogItemGO::SetThumbCountToBlog() {
    HOTFIX_VOID(BlogItemGO, SetThumbCountToBlog, 0);
    if (blogItem) SetThumbCount(blogItem->GetBlogThumbCount());
}

// An object can carry several tweens under one name, and every match is played. With onlyIdle set,
// those already playing are passed over; without it, Play is called on them too.
void BlogItemGO::PlayTweens(engine::GameObject* obj, const std::string& name, bool onlyIdle) {
    HOTFIX_VOID(BlogItemGO, PlayTweens, 0, obj, name, onlyIdle);
    if (!obj) return;
    for (DoTweenClass* tween : obj->GetComponents<DoTweenClass>())
        if (tween->doTweenName == name && (!onlyIdle || !tween->GetPlayStatus())) tween->Play();
}

// Fetches the record again by ID, in case the model now holds another object for the same post.
// The lookup can leave blogItem null, so callers have to test it again afterwards.
void BlogItemGO::RefreshBlogData() {
    HOTFIX_VOID(BlogItemGO, RefreshBlogData, 0);
    if (blogItem) blogItem = ModelManager::GetRequired<BlogModel>()->GetBlogByID(blogItem->GetBlogID());
}

void BlogItemGO::SetItemLikeCountsRefresh() {
    HOTFIX_VOID(BlogItemGO, SetItemLikeCountsRefresh, 0);
    RefreshBlogData();
    SetThumbCountToBlog();
}

// Brings in the outcome of a like. The record is fetched first, so that the count shown and the
// count uploaded at the end both come from the model's present state.
void BlogItemGO::SetItemLike(bool result) {
    HOTFIX_VOID(BlogItemGO, SetItemLike, 0, result);
    RefreshBlogData();
    if (!blogItem) return;
    // Runs before the tween because a changed count passes through SetThumbTextColor, which shows
    // or hides the very image the tween plays on.
    SetThumbCountToBlog();
    if (result) PlayTweens(ButtonLikeImageTrue.get(), TweenShowName, false);
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLikeCountsUploadREQ(blogItem->GetBlogID(), blogItem->GetBlogThumbCount());
}

// Works out the ramp's step from the time since sending instead of counting frames, so a cell that
// was away for a while resumes at the right step.
void BlogItemGO::Update() {
    HOTFIX_VOID(BlogItemGO, Update, 0);
    if (!blogItem || blogItem->IsThumbNumChangeFinish()) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    // With, say, 600 seconds and 20 steps, a step lasts 30 seconds; 95 seconds after sending, 95 /
    // 30 = 3.17 gives index 3. Float division also copes with zeros in the table: no steps make
    // the step infinitely long, and a length of 0 makes the quotient below infinite or NaN; both
    // end at index 0.
    const float stepSeconds = static_cast<float>(tables->GetGlobalValueUint(kBlogItemRampSeconds)) /
                              static_cast<float>(tables->GetGlobalValueUint(kBlogItemRampSteps));
    // Subtracted as signed 64-bit values, so a clock behind the send time gives a negative number
    // instead of wrapping round to a huge one.
    const auto elapsed = static_cast<float>(TimeUtil::GetUtcNowTimestamp() - static_cast<int64_t>(blogItem->GetBlogTimestamp_Send()));
    const float step = elapsed / stepSeconds;
    // A ramp without steps or a clock before the send time stays at the first step.
    const uint32_t index = std::isfinite(step) && step > 0 ? static_cast<uint32_t>(step) : 0;
    SetThumbCount(blogItem->GetCurrentThumbNum(index));
}

// Likes are sent from the home page only. The request carries the wanted state, the opposite of
// the present one, so a liked post sends false; the cell itself does not change here.
void BlogItemGO::OnClickBtnLike(engine::GameObject* go) {
    HOTFIX_VOID(BlogItemGO, OnClickBtnLike, 0, go);
    if (!blogItem) return;
    if (ModelManager::GetRequired<BlogModel>()->GetBlogPageType() != BlogPageType::homePage) return;
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLikeREQ(blogItem->GetBlogID(), !blogItem->IsBlogLike());
}

void BlogItemGO::OnClickBtnComment(engine::GameObject* go) {
    HOTFIX_VOID(BlogItemGO, OnClickBtnComment, 0, go);
    auto bundle = std::make_shared<Bundle>();
    // Listeners have to read the value under this key and as this same shared_ptr type. It is null
    // if the cell has no post.
    bundle->SetValue<std::shared_ptr<BlogItem>>("BlogItem", blogItem);
    ModelManager::GetRequired<BlogModel>()->InvokeDelegates(static_cast<int32_t>(BlogUpdateType::OnClickBtnComment), std::any(bundle));
}

// Without enough reset items only a tip appears. Otherwise the player is asked first, and the
// request goes out only on yes.
void BlogItemGO::OnClickBtnReset(engine::GameObject* go) {
    HOTFIX_VOID(BlogItemGO, OnClickBtnReset, 0, go);
    if (!blogItem) return;
    if (!sEnoughResetItemHook()) {
        BubbleTipsModel::Show(blog::Text(kResetLackText), {});
        return;
    }
    const std::vector<uint32_t>& cost = TemplateManager::GetInstance()->GetGlobalValueUintList(kBlogItemResetItem);
    // The entry must be exactly type, ID and count. Only the first two are read here, to find the
    // player's stack for the question; whether it suffices was settled by the hook above.
    if (cost.size() != 3) return;
    std::shared_ptr<tvrprotocol::PBItem> held = ModelManager::GetRequired<UserDataModel>()->GetPBItem(cost[0], cost[1]);
    if (!held) return;
    // The ID is copied into the callback, so the answer still concerns this post if the cell shows
    // another one, or is gone, when the box closes.
    const int32_t blogId = blogItem->GetBlogID();
    MsgBoxView::Show(BlogItemFormat(blog::Text(kResetAskText), std::to_string(held->num)), DelegateUtils::BoolDelegate([blogId](bool yes) {
                         if (yes) MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogResetREQ(blogId);
                     }),
                     true, "", "");
}

void BlogItemGO::RefreshCommentList() {
    HOTFIX_VOID(BlogItemGO, RefreshCommentList, 0);
    // Cleared ahead of InitListByCell, so the cells filled from then on get new wrappers instead
    // of ones made for the previous post.
    mDicBlogCommentItemGO.clear();
    if (!blogItem) return;
    // Under the player's own post only the chosen comments are listed; under a character's post
    // the list comes with the choices.
    if (blogItem->IsPeopleThePlayer()) {
        mListBlogCommentItem = blogItem->GetBlogCommentListOnlyChoose();
        if (mListBlogCommentItem.empty()) {
            Global::ShowItem(ScrollViewComment.get(), false);
            return;
        }
    } else {
        mListBlogCommentItem = blogItem->GetBlogCommentListWithChoice();
    }
    Global::ShowItem(ScrollViewComment.get(), !mListBlogCommentItem.empty());
    // One height per comment in list order, null ones counting 0, because the callback later uses
    // the list's index on the same vector.
    std::vector<float> heights;
    heights.reserve(mListBlogCommentItem.size());
    for (const auto& comment : mListBlogCommentItem) heights.push_back(comment ? comment->GetNodeHeight() : 0);
    if (mBlogCycleList) mBlogCycleList->InitListByCell(heights, true);
}

void BlogItemGO::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BlogItemGO, OnCircleListCellCallback, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= mListBlogCommentItem.size()) {
        Log::LogError("@@@BlogView err: OnCircleListCellCallBack index >= count");
        return;
    }
    if (!cell) return;
    auto found = mDicBlogCommentItemGO.find(cell);
    // Wrappers are keyed by the cell object and not by the index: a cell reused for another
    // comment keeps its wrapper and only gets new data.
    if (found == mDicBlogCommentItemGO.end())
        found = mDicBlogCommentItemGO.emplace(cell, std::make_unique<BlogCommentItemGO>(cell)).first;
    found->second->SetItemData(mListBlogCommentItem[static_cast<size_t>(index)], texture);
    // Comes after the fill, so the list receives the height the comment holds by then.
    SetCommentHeight(index);
}

// Passes one comment's height to the list but sums all of them afresh for the record, so repeated
// calls for one index do not add up: heights of 80, 120 and 100 always store 300.
void BlogItemGO::SetCommentHeight(int32_t index) {
    HOTFIX_VOID(BlogItemGO, SetCommentHeight, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= mListBlogCommentItem.size()) return;
    if (mBlogCycleList) mBlogCycleList->SetHeightByIndex(index, mListBlogCommentItem[static_cast<size_t>(index)]->GetNodeHeight());
    float sum = 0;
    for (const auto& comment : mListBlogCommentItem) sum += comment ? comment->GetNodeHeight() : 0;
    if (blogItem) blogItem->SetBlogHeightComment(sum);
}

// The text's layout is rebuilt at once because SetHeight reads its rect straight away; otherwise
// the parts below would be placed by the previous text's height.
void BlogItemGO::ForceSetHeight() {
    HOTFIX_VOID(BlogItemGO, ForceSetHeight, 0);
    if (engine::RectTransform* rect = BlogItemRect(ContentText.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    SetHeight();
}

// Places the parts from top to bottom. With a head of 100, spacers of 10 and 10 around a text of
// 60, pictures of 200 and buttons of 50, the background gets 430; an active comment list of 300
// then makes the block and the cell 730.
void BlogItemGO::SetHeight() {
    HOTFIX_VOID(BlogItemGO, SetHeight, 0);
    float running = 0;
    BlogItemStack(HeadNode.get(), running);
    BlogItemStack(ContentTextHead.get(), running);
    BlogItemStack(ContentText.get(), running);
    BlogItemStack(ContentTextFoot.get(), running);
    // Asks the record and not the node, since a hidden row still has a rect with a height that
    // would leave a gap.
    if (blogItem && blogItem->IsBlogImage()) BlogItemStack(CommentPhotoNode.get(), running);
    BlogItemStack(BlogItemBtnNode.get(), running);
    if (BGItemContent) {
        // The background goes to the top with a counter of its own, so its former height is not
        // added to the total. It is sized before the comment list is counted and therefore ends
        // above the comments.
        float zero = 0;
        BlogItemStack(BGItemContent.get(), zero);
        BlogItemSetHeight(BGItemContent.get(), running);
    }
    // Adds the height of the scroll view's own rect, not the sum of comment heights that
    // SetCommentHeight stores.
    if (ScrollViewComment && ScrollViewComment->activeSelf()) BlogItemStack(ScrollViewComment.get(), running);
    BlogItemSetHeight(NodeItemBlog.get(), running);
    BlogItemSetHeight(gameObject(), running);
    if (!blogItem) {
        Log::LogError("@@@SetHeight err: blogItem == null");
        return;
    }
    blogItem->SetBlogHeightTotal(running);
}

}  // namespace client
