/*
 * Passes Reset on to the IModel base and adds no state of its own to clear.
 */
#include "features/phone/Contacts_MainListModel.h"

namespace client {

Contacts_MainListModel::Contacts_MainListModel() { HOTFIX_CTOR(Contacts_MainListModel, 0); }

void Contacts_MainListModel::Reset() {
    HOTFIX_VOID(Contacts_MainListModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(Contacts_MainListModel, BaseProxy_Reset);

}  // namespace client
