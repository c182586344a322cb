// The sample package's heroine: the committed files are what the writer makes, and asset 118
// comes through the asset manager as a template whose copy loads the scrambled model.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/assets/ResourceManager.h"
#include "core/GameCore.h"
#include "support/Journal.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/ExpressionMotion.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/SampleModels.h"
#include "platform/model2d/KeyframeMotion.h"

namespace {

namespace fs = std::filesystem;
using client::Live2DComponent;

// Binary mode keeps the bytes as stored, with no line-end translation. A path that cannot be
// opened gives an empty string and no error, so callers check that the file exists or that the
// result is not empty.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An unset variable gives an empty path. Both tests assert against that first, since the data path
// would otherwise be taken relative to the working directory.
fs::path Source() {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    return source ? fs::path(source) : fs::path();
}

// The game's per-frame call of the asset manager.
class SampleModelsDriver : public engine::Behaviour {
protected:
    // Asks HasInstance first, so a frame that runs before the manager exists does nothing. The
    // waits in the test below rely on this call: running a frame is what moves the manager's start
    // and the asset load forward.
    void Update() override {
        if (client::ResourceManager::HasInstance()) client::ResourceManager::GetInstance()->UpdateProcess();
    }
};

class SampleModels : public testsupport::CharacterModelTest {};

TEST_F(SampleModels, TheCommittedFilesAreWhatTheWriterMakes) {
    ASSERT_FALSE(Source().empty()) << "QVN_SOURCE_DIR is not set";
    // A missing file stops the loop at once, while a differing one is reported and the loop goes
    // on, so one run can list several stale files.
    for (const auto& [name, bytes] : testsupport::SampleModelFiles()) {
        SCOPED_TRACE(name);
        const fs::path committed = Source() / "data" / name;
        ASSERT_TRUE(fs::exists(committed)) << "run build/tools/make_sample_models data";
        EXPECT_EQ(Read(committed), bytes) << "run build/tools/make_sample_models data (XOR_BYTE "
                                          << static_cast<int>(Live2DComponent::XOR_BYTE) << ")";
    }
    // The comparison above would still pass if the writer and the committed file had both stopped
    // scrambling, so the first byte is checked by itself.
    const std::string moc = Read(Source() / "data/Assets/live2d/nvzhu/NvZhu.moc.bytes");
    ASSERT_FALSE(moc.empty());
    // Plain char may be signed. The cast keeps a byte of 0x80 or more from turning negative and
    // differing from the XOR result, which is an int.
    EXPECT_EQ(static_cast<uint8_t>(moc[0]), Live2DComponent::FIRST_BYTE ^ Live2DComponent::XOR_BYTE) << "scrambled";
}

TEST_F(SampleModels, TheHeroineComesThroughTheAssetManagerAndLoads) {
    ASSERT_FALSE(Source().empty()) << "QVN_SOURCE_DIR is not set";
    // The source tree's data directory stands in as the package directory, so the manager reads
    // the committed files checked above.
    engine::Application::SetPaths(mPersistent, (Source() / "data").string(), mTemp);
    Live2DComponent::RegisterComponentType();
    client::GameCore::SetMainThreadID(engine::CurrentThreadId());
    engine::GameObject::Create("Game")->AddComponent<SampleModelsDriver>();
    client::ResourceManager* res = client::ResourceManager::GetInstance();
    res->SetInitFinishCallback(client::ResultDelegate([](bool) {}));
    res->Init();
    // Gives up after five frames, so a start that stalls ends in the assert below and not in an
    // endless loop.
    for (int i = 0; i < 5 && !res->IsInited(); ++i) Frames(1);
    ASSERT_TRUE(res->IsInited());

    engine::GameObject* tmpl = nullptr;
    res->LoadAssetAsync(
        static_cast<int32_t>(Live2DComponent::HEROINE_ASSET_ID),
        client::LoadAssetByIDCallBack([&](int32_t, std::shared_ptr<client::AssetBundleLoadAssetOperation> op, std::any) {
            // A null operation, or an asset that is not a GameObject, leaves the template null.
            // The wait below then runs out and its assert fails.
            tmpl = op ? dynamic_cast<engine::GameObject*>(op->GetAsset()) : nullptr;
        }),
        {}, engine::AssetKind::Any);
    for (int i = 0; i < 5 && !tmpl; ++i) Frames(1);
    ASSERT_NE(tmpl, nullptr);

    // As the render holder makes it: a copy under the holder, then the asset id.
    testsupport::Journal::Clear();
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* copy = engine::Instantiate(tmpl, holder->transform());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Live2DComponent>();
    ASSERT_NE(c, nullptr);
    // No frame runs between this assignment and the checks below, so the model has to be there by
    // the time GetLive2DModel returns.
    c->Live2DAssetID = Live2DComponent::HEROINE_ASSET_ID;
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);

