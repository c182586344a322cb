/*
 * Answers questions about the phone wallpaper and the album selection from the role record, and
 * adapts character rows to the card filter's interface. A wallpaper change runs in two halves:
 * SetPhoneWallpaperId only sends a request through the message proxy, and OnSetPhoneWallpaper
 * writes the acknowledged id into the role record and then notifies listeners. The album list is
 * parsed from the record's stored strings and sorted anew on each call, so callers own the result.
 * Init has to run before AlbumFilter returns anything.
 */
#include "features/settings/GameSettingModel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilter.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

constexpr uint32_t kDefaultWallpaper = 1;

// A signed 32-bit decimal number with optional surrounding blanks and sign, as the stored
// setting's writers produce it; anything else fails.
bool ParseInt32(std::string_view text, int32_t& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Text that is empty, all blanks or a lone plus sign ends here.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both checks are needed: "12x" converts without an error but stops before the end, while a
    // number beyond 32 bits consumes its digits and reports a range error.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

HOTFIX_EXPOSE(GameSettingModel, lastChangeAlbumTime, lastChangeAlbumIndex, BaseProxy_Init);

// ---- AlbumData

GameSettingModel::AlbumData::AlbumData(std::shared_ptr<const tvrtemplate::CHARACTER> row, bool isEvolved)
    : characterTemplate(std::move(row)), evolved(isEvolved) {}

// An album picture stands for a character, not for an owned card, so serial id, lock, level,
// upgrade level and experience are constants and there is no item record. The values taken from
// the character row fall back to 0 or false when the row is null.
uint32_t GameSettingModel::AlbumData::GetSID() { return 0; }
uint32_t GameSettingModel::AlbumData::GetID() { return characterTemplate ? characterTemplate->id : 0; }
bool GameSettingModel::AlbumData::IsLocked() { return false; }
uint32_t GameSettingModel::AlbumData::GetCardLevel() { return 0; }
uint32_t GameSettingModel::AlbumData::GetCardStarLevel() { return characterTemplate ? characterTemplate->star : 0; }
uint32_t GameSettingModel::AlbumData::GetCardUpgradeLevel() { return 0; }
uint32_t GameSettingModel::AlbumData::GetCardExp() { return 0; }
std::shared_ptr<tvrprotocol::PBItem> GameSettingModel::AlbumData::GetPBItem() { return nullptr; }
bool GameSettingModel::AlbumData::IsCardCommonItem() { return characterTemplate && characterTemplate->level_curve == 0; }
uint32_t GameSettingModel::AlbumData::GetCardQuality() { return characterTemplate ? characterTemplate->quality : 0; }
uint32_t GameSettingModel::AlbumData::GetCardGroupID() { return characterTemplate ? characterTemplate->people : 0; }

// The card's values come from a card of the bare character, built anew each time.
CardProperty GameSettingModel::AlbumData::GetCardProperty() {
    // Without a row the property is ALL, while the property list below is empty.
    return characterTemplate ? CCardData(characterTemplate->id).GetCardProperty() : CardProperty::ALL;
}
std::vector<CardProperty> GameSettingModel::AlbumData::GetCardPropertyList() {
    return characterTemplate ? CCardData(characterTemplate->id).GetCardPropertyList() : std::vector<CardProperty>{};
}
uint32_t GameSettingModel::AlbumData::GetColor() { return characterTemplate ? CCardData(characterTemplate->id).GetColor() : 0; }
uint32_t GameSettingModel::AlbumData::GetSmell() { return characterTemplate ? CCardData(characterTemplate->id).GetSmell() : 0; }
uint32_t GameSettingModel::AlbumData::GetTaste() { return characterTemplate ? CCardData(characterTemplate->id).GetTaste() : 0; }
uint32_t GameSettingModel::AlbumData::GetSense() { return characterTemplate ? CCardData(characterTemplate->id).GetSense() : 0; }
uint32_t GameSettingModel::AlbumData::GetShape() { return characterTemplate ? CCardData(characterTemplate->id).GetShape() : 0; }
// Passes itself as the card, so the helper works on this picture's own values.
uint32_t GameSettingModel::AlbumData::GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) {
    return CardUtility::GetPropertyValueByPropertyList(propertyList, this);
}

// ---- GameSettingModel

GameSettingModel::GameSettingModel() { HOTFIX_CTOR(GameSettingModel, 0); }

void GameSettingModel::Init() {
    HOTFIX_VOID(GameSettingModel, Init, 0);
    IModel::Init();
    // The filter is created here and not in the constructor, so AlbumFilter returns null until
    // Init has run. It receives this model as a raw pointer.
    mAlbumFilter = std::make_shared<CardFilter>(this, CardBagPageType::AlbumInSetting);
}

std::shared_ptr<CardFilter> GameSettingModel::AlbumFilter() {
    HOTFIX_FN(GameSettingModel, get_AlbumFilter, 0);
    return mAlbumFilter;
}

