#pragma once
// The conversation's bubble list on a scroll area: rows of different heights (the player's own
// bubbles from the right edge, the friend's from the left, time titles in their own strip), cells
// only for the rows in view, taken from a pool once more than 10 exist. It knows whether the reader
// has scrolled away from the bottom ("stopped"), which row was at the top, shows a top reminder
// when the content is pulled past its top and, while stopped, a new-message reminder with a count.
// The scroll area, its viewport and content are aligned to the top-left with anchor (0, 1): the
// content's y is the scroll offset and rows stack downwards from its top.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/social/ChatInfo.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace client {

enum class ChatListDirection { UpDown = 0, LeftRight = 1 };

class ChatCircleList : public engine::Behaviour {
public:
    using ListCellCallback = Delegate<void(engine::GameObject*, int32_t)>;
    using ListCellInitCallback = Delegate<void(engine::GameObject*)>;
    using ScrollRectonValueChangedcellRefresh = Delegate<void(engine::Vector2, bool)>;
    using ChatList = std::vector<std::shared_ptr<ChatInfo>>;

    static constexpr float kRowSpacing = 50;
    static constexpr float mShowTopTitleDistance = -0.1f;
    static constexpr int32_t minItemPoolNum = 10;
    static constexpr const char* kPoolName = "Pool";
    static constexpr const char* kUnreadSuffix = "条未读消息";

    ChatCircleList();
    // Templates carry the component by this name, with the layout references.
    static void RegisterComponent();

    void RegisterCellRefresh(ListCellCallback callback);
    void RegisterInitListCellCallback(ListCellInitCallback callback);
    void RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback);
    void InitListByCell(const ChatList& chats, int32_t unReadNum, int32_t contentPos, bool isShowUnreadNum);
    bool IsBottom();
    void MoveToBottom();
    bool IsStop();
    int32_t GetStopContentPos();
    bool IsInit();
    engine::Vector3 GetScaleByIndex(int32_t index, ChatFromType chatFromType);

    float GetTextAndTextBgDistance(engine::GameObject* text, engine::GameObject* bg);
    void InitCommonUI();
    void SetTopTitleState(bool state);
    void SetNewChatTitleState(bool state);
    void ScrollRectMoveCallback(engine::Vector2 pos);
    int32_t GetContentPos();
    void SetStopContentPos();
    void SetCells(bool isAllRefresh);
    float GetContentHeightByIndex(int32_t index);
    float GetChatHeight(const std::shared_ptr<ChatInfo>& chat);
    void SetContentPos(int32_t index, bool isAllRefresh);
    void ResetCellPool();
    void CopyList(const ChatList& from, ChatList& to);
    void SetContentSize();
    int32_t GetStartIndex();
    int32_t GetEndIndex();
    engine::GameObject* GetCellFromPool(int32_t index, ChatFromType chatFromType);
    void SetCell(engine::GameObject* cell, int32_t index, bool isRefreshData, ChatFromType chatFromType);
    void InitItemCell(engine::GameObject* cell, ChatFromType chatFromType);
    engine::Vector3 GetLocalPositionByIndex(int32_t index);

    // Read by tests.
    int32_t AllCount() {
        HOTFIX_FN(ChatCircleList, AllCount, 0);
        return mAllCount;
    }
    const std::vector<engine::Ref<engine::GameObject>>& ItemCellObjs() {
        HOTFIX_FN(ChatCircleList, ItemCellObjs, 0);
        return mItemCellObjs;
    }

    // Template references: the whole chat view, its header bar and the line under it.
    engine::Ref<engine::RectTransform> uifriendchat;
    engine::Ref<engine::RectTransform> HeadBar;
    engine::Ref<engine::RectTransform> Image_line;
    std::string tips;

    HOTFIX_EXPOSED(ChatCircleList);

protected:
    void Start() override;

private:
    void SetUp();
    engine::RectTransform* Content();
    engine::RectTransform* ViewportRect();
    float ContentY();
    static void SetActive(engine::GameObject* go, bool active);

    ChatListDirection mListDirection = ChatListDirection::UpDown;
    int32_t mAllCount = -1;
    ChatList mChats;
    std::vector<engine::Ref<engine::GameObject>> mItemCellPool;
    std::vector<engine::Ref<engine::GameObject>> mItemCellObjs;
    engine::Ref<engine::GameObject> mItemCell, mSelfChatCell, mOtherPlayerChatCell, mTimeTitleChatCell;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::RectTransform> mScrollRectTrans, mViewport, mContent;
    engine::Ref<engine::GameObject> mTopReminder, mNewMessageReminder;
    float mSelfChatTextBgAndCellTopDistance = 0, mOtherPlayerChatTextBgAndCellTopDistance = 0;
    float mSelfChatTextAndTextBgDistance = 0, mOtherPlayerChatTextAndTextBgDistance = 0;
    float mSelfChatTextAndTextWidth = 0, mOtherPlayerChatTextAndTextWidth = 0;
    float mTimeTitleChatTextAndTextBgDistance = 0;
    float mTimeTitleChatAndParentDistance = 0;
    bool isInit = false;
    bool isPlayerCallback = false;
    float mPlayerMoveY = 0;
    bool mIsStop = false;
    int32_t mContentPos = 0;
    int32_t mUnReadNum = 0;
    bool mIsShowUnreadNum = true;
    ListCellCallback cellRefreshCallback;
    ListCellInitCallback cellInitCallback;
    ScrollRectonValueChangedcellRefresh ScrollRectonValueChangedcellRefreshCallback;
};

}  // namespace client
