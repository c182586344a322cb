#pragma once
// The mail box: not loaded at login, when the pushes only count new mail; loaded once the list
// view asks for it, then kept in step with the server's replies and pushes.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/social/MailItem.h"

namespace tvrprotocol {
struct PBMailData;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

enum class MailModelType : int32_t {
    InitMailInfo = 0,
    NewMail = 1,
    AddMail = 2,
    ReadMail = 3,
    RewardMail = 4,
    RewardMailEnd = 5,
    RemoveMail = 6,
    InvalidMail = 7,
    ModifyMail = 8,
    SelectMail = 9,
};

class MailModel : public IModel {
public:
    using MailList = std::vector<std::shared_ptr<MailItem>>;
    using MailRecords = std::vector<std::shared_ptr<tvrprotocol::PBMailData>>;

    MailModel();

    MailList& ListMailItem();
    std::shared_ptr<MailItem> GetMailBySid(uint64_t sid);
    void UpdateMailItem(std::shared_ptr<tvrprotocol::PBMailData> mailData, std::shared_ptr<MailItem> mail);
    void RemoveMailBySid(uint64_t sid);
    // Unread first, then with attachments, then newer first.
    void SortMailList(MailList& mailList);
    // False, after removing the mail, once its deadline second has come.
    bool CheckMailValid(std::shared_ptr<MailItem> mail);
    int32_t GetUnreadMailNum();

    uint32_t MailBoxNum();
    void SetMailBoxNum(uint32_t num);
    uint32_t UnreadMailNum();
    void SetUnreadMailNum(uint32_t num);
    bool MailBoxInited();
    void SetMailBoxInited(bool inited);

    void OnLoginMailUnreadNOTIFY(int32_t num);
    void OnMailInitACK(const MailRecords& mails);
    void OnMailAddNOTIFY(const MailRecords& mails);
    void OnMailModifyNOTIFY(std::shared_ptr<tvrprotocol::PBMailData> mail);
    void OnMailReadACK(const std::vector<uint64_t>& ids);
    void OnMailRewardACK(const std::vector<uint64_t>& ids);
    void OnMailRewardNOTIFY(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& items);
    void OnMailRemoveACK(const std::vector<uint64_t>& ids);

    // Filled and shown by the mail views during a collection; the model never fills it.
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> RewardListPB;

    HOTFIX_EXPOSED(MailModel);

private:
    MailList mListMailItem;
    uint32_t mMailBoxNum = 0;
    uint32_t mUnreadMailNum = 0;
    bool mMailBoxInited = false;
};

}  // namespace client
