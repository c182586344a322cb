/*
 * Builds a new gift record from a table row on each request and caches nothing, so callers do not
 * share records. The row keeps its rewards in numbered column triples, which GetUintValue reads by
 * name and GetDBRGIFT gathers into one list.
 */
#include "features/shop/GiftModel.h"

#include "config/TemplateManager.h"
#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {
constexpr int kSlots = 10;
}

GiftModel::GiftModel() { HOTFIX_CTOR(GiftModel, 0); }

std::shared_ptr<DBRGIFT> GiftModel::GetDBRGIFT(uint32_t id) {
    HOTFIX_FN(GiftModel, GetDBRGIFT, 0, id);
    auto gift = std::make_shared<DBRGIFT>();
    const tvrtemplate::RGIFT* row = TemplateManager::GetInstance()->GetRGift(id);
    if (!row) return gift;
    gift->id = row->id;
    gift->icon = row->item_icon;
    gift->text_gift_name = row->txt_gift_name;
    gift->text_desc = row->txt_des_info;
    // An empty slot does not end the list: the table leaves gaps.
    for (int n = 1; n <= kSlots; ++n) {
        // The number is not padded: slot 3 reads item_type_3, item_id_3 and item_amount_3.
        const std::string slot = std::to_string(n);
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = GetUintValue(row, "item_type_" + slot);
        dis->id = GetUintValue(row, "item_id_" + slot);
        dis->num = GetUintValue(row, "item_amount_" + slot);
        // All three values must be non-zero. If slots 1 and 3 are filled and slot 2 has amount 0,
        // the list gets two entries, so a list index is not a slot number.
        if (dis->id != 0 && dis->category != 0 && dis->num != 0) gift->list.push_back(dis);
    }
    return gift;
}

uint32_t GiftModel::GetUintValue(const tvrtemplate::RGIFT* obj, const std::string& pname) {
    HOTFIX_FN(GiftModel, GetUintValue, 0, obj, pname);
    if (!obj) return 0;
    const uint32_t* value = tvrtemplate::FindColumnAs<uint32_t>(*obj, pname);
    return value ? *value : 0;
}

}  // namespace client
