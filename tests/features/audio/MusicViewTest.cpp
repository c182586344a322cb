// The music screen on its committed template, opened by name: one row per song of the music
// model's list, in list order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/audio/MusicModel.h"
#include "features/audio/MusicView.h"
#include "script/LuaBehaviour.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
using Song = MusicModel::Music;

class MusicViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(MusicView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MusicView>(); });
        AddDialog(118, MusicView::VIEW_NAME);
        LuaBehaviour::RegisterComponentType();  // the template's own script component
        Start();
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(MusicView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static void SetSongs(const std::vector<std::shared_ptr<Song>>& songs) {
        ModelManager::GetRequired<MusicModel>()->musicList = songs;
    }
    static std::shared_ptr<Song> MakeSong(uint32_t id, bool owned) {
        auto song = std::make_shared<Song>();
        song->templateId = id;
        song->assetId = static_cast<int32_t>(20000 + id);
        song->owned = owned;
        return song;
    }
    // "<title><+ when owned>" per row shown under "Content", in sibling order.
    static std::string Rows(MusicView* view) {
        std::string out;
        engine::GameObject* content = view->GetItem("Content");
        if (!content) return "<no Content>";
        for (engine::Transform* row : content->transform()->children()) {
            if (!row->gameObject()->activeSelf()) continue;
            engine::Transform* title = row->Find("TitleText");
            engine::Transform* owned = row->Find("Owned");
            auto* text = title ? title->gameObject()->GetComponent<engine::Text>() : nullptr;
            out += (out.empty() ? "" : " ") + (text ? text->text() : "?") +
                   (owned && owned->gameObject()->activeSelf() ? "+" : "");
        }
        return out;
    }
    // Rows dropped by a refresh go at the end of the frame.
    void Refresh(MusicView* view) {
        view->RefreshList();
        StepUntil([] { return false; }, 1);
    }
    MusicView* OpenMusic() {
        ui()->Show(MusicView::VIEW_NAME, {});
        return Open<MusicView>(MusicView::VIEW_NAME);
    }
};

TEST_F(MusicViewTest, ListsTheModelsSongsInOrderWithTheirOwnedMarks) {
    SetSongs({MakeSong(11, true), nullptr, MakeSong(12, false), MakeSong(13, true)});
    MusicView* view = OpenMusic();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), "11+ 12 13+") << "a missing song makes no row";
    ASSERT_EQ(view->itemList.size(), 3u);
    EXPECT_EQ(view->itemList[1]->music->templateId, 12u);

    // A shorter list reuses the first rows; an empty one shows none.
    SetSongs({MakeSong(21, false)});
    Refresh(view);
    EXPECT_EQ(Rows(view), "21");
    SetSongs({});
    Refresh(view);
    EXPECT_EQ(Rows(view), "");
    EXPECT_TRUE(view->itemList.empty());
    SetSongs({MakeSong(31, true), MakeSong(32, true)});
    Refresh(view);
    EXPECT_EQ(Rows(view), "31+ 32+") << "rows come back after an empty list";
}

}  // namespace
}  // namespace uitest
