// Byte assets: loaded whole through the asset store, named as the game knows its byte files, and
// named by template fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AssetKind;
using engine::AssetStore;
using engine::TextAsset;

// Binary on purpose: a zero byte and a byte above 0x7F must survive.
const std::string kBinary = std::string("\x13\x00\xFFmoc", 6);

// Component with one field for a single reference and one for a list, so both shapes can be filled
// from a template. The shared pointers let a copy's fields be compared with the original's by
// identity.
class Holder : public engine::Behaviour {
public:
    std::shared_ptr<TextAsset> single;
    std::vector<std::shared_ptr<TextAsset>> many;
};

class TextAssets : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentFactory::Register<Holder>("Holder").Field("single", &Holder::single).Field("many", &Holder::many);
        Write("live2d/NvZhu.moc.bytes", kBinary);
        Write("live2d/NvZhu.model.json", R"({"model": "NvZhu.moc"})");
        Write("live2d/ring.json", R"({"name": "ring"})");
        // Entry 10 has a path whose last part names it, while 11 has none and takes its name from
        // its file. Entry 12's file is written above, so only its type can make it fail as a byte
        // asset. Entry 13's file is deliberately never written. The resource entry reuses 11's
        // file under another path, which shows that the name follows the path and not the file.
        Write("manifest.json", R"({
          "assets": [
            {"id": 10, "type": "bytes", "file": "live2d/NvZhu.moc.bytes", "path": "assets/live2d/nvzhu/NvZhu.moc.bytes"},
            {"id": 11, "type": "bytes", "file": "live2d/NvZhu.model.json"},
            {"id": 12, "type": "template", "file": "live2d/ring.json"},
            {"id": 13, "type": "bytes", "file": "live2d/gone.bytes"}
          ],
          "resources": [{"path": "Live2D/Settings", "type": "bytes", "file": "live2d/NvZhu.model.json"}]
        })");
    }
    // Binary mode keeps the bytes from being translated on the way to disk. The stream is a
    // temporary, so it is flushed and closed when its statement ends, before a test loads the
    // file.
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The argument is a whole JSON object, spliced in unescaped as the value of "fields". The
    // result is null when a field cannot be resolved.
    engine::GameObject* Load(const std::string& fields) {
        return engine::Template::LoadText(R"({"name": "model", "components": [{"type": "Holder", "fields": )" +
                                              fields + "}]}",
                                          "model.json");
    }
};

TEST_F(TextAssets, TheStoreLoadsTheFileWholeUnderItsName) {
    // The cast gives null both for a failed load and for an asset of another type, so the one
    // assertion below covers both.
    auto* moc = dynamic_cast<TextAsset*>(AssetStore::Load(*AssetStore::Manifest().FindById(10)));
    ASSERT_NE(moc, nullptr);
    EXPECT_EQ(moc->bytes(), kBinary);
    EXPECT_EQ(moc->name(), "NvZhu.moc") << "the path's last part without \".bytes\"";
    auto* settings = dynamic_cast<TextAsset*>(AssetStore::Load(*AssetStore::Manifest().FindById(11)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name(), "NvZhu.model.json") << "no \".bytes\" ending: the name is the whole last part";
    EXPECT_EQ(settings->text(), R"({"model": "NvZhu.moc"})");

    // The manifest lists this id, so the lookup succeeds and it is the load that fails, returning
    // null and logging one error.
    EXPECT_EQ(AssetStore::Load(*AssetStore::Manifest().FindById(13)), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "live2d/gone.bytes is missing"), 1);

    EXPECT_EQ(TextAsset::NameOf({0, "a/b.bytes", AssetKind::Bytes, "x"}), "b");
    EXPECT_EQ(TextAsset::NameOf({0, ".bytes", AssetKind::Bytes, "x"}), ".bytes") << "nothing would be left";
}

TEST_F(TextAssets, TemplateFieldsNameByteAssetsAndCopiesShareThem) {
    // The list mixes the accepted forms: a resource object, a bare id and null.
    engine::GameObject* tpl =
        Load(R"({"single": {"asset": 10}, "many": [{"resource": "Live2D/Settings"}, 10, null]})");
    ASSERT_NE(tpl, nullptr);
    Holder* h = tpl->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->single, nullptr);
    EXPECT_EQ(h->single->bytes(), kBinary);
    ASSERT_EQ(h->many.size(), 3u);
    EXPECT_EQ(h->many[0]->name(), "Settings") << "a resource is named after its resource path";
    // A null item keeps its place as an empty pointer, so the list still has three items.
    EXPECT_EQ(h->many[2], nullptr);

    engine::GameObject* copy = engine::Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    Holder* c = copy->GetComponent<Holder>();
    ASSERT_NE(c, nullptr);
    // Comparing shared pointers compares addresses, so this holds only if the copy refers to the
    // same asset, not to an equal duplicate.
    EXPECT_EQ(c->single, h->single);
    ASSERT_EQ(c->many.size(), 3u);
    EXPECT_EQ(c->many[1], h->many[1]);
}

TEST_F(TextAssets, AFieldNamingNoByteAssetFailsTheTemplateWithItsReason) {
    // In the list case item 0 is valid, so the reason must point at index 1, counted from zero.
    struct Case {
        const char* fields;
        const char* why;
    } cases[] = {
        {R"({"single": {"asset": 99}})", "asset 99 is not in the asset manifest"},
        {R"({"single": {"asset": 12}})", "asset 12 is a template asset, not bytes"},
        {R"({"single": {"asset": 13}})", "asset 13: its file live2d/gone.bytes cannot be read"},
        {R"({"many": [10, {"resource": "Nope"}]})", "item 1: resource \"Nope\" is not in the asset manifest"},
        {R"({"single": "NvZhu.moc"})", "expects an asset id"},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the count of one below covers this load alone.
        ClearConsole();
        EXPECT_EQ(Load(c.fields), nullptr) << c.fields;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.why), 1) << c.fields;
    }
}

}  // namespace
