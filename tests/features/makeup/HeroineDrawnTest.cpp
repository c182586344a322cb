// The sample heroine as a player sees her: her model's drawables drawn into her render camera's
// texture (deformed meshes, their textures, their parts' opacities), a figure whose face, hair,
// eyes, lips and dress stand where her canvas puts them, and a lip colour chosen on the dress-up
// changing the lips that are drawn, its default putting them back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/SampleModels.h"
#include "features/makeup/MakeUpModel.h"
#include "platform/model2d/Model2D.h"
#include "support/TableFixture.h"

namespace {

using client::Live2DComponent;
using client::MakeUpDescType;
using client::MakeUpModel;
using engine::Color32;
using testsupport::UInt32s;

constexpr uint32_t kCherryLips = 5001;

// The sample file of that name under data/.
std::string SampleFile(const std::string& name) {
    for (const auto& [file, bytes] : testsupport::SampleModelFiles())
        if (file == "Assets/live2d/nvzhu/" + name) return bytes;
    return {};
}

class HeroineDrawn : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        testsupport::TableFixture tables(mPackaged);
        // The lip colour's default (MAKEUPDEFAULT 6: desc_type 6, part 001) and a lip colour that
        // tints the lip texture (MAKEUP: change 2, origin 1, a colour of hue, saturation and
        // brightness), whose origin is the whole of texture 11 with no right-hand area.
        for (uint32_t c = 0; c < 10; ++c)
            tables.Table("makeupdefault.bytes").AddRow({{2, c + 1}, {5, c + 1}, {6, 1u}, {8, c == 5 ? 1u : 0u}, {9, "001"}});
        tables.Table("makeup.bytes").AddRow({{2, kCherryLips}, {5, 6u}, {6, 3u}, {7, 2u}, {8, 1u}, {9, "-6;50;-20"}});
        tables.Table("makeuporigin.bytes").AddRow({{2, 1u}, {3, 6u}, {4, "001"}, {5, 11u}, {6, "0;0"}, {7, "127;127"}, {9, "0"}});
        tables.Table("global.bytes").AddRow({{2, 172u}, {5, UInt32s{0, 1, 2, 3, 4, 5}}});
        ASSERT_TRUE(tables.Load());
    }
    void TearDown() override {
        client::ModelManager::ClearAll();
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        CharacterModelTest::TearDown();
    }

    // Her model under a holder whose camera draws her canvas into a 160 x 200 texture: canvas
    // point (x, y) lands on pixel (x / 5, 200 - y / 5), row 0 at the bottom.
    Live2DComponent* Heroine() {
        engine::GameObject* holder = engine::GameObject::Create("holder");
        engine::GameObject* camGo = engine::GameObject::Create("cam");
        camGo->transform()->SetParent(holder->transform(), false);
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(6.25f);
        mTarget = engine::RenderTexture::Create(160, 200);
        cam->SetTargetTexture(mTarget);
        engine::GameObject* go = engine::GameObject::Create("NvZhu");
        go->SetActive(false);
        go->transform()->SetParent(holder->transform(), false);
        auto* c = go->AddComponent<Live2DComponent>();
        c->m_ModelMoc = Bytes("NvZhu.moc", testsupport::Scramble(testsupport::SampleModelText()));
        c->m_ModelJson = Bytes("NvZhu.model.json", SampleFile("NvZhu.model.json"));
        for (const std::string& name : testsupport::SampleModelTextures()) {
            auto texture = std::dynamic_pointer_cast<engine::Texture2D>(
                engine::AssetLoaders::Texture(SampleFile("NvZhu.1024/" + name + ".json"), name, name));
            EXPECT_NE(texture, nullptr) << name;
            c->m_Textures.push_back(texture);
        }
        go->SetActive(true);
        go->transform()->SetLocalScale({5, 5, 5});
        go->transform()->SetLocalPosition({0, 1.25f, 5});
        c->Live2DAssetID = Live2DComponent::HEROINE_ASSET_ID;
        // Her blinking would close her eyes at times: the pictures here are of her at rest.
        c->EnableAniCtrl = false;
        return c;
    }
    // The drawn colour at a canvas point, after a frame.
    Color32 At(double x, double y) {
        Frames(1);
        const std::vector<Color32>* pixels = engine::ScreenDrawing::TexturePixels(mTarget);
        if (!pixels) return {};
        const int px = static_cast<int>(x / 5), py = 200 - 1 - static_cast<int>(y / 5);
        return (*pixels)[static_cast<size_t>(py) * 160 + static_cast<size_t>(px)];
    }
    // A texture's colour as its sheet holds it.
    static Color32 Sheet(const Live2DComponent* c, int slot) { return c->m_Textures[static_cast<size_t>(slot)]->GetPixels32()[0]; }

    std::shared_ptr<engine::RenderTexture> mTarget;
};

