#pragma once
// The choice of the card pictures the lobby's album shows, on the settings screen's album page
// and on the album setting view alike (the dialog whose "AlbumNode" it binds). The entries are
// built once, when the dialog is created; ticks are edited against the stored selection until
// revert or a confirmed reply.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "features/card/CardCG.h"
#include "features/settings/GameSettingModel.h"

namespace engine {
class Transform;
}

namespace client {

class UIDialog;
class ICardFilterable;
class NormalCircleList;

class GameSettingAlbumPage {
public:
    // One bound cell of the album list: the card picture and its tick.
    class AlbumCardNode {
    public:
        // Binds the cell's nodes and hides the tick.
        explicit AlbumCardNode(engine::Transform* trans);
        void SetSlected(bool selected);
        bool IsSelected();
        // Draws the entry: transparent until the picture's first load completes.
        void SetCard(std::shared_ptr<GameSettingModel::AlbumData> card);
        std::shared_ptr<GameSettingModel::AlbumData> data();

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> image;
        engine::Ref<CardCG> cardcg;
        engine::Ref<engine::GameObject> selectedIcon;

    private:
        std::shared_ptr<GameSettingModel::AlbumData> mData;
    };

    // Localized texts of the note after a confirmed album change.
    static constexpr uint32_t TEXT_ALBUM_SAVED = 446;
    static constexpr uint32_t TEXT_ALBUM_SAVED_BUTTON = 49;
    // The album's default entry: a plain picture of this character, always first.
    static constexpr uint32_t ALBUM_DEFAULT_CHARACTER = 9;

    explicit GameSettingAlbumPage(UIDialog* view);

    // Binds the page on the screen's template and builds its entries.
    void OnAwake_Album();
    void ShowAlbumSettingData();
    void RefreshOnFilterChanged();
    void OnSelectChangedByHand();
    void RefreshAlbumFilter();
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void OnAlbumNodeClick(std::shared_ptr<AlbumCardNode> node);
    void OnButonAlbumFilterClick(engine::GameObject* go);
    void OnButonAlbumCancelClick(engine::GameObject* go);
    void OnButonAlbumConfirmClick(engine::GameObject* go);
    void OnGameSettingRefresh_Album(int32_t type, std::any param);

private:
    UIDialog* mView;
    engine::Ref<NormalCircleList> albumCircleList;
    engine::Ref<engine::GameObject> butonAlbumFilter;
    engine::Ref<engine::GameObject> buttonAlbumRevert;
    engine::Ref<engine::GameObject> buttonAlbumConfirm;
    std::vector<std::shared_ptr<ICardFilterable>> allCardList;
    std::vector<std::shared_ptr<ICardFilterable>> CurrentSettingCardList;
    std::vector<std::shared_ptr<ICardFilterable>> tempFilteredCardList;
    std::map<engine::GameObject*, std::shared_ptr<AlbumCardNode>> cardNodes;
};

}  // namespace client
