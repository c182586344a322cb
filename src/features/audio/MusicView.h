#pragma once
// "uimusic": the music screen, one item per song of the music model's list, under "Content".
// The song list and its player belong to the model; the screen only shows the list.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/audio/MusicModel.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIPaths.h"

namespace client {

// One song's row: "TitleText" shows the song's row id, "Owned" whether the player owns it.
class MusicViewItem {
public:
    MusicViewItem();
    explicit MusicViewItem(engine::GameObject* root);
    void SetData(std::shared_ptr<MusicModel::Music> song);

    engine::Ref<engine::GameObject> root;
    std::shared_ptr<MusicModel::Music> music;

    HOTFIX_EXPOSED(MusicViewItem);
};

class MusicView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = UIPaths::UIMusic;

    MusicView();
    void Init(std::any param) override;
    // One item per song of the model's list, in list order; the first child of "Content" is the
    // row the others are cloned from.
    void RefreshList();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    // The rows now shown, in list order.
    std::vector<std::shared_ptr<MusicViewItem>> itemList;

    HOTFIX_EXPOSED(MusicView);
};

}  // namespace client
