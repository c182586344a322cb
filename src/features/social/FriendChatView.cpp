/*
 * Runs one chat window, from opening it for a friend's uid to sending lines and showing replies.
 * Init ties UID to an entry in the chat model's map and asks for the history. Later changes come
 * back as model notices through OnUpdateChat, which copies the model's lines into mChats, measures
 * the new ones and refills the list. The list then asks for its cells through
 * OnChatCircleListCellCallBack. A sent line goes the other way, into the model's send buffer and
 * out through the proxy, and shows up when the success notice redraws the conversation. Awake has
 * to find the nodes before Init uses them.
 */
#include "features/social/FriendChatView.h"

#include <algorithm>
#include <string>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/InputField.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "features/social/ChatCircleList.h"
#include "features/social/FriendChatModel.h"
#include "features/social/FriendChatMsgProxy.h"
#include "features/social/FriendModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Without a text manager the result is an empty string, so callers can pass it straight to a tip
// or a message box.
std::string ChatText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

// Length in UTF-16 code units, as the input field's limit counts.
size_t FriendChatViewUtf16Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Bytes of the form 10xxxxxx continue a character whose lead byte was already counted, so
        // they add nothing.
        if ((c & 0xC0) == 0x80) continue;
        // A lead byte of 0xF0 or more starts a character beyond U+FFFF, which takes two UTF-16
        // units; other lead bytes count one. Two Chinese characters of three bytes each and one
        // emoji of four bytes make 10 bytes here and give 1 + 1 + 2 = 4.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// A missing node and a node without a Text component both give null, so a caller needs one check.
