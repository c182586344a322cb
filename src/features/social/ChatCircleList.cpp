/*
 * Lays out a vertical chat list whose rows differ in height, giving cells to the rows in view and
 * reusing them through a pool. SetUp measures the prototype cell once, and GetChatHeight adds
 * those measures to a message's text height; row positions, content size and the visible range are
 * all sums of it. InitListByCell takes a new list, sizes the content, then places it and fills the
 * cells. Scrolling returns through ScrollRectMoveCallback, which records whether the reader has
 * left the bottom and fills rows that came into view. A cell's name is its row index, and SetCells
 * finds it by that name.
 */
#include "features/social/ChatCircleList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

namespace {

// Gives null for a missing or destroyed object, so a lookup that fails in SetUp ends as a skipped
// step or a zero measure.
engine::RectTransform* ChatCircleListRectOf(engine::GameObject* go) {
    return engine::IsAlive(go) ? go->GetComponent<engine::RectTransform>() : nullptr;
}
// The view's root stretches over the screen, so its height is its rectangle's, not its size delta.
float Height(engine::RectTransform* rect) { return rect ? rect->rect().height : 0.0f; }

}  // namespace

ChatCircleList::ChatCircleList() { HOTFIX_CTOR(ChatCircleList, 0); }

void ChatCircleList::RegisterComponent() {
    HOTFIX_STATIC_VOID(ChatCircleList, RegisterComponent, 0);
    engine::ComponentFactory::Register<ChatCircleList>("ChatCircleList")
        .Field("uifriendchat", &ChatCircleList::uifriendchat)
        .Field("HeadBar", &ChatCircleList::HeadBar)
        .Field("Image_line", &ChatCircleList::Image_line)
        .Field("tips", &ChatCircleList::tips);
}

// There is one slot per callback, so registering again replaces the earlier one. This one runs
// when a row's data is to be drawn, while cellInitCallback runs once for a newly cloned cell.
void ChatCircleList::RegisterCellRefresh(ListCellCallback callback) {
    HOTFIX_VOID(ChatCircleList, RegisterCellRefresh, 0, callback);
    cellRefreshCallback = std::move(callback);
}
void ChatCircleList::RegisterInitListCellCallback(ListCellInitCallback callback) {
    HOTFIX_VOID(ChatCircleList, RegisterInitListCellCallback, 0, callback);
    cellInitCallback = std::move(callback);
}
void ChatCircleList::RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback) {
    HOTFIX_VOID(ChatCircleList, RegisterScrollRectonValueChangedcellRefreshCallback, 0, callback);
    ScrollRectonValueChangedcellRefreshCallback = std::move(callback);
}

void ChatCircleList::Start() {
    HOTFIX_VOID(ChatCircleList, Start, 0);
    SetUp();
}

void ChatCircleList::SetActive(engine::GameObject* go, bool active) {
    HOTFIX_STATIC_VOID(ChatCircleList, SetActive, 0, go, active);
    if (engine::IsAlive(go)) go->SetActive(active);
}

