#pragma once
// One mail of the box: its MAIL row (or its own title and text), send time, deadline, read state
// and attachments, built from a PBMailData record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace tvrtemplate {
struct MAIL;
}
namespace tvrprotocol {
struct PBMailData;
}

namespace client {

enum class MailStatus : uint32_t { Unread = 0, Read = 1 };

class MailItem {
public:
    // One attachment.
    struct ItemData {
        uint32_t catagory = 0;
        uint32_t id = 0;
        uint32_t num = 0;
    };

    MailItem();

    uint64_t Sid();
    void SetSid(uint64_t sid);
    uint32_t Id();
    // A non-zero id looks its MAIL row up; id 0 keeps the row as it was.
    void SetId(uint32_t id);
    uint32_t TimeStamp();
    void SetTimeStamp(uint32_t timeStamp);
    uint32_t DeadLine();
    void SetDeadLine(uint32_t deadLine);
    std::string Title();
    std::string Content();
    uint32_t Status();
    void SetStatus(uint32_t status);
    std::vector<ItemData>& ListItems();

    // The MAIL row's texts for a record with an id ("?????" without the row), else the record's own.
    void SetTitleAndContent(std::shared_ptr<tvrprotocol::PBMailData> data);
    void SetAttachedItems(std::shared_ptr<tvrprotocol::PBMailData> data);
    // Local date texts in the pattern of text 279.
    std::string GetMailTimeStamp();
    std::string GetMailDeadlineStamp();

    HOTFIX_EXPOSED(MailItem);

private:
    uint64_t mSid = 0;
    const tvrtemplate::MAIL* mTemplate = nullptr;
    uint32_t mId = 0;
    uint32_t mTimeStamp = 0;
    uint32_t mDeadLine = 0;
    std::string mTitle;
    std::string mContent;
    uint32_t mStatus = 0;
    std::vector<ItemData> mListItems;
};

}  // namespace client
