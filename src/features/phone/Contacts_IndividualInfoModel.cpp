/*
 * Keeps the favor totals in one list that the two server pushes change and GetFavorByPeopleId
 * reads. A whole-list push replaces the list, while a gain is added to the matching entry in
 * place. DateModel is told after the totals are up to date.
 */
#include "features/phone/Contacts_IndividualInfoModel.h"

#include "core/ModelManager.h"
#include "features/dating/DateModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"

namespace client {

Contacts_IndividualInfoModel::Contacts_IndividualInfoModel() { HOTFIX_CTOR(Contacts_IndividualInfoModel, 0); }

uint32_t Contacts_IndividualInfoModel::GetFavorByPeopleId(uint32_t peopleId) {
    HOTFIX_FN(Contacts_IndividualInfoModel, GetFavorByPeopleId, 0, peopleId);
    // Null entries are passed over, and the first match counts.
    for (const auto& favor : favorList)
        if (favor && static_cast<uint32_t>(favor->id) == peopleId) return static_cast<uint32_t>(favor->val);
    return 0;
}

void Contacts_IndividualInfoModel::OnPBFavorNOTIFY(const std::shared_ptr<tvrprotocol::PBFavorNOTIFY>& notify) {
    HOTFIX_VOID(Contacts_IndividualInfoModel, OnPBFavorNOTIFY, 0, notify);
    if (!notify) return;
    favorList = notify->favor;
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
}

void Contacts_IndividualInfoModel::OnPBAddFavorNOTIFY(const std::shared_ptr<tvrprotocol::PBAddFavorNOTIFY>& notify) {
    HOTFIX_VOID(Contacts_IndividualInfoModel, OnPBAddFavorNOTIFY, 0, notify);
    if (!notify || !notify->favor) return;
    const auto& gain = notify->favor;
    bool matched = false;
    // There is no break on a match, so each entry with this id takes the gain. A gain of -5 on 30
    // wraps through the unsigned sum to 25.
    for (const auto& favor : favorList) {
        if (!favor || favor->id != gain->id) continue;
        // Totals wrap as 32-bit numbers rather than overflow.
        favor->val = static_cast<int32_t>(static_cast<uint32_t>(favor->val) + static_cast<uint32_t>(gain->val));
        matched = true;
    }
    // A first gain becomes the entry itself, its value standing as the total.
    if (!matched) favorList.push_back(gain);
    // A zero or negative gain has changed the total by now, but it is not announced.
    if (gain->val < 1) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("value", static_cast<uint32_t>(gain->val)).SetValue("peopleId", static_cast<uint32_t>(gain->id));
    InvokeDelegates(static_cast<int32_t>(Contacts_IndividualInfoModelType::PBAddFavorNOTIFY), bundle);
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
}

void Contacts_IndividualInfoModel::Reset() {
    HOTFIX_VOID(Contacts_IndividualInfoModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(Contacts_IndividualInfoModel, favorList, BaseProxy_Reset);

}  // namespace client