// Does its work once, guarded by isInit. Start, InitListByCell, GetContentPos and SetContentPos
// all call it, so the list may be filled before Start has run. The row heights depend on the
// measures taken here, so it must come before any layout.
void ChatCircleList::SetUp() {
    HOTFIX_VOID(ChatCircleList, SetUp, 0);
    if (isInit) return;
    isInit = true;
    engine::GameObject* self = gameObject();
    mScrollRectTrans = ChatCircleListRectOf(self);
    mViewport = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(self, "Viewport"));
    mScrollRect = self->GetComponent<engine::ScrollRect>();
    mContent = mScrollRect ? mScrollRect->content() : nullptr;
    // The list takes what the head bar and the line leave of the view: with heights of 1920, 120
    // and 4 it gets 1796. A part that is not set counts as 0.
    const float h = Height(uifriendchat.get()) - Height(HeadBar.get()) - Height(Image_line.get());
    if (mScrollRectTrans) mScrollRectTrans->SetSizeDelta({mScrollRectTrans->sizeDelta().x, h});
    if (mViewport) mViewport->SetSizeDelta({mViewport->sizeDelta().x, h});
    if (mContent && mContent->childCount() > 0) {
        // The content's first child serves as the prototype. It holds all three row kinds, and
        // InitItemCell later shows the one that a row needs.
        mItemCell = mContent->GetChild(0)->gameObject();
        mSelfChatCell = Global::GetGameObjectNoErrorLog(mItemCell.get(), "Chat_player");
        mOtherPlayerChatCell = Global::GetGameObjectNoErrorLog(mItemCell.get(), "Chat_otherplayer");
        mTimeTitleChatCell = Global::GetGameObjectNoErrorLog(mItemCell.get(), "Time_Title");
    }
    mTopReminder = Global::GetGameObjectNoErrorLog(self, "TopReminder");
    mNewMessageReminder = Global::GetGameObjectNoErrorLog(self, "NewMessageReminder");
    if (mScrollRect) mScrollRect->onValueChanged.AddListener(this, &ChatCircleList::ScrollRectMoveCallback);

    engine::GameObject* cell = mItemCell.get();
    auto* selfBg = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Image_player_chat_bg"));
    auto* selfText = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Text_player_Dialog"));
    auto* otherBg = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Image_otherplayer_chat_bg"));
    auto* otherText = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Text_otherplayer_Dialog"));
    auto* timeText = Global::GetGameObjectNoErrorLog(cell, "Text_Time");
    if (selfBg) mSelfChatTextBgAndCellTopDistance = std::fabs(selfBg->localPosition().y);
    // The gap above the text is doubled to stand for the gap below it as well: a text 10 below the
    // top of its background adds 20 to the height.
    mSelfChatTextAndTextBgDistance =
        2 * GetTextAndTextBgDistance(selfText ? selfText->gameObject() : nullptr, selfBg ? selfBg->gameObject() : nullptr);
    // The width the background has beyond its text, which SetCell adds to each message's text
    // width. A background of 320 around a text of 280 gives 40.
    if (selfBg && selfText) mSelfChatTextAndTextWidth = selfBg->sizeDelta().x - selfText->sizeDelta().x;
    if (otherBg) mOtherPlayerChatTextBgAndCellTopDistance = std::fabs(otherBg->localPosition().y);
    mOtherPlayerChatTextAndTextBgDistance = 2 * GetTextAndTextBgDistance(otherText ? otherText->gameObject() : nullptr,
                                                                          otherBg ? otherBg->gameObject() : nullptr);
    if (otherBg && otherText) mOtherPlayerChatTextAndTextWidth = otherBg->sizeDelta().x - otherText->sizeDelta().x;
    mTimeTitleChatTextAndTextBgDistance = 2 * GetTextAndTextBgDistance(timeText, nullptr);
    if (auto* title = ChatCircleListRectOf(mTimeTitleChatCell.get())) mTimeTitleChatAndParentDistance = std::fabs(title->offsetMax().y);

    // The prototype stays hidden and serves as the source for clones. SetCells also leaves it out
    // when it looks for a row's cell.
    SetActive(cell, false);
    InitCommonUI();
    mUnReadNum = 0;
}

// Reads how far the text's top edge lies from its upper anchor, as a positive number; without a
// rectangle it gives 0.
float ChatCircleList::GetTextAndTextBgDistance(engine::GameObject* text, engine::GameObject* bg) {
    HOTFIX_FN(ChatCircleList, GetTextAndTextBgDistance, 0, text, bg);
    auto* rect = ChatCircleListRectOf(text);
    return rect ? std::fabs(rect->offsetMax().y) : 0.0f;
}

void ChatCircleList::InitCommonUI() {
    HOTFIX_VOID(ChatCircleList, InitCommonUI, 0);
    SetActive(mTopReminder.get(), false);
    SetActive(mNewMessageReminder.get(), false);
}

void ChatCircleList::SetTopTitleState(bool state) {
    HOTFIX_VOID(ChatCircleList, SetTopTitleState, 0, state);
    SetActive(mTopReminder.get(), state);
}