uint32_t GameSettingModel::GetPhoneWallpaperId() {
    HOTFIX_FN(GameSettingModel, GetPhoneWallpaperId, 0);
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // A missing role record and a stored 0 both count as the default, so callers never receive 0.
    if (!role || role->wallpaper == 0) return kDefaultWallpaper;
    return role->wallpaper;
}

int32_t GameSettingModel::GetPhoneWallpaperAssetById(uint32_t id) {
    HOTFIX_FN(GameSettingModel, GetPhoneWallpaperAssetById, 0, id);
    tvrtemplate::PHONE_BACKGROUND* row = TemplateManager::GetInstance()->GetPhoneBackground(id);
    return row ? static_cast<int32_t>(row->Res_id) : 0;
}

int32_t GameSettingModel::GetPhoneWallpaperAssetId() {
    HOTFIX_FN(GameSettingModel, GetPhoneWallpaperAssetId, 0);
    return GetPhoneWallpaperAssetById(GetPhoneWallpaperId());
}

void GameSettingModel::SetPhoneWallpaperId(uint32_t id) {
    HOTFIX_VOID(GameSettingModel, SetPhoneWallpaperId, 0, id);
    if (id == 0) return;
    // The comparison uses the effective id: with 0 stored, choosing wallpaper 1 already counts as
    // current and only shows the tip.
    if (id == GetPhoneWallpaperId()) {
        BubbleTipsModel::Show("当前壁纸已选定", nullptr);
        return;
    }
    MsgProxyManager::GetRequired<GameSettingMsgProxy>()->SetSetPhoneWallpaperREQ(id);
}

void GameSettingModel::OnSetPhoneWallpaper(std::shared_ptr<tvrprotocol::PBSetWallPaperACK> ack) {
    HOTFIX_VOID(GameSettingModel, OnSetPhoneWallpaper, 0, ack);
    if (!ack) return;
    // The record is updated before the delegates run, so a listener that calls GetPhoneWallpaperId
    // sees the new id. Without a record an error is logged and listeners still get the
    // acknowledged id as the argument.
    if (auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()) {
        role->wallpaper = ack->wallpaper;
    } else {
        Log::LogError("Error, can not find the local PBRoleInfoNOTIFY");
    }
    InvokeDelegates(REFRESH_PHONE_WALLPAPER, ack->wallpaper);
}

// Each stored entry has the form id, comma, flag: "1001,1" gives character 1001 evolved and
// "1001,0" gives it plain. Repeated entries are kept as they are, and without a role record the
// list is empty.
std::vector<std::shared_ptr<GameSettingModel::AlbumData>> GameSettingModel::GetSelectedAlbumDataList() {
    HOTFIX_FN(GameSettingModel, GetSelectedAlbumDataList, 0);
    std::vector<std::shared_ptr<AlbumData>> list;
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (!role) return list;
    for (const std::string& entry : role->handbook_setting) {
        const size_t comma = entry.find(ALBUM_SETTING_SEPARATOR);
        // Exactly one separator is required, so "1001" and "1001,1,0" are both skipped.
        if (comma == std::string::npos || entry.find(ALBUM_SETTING_SEPARATOR, comma + 1) != std::string::npos) continue;
        int32_t id = 0;
        if (!ParseInt32(std::string_view(entry).substr(0, comma), id)) continue;
        tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(static_cast<uint32_t>(id));
        if (!row) continue;
        // The row is copied, so the result does not depend on the table's own storage. The flag
        // must be exactly "1"; unlike the id it tolerates no blanks, so "1001, 1" yields the plain
        // picture.
        list.push_back(std::make_shared<AlbumData>(std::make_shared<const tvrtemplate::CHARACTER>(*row),
                                                   entry.substr(comma + 1) == "1"));
    }
    // The three-way result becomes a less-than test, and the stable sort leaves equal entries in
    // their stored order.
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<AlbumData>& a, const std::shared_ptr<AlbumData>& b) {
        return SortAlbumData(a.get(), b.get()) < 0;
    });
    return list;
}

// A negative result puts a first. For example, quality 5 with id 20 comes before quality 4 with id
// 10, because the id is compared only when the qualities are equal.
int32_t GameSettingModel::SortAlbumData(ICardFilterable* a, ICardFilterable* b) {
    HOTFIX_STATIC_FN(GameSettingModel, SortAlbumData, 0, a, b);
    if (a == b) return 0;
    // Null entries go last; two nulls were already treated as equal by the check above.
    if (!a || !b) return a ? -1 : 1;
    const uint32_t qa = a->GetCardQuality(), qb = b->GetCardQuality();
    if (qa != qb) return qa < qb ? 1 : -1;
    const uint32_t ia = a->GetID(), ib = b->GetID();
    if (ia != ib) return ia > ib ? 1 : -1;
    // Only AlbumData carries the evolved flag, so another kind of card counts as plain.
    auto* da = dynamic_cast<AlbumData*>(a);
    auto* db = dynamic_cast<AlbumData*>(b);
    const bool ea = da && da->evolved, eb = db && db->evolved;
    if (ea == eb) return 0;
    return ea ? -1 : 1;
}

}  // namespace client
