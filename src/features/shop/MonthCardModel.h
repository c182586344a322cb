#pragma once
// The month cards' model. Stand-in (docs/stand-ins.md): the privileges of the running month cards
// are the privilege rows of the ids a test put in.
#include <cstdint>
#include <vector>

#include "core/IModel.h"

namespace tvrtemplate {
struct PRIVILEGE;
}

namespace client {

class MonthCardModel : public IModel {
public:
    MonthCardModel();
    // A new list of the privilege rows of every month card with days left, in card order; valid
    // while the tables are loaded.
    std::vector<tvrtemplate::PRIVILEGE*> GetActivatedPrivileges();

    // The privilege ids of the running cards, in order (a missing row is left out after the
    // table's miss line).
    void StandInSetActivatedPrivilegeIds(std::vector<uint32_t> ids);

private:
    std::vector<uint32_t> mPrivilegeIds;
};

}  // namespace client
