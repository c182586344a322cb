/*
 * Keeps, per shop category and tab, the UTC time the tab was last recorded as seen, and mirrors
 * the map into one PlayerPrefs string. Reads and records first compare the current user's key with
 * the loaded one and reload on a difference, so one account's times are not used for another. Each
 * record rewrites the whole string.
 */
#include "features/shop/ShopLocalPrefs.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "core/global/Strings.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/UserPrefsModel.h"

namespace client {

namespace {

// These names are part of the stored format: after a rename, ParseCategory no longer matches the
// old pieces and their times are dropped.
const char* CategoryName(ShopCategory category) {
    switch (category) {
        case ShopCategory::Token: return "Token";
        case ShopCategory::Yuanbao: return "Yuanbao";
        case ShopCategory::Cash: return "Cash";
        case ShopCategory::Ornament: return "Ornament";
        default: return "None";
    }
}

bool ParseCategory(const std::string& name, ShopCategory& out) {
    // Compares against CategoryName itself, so reading and writing share one set of names; out is
    // left alone when nothing matches.
    for (ShopCategory c : {ShopCategory::None, ShopCategory::Token, ShopCategory::Yuanbao, ShopCategory::Cash,
                           ShopCategory::Ornament})
        if (name == CategoryName(c)) {
            out = c;
            return true;
        }
    return false;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be a number that fits T: "12x", an empty text and an overflowing value
    // all fail.
    return ec == std::errc() && at == end && !text.empty();
}

}  // namespace

ShopLocalPrefs::ShopLocalPrefs() {
    InitShopPrefs();
    HOTFIX_CTOR(ShopLocalPrefs, 0);
}

void ShopLocalPrefs::Init() { HOTFIX_VOID(ShopLocalPrefs, Init, 0); }

void ShopLocalPrefs::Final() { HOTFIX_VOID(ShopLocalPrefs, Final, 0); }

void ShopLocalPrefs::TestFunc() { HOTFIX_VOID(ShopLocalPrefs, TestFunc, 0); }

void ShopLocalPrefs::InitShopPrefs() {
    HOTFIX_VOID(ShopLocalPrefs, InitShopPrefs, 0);
    subCategoryRedPointDic.clear();
    // The key is remembered because RecordTimeStamp writes back under it and ReadForCurrentUser
    // compares with it.
    mLoadedKey = UserPrefsModel::PrefsKeyShopSubCategoryRedPoint();
    const std::string stored = engine::PlayerPrefs::GetString(mLoadedKey, "");
    for (const std::string& piece : strings::Split(stored, Punctuation_Semicolon)) {
        const std::vector<std::string> parts = strings::Split(piece, Punctuation_Separative);
        ShopCategory category = ShopCategory::None;
        // Skips a malformed or unknown piece, such as an empty one after the last semicolon, and
        // keeps the rest.
        if (parts.size() != 2 || !ParseCategory(parts[0], category)) continue;
        const std::vector<std::string> numbers = strings::Split(parts[1], Punctuation_Minus);
        auto& tabs = subCategoryRedPointDic[category];
        // Labels and times alternate: "1-1700-2-1800" gives tab 1 the time 1700 and tab 2 the time
        // 1800. A last number without a partner is ignored.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
            uint32_t label = 0;
            int64_t time = 0;
            if (!ParseNumber(numbers[i], label) || !ParseNumber(numbers[i + 1], time)) continue;
            tabs[label] = time;
        }
    }
}

void ShopLocalPrefs::RecordTimeStamp(ShopCategory category, uint32_t subCategory) {
    HOTFIX_VOID(ShopLocalPrefs, RecordTimeStamp, 0, category, subCategory);
    // Must come before the write, or the new time would join the previous account's map and be
    // saved under its key.
    ReadForCurrentUser();
    subCategoryRedPointDic[category][subCategory] = TimeUtil::GetUtcNowTimestamp();
    // Builds the form InitShopPrefs reads, for example "Token|1-1700-2-1800;Cash|101-1900;".
    std::string value;
    for (const auto& [cat, tabs] : subCategoryRedPointDic) {
        value += CategoryName(cat);
        value += Punctuation_Separative;
        bool first = true;
        for (const auto& [label, time] : tabs) {
            if (!first) value += Punctuation_Minus;
            first = false;
            value += std::to_string(label) + Punctuation_Minus + std::to_string(time);
        }
        value += Punctuation_Semicolon;
    }
    engine::PlayerPrefs::SetString(mLoadedKey, value);
    engine::PlayerPrefs::Save();
}

void ShopLocalPrefs::ReadForCurrentUser() {
    HOTFIX_VOID(ShopLocalPrefs, ReadForCurrentUser, 0);
    if (UserPrefsModel::PrefsKeyShopSubCategoryRedPoint() != mLoadedKey) InitShopPrefs();
}

int64_t ShopLocalPrefs::GetTimeStampRecord(ShopCategory category, uint32_t subCategory) {
    HOTFIX_FN(ShopLocalPrefs, GetTimeStampRecord, 0, category, subCategory);
    ReadForCurrentUser();
    // Uses find instead of the index operator, so asking about an unseen tab adds no empty entry
    // that would later be saved.
    auto cat = subCategoryRedPointDic.find(category);
    if (cat == subCategoryRedPointDic.end()) return 0;
    auto tab = cat->second.find(subCategory);
    return tab == cat->second.end() ? 0 : tab->second;
}

}  // namespace client
