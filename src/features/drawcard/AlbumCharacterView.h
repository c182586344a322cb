#pragma once
// "album_character": one slot per album entry (the slots under "Content" as the scene lays them
// out) with the entry's name and its unlocked and total counts; a slot opens the entry's photos.
#include <any>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace client {

class AlbumModel;
class PeopleData;

class AlbumCharacter_UI_GameObjects : public BaseComponent {
public:
    explicit AlbumCharacter_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack, Content;
};

class AlbumCharacter_UIRoot {
public:
    explicit AlbumCharacter_UIRoot(engine::GameObject* rootObject);
    AlbumCharacter_UI_GameObjects* GetAlbumCharacter_UI_GameObjects();

private:
    AlbumCharacter_UI_GameObjects mAlbumCharacter_UI_GameObjects;
};

class AlbumCharacterView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "album_character";
    static constexpr const char* AlbumPhotoSet = "album_photoset";

    // One slot: its clickable "Frame" and the entry it shows.
    class CharacterNode {
    public:
        CharacterNode(engine::GameObject* slot, std::shared_ptr<PeopleData> entry, AlbumModel* model);

        engine::Ref<engine::GameObject> image;
        std::shared_ptr<PeopleData> people;
    };

    AlbumCharacterView();
    ~AlbumCharacterView() override;
    void Init(std::any param) override;
    void OnCharacterClick(engine::GameObject* go);
    void OnButtonBackClick(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(AlbumCharacterView);

private:
    bool isInitData = false;
    std::shared_ptr<AlbumModel> model;
    std::unique_ptr<AlbumCharacter_UIRoot> mAlbumCharacter_UIRoot;
    std::vector<CharacterNode> characterNodes;
};

}  // namespace client