void ChatCircleList::SetNewChatTitleState(bool state) {
    HOTFIX_VOID(ChatCircleList, SetNewChatTitleState, 0, state);
    // When unread counts are switched off the reminder is hidden whatever state is asked for, and
    // its text is left alone.
    if (!mIsShowUnreadNum) {
        SetActive(mNewMessageReminder.get(), false);
        return;
    }
    SetActive(mNewMessageReminder.get(), state);
    if (state) Global::SetItemText(Global::GetGameObjectNoErrorLog(mNewMessageReminder.get(), "CommonText"),
                                   std::to_string(mUnReadNum) + kUnreadSuffix);
}

engine::RectTransform* ChatCircleList::Content() {
    HOTFIX_FN(ChatCircleList, Content, 0);
    return mContent.get();
}
engine::RectTransform* ChatCircleList::ViewportRect() {
    HOTFIX_FN(ChatCircleList, ViewportRect, 0);
    return mViewport.get();
}
float ChatCircleList::ContentY() {
    HOTFIX_FN(ChatCircleList, ContentY, 0);
    return mContent ? mContent->anchoredPosition().y : 0.0f;
}

void ChatCircleList::InitListByCell(const ChatList& chats, int32_t unReadNum, int32_t contentPos, bool isShowUnreadNum) {
    HOTFIX_VOID(ChatCircleList, InitListByCell, 0, chats, unReadNum, contentPos, isShowUnreadNum);
    mUnReadNum = unReadNum;
    mIsShowUnreadNum = isShowUnreadNum;
    ChatList copy;
    // The list is copied, so later changes to the caller's container do not shift rows here. The
    // messages themselves are shared, not cloned.
    CopyList(chats, copy);
    SetUp();
    InitCommonUI();
    // An empty list hides the content and ends here, so no size or position is computed from it.
    if (copy.empty()) {
        if (mContent) mContent->gameObject()->SetActive(false);
        return;
    }
    // A reader at the bottom sees the new messages at once, so the count is cleared. One who has
    // scrolled away gets the reminder when there is something unread.
    if (!mIsStop) {
        mUnReadNum = 0;
        SetNewChatTitleState(false);
    } else if (mUnReadNum > 0) {
        SetNewChatTitleState(true);
    }
    mChats = std::move(copy);
    if (mContent) mContent->gameObject()->SetActive(true);
    mAllCount = static_cast<int32_t>(mChats.size());
    // The order matters. The size comes first because SetContentPos clamps against it, and the
    // pool is reset before the cells are set because cells of the former list still bear row
    // numbers and would be taken for the new rows.
    SetContentSize();
    ResetCellPool();
    SetCells(true);
    SetContentPos(contentPos, true);
}

// Compares the lower edges of content and viewport. With a content of 2000 and a viewport of 800
// at position 0, a content position of 1200 gives -800 against -800 and counts as the bottom,
// while 1199 does not. Without either rectangle it answers true, so the list is not treated as
// stopped.
bool ChatCircleList::IsBottom() {
    HOTFIX_FN(ChatCircleList, IsBottom, 0);
    if (!mContent || !mViewport) return true;
    return ContentY() - mContent->sizeDelta().y >= mViewport->anchoredPosition().y - mViewport->sizeDelta().y;
}

void ChatCircleList::MoveToBottom() {
    HOTFIX_VOID(ChatCircleList, MoveToBottom, 0);
    if (!mContent || !mViewport) return;
    // Content that fits into the viewport has no bottom to move to and stays where it is.
    // Otherwise 2000 of content in a viewport of 800 at position 0 moves to 1200.
    if (mViewport->sizeDelta().y >= mContent->sizeDelta().y) return;
    mContent->SetAnchoredPosition(
        {mContent->anchoredPosition().x, mViewport->anchoredPosition().y - mViewport->sizeDelta().y + mContent->sizeDelta().y});
}

bool ChatCircleList::IsStop() {
    HOTFIX_FN(ChatCircleList, IsStop, 0);
    return mIsStop;
}
int32_t ChatCircleList::GetStopContentPos() {
    HOTFIX_FN(ChatCircleList, GetStopContentPos, 0);
    return mContentPos;
}
bool ChatCircleList::IsInit() {
    HOTFIX_FN(ChatCircleList, IsInit, 0);
    return isInit;
}

