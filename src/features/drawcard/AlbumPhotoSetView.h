/*
 * Lays out the photo dialog as nested owners: the view holds its PhotoPages, a page holds a
 * PhotoNodeGroup for each recycled row, and a group holds its PhotoNode slots. Card lists and the
 * evolution state are passed down from the view, while taps travel up through the ClickPhotoNode
 * callback. A page keeps its own copy of the list and state, since its rows may be filled after
 * ShowPhotos has returned.
 */
#pragma once
// "album_photoset": one album entry's card pictures, a quality section at a time (SSR first; the
// combined entry has only its one section), before or after evolution; locked pictures are grey
// and do not open. Child i of "SectionToggle" and of "Pages" stands for quality 5 - i.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Toggle;
}
namespace tvrtemplate {
struct CHARACTER;
}

namespace client {

class AlbumModel;
class GrayImage;
class NormalCircleList;
class PeopleData;

class AlbumPhotoSetView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "album_photoset";
    static constexpr const char* AlbumPhoto = "album_photo";
    using CharacterList = std::vector<tvrtemplate::CHARACTER*>;

    // One photo slot of a row.
    class PhotoNode {
    public:
        explicit PhotoNode(engine::GameObject* slot);
        uint32_t GetCharacterID() const;
        engine::Vector3 GetMiddlePosition() const;
        void SetCharacter(tvrtemplate::CHARACTER* card, bool before, bool had);

        engine::Ref<engine::GameObject> root, mask, image;
        // Not owned; null until SetCharacter is called.
        tvrtemplate::CHARACTER* character = nullptr;
        engine::Ref<GrayImage> gray;
        engine::Ref<engine::GameObject> notHaveBeforeEvolution, notHaveAfterEvolution;
    };
    using ClickPhotoNode = std::function<void(PhotoNode*)>;

    // One row of photos.
    class PhotoNodeGroup {
    public:
        PhotoNodeGroup(engine::GameObject* row, UIDialog* dialog, const ClickPhotoNode& onClick);
        void SetGroupData(int32_t begin, const CharacterList& list, bool before, AlbumModel* albumModel);

        engine::Ref<engine::GameObject> root;
        // The row's child count, which equals the size of photos. OnCell uses it to turn a row
        // index into a card index.
        int32_t NodeCount = 0;
        std::vector<std::unique_ptr<PhotoNode>> photos;
    };

    // One quality section's page and its recycled rows.
    class PhotoPage {
    public:
        PhotoPage(engine::GameObject* page, uint32_t quality, UIDialog* dialog, AlbumModel* model, ClickPhotoNode onClick);
        void ShowPhotos(const CharacterList& list, bool isBeforeEvolution);
        void OnCell(engine::GameObject* row, int32_t index);

        engine::Ref<engine::GameObject> root;
        engine::Ref<NormalCircleList> normalCircle;
        uint32_t quality = 0;
        // Keyed by the row object, not by its index, because the list reuses a row object for
        // different indexes. Emptied by each ShowPhotos.
        std::map<engine::GameObject*, std::unique_ptr<PhotoNodeGroup>> photoGroups;
        ClickPhotoNode onClickPhotoNode;
        CharacterList characterList;
        bool isBeforeEvolution = true;
        // Slots per row, taken from the page's row node; 0 when that node is missing.
        int32_t pageChildCount = 0;

    private:
        // Both pointers are borrowed. The dialog is the view that owns this page, and the model is
        // kept alive by the view's shared_ptr.
        UIDialog* mDialog;
        AlbumModel* mModel;
    };

    // A section toggle with the quality it selects; the toggle may be empty when the scene child
    // has no such component.
    struct SRToggleNode {
        engine::Ref<engine::Toggle> toggle;
        uint32_t quality = 0;
    };

    AlbumPhotoSetView();
    ~AlbumPhotoSetView() override;
    void Init(std::any param) override;
    void ShowPhotos(bool isBefore, uint32_t quality);
    void OnToggleSR(SRToggleNode* node, bool isOn);
    void OnBeforeAfterToggle(bool isOn, engine::GameObject* toggle);
    void OnPhotoClick(PhotoNode* node);
    void OnButtonBackClick(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(AlbumPhotoSetView);

private:
    void CreateNodes();

    engine::Ref<engine::GameObject> countOnwed, countTotal;
    std::vector<std::unique_ptr<SRToggleNode>> toggles;
    std::vector<std::unique_ptr<PhotoPage>> photoPages;
    engine::Ref<engine::GameObject> evolutionToggles, beforeButton, afterButton, zeroCardsTip;
    std::shared_ptr<PeopleData> peopleData;
    // The current entry's cards by quality, refilled by Init. For the combined entry characters_N
    // holds all cards, whatever their quality.
    CharacterList characters_N, characters_R, characters_SR, characters_SSR;
    uint32_t currentQuality = 5;
    // The list last shown, from which the large view's pictures are picked.
    CharacterList currentShowList;
    bool isBeforeEvolution = true;
    std::shared_ptr<AlbumModel> model;
    // Set on the first Init so that CreateNodes does not run again.
    bool isInitData = false;
};

}  // namespace client