    platform::Model2D* m = c->GetLive2DModel();
    ASSERT_NE(m, nullptr) << "the scrambled file was unscrambled";
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(c->CharacterType, client::Live2DCharacterType::Woman);
    EXPECT_FLOAT_EQ(m->getCanvasWidth(), 800);
    // Her textures, as the settings name them, bound as texture numbers 0 onwards.
    const std::vector<std::string> textures = testsupport::SampleModelTextures();
    ASSERT_NE(c->GetModelSettingJson(), nullptr);
    EXPECT_EQ(c->GetModelSettingJson()->mListTexture.size(), textures.size());
    // This has to be an ASSERT: the loop below indexes m_Textures up to the expected count.
    ASSERT_EQ(c->m_Textures.size(), textures.size());
    for (size_t i = 0; i < textures.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(c->m_Textures[i], nullptr);
        EXPECT_EQ(c->m_Textures[i]->name(), textures[i]);
        EXPECT_EQ(c->m_Textures[i]->width(), 128) << "a size the make-up's rectangles read";
        // Compares addresses, not names: the model must hold the component's own texture object.
        EXPECT_EQ(m->getTexture(static_cast<int>(i)), c->m_Textures[i].get());
    }
    ASSERT_NE(c->GetModelSettingJson(), nullptr);
    EXPECT_EQ(c->GetModelSettingJson()->mModelFile, "NvZhu.moc");
    EXPECT_FLOAT_EQ(m->getParamFloat("PARAM_MOUTH_FORM"), 0.5f);
    EXPECT_FLOAT_EQ(m->getPartsOpacity("PARTS_01_ARM_002"), 0);
    EXPECT_TRUE(m->hasSavedParam());
    // The dictionaries go by the short names f01 and idle_01, not by the asset names F01.exp.json
    // and Idle_01.mtn checked below.
    EXPECT_EQ(c->aniCtrl()->mDicExpression.count("f01"), 1u);
    EXPECT_EQ(c->aniCtrl()->mDicMotion.count("idle_01"), 1u);

    // Its expression and motion are files our loaders read.
    ASSERT_EQ(c->m_Expressions.size(), 1u);
    ASSERT_EQ(c->m_Motions.size(), 1u);
    EXPECT_EQ(c->m_Expressions[0]->name(), "F01.exp.json");
    EXPECT_EQ(client::ExpressionMotion::loadJson(c->m_Expressions[0]->text())->paramList.size(), 3u);
    EXPECT_EQ(c->m_Motions[0]->name(), "Idle_01.mtn");
    EXPECT_NE(platform::KeyframeMotion::loadMotion(c->m_Motions[0]->text()), nullptr);

    // The dress-up puts the saved make-up (all default) on her: the default lip part shows. The
    // hair texture numbers are the package's global value 172, which no table here loads.
    c->mHairTexIndex = 0, c->mHairHighLightTexIndex = 1, c->mTiaoranTexIndex = 2;
    // Together with the line above this gives the six indices different values, 0 to 5, so no two
    // of them share a texture slot.
    c->mProcessing_HairTexIndex = 3, c->mProcessing_HairHighLightTexIndex = 4, c->mProcessing_TiaoranTexIndex = 5;
    // Hidden first, so the opacity of 1 expected below can only come from the dress-up call.
    m->setPartsOpacity("PARTS_01_MOUTH_001", 0);
    c->LoadHeroineLive2D(client::LoadMakeUpType::Default);
    EXPECT_FLOAT_EQ(m->getPartsOpacity("PARTS_01_MOUTH_001"), 1);
    // Slot 0 is the hair index set above, so the default make-up must have left the loaded texture
    // in place.
    EXPECT_EQ(m->getTexture(0), c->m_Textures[0].get()) << "the hair as loaded";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
