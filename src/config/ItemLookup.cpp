/*
 * Turns table rows into the data that items and gifts are shown with. FillItem picks the table by
 * the item's type, finds the row by its ID and writes texts, icon, quality and path into the
 * caller's item; tables with the usual columns go through the Standard template, the others are
 * copied field by field. MakeRGift builds a new object instead, folding the numbered columns of a
 * gift row into a list. Both read rows owned by the tables and change none of them.
 */
#include "config/ItemLookup.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "config/tables/rows/BlogTables.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/MakeupTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/global/TemplateConst.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// Type texts of a dish group: its first dish's name with these type and description lines.
constexpr uint32_t kFoodGroupTypeText = 406;
constexpr uint32_t kFoodGroupDescText = 407;

// Path columns are nullable in most tables, plain text in a few.
std::string PathText(const std::string& path) { return path; }
// The two overloads let Standard take either kind of path column; a null path becomes an empty
// string.
std::string PathText(const std::optional<std::string>& path) { return path.value_or(std::string()); }

// The standard columns: name, type and description texts, path, picture and quality.
template <class Row>
void Standard(DBItemDataBase& item, const Row& row) {
    // The column names are resolved at compile time for each Row, so a table that lacks one of
    // them cannot use this template and is copied by hand in FillItem. ID and itemType stay as
    // they are.
    item.NameKey = row.txt_name;
    item.typeKey = row.txt_desc_type;
    item.descKey = row.txt_desc;
    item.path = PathText(row.path);
    item.icon = row.icon;
    item.quality = static_cast<int32_t>(row.quality);
}

// A character's picture is the icon of its first picture row.
void CharacterLook(DBItemDataBase& item, const tvrtemplate::CHARACTER& character) {
    const tvrtemplate::PICTURE* picture = TemplateManager::GetInstance()->GetPictureByID(character.cg1);
    // Without a picture row the icon becomes 0 rather than keeping an earlier one; the quality
    // comes from the character either way.
    item.icon = picture ? picture->icon : 0;
    item.quality = static_cast<int32_t>(character.quality);
}

}  // namespace