// Reads the scale from the prototype's part for the given kind, and falls back to 1 on all axes
// when that part was not found.
engine::Vector3 ChatCircleList::GetScaleByIndex(int32_t index, ChatFromType chatFromType) {
    HOTFIX_FN(ChatCircleList, GetScaleByIndex, 0, index, chatFromType);
    engine::GameObject* sub = nullptr;
    switch (chatFromType) {
        case ChatFromType::player: sub = mSelfChatCell.get(); break;
        case ChatFromType::otherPlayer: sub = mOtherPlayerChatCell.get(); break;
        case ChatFromType::timeTitle: sub = mTimeTitleChatCell.get(); break;
    }
    return sub ? sub->transform()->localScale() : engine::Vector3{1, 1, 1};
}

void ChatCircleList::ScrollRectMoveCallback(engine::Vector2 pos) {
    HOTFIX_VOID(ChatCircleList, ScrollRectMoveCallback, 0, pos);
    if (mAllCount == -1) return;
    if (isPlayerCallback) {
        // The mark is good for one event and is cleared even when the position differs, so the
        // following events are handled as the reader's.
        isPlayerCallback = false;
        // The echo of the list's own move is where the list put the content; a move that left the
        // content in place sends no echo, so a later event elsewhere is the reader's.
        if (ContentY() == mPlayerMoveY) return;
    }
    // The stop state and the top row are updated before the callback, so a listener that asks
    // IsStop or GetStopContentPos gets the values for this position. The callback's false tells a
    // reader's scroll from the list's own move, which passes true.
    mIsStop = !IsBottom();
    SetStopContentPos();
    if (ScrollRectonValueChangedcellRefreshCallback) Global::SafelyInvoke(ScrollRectonValueChangedcellRefreshCallback, pos, false);
    SetTopTitleState(ContentY() < mShowTopTitleDistance);
    if (!mIsStop) SetNewChatTitleState(false);
    // Rows that already have a cell are not drawn again while scrolling; rows that come into view
    // are.
    SetCells(false);
}

// Adds up row heights until the sum reaches the content position. With rows of 100, 50 and 80 and
// a position of 120, the sums 100 and 150 give index 1. A position above the start gives 0, and so
// does one beyond the last row.
int32_t ChatCircleList::GetContentPos() {
    HOTFIX_FN(ChatCircleList, GetContentPos, 0);
    SetUp();
    if (mListDirection != ChatListDirection::UpDown || mAllCount < 1) return 0;
    const float y = ContentY();
    float sum = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(mChats.size()); ++i) {
        sum += GetChatHeight(mChats[static_cast<size_t>(i)]);
        if (sum >= y) return i;
    }
    return 0;
}

void ChatCircleList::SetStopContentPos() {
    HOTFIX_VOID(ChatCircleList, SetStopContentPos, 0);
    // Keeps a row index, the same unit that InitListByCell and SetContentPos take. Going back to
    // it puts that row's top edge at the top, so an offset within the row is lost.
    mContentPos = GetContentPos();
}

// Gives each row in the visible range a cell, by name if one is already there and otherwise from
// the pool. Cells of rows that have left the range are not released here: they keep their names
// and are found again when the reader scrolls back, until ResetCellPool collects them.
void ChatCircleList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(ChatCircleList, SetCells, 0, isAllRefresh);
    if (!isInit || !mContent || mListDirection != ChatListDirection::UpDown) return;
    const int32_t start = GetStartIndex(), end = GetEndIndex();
    for (int32_t i = start; i <= end; ++i) {
        const std::string name = std::to_string(i);
        engine::GameObject* existing = nullptr;
        for (int c = 0; c < mContent->childCount(); ++c) {
            engine::GameObject* child = mContent->GetChild(c)->gameObject();
            if (child != mItemCell.get() && child->name() == name) {
                existing = child;
                break;
            }
        }
        if (i < 0 || static_cast<size_t>(i) >= mChats.size()) {
            if (!existing) return;
            continue;
        }
        // A null message is treated as the player's kind, which gives SetCell a valid kind to work
        // with; its height in GetChatHeight is 0.
        const ChatFromType kind = mChats[static_cast<size_t>(i)] ? mChats[static_cast<size_t>(i)]->chatFromType : ChatFromType::player;
        if (existing) {
            SetCell(existing, i, isAllRefresh, kind);
        } else {
            // This cell is new or last showed another row, so its data is drawn whatever
            // isAllRefresh says.
            SetCell(GetCellFromPool(i, kind), i, true, kind);
        }
    }
}

