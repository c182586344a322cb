#pragma once
// The reward gifts of the RGIFT table as records: names, icon and the filled reward slots.
#include <cstdint>
#include <memory>
#include <string>

#include "core/DBItemDataBase.h"
#include "core/IModel.h"

namespace tvrtemplate {
struct RGIFT;
}  // namespace tvrtemplate

namespace client {

class GiftModel : public IModel {
public:
    GiftModel();
    // Never none: an id without a row gives an empty record.
    std::shared_ptr<DBRGIFT> GetDBRGIFT(uint32_t id);
    // The row's unsigned column of that name; 0 for no row, no such column or one of another kind.
    uint32_t GetUintValue(const tvrtemplate::RGIFT* obj, const std::string& pname);
};

}  // namespace client