// True says that the type is handled, not that a row was found: an ITEM with an unknown ID returns
// true with its fields as they came in. A caller that reuses an item therefore may still see the
// earlier values.
bool ItemLookup::FillItem(DBItemDataBase& item) {
    HOTFIX_STATIC_FN(ItemLookup, FillItem, 0, item);
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t id = item.ID;
    switch (item.itemType) {
        case TemplateConst::CHARACTER:
            if (const auto* row = tables->GetCharacterByID(id)) {
                item.NameKey = row->txt_name;
                item.typeKey = row->txt_desc_type;
                item.descKey = row->txt_desc;
                item.path = PathText(row->path);
                // The icon is reached through the picture table, which is why this case does not
                // use Standard.
                CharacterLook(item, *row);
            }
            return true;
        case TemplateConst::EXPERIENCEITEM:
            if (const auto* row = tables->GetExperienceItemByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::RESOURCEITEM:
            if (const auto* row = tables->GetResourceItemByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::ORNAMENT:
            if (const auto* row = tables->GetOrnamentByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::FGROUP: {
            const auto* group = tables->GetFoodGroupById(id);
            // The emptiness check has to come before front(), which is undefined on an empty list.
            if (!group || group->food_id.empty()) return true;
            const auto* food = tables->GetFoodById(group->food_id.front());
            if (!food) return true;
            // Name, icon and quality are those of the first dish, the two other texts are fixed;
            // the path is left as it was.
            item.NameKey = food->txt_name;
            item.typeKey = kFoodGroupTypeText;
            item.descKey = kFoodGroupDescText;
            item.icon = food->icon;
            item.quality = static_cast<int32_t>(food->quality);
            return true;
        }
        case TemplateConst::EQUIPMENT:
            if (const auto* row = tables->GetEquipmentGroupById(id)) {
                item.NameKey = row->txt_name;
                item.descKey = row->txt_name;
                item.icon = row->icon_id;
                item.path.clear();
                // The item takes the type named in its row, so a second FillItem on the same item
                // switches on that type and may read another table. The gift, ticket and visitor
                // cases do the same.
                item.itemType = row->type;
            }
            return true;
        case TemplateConst::TELEPHONE:
            if (const auto* row = tables->GetTELEPHONEById(id)) Standard(item, *row);
            return true;
        case TemplateConst::MESSAGE:
            if (const auto* row = tables->GetMESSAGEById(id)) Standard(item, *row);
            return true;
        case TemplateConst::WEIBO:
            if (const auto* row = tables->GetBlogByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::CHARACTER_PIECE:
            if (const auto* row = tables->GetCharacterPieceByID(id)) {
                item.NameKey = row->txt_name;
                item.typeKey = row->txt_desc_type;
                item.descKey = row->txt_desc;
                item.path = PathText(row->path);
                // A piece has its own texts and path but looks like the character it belongs to.
                // If that character has no row, icon and quality stay unchanged.
                if (const auto* character = tables->GetCharacterByID(row->character_id)) CharacterLook(item, *character);
            }
            return true;
        case TemplateConst::ITEM:
            if (const auto* row = tables->GetITEMById(id)) Standard(item, *row);
            return true;
        case TemplateConst::RGIFT:
            if (const auto* row = tables->GetRGift(id)) {
                item.NameKey = row->txt_gift_name;
                item.descKey = row->txt_des_info;
                item.icon = row->item_icon;
                item.quality = static_cast<int32_t>(row->quality);
                // Clears a path left from earlier use of the item, since no path is taken from
                // this row.
                item.path.clear();
                item.itemType = row->type;
            }
            return true;
        case TemplateConst::TICKETTEMPLATE:
            if (const auto* row = tables->GetTicket(id)) {
                // Standard goes first for the common columns; the ID and type it leaves alone are
                // then taken from the row.
                Standard(item, *row);
                item.ID = row->id;
                item.itemType = row->type;
            }
            return true;
        case TemplateConst::BATTLEKEY:
            // Handled without a table: the item keeps what the caller put in.
            return true;
        case TemplateConst::COMPANY_ITEM:
            if (const auto* row = tables->GetCompanyItemById(id)) Standard(item, *row);
            return true;
        case TemplateConst::FVISITOR:
            if (const auto* row = tables->GetFVisitor(id)) {
                item.NameKey = row->txt_name;
                item.descKey = row->txt_name;
                item.icon = row->icon;
                item.path.clear();
                item.itemType = row->type;
            }
            return true;
        case TemplateConst::ACTIVITYITEM:
            if (const auto* row = tables->GetACTIVITYITEMById(id)) Standard(item, *row);
            return true;
        case TemplateConst::PROFILE:
            if (const auto* row = tables->GetProfileByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::FRAME:
            if (const auto* row = tables->GetFrameByID(id)) Standard(item, *row);
            return true;
        case TemplateConst::MAKEUPITEM:
            if (const auto* row = tables->GetMakeUpByID(id)) Standard(item, *row);
            return true;
        default:
            // An unhandled type leaves the item untouched, and this is the only way to get false.
            return false;
    }
}

// A null row gives a null gift, so a lookup result can be passed in unchecked but the returned
// pointer must be tested. Otherwise each call makes a new gift that shares nothing with the row.
std::shared_ptr<DBRGIFT> ItemLookup::MakeRGift(const tvrtemplate::RGIFT* row) {
    HOTFIX_STATIC_FN(ItemLookup, MakeRGift, 0, row);
    if (!row) return nullptr;
    auto gift = std::make_shared<DBRGIFT>();
    gift->id = row->id;
    gift->icon = row->item_icon;
    gift->text_gift_name = row->txt_gift_name;
    gift->text_desc = row->txt_des_info;
    // The ten numbered column triples as an array, so that one loop can read them; the order type,
    // id, amount is what c[0], c[1] and c[2] rely on below.
    const uint32_t columns[10][3] = {
        {row->item_type_1, row->item_id_1, row->item_amount_1},    {row->item_type_2, row->item_id_2, row->item_amount_2},
        {row->item_type_3, row->item_id_3, row->item_amount_3},    {row->item_type_4, row->item_id_4, row->item_amount_4},
        {row->item_type_5, row->item_id_5, row->item_amount_5},    {row->item_type_6, row->item_id_6, row->item_amount_6},
        {row->item_type_7, row->item_id_7, row->item_amount_7},    {row->item_type_8, row->item_id_8, row->item_amount_8},
        {row->item_type_9, row->item_id_9, row->item_amount_9},    {row->item_type_10, row->item_id_10, row->item_amount_10},
    };
    for (const auto& c : columns) {
        // A slot counts only when type, id and amount are all nonzero. An unused slot is skipped,
        // not taken as the end: with slots 1 and 3 filled and an amount of 0 in slot 2, the list
        // holds two entries, slot 1 then slot 3.
        if (c[0] == 0 || c[1] == 0 || c[2] == 0) continue;
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = c[0];
        dis->id = c[1];
        dis->num = c[2];
        gift->list.push_back(dis);
    }
    return gift;
}

}  // namespace client
