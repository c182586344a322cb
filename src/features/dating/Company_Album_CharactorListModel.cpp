#include "features/dating/Company_Album_CharactorListModel.h"

#include "core/Hotfix.h"

namespace client {

Company_Album_CharactorListModel::Company_Album_CharactorListModel() { HOTFIX_CTOR(Company_Album_CharactorListModel, 0); }

bool Company_Album_CharactorListModel::isAlreadyCompleteOption(uint32_t eventId, uint32_t index) {
    HOTFIX_FN(Company_Album_CharactorListModel, isAlreadyCompleteOption, 0, eventId, index);
    auto found = mCompleted.find(eventId);
    return found != mCompleted.end() && found->second.count(index) > 0;
}

void Company_Album_CharactorListModel::StandInSetCompleted(uint32_t eventId, const std::set<uint32_t>& indices) {
    HOTFIX_VOID(Company_Album_CharactorListModel, StandInSetCompleted, 0, eventId, indices);
    mCompleted[eventId] = indices;
}

}  // namespace client
