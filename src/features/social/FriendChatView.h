/*
 * Declares the chat window and the state it keeps between calls. The conversation lives in the
 * chat model: mModel keeps that model alive, mFriendChat points into its map, and mChats is the
 * view's own list of the same shared rows. The list component asks for cells by index into mChats,
 * and mChatDic remembers the filler of each cell. Awake fills the node references, Init chooses
 * the conversation, and the notices between OnEnable and OnDisable keep it up to date.
 */
#pragma once
// "uifriendchat": one conversation with a friend. The friend's name, level, signature and
// portrait with delete and visit buttons, the conversation in a ChatCircleList, and an input line
// (500 characters at most) with a send button. The lines come from the chat model; each line's
// text is measured once (its rows are shared with the model), then handed to the list.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/social/ChatInfo.h"
#include "ui/framework/UIDialog.h"

namespace engine {
// Forward declarations are enough, because this header uses these types only through pointers and
// references; the source file includes their full headers.
class InputField;
class Text;
}  // namespace engine

namespace client {

class ChatCircleList;
class FriendChatModel;

class FriendChatView : public UIDialog {
public:
    // The friend list's chat button passes this name to UIManager::Show as its own literal, so a
    // change here has to be made there too.
    static constexpr const char* VIEW_NAME = "uifriendchat";
    // The four numbers are keys of the text table and are looked up when the text is shown.
    static constexpr uint32_t kTextAtLimit = 353;
    static constexpr uint32_t kTextSendFailed = 355;
    static constexpr uint32_t kTextDeleteAsk = 356;
    static constexpr uint32_t kTextNotFriend = 576;
    // Unlike the keys above, the two captions are given to the message box as they stand.
    static constexpr const char* kDeleteYes = "确定";
    static constexpr const char* kDeleteNo = "取消";
    using ChatList = std::vector<std::shared_ptr<ChatInfo>>;

    // The hidden measuring node, a copy of the list's template cell.
    struct CalculateItem {
        engine::Ref<engine::GameObject> mRoot;
        engine::Ref<engine::Text> mOtherPlayerText, mSelfText, mTimeTitleText;
        // These widths cap the stored width of a line; for the two chat texts they are read from
        // the nodes in Bind.
        float mOtherPlayerChatTextWidth = 0;
        float mSelfChatTextWidth = 0;
        float mTimeTitleTextWidth = 0;
        void Bind(engine::GameObject* root);
    };
    // The filler of one list cell.
    struct ChatItem {
        engine::Ref<engine::GameObject> mGo, mTextGo, mTextGoBg;
        void InitUI() {}
        void UpdateUI(const std::shared_ptr<ChatInfo>& row);
    };

    FriendChatView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void InitModelData(std::any param);
    void InitFriendProfile();
    void InitInfo(int32_t rollMax, int32_t showMax, uint32_t inputUpper);
    void InitChatCircleList();
    void Register();
    // The flag allows a move to the bottom but doesn't force it: the list moves only if it was at
    // the bottom before the refresh.
    void RefreshFriendChatRecord(bool enableMoveToBottom);
    void UpdateChats();
    void CopyList(const ChatList& from, ChatList& to);
    void SetChatTextHeightAndWidth();
    void InitSetChatCircleList();
    void OnUpdateChat(int32_t ty, std::any data);
    void OnChatCircleListCellCallBack(engine::GameObject* cell, int32_t index);
    void OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 position, bool isPlayerCallback);
    void UpdateChatForScrollValueChange();
    void SetChatsForScrollValueChange();
    void OnButtonBack(engine::GameObject* go);
    void OnButtonVisit(engine::GameObject* go);
    void OnButtonDelete(engine::GameObject* go);
    void OnButtonSend(engine::GameObject* go);
    void OnDeleteFriend(bool result);
    void SendChatInfo(const std::string& content);
    void SendGetRecord();
    void InputFieldValueChangeCheck(std::string text);
    void RefreshSendButton(std::string text);
    bool ContainsFriendNode();
    static void SetImageGray(bool gray, engine::GameObject* go);

    // Read by tests.
    const ChatList& Chats() {
        HOTFIX_FN(FriendChatView, Chats, 0);
        return mChats;
    }
    int32_t UnReadNum() {
        HOTFIX_FN(FriendChatView, UnReadNum, 0);
        return mUnReadNum;
    }
    ChatCircleList* List() {
        HOTFIX_FN(FriendChatView, List, 0);
        return mChatCircleList.get();
    }

    // The friend this window talks to. Empty means no conversation, and then nothing is sent.
    std::string UID;

    // The BaseProxy_ methods call UIDialog's version by its qualified name, so they get past the
    // overrides of this class. HOTFIX_EXPOSE in the source file lists them by name, so a rename
    // has to be made in both places.
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(FriendChatView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string InputText();

    std::shared_ptr<FriendChatModel> mModel;
    // Null until InitModelData has run. It points into the model held by mModel and owns nothing.
    std::map<std::string, ChatList>* mFriendChat = nullptr;
    ChatList mChats;
    ChatList mNewChats;
    struct Nodes {
        engine::Ref<engine::GameObject> Root, TopBarCurrency, ButtonBack, FriendInfo, FriendInfo_NameText,
            FriendInfo_LevelText, FriendInfo_Signature, ButtonVisit, ButtonDelete, ScrollViewConversation, ButtonSend,
            PlayerHeadNode;
        engine::Ref<engine::InputField> inputField;
        CalculateItem CalItemGo;
    } UI;
    engine::Ref<ChatCircleList> mChatCircleList;
    // Keyed by the cell and not by the line, because a cell shows different lines as the list
    // scrolls.
    std::map<engine::GameObject*, ChatItem> mChatDic;
    int32_t mShowMax = 10;
    // Goes up with each ReceiveChat notice, and back to 0 in InitInfo or when the list is scrolled
    // to the bottom.
    int32_t mUnReadNum = 0;
    // Counted in UTF-16 units, like the field's own limit.
    uint32_t mInputUpper = 500;
};

}  // namespace client
