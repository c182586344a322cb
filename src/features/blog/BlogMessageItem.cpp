/*
 * Holds what the notices share: a row height that stays 400 until one is set, and a test on the
 * sender.
 */
#include "features/blog/BlogMessageItem.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"

namespace client {

BlogMessageItem::BlogMessageItem() { HOTFIX_CTOR(BlogMessageItem, 0); }

BlogMessageItem::~BlogMessageItem() = default;

void BlogMessageItem::SetNodeHeight(float height) {
    HOTFIX_VOID(BlogMessageItem, SetNodeHeight, 0, height);
    mNodeHeight = height;
}

float BlogMessageItem::GetNodeHeight() {
    HOTFIX_FN(BlogMessageItem, GetNodeHeight, 0);
    return mNodeHeight;
}

// True if the sender's row is missing or its is_lovelevel is not 1; the ID comes from the
// subclass.
bool BlogMessageItem::IsMessagePeopleOthers() {
    HOTFIX_FN(BlogMessageItem, IsMessagePeopleOthers, 0);
    const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(GetMessagePeopleID());
    return !people || people->is_lovelevel != 1;
}

}  // namespace client
