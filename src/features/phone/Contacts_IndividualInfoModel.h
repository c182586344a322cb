#pragma once
// The player's favor total with every character, from the server's whole-list push and its
// one-gain pushes; a positive gain is announced (event 0) and re-evaluates the dating states.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBFavor;
struct PBFavorNOTIFY;
struct PBAddFavorNOTIFY;
}  // namespace tvrprotocol

namespace client {

enum class Contacts_IndividualInfoModelType : int32_t { PBAddFavorNOTIFY = 0 };  // a Bundle with "value" and "peopleId"

class Contacts_IndividualInfoModel : public IModel {
public:
    Contacts_IndividualInfoModel();

    // 0 for a character without an entry.
    uint32_t GetFavorByPeopleId(uint32_t peopleId);
    void OnPBFavorNOTIFY(const std::shared_ptr<tvrprotocol::PBFavorNOTIFY>& notify);
    void OnPBAddFavorNOTIFY(const std::shared_ptr<tvrprotocol::PBAddFavorNOTIFY>& notify);
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    std::vector<std::shared_ptr<tvrprotocol::PBFavor>> favorList;

    HOTFIX_EXPOSED(Contacts_IndividualInfoModel);
};

}  // namespace client