// Sums the heights up to and including the index, which is first clamped to the list. For rows of
// 100, 50 and 80, index 1 gives 150, index 9 gives 230 and index -5 gives 100.
float ChatCircleList::GetContentHeightByIndex(int32_t index) {
    HOTFIX_FN(ChatCircleList, GetContentHeightByIndex, 0, index);
    if (mChats.empty()) return 0;
    index = std::min(index, static_cast<int32_t>(mChats.size()) - 1);
    index = std::max(index, 0);
    float sum = 0;
    for (int32_t i = 0; i <= index; ++i) sum += GetChatHeight(mChats[static_cast<size_t>(i)]);
    return sum;
}

// The part beyond the text must agree with what SetCell gives the background, or rows would
// overlap or drift apart. For a player's text of 40, a background 10 below the cell's top and a
// doubled text gap of 20, the row takes 70 plus kRowSpacing.
float ChatCircleList::GetChatHeight(const std::shared_ptr<ChatInfo>& chat) {
    HOTFIX_FN(ChatCircleList, GetChatHeight, 0, chat);
    if (!chat) return 0;
    switch (chat->chatFromType) {
        case ChatFromType::player:
            return chat->textHeight + mSelfChatTextBgAndCellTopDistance + mSelfChatTextAndTextBgDistance + kRowSpacing;
        case ChatFromType::otherPlayer:
            return chat->textHeight + mOtherPlayerChatTextBgAndCellTopDistance + mOtherPlayerChatTextAndTextBgDistance +
                   kRowSpacing;
        case ChatFromType::timeTitle:
            return chat->textHeight + mTimeTitleChatTextAndTextBgDistance + mTimeTitleChatAndParentDistance + kRowSpacing;
    }
    return 0;
}

void ChatCircleList::SetContentPos(int32_t index, bool isAllRefresh) {
    HOTFIX_VOID(ChatCircleList, SetContentPos, 0, index, isAllRefresh);
    SetUp();
    if (mAllCount < 1 || !mContent || mListDirection != ChatListDirection::UpDown) return;
    // Row 0 needs its own case: GetContentHeightByIndex would clamp -1 up to 0 and return the
    // first row's height instead of nothing.
    float target = index == 0 ? 0.0f : GetContentHeightByIndex(index - 1);
    const float contentHeight = mContent->sizeDelta().y;
    const float viewHeight = mViewport ? mViewport->sizeDelta().y : 0.0f;
    // The target may not pass the last full view. With ten rows of 100 in a viewport of 400, index
    // 3 goes to 300, while index 8 asks for 800 and is held at 600. Content shorter than the
    // viewport stays at 0.
    if (target > contentHeight - viewHeight) target = contentHeight - viewHeight;
    const float y = (contentHeight <= viewHeight || target < 0) ? 0.0f : target;
    mContent->SetAnchoredPosition({mContent->anchoredPosition().x, y});
    // Marks the next scroll event as the list's own, with the position to recognise it by, so that
    // it does not change mIsStop as a reader's scroll would.
    isPlayerCallback = true;
    mPlayerMoveY = y;
    if (ScrollRectonValueChangedcellRefreshCallback)
        Global::SafelyInvoke(ScrollRectonValueChangedcellRefreshCallback, engine::Vector2{0, 0}, true);
    // After this no pooled cell bears a row index, so SetCells takes the visible rows' cells anew
    // and the rows that left the view give theirs up.
    ResetCellPool();
    SetCells(isAllRefresh);
}

void ChatCircleList::ResetCellPool() {
    HOTFIX_VOID(ChatCircleList, ResetCellPool, 0);
    for (const auto& cell : mItemCellObjs) {
        if (!cell) continue;
        // A cell must not enter the pool twice, or it would be handed to two rows and the second
        // would take it away from the first.
        if (std::find(mItemCellPool.begin(), mItemCellPool.end(), cell) != mItemCellPool.end()) continue;
        // The name is changed so that SetCells no longer finds the cell under its former row
        // index.
        cell->SetName(kPoolName);
        cell->SetActive(false);
        mItemCellPool.push_back(cell);
    }
}

