#pragma once
// When the player last looked at each shop tab, so that only goods newer than that raise a red
// dot. Stored under "PrefsKeyShopSubCategoryRedPoint" and the account's user name, read once
// when the holder is made, written back at every record.
#include <cstdint>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "features/shop/ShopCategory.h"

namespace client {

class ShopLocalPrefs : public Singleton<ShopLocalPrefs> {
public:
    static constexpr char Punctuation_Minus = '-';
    static constexpr char Punctuation_Separative = '|';
    static constexpr char Punctuation_Semicolon = ';';

    ShopLocalPrefs();
    void Init() override;
    void Final() override;
    void TestFunc();

    void InitShopPrefs();
    // Now, for the tab; saved at once.
    void RecordTimeStamp(ShopCategory category, uint32_t subCategory);
    // The time recorded for the tab, 0 when never.
    int64_t GetTimeStampRecord(ShopCategory category, uint32_t subCategory);

    std::map<ShopCategory, std::map<uint32_t, int64_t>> subCategoryRedPointDic;

private:
    // The times belong to one account: another account's are read before use.
    void ReadForCurrentUser();
    std::string mLoadedKey;
};

}  // namespace client