TEST_F(HeroineDrawn, HerCanvasShowsAFigureOfHerOwnParts) {
    Live2DComponent* c = Heroine();
    ASSERT_NE(c->GetLive2DModel(), nullptr);
    // Slots: 0 hair, 6 skin, 9 white, 10 eyes, 11 lips, 13 dress.
    struct Case {
        const char* what;
        double x, y;
        int slot;  // -1: nothing drawn
    } cases[] = {
        {"the fringe over her brow", 400, 200, 0},
        {"her long hair beside her neck", 205, 480, 0},
        {"her cheek below the eye", 440, 365, 6},
        {"her chin", 400, 460, 6},
        {"the white of her right eye", 505, 320, 9},
        {"the iris of her left eye", 318, 330, 10},
        {"her lips", 400, 426, 11},
        {"her dress", 300, 800, 13},
        {"the canvas's corner, beside her", 30, 30, -1},
    };
    for (const Case& k : cases) {
        const Color32 drawn = At(k.x, k.y);
        if (k.slot < 0) EXPECT_EQ(drawn.a, 0) << k.what;
        else EXPECT_EQ(drawn, Sheet(c, k.slot)) << k.what;
    }
    // The hand of the second arm's part is hidden by her settings; showing that part draws it.
    EXPECT_EQ(At(690, 470).a, 0) << "the raised hand, hidden";
    c->GetLive2DModel()->setPartsOpacity("PARTS_01_ARM_002", 1);
    EXPECT_EQ(At(690, 470), Sheet(c, 6)) << "the raised hand, shown";
}

TEST_F(HeroineDrawn, HerMeshesFollowHerParameters) {
    Live2DComponent* c = Heroine();
    platform::Model2D* m = c->GetLive2DModel();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(At(318, 330), Sheet(c, 10)) << "the iris, the eye open";
    m->setParamFloat("PARAM_EYE_L_OPEN", 0);
    EXPECT_EQ(At(318, 310), Sheet(c, 6)) << "a closed eye shows the skin above its line";
    m->setParamFloat("PARAM_MOUTH_OPEN_Y", 1);
    EXPECT_EQ(At(400, 428), Sheet(c, 8)) << "an open mouth shows its inside";
    // Turned, her features move across her face: the nose's place is skin again.
    m->setParamFloat("PARAM_ANGLE_X", 30);
    EXPECT_EQ(At(400, 368), Sheet(c, 6));
    EXPECT_EQ(At(422, 368), Sheet(c, 7)) << "the nose, moved with the turn";
}

TEST_F(HeroineDrawn, ALipColourTintsTheLipsSheDrawsAndItsDefaultPutsThemBack) {
    Live2DComponent* c = Heroine();
    ASSERT_NE(c->GetLive2DModel(), nullptr);
    const Color32 plain = Sheet(c, 11);
    ASSERT_EQ(At(400, 426), plain);

    std::shared_ptr<MakeUpModel> model = client::ModelManager::GetRequired<MakeUpModel>();
    model->SetLive2DPart(c, kCherryLips, false);
    const Color32 cherry = At(400, 426);
    EXPECT_NE(cherry, plain) << "the lips drawn in the chosen colour";
    EXPECT_GT(cherry.r, cherry.g + 60) << "a deeper red";
    EXPECT_LT(cherry.r + cherry.g + cherry.b, plain.r + plain.g + plain.b) << "darker, brightness -20";
    EXPECT_EQ(At(440, 365), Sheet(c, 6)) << "the skin beside stays";
    EXPECT_EQ(c->m_Textures[11]->GetPixels32()[0], plain) << "the sheet itself is kept";

    model->SetLive2DPartDefault(c, MakeUpDescType::ChunSe, false);
    EXPECT_EQ(At(400, 426), plain) << "the default lips again";
}

}  // namespace