void ChatCircleList::CopyList(const ChatList& from, ChatList& to) {
    HOTFIX_VOID(ChatCircleList, CopyList, 0, from, to);
    to.clear();
    to.insert(to.end(), from.begin(), from.end());
}

void ChatCircleList::SetContentSize() {
    HOTFIX_VOID(ChatCircleList, SetContentSize, 0);
    if (!mContent) return;
    float sum = 0;
    // Sums all rows, not just the visible ones, so the scroll range covers messages that have no
    // cell yet.
    for (const auto& chat : mChats) sum += GetChatHeight(chat);
    mContent->SetSizeDelta({mContent->sizeDelta().x, sum});
}

// Finds the first row whose lower edge reaches the top of the view. With rows of 100 and a
// position of 250, the sum reaches 300 at index 2. A position at or above the start, as when the
// list is pulled down, gives 0.
int32_t ChatCircleList::GetStartIndex() {
    HOTFIX_FN(ChatCircleList, GetStartIndex, 0);
    if (mListDirection != ChatListDirection::UpDown) return 0;
    const float y = ContentY();
    if (y <= 0) return 0;
    float sum = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(mChats.size()); ++i) {
        sum += GetChatHeight(mChats[static_cast<size_t>(i)]);
        if (sum >= y) return i;
    }
    return 0;
}

// Walks the same sums to the view's lower edge. With ten rows of 100, a position of 250 and a
// viewport of 400, that edge is at 650 and the sum reaches 700 at index 6. If the rows end before
// the edge, the last row is the end.
int32_t ChatCircleList::GetEndIndex() {
    HOTFIX_FN(ChatCircleList, GetEndIndex, 0);
    if (mListDirection != ChatListDirection::UpDown) return 0;
    const float bottom = ContentY() + (mViewport ? mViewport->sizeDelta().y : 0.0f);
    const int32_t last = mChats.empty() ? 0 : static_cast<int32_t>(mChats.size()) - 1;
    int32_t end = last;
    float sum = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(mChats.size()); ++i) {
        sum += GetChatHeight(mChats[static_cast<size_t>(i)]);
        if (sum >= bottom) {
            end = i == 0 ? last : i;
            break;
        }
    }
    // With mAllCount below 1 the end falls below 0, so the loop in SetCells does not run.
    return std::min(end, mAllCount - 1);
}