engine::Text* TextIn(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = Global::GetGameObjectNoErrorLog(root, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Searches the friend model's list as it is at the time of the call; the callers treat a null
// result as "not a friend now" and skip what depends on the record.
std::shared_ptr<tvrprotocol::PBFriend> FindFriend(const std::string& uid) {
    return FriendModel::GetFriendUserByUid(uid, ModelManager::GetRequired<FriendModel>()->FriendList());
}

}  // namespace

// Finds the three measuring texts and reads the widths of the two chat texts, which later cap the
// measured width of a line. With a null root the text references stay empty, and
// SetChatTextHeightAndWidth then skips the lines it would have measured.
void FriendChatView::CalculateItem::Bind(engine::GameObject* root) {
    mRoot = root;
    if (!root) return;
    mOtherPlayerText = TextIn(root, "Text_otherplayer_Dialog");
    mSelfText = TextIn(root, "Text_player_Dialog");
    mTimeTitleText = TextIn(root, "Text_Time");
    if (auto* rect = mOtherPlayerText ? mOtherPlayerText->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        mOtherPlayerChatTextWidth = rect->sizeDelta().x;
    if (auto* rect = mSelfText ? mSelfText->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        mSelfChatTextWidth = rect->sizeDelta().x;
}

// Fills the cell for one line. The nodes are looked up again at each fill because the same cell
// can show the player's line now and the friend's line after a scroll, and the two sides use
// different text and background nodes.
void FriendChatView::ChatItem::UpdateUI(const std::shared_ptr<ChatInfo>& row) {
    if (!row || !mGo) return;
    switch (row->chatFromType) {
        case ChatFromType::player:
            mTextGo = Global::GetGameObjectNoErrorLog(mGo.get(), "Text_player_Dialog");
            mTextGoBg = Global::GetGameObjectNoErrorLog(mGo.get(), "Image_player_chat_bg");
            break;
        case ChatFromType::otherPlayer:
            mTextGo = Global::GetGameObjectNoErrorLog(mGo.get(), "Text_otherplayer_Dialog");
            mTextGoBg = Global::GetGameObjectNoErrorLog(mGo.get(), "Image_otherplayer_chat_bg");
            break;
        case ChatFromType::timeTitle: mTextGo = Global::GetGameObjectNoErrorLog(mGo.get(), "Text_Time"); break;
    }
    Global::SetItemText(mTextGo.get(), row->content);
    if (mTextGoBg) mTextGoBg->SetActive(true);
}

FriendChatView::FriendChatView() { HOTFIX_CTOR(FriendChatView, 0); }

std::vector<LoadAssetDesc> FriendChatView::GetPreloadList(std::any param) {
    HOTFIX_FN(FriendChatView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The payload must be a std::string itself; a string literal held in the any would not match.
    const auto* uid = std::any_cast<std::string>(&param);
    if (!uid) return list;
    // The portrait can be added to the list only for a uid that is in the friend list; for others
    // the base class's list goes out unchanged.
    if (auto f = FindFriend(*uid)) {
        const int32_t asset = PlayerAvatar::GetAvatarAssetID(f->avatar);
        // An avatar without a portrait row has nothing to load.
        if (asset > 0) list.emplace_back(asset, engine::AssetKind::Sprite);
    }
    return list;
}

// Finds the nodes by name, then connects the buttons and the input field, then sets the first
// state of the send button. A node that isn't found leaves its reference empty, and the methods
// that use it check for that.
void FriendChatView::Awake() {
    HOTFIX_VOID(FriendChatView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = gameObject();
    UI.Root = root;
    UI.TopBarCurrency = Global::GetGameObjectNoErrorLog(root, "TopBarCurrency");
    UI.ButtonBack = Global::GetGameObjectNoErrorLog(root, "ButtonBack");
    // The labels and the two buttons below are searched under this node and not under the window
    // root, so their names need to be unique only inside it.
    UI.FriendInfo = Global::GetGameObjectNoErrorLog(root, "IndividualNode");
    UI.FriendInfo_NameText = Global::GetGameObjectNoErrorLog(UI.FriendInfo.get(), "NameText");
    UI.FriendInfo_LevelText = Global::GetGameObjectNoErrorLog(UI.FriendInfo.get(), "LevelText");
    UI.FriendInfo_Signature = Global::GetGameObjectNoErrorLog(UI.FriendInfo.get(), "RecordText");
    UI.ButtonVisit = Global::GetGameObjectNoErrorLog(UI.FriendInfo.get(), "ButtonVisit");
    UI.ButtonDelete = Global::GetGameObjectNoErrorLog(UI.FriendInfo.get(), "ButtonDelete");
    UI.ScrollViewConversation = Global::GetGameObjectNoErrorLog(root, "ScrollViewConversation");
    engine::GameObject* input = Global::GetGameObjectNoErrorLog(root, "InputField");
    UI.inputField = input ? input->GetComponent<engine::InputField>() : nullptr;
    UI.ButtonSend = Global::GetGameObjectNoErrorLog(root, "ButtonSend");
    UI.PlayerHeadNode = Global::GetGameObjectNoErrorLog(root, "PlayerHeadNode");
    UI.CalItemGo.Bind(Global::GetGameObjectNoErrorLog(root, "CalculateItem"));
    // Has to come after the lookups, since Register skips empty references and would connect
    // nothing before them.
    Register();
    // The listener on the field reacts to changes, so the starting state is set by hand. With an
    // empty field the button starts grey and can't be pressed.
    RefreshSendButton(InputText());
}

void FriendChatView::Register() {
    HOTFIX_VOID(FriendChatView, Register, 0);
    using D = DelegateUtils::GameObjectDelegate;
    if (UI.ButtonBack) RegisterButtonClick(UI.ButtonBack.get(), D::Method(this, &FriendChatView::OnButtonBack));
    if (UI.ButtonVisit) RegisterButtonClick(UI.ButtonVisit.get(), D::Method(this, &FriendChatView::OnButtonVisit));
    if (UI.ButtonDelete) RegisterButtonClick(UI.ButtonDelete.get(), D::Method(this, &FriendChatView::OnButtonDelete));
    if (UI.ButtonSend) RegisterButtonClick(UI.ButtonSend.get(), D::Method(this, &FriendChatView::OnButtonSend));
    if (UI.inputField) {
        // Both listeners hang on the same change event: the first tells the player when the limit
        // is reached, the second switches the send button.
        UI.inputField->onValueChanged.AddListener(this, &FriendChatView::InputFieldValueChangeCheck);
        UI.inputField->onValueChanged.AddListener(this, &FriendChatView::RefreshSendButton);
    }
}

// Chat notices reach the view only between OnEnable and OnDisable. The view's GUID is the key of
// the registration, and OnDisable must pass the same one to remove it.
void FriendChatView::OnEnable() {
    HOTFIX_VOID(FriendChatView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<FriendChatModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &FriendChatView::OnUpdateChat));
}

void FriendChatView::OnDisable() {
    HOTFIX_VOID(FriendChatView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FriendChatModel>()->RemoveDelegate(GetGUID());
}

// The order matters. InitModelData sets UID and mFriendChat, which the later steps read; InitInfo
// clears the unread count before it is handed to the list; InitChatCircleList registers the cell
// callback before the first refresh can ask for cells.
void FriendChatView::Init(std::any param) {
    HOTFIX_VOID(FriendChatView, Init, 0, param);
    UIDialog::Init(param);
    InitModelData(param);
    InitFriendProfile();
    InitInfo(100, 10, 500);
    InitChatCircleList();
    // InitModelData has made sure the entry exists, so the index operator doesn't insert here.
    // Lines already held by the model are shown at once, without waiting for the reply; an empty
    // conversation stays blank until a notice arrives.
    if (mFriendChat && !(*mFriendChat)[UID].empty()) RefreshFriendChatRecord(false);
}

// Connects the view to the model's conversation map. mFriendChat is a plain pointer into the
// model, and the shared pointer in mModel keeps the model alive as long as the view uses it.
void FriendChatView::InitModelData(std::any param) {
    HOTFIX_VOID(FriendChatView, InitModelData, 0, param);
    const auto* uid = std::any_cast<std::string>(&param);
    // A payload that isn't a string leaves UID empty, and SendChatInfo refuses to send with an
    // empty UID.
    UID = uid ? *uid : std::string();
    mModel = ModelManager::GetRequired<FriendChatModel>();
    mFriendChat = &mModel->FriendChat();
    // Uses find and not the index operator, to tell a conversation the map doesn't know from one
    // that is known but empty. The first kind is requested and gets an empty entry, so opening the
    // window again for that uid skips this branch.
    if (mFriendChat->find(UID) == mFriendChat->end()) {
        SendGetRecord();
        (*mFriendChat)[UID];
    }
    // Set before the model's request below, which is given no uid. OnButtonBack and OnDeleteFriend
    // clear it again when the window closes.
    mModel->CurrentChatUID = UID;
    mModel->SendPBChatGetRecordREQ();
}

// Fills the header from the friend record. Without a record, or for a missing name or signature or
// a level of 0, the label keeps the text it had.
void FriendChatView::InitFriendProfile() {
    HOTFIX_VOID(FriendChatView, InitFriendProfile, 0);
    auto f = FindFriend(UID);
    if (!f) return;
    if (f->name) Global::SetItemText(UI.FriendInfo_NameText.get(), *f->name);
    if (f->sign) Global::SetItemText(UI.FriendInfo_Signature.get(), *f->sign);
    if (f->level != 0) Global::SetItemText(UI.FriendInfo_LevelText.get(), std::to_string(f->level));
    if (engine::GameObject* head = UI.PlayerHeadNode.get()) {
        auto* avatar = head->GetComponent<PlayerAvatar>();
        // The component is added the first time and found again on later calls, so the head node
        // doesn't collect several.
        if (!avatar) avatar = head->AddComponent<PlayerAvatar>();
        avatar->SetAvatar(f->avatar);
    }
}

// Resets the values of one opening. The same inputUpper goes to the field as its limit and to
// mInputUpper for the tip, so the tip appears exactly where the field stops taking text.
void FriendChatView::InitInfo(int32_t rollMax, int32_t showMax, uint32_t inputUpper) {
    HOTFIX_VOID(FriendChatView, InitInfo, 0, rollMax, showMax, inputUpper);
    mShowMax = showMax;
    mUnReadNum = 0;
    mInputUpper = inputUpper;
    if (UI.inputField) UI.inputField->SetCharacterLimit(static_cast<int>(inputUpper));
}

// Gets the list component and registers two callbacks: one fills a cell for a line index, the
// other follows scrolling to notice when the bottom is reached. If the scroll view or the
// component is missing, mChatCircleList is null and the later steps do without the list.
void FriendChatView::InitChatCircleList() {
    HOTFIX_VOID(FriendChatView, InitChatCircleList, 0);
    mChatCircleList = UI.ScrollViewConversation ? UI.ScrollViewConversation->GetComponent<ChatCircleList>() : nullptr;
    if (!mChatCircleList) return;
    mChatCircleList->RegisterCellRefresh(
        ChatCircleList::ListCellCallback::Method(this, &FriendChatView::OnChatCircleListCellCallBack));
    mChatCircleList->RegisterScrollRectonValueChangedcellRefreshCallback(ChatCircleList::ScrollRectonValueChangedcellRefresh::Method(
        this, &FriendChatView::OnScrollRectonValueChangedcellRefreshCallback));
}

void FriendChatView::RefreshFriendChatRecord(bool enableMoveToBottom) {
    HOTFIX_VOID(FriendChatView, RefreshFriendChatRecord, 0, enableMoveToBottom);
    // Read before the list is refilled, because UpdateChats sets the list up anew and the old
    // scroll position would be lost. A player who has scrolled up to read older lines is therefore
    // not pulled down by a new message.
    const bool wasAtBottom = enableMoveToBottom && mChatCircleList && mChatCircleList->IsBottom();
    if (mFriendChat) CopyList((*mFriendChat)[UID], mChats);
    UpdateChats();
    if (enableMoveToBottom && wasAtBottom && mChatCircleList) mChatCircleList->MoveToBottom();
}

// Measuring comes first, because the list is handed the rows and they must already carry their
// height and width.
void FriendChatView::UpdateChats() {
    HOTFIX_VOID(FriendChatView, UpdateChats, 0);
    SetChatTextHeightAndWidth();
    InitSetChatCircleList();
}

void FriendChatView::CopyList(const ChatList& from, ChatList& to) {
    HOTFIX_VOID(FriendChatView, CopyList, 0, from, to);
    // Without this check, clearing the target would also empty the source when both are the same
    // vector.
    if (&from == &to) return;
    to.clear();
    // Copies the shared pointers, not the lines, so sizes written later through mChats land in the
    // model's rows too.
    to.insert(to.end(), from.begin(), from.end());
}

// Measures each line that has no height yet, with the hidden text of the matching side. A
// textHeight of 0 means "not measured". As the rows belong to the model as well, a line measured
// once is skipped in later refreshes and when the window is opened again.
void FriendChatView::SetChatTextHeightAndWidth() {
    HOTFIX_VOID(FriendChatView, SetChatTextHeightAndWidth, 0);
    CalculateItem& cal = UI.CalItemGo;
    if (cal.mRoot) cal.mRoot->SetActive(true);
    for (const auto& row : mChats) {
        if (!row || row->textHeight != 0) continue;
        engine::Text* text = nullptr;
        float limit = 0;
        switch (row->chatFromType) {
            case ChatFromType::timeTitle: text = cal.mTimeTitleText.get(); limit = cal.mTimeTitleTextWidth; break;
            case ChatFromType::otherPlayer: text = cal.mOtherPlayerText.get(); limit = cal.mOtherPlayerChatTextWidth; break;
            case ChatFromType::player: text = cal.mSelfText.get(); limit = cal.mSelfChatTextWidth; break;
        }
        if (!text) continue;
        auto* rect = text->gameObject()->GetComponent<engine::RectTransform>();
        // The preferred sizes depend on the content, so the text has to be set before they are
        // read.
        text->SetText(row->content);
        // The wrapped height at the node's own width, then the one-line width.
        const float height = text->preferredHeight();
        const float width = text->preferredWidth();
        // Changes the height and keeps x, because the width of this node decides where the next
        // line wraps.
        if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
        row->textHeight = height;
        // The one-line width is capped at the node's width. With a node 400 wide, a line that
        // would need 950 is stored as 400 with its wrapped height, while one that needs 120 keeps
        // 120.
        row->textWidth = std::min(limit, width);
    }
    if (cal.mRoot) cal.mRoot->SetActive(false);
}

void FriendChatView::InitSetChatCircleList() {
    HOTFIX_VOID(FriendChatView, InitSetChatCircleList, 0);
    if (!mChatCircleList) return;
    // A stopped list keeps the position it stopped at. Otherwise the position is the number of
    // lines, so 12 lines give 12, one past the last index.
    const int32_t pos = mChatCircleList->IsStop() ? mChatCircleList->GetStopContentPos() : static_cast<int32_t>(mChats.size());
    mChatCircleList->InitListByCell(mChats, mUnReadNum, pos, true);
}

// Turns a model notice into a redraw or a tip. The payload isn't used; the lines are read from the
// model again, so the model has to be updated before it sends the notice.
void FriendChatView::OnUpdateChat(int32_t ty, std::any data) {
    HOTFIX_VOID(FriendChatView, OnUpdateChat, 0, ty, data);
    switch (static_cast<ChatNetMsgType>(ty)) {
        case ChatNetMsgType::SendChatError: BubbleTipsModel::Show(ChatText(kTextSendFailed), {}); break;
        case ChatNetMsgType::SendChatSucceed:
        case ChatNetMsgType::ReceiveFriendChats: RefreshFriendChatRecord(true); break;
        case ChatNetMsgType::ReceiveChat:
            // Counted before the refresh, since the refresh passes mUnReadNum on to the list.
            ++mUnReadNum;
            RefreshFriendChatRecord(true);
            break;
        default: break;
    }
}

// Called by the list to fill a cell with the line at an index of mChats. An index outside the
// present lines is ignored. Each cell gets one ChatItem at its first use, which is then reused for
// whatever line the cell shows.
void FriendChatView::OnChatCircleListCellCallBack(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FriendChatView, OnChatCircleListCellCallBack, 0, cell, index);
    if (!cell || index < 0 || static_cast<size_t>(index) >= mChats.size()) return;
    auto it = mChatDic.find(cell);
    if (it == mChatDic.end()) {
        ChatItem item;
        item.mGo = cell;
        item.InitUI();
        // The iterator of the new entry replaces the failed lookup, so both paths end in the same
        // call below.
        it = mChatDic.emplace(cell, std::move(item)).first;
    }
    it->second.UpdateUI(mChats[static_cast<size_t>(index)]);
}

// Reaching the bottom counts as having read everything, so the unread count goes back to 0. At any
// other scroll position nothing happens.
void FriendChatView::OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 position, bool isPlayerCallback) {
    HOTFIX_VOID(FriendChatView, OnScrollRectonValueChangedcellRefreshCallback, 0, position, isPlayerCallback);
    if (!mChatCircleList || !mChatCircleList->IsBottom()) return;
    mUnReadNum = 0;
    if (!mNewChats.empty()) UpdateChatForScrollValueChange();
    mNewChats.clear();
}

void FriendChatView::UpdateChatForScrollValueChange() {
    HOTFIX_VOID(FriendChatView, UpdateChatForScrollValueChange, 0);
    if (!mChatCircleList || !mChatCircleList->IsBottom() || mNewChats.empty()) return;
    SetChatsForScrollValueChange();
    UpdateChats();
}

void FriendChatView::SetChatsForScrollValueChange() {
    HOTFIX_VOID(FriendChatView, SetChatsForScrollValueChange, 0);
    const auto n = static_cast<int32_t>(mNewChats.size());
    const auto m = static_cast<int32_t>(mChats.size());
    // Drops the oldest shown lines to make room. With mShowMax 10, 8 shown and 5 new lines, the
    // last min(8, 10 - 5) = 5 old lines stay and the 5 new ones follow, which makes 10.
    if (n < mShowMax && m + n > mShowMax) {
        ChatList shown(mChats.end() - std::min(m, mShowMax - n), mChats.end());
        shown.insert(shown.end(), mNewChats.begin(), mNewChats.end());
        mChats = std::move(shown);
    } else if (n < mShowMax) {
        mChats.insert(mChats.end(), mNewChats.begin(), mNewChats.end());
    } else {
        // The new lines alone reach the maximum, so just the last mShowMax of them stay: of 14
        // with a maximum of 10, the first 4 are left out.
        mChats.assign(mNewChats.end() - mShowMax, mNewChats.end());
    }
    mNewChats.clear();
}

void FriendChatView::OnButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(FriendChatView, OnButtonBack, 0, go);
    // Undoes what InitModelData set, so the model doesn't go on holding this conversation as the
    // current one after the window has closed.
    if (mModel) mModel->CurrentChatUID.clear();
    UIManager::GetInstance()->Close(GetWindowName());
}

void FriendChatView::OnButtonVisit(engine::GameObject* go) { HOTFIX_VOID(FriendChatView, OnButtonVisit, 0, go); }

// Asks before deleting. The friend list is checked first, since the other player may have left it
// while the window was open. The answer arrives later in OnDeleteFriend.
void FriendChatView::OnButtonDelete(engine::GameObject* go) {
    HOTFIX_VOID(FriendChatView, OnButtonDelete, 0, go);
    if (!ContainsFriendNode()) {
        BubbleTipsModel::Show(ChatText(kTextNotFriend), {});
        return;
    }
    auto f = FindFriend(UID);
    std::string msg = ChatText(kTextDeleteAsk);
    const std::string name = f ? f->name.value_or("") : std::string();
    // The search goes on after the inserted name, so a name that itself contains "{0}" can't make
    // the loop run forever. In "Delete {0}?" the mark is at 7; with the name "Ann" the next search
    // starts at 10.
    for (size_t at = msg.find("{0}"); at != std::string::npos; at = msg.find("{0}", at + name.size())) msg.replace(at, 3, name);
    MsgBoxView::Show(msg, DelegateUtils::BoolDelegate::Method(this, &FriendChatView::OnDeleteFriend), false, kDeleteYes,
                     kDeleteNo);
}

// A "no" leaves everything as it is. A "yes" sends the request and closes the window without
// waiting for the reply.
void FriendChatView::OnDeleteFriend(bool result) {
    HOTFIX_VOID(FriendChatView, OnDeleteFriend, 0, result);
    if (!result) return;
    ModelManager::GetRequired<FriendModel>()->SendDelete(UID);
    if (mModel) mModel->CurrentChatUID.clear();
    UIManager::GetInstance()->Close(GetWindowName());
}

std::string FriendChatView::InputText() {
    HOTFIX_FN(FriendChatView, InputText, 0);
    return UI.inputField ? UI.inputField->text() : std::string();
}

void FriendChatView::OnButtonSend(engine::GameObject* go) {
    HOTFIX_VOID(FriendChatView, OnButtonSend, 0, go);
    const std::string text = InputText();
    if (text.empty()) return;
    SendChatInfo(text);
    if (UI.inputField) UI.inputField->SetText("");
}

// Sends one line. It isn't added to mChats here; OnUpdateChat redraws the conversation when the
// model reports that the sending succeeded.
void FriendChatView::SendChatInfo(const std::string& content) {
    HOTFIX_VOID(FriendChatView, SendChatInfo, 0, content);
    if (UID.empty() || !mModel) return;
    std::shared_ptr<ChatInfo> buffer = mModel->ChatInfoSendBuffer();
    // The buffer is shared with the model, so what is written here is what the model holds for the
    // line being sent. It is filled before the request goes out, so it is ready when a reply
    // comes.
    if (buffer) {
        buffer->content = content;
        buffer->speakerUid = ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
    }
    // Checked at the moment of sending, because the friendship can end while the conversation is
    // open.
    if (!ContainsFriendNode()) {
        BubbleTipsModel::Show(ChatText(kTextNotFriend), {});
        return;
    }
    MsgProxyManager::GetRequired<FriendChatMsgProxy>()->SendPBChatSendREQ(content, UID);
}

void FriendChatView::SendGetRecord() {
    HOTFIX_VOID(FriendChatView, SendGetRecord, 0);
    MsgProxyManager::GetRequired<FriendChatMsgProxy>()->SendPBChatGetRecordREQ(UID);
}

void FriendChatView::InputFieldValueChangeCheck(std::string text) {
    HOTFIX_VOID(FriendChatView, InputFieldValueChangeCheck, 0, text);
    // Compares for equality, because the field's own limit keeps the text from growing past it.
    // With a limit of 500, a text of 499 units shows nothing and one of 500 shows the tip.
    if (FriendChatViewUtf16Length(text) == mInputUpper) BubbleTipsModel::Show(ChatText(kTextAtLimit), {});
}

// Grey look and pressing are switched together. Just an empty text blocks the button; a text of
// spaces counts as text.
void FriendChatView::RefreshSendButton(std::string text) {
    HOTFIX_VOID(FriendChatView, RefreshSendButton, 0, text);
    if (!UI.ButtonSend) return;
    const bool hasText = !text.empty();
    SetImageGray(!hasText, UI.ButtonSend.get());
    Global::SetButtonInteractable(UI.ButtonSend.get(), hasText);
}

// Asks the friend model's list anew at each call, so a friend removed a moment ago is noticed by
// the next send or delete.
bool FriendChatView::ContainsFriendNode() {
    HOTFIX_FN(FriendChatView, ContainsFriendNode, 0);
    return FriendModel::ContainsFriendNode(ModelManager::GetRequired<FriendModel>()->FriendList(), UID);
}

void FriendChatView::SetImageGray(bool gray, engine::GameObject* go) {
    HOTFIX_STATIC_VOID(FriendChatView, SetImageGray, 0, gray, go);
    // The object may be missing or already destroyed, so it is checked before it is passed on.
    if (!engine::IsAlive(go)) return;
    Global::SetImageGray(gray, go);
}

HOTFIX_EXPOSE(FriendChatView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList,
              UID, mUnReadNum, mShowMax);

}  // namespace client
