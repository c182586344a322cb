#pragma once
// The player's settings that the server keeps: the phone's wallpaper and the cards the lobby's
// album shows, both read from the role record each time, and the album page's card filter.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/player/ICardFilterable.h"

namespace tvrprotocol {
struct PBSetWallPaperACK;
}

namespace tvrtemplate {
struct CHARACTER;
}

namespace client {

class CardFilter;

enum class GameSettingRefresh : int32_t {
    AlbumSettingsChanged = 111,
};

class GameSettingModel : public IModel {
public:
    // One album picture of a character, plain or evolved, filtered like an owned card.
    class AlbumData : public ICardFilterable {
    public:
        AlbumData(std::shared_ptr<const tvrtemplate::CHARACTER> row, bool isEvolved);

        uint32_t GetSID() override;
        uint32_t GetID() override;
        bool IsLocked() override;
        uint32_t GetCardLevel() override;
        uint32_t GetCardStarLevel() override;
        uint32_t GetCardUpgradeLevel() override;
        uint32_t GetCardExp() override;
        std::shared_ptr<tvrprotocol::PBItem> GetPBItem() override;
        bool IsCardCommonItem() override;
        uint32_t GetCardQuality() override;
        uint32_t GetCardGroupID() override;
        CardProperty GetCardProperty() override;
        std::vector<CardProperty> GetCardPropertyList() override;
        uint32_t GetColor() override;
        uint32_t GetSmell() override;
        uint32_t GetTaste() override;
        uint32_t GetSense() override;
        uint32_t GetShape() override;
        uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) override;

        std::shared_ptr<const tvrtemplate::CHARACTER> characterTemplate;
        bool evolved = false;
    };

    static constexpr int32_t REFRESH_PHONE_WALLPAPER = 112;
    static constexpr char ALBUM_SETTING_SEPARATOR = ',';

    GameSettingModel();
    // The base's, then the album filter (page AlbumInSetting), whose changes this model raises.
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }

    std::shared_ptr<CardFilter> AlbumFilter();

    // 1 without a role record, and for a stored 0.
    uint32_t GetPhoneWallpaperId();
    // The PHONE_BACKGROUND row's asset; 0 without a row.
    int32_t GetPhoneWallpaperAssetById(uint32_t id);
    int32_t GetPhoneWallpaperAssetId();
    // 0 does nothing; the current id shows a tip and sends nothing; the change waits for the reply.
    void SetPhoneWallpaperId(uint32_t id);
    void OnSetPhoneWallpaper(std::shared_ptr<tvrprotocol::PBSetWallPaperACK> ack);

    // A new list of the stored selection, malformed entries and unknown characters left out, in
    // album order.
    std::vector<std::shared_ptr<AlbumData>> GetSelectedAlbumDataList();
    // Higher quality first, then the lower character id, then the evolved picture first.
    static int32_t SortAlbumData(ICardFilterable* a, ICardFilterable* b);

    float lastChangeAlbumTime = 0.0f;
    int32_t lastChangeAlbumIndex = 0;

    HOTFIX_EXPOSED(GameSettingModel);

private:
    std::shared_ptr<CardFilter> mAlbumFilter;
};

}  // namespace client