engine::GameObject* ChatCircleList::GetCellFromPool(int32_t index, ChatFromType chatFromType) {
    HOTFIX_FN(ChatCircleList, GetCellFromPool, 0, index, chatFromType);
    // Destroyed cells are dropped first, so the one taken from the front below can be used without
    // another test.
    std::erase_if(mItemCellPool, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    // Pooled cells are reused once more than minItemPoolNum have been made. Up to then a new one
    // is cloned even if the pool has some, which builds up the stock.
    if (!mItemCellPool.empty() && static_cast<int32_t>(mItemCellObjs.size()) > minItemPoolNum) {
        engine::GameObject* cell = mItemCellPool.front().get();
        mItemCellPool.erase(mItemCellPool.begin());
        cell->SetName(std::to_string(index));
        return cell;
    }
    if (!mItemCell || !mContent) return nullptr;
    engine::GameObject* cell = engine::Instantiate(mItemCell.get(), mContent.get(), false);
    cell->transform()->SetAsLastSibling();
    cell->transform()->SetLocalScale({1, 1, 1});
    cell->SetName(std::to_string(index));
    // The clone stays hidden until SetCell has placed and sized it.
    cell->SetActive(false);
    if (cellInitCallback) Global::SafelyInvoke(cellInitCallback, cell);
    // Holds the clones whether they are in use or pooled. ResetCellPool collects from it, and its
    // size decides when reuse starts.
    mItemCellObjs.emplace_back(cell);
    return cell;
}

// Turns any cell into the cell of the given row: kind, name and position first, then the
// background's size, and only then is it shown and filled. The refresh callback therefore receives
// an active cell with its final name and size.
void ChatCircleList::SetCell(engine::GameObject* cell, int32_t index, bool isRefreshData, ChatFromType chatFromType) {
    HOTFIX_VOID(ChatCircleList, SetCell, 0, cell, index, isRefreshData, chatFromType);
    if (!engine::IsAlive(cell)) return;
    InitItemCell(cell, chatFromType);
    cell->SetName(std::to_string(index));
    if (auto* rect = ChatCircleListRectOf(cell)) {
        const engine::Vector3 p = GetLocalPositionByIndex(index);
        rect->SetAnchoredPosition({p.x, p.y});
    }
    // A row outside the list has no message to size by, so its cell is left as it is, without
    // being shown or filled.
    if (index < 0 || index >= mAllCount || static_cast<size_t>(index) >= mChats.size()) return;
    const auto& chat = mChats[static_cast<size_t>(index)];
    const float textHeight = chat ? chat->textHeight : 0.0f;
    const float textWidth = chat ? chat->textWidth : 0.0f;
    switch (chatFromType) {
        case ChatFromType::timeTitle:
            if (auto* title = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Time_Title")))
                title->SetSizeDelta({title->sizeDelta().x, textHeight + mTimeTitleChatTextAndTextBgDistance});
            break;
        case ChatFromType::otherPlayer:
            if (auto* bg = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Image_otherplayer_chat_bg"))) {
                // Anchors and pivot sit at the top left, so the background grows to the right and
                // downwards from a fixed corner. With both anchors on one point, the size delta is
                // the full size.
                bg->SetAnchorMin({0, 1});
                bg->SetAnchorMax({0, 1});
                bg->SetPivot({0, 1});
                bg->SetSizeDelta({textWidth + mOtherPlayerChatTextAndTextWidth, textHeight + mOtherPlayerChatTextAndTextBgDistance});
            }
            break;
        case ChatFromType::player:
            if (auto* bg = ChatCircleListRectOf(Global::GetGameObjectNoErrorLog(cell, "Image_player_chat_bg"))) {
                // The mirror of the other player's case: pinned at the top right, so a wider text
                // extends the background to the left.
                bg->SetAnchorMin({1, 1});
                bg->SetAnchorMax({1, 1});
                bg->SetPivot({1, 1});
                bg->SetSizeDelta({textWidth + mSelfChatTextAndTextWidth, textHeight + mSelfChatTextAndTextBgDistance});
            }
            break;
    }
    cell->SetActive(true);
    if (isRefreshData && cellRefreshCallback) Global::SafelyInvoke(cellRefreshCallback, cell, index);
}

// A reused cell may last have shown another kind, so all three parts are set each time and not
// just the wanted one.
void ChatCircleList::InitItemCell(engine::GameObject* cell, ChatFromType chatFromType) {
    HOTFIX_VOID(ChatCircleList, InitItemCell, 0, cell, chatFromType);
    SetActive(Global::GetGameObjectNoErrorLog(cell, "Chat_otherplayer"), chatFromType == ChatFromType::otherPlayer);
    SetActive(Global::GetGameObjectNoErrorLog(cell, "Chat_player"), chatFromType == ChatFromType::player);
    SetActive(Global::GetGameObjectNoErrorLog(cell, "Time_Title"), chatFromType == ChatFromType::timeTitle);
}

// A row starts below the heights of all rows before it, and downwards is negative: after rows of
// 100 and 50, row 2 lies at -150 and row 0 at the top.
engine::Vector3 ChatCircleList::GetLocalPositionByIndex(int32_t index) {
    HOTFIX_FN(ChatCircleList, GetLocalPositionByIndex, 0, index);
    float sum = 0;
    for (int32_t i = 0; i < index && static_cast<size_t>(i) < mChats.size(); ++i) sum += GetChatHeight(mChats[static_cast<size_t>(i)]);
    return {0, -sum, 0};
}

HOTFIX_EXPOSE(ChatCircleList, mAllCount, mIsStop, mContentPos, mUnReadNum, isInit, isPlayerCallback);

}  // namespace client
