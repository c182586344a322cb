#pragma once
// The model of the contacts list: holds nothing; the view works with FaceTimeModel.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class Contacts_MainListModel : public IModel {
public:
    Contacts_MainListModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    HOTFIX_EXPOSED(Contacts_MainListModel);
};

}  // namespace client
