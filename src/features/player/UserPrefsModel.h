#pragma once
// The per-player memories kept in stored preferences. Stand-in (docs/stand-ins.md): clearing the
// cafe menu's read marks is recorded; nothing is stored.
#include "core/IModel.h"

namespace client {

class UserPrefsModel : public IModel {
public:
    UserPrefsModel();
    // Every food type's page of the sell menu counts as unread again.
    void ClearMenuReadState();
};

}  // namespace client
