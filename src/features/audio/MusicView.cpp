/*
 * Fills the music screen with one row per song. Init sets up the dialog and then calls
 * RefreshList, which reads the song list from the shared model, has the rows created under the
 * content object and binds row and song by index. The screen reads the model but does not change
 * it.
 */
#include "features/audio/MusicView.h"

#include <string>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"

namespace client {

HOTFIX_EXPOSE(MusicViewItem, music, SetData);
HOTFIX_EXPOSE(MusicView, BaseProxy_Init, RefreshList);

MusicViewItem::MusicViewItem() { HOTFIX_CTOR(MusicViewItem, 0); }

MusicViewItem::MusicViewItem(engine::GameObject* rootObject) : root(rootObject) { HOTFIX_CTOR(MusicViewItem, 1, rootObject); }

void MusicViewItem::SetData(std::shared_ptr<MusicModel::Music> song) {
    HOTFIX_VOID(MusicViewItem, SetData, 0, song);
    // The song is kept even when there is no root to show it on. A null song leaves the row's
    // texts as they were.
    music = std::move(song);
    if (!root || !music) return;
    if (engine::GameObject* title = root->FindInChildren("TitleText"))
        Global::SetItemText(title, std::to_string(music->templateId));
    if (engine::GameObject* owned = root->FindInChildren("Owned")) Global::ShowItem(owned, music->owned);
}

MusicView::MusicView() { HOTFIX_CTOR(MusicView, 0); }

void MusicView::Init(std::any param) {
    HOTFIX_VOID(MusicView, Init, 0, param);
    UIDialog::Init(param);
    RefreshList();
}

void MusicView::RefreshList() {
    HOTFIX_VOID(MusicView, RefreshList, 0);
    // Cleared first, so that a screen without its content object ends with no items instead of old
    // ones.
    itemList.clear();
    engine::GameObject* content = gameObject()->FindInChildren("Content");
    if (!content) {
        Log::LogError("uimusic: no \"Content\"");
        return;
    }
    std::shared_ptr<MusicModel> model = ModelManager::GetRequired<MusicModel>();
    // Empty entries are dropped before the rows are counted, so they leave no blank row: a list of
    // A, null, B gives two rows.
    MusicModel::MusicList songs;
    for (const auto& song : model->musicList)
        if (song) songs.push_back(song);
    const std::vector<engine::GameObject*> rows =
        Global::CreateDefaultListItems(content, static_cast<int32_t>(songs.size()), 0, 0, false);
    // Bounded by both lists, since the number of rows returned may differ from the number asked
    // for.
    for (size_t i = 0; i < rows.size() && i < songs.size(); ++i) {
        auto item = std::make_shared<MusicViewItem>(rows[i]);
        item->SetData(songs[i]);
        itemList.push_back(std::move(item));
    }
}

}  // namespace client
