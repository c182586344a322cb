// Hair, dye and region colouring of the heroine's model: the texture numbers of global value 172,
// the shared recoloured copies and their binding, the colour texts, and the tint routine.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/MakeupUtil.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "support/TableFixture.h"

namespace {

using client::Live2DComponent;
using engine::Color32;
using engine::Texture2D;
using testsupport::UInt32s;
using Names = std::vector<std::string>;

// Numbers 0 to 5 each have a texture, which makes kTextures itself the first number without one.
constexpr int kTextures = 6;

// Tests call the colouring methods on a component and then look at two things: which texture
// object the model has bound, and what pixels the copies in NEW_mDictTexture hold. The texture
// numbers come from a table that each test can reload.
class Colouring : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        // Hair 0, highlight 1, dye 2; the second set 3, 4, 5.
        LoadGlobal(UInt32s{0, 1, 2, 3, 4, 5});
    }
    void TearDown() override {
        // The managers are process-wide, so they are deleted to keep one test's numbers and texts
        // out of the next.
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        CharacterModelTest::TearDown();
    }
    void LoadGlobal(const UInt32s& numbers) {
        testsupport::TableFixture tables(mPackaged);
        tables.Table("global.bytes").AddRow({{2, 172u}, {5, numbers}});
        // ASSERT in a helper returns from the helper only; the calling test records the failure
        // but carries on.
        ASSERT_TRUE(tables.Load());
    }
    // A model of `mocName` with six 4 × 4 red textures, point-filtered.
    Live2DComponent* Make(const std::string& mocName = "NvZhu.moc") {
        engine::GameObject* go = engine::GameObject::Create("Heroine");
        // The object stays inactive until the moc and textures are filled in, so the component
        // finds them when it is activated.
        go->SetActive(false);
        auto* c = go->AddComponent<Live2DComponent>();
        // The model bytes are the same for every name, so differences between mocs in these tests
        // come from the name alone.
        c->m_ModelMoc = Bytes(mocName, testsupport::kSmallModel);
        for (int i = 0; i < kTextures; ++i) {
            auto t = Texture2D::Create(4, 4);
            t->SetFilterMode(engine::FilterMode::Point);
            // The alpha differs per texture, 100 to 105, so a copy made from the wrong source
            // would not match in a pixel comparison.
            t->SetPixels32(std::vector<Color32>(16, Color32{255, 0, 0, static_cast<uint8_t>(100 + i)}));
            c->m_Textures.push_back(t);
        }
        go->SetActive(true);
        // Messages from building the component are dropped, so a later Errors() counts only what
        // the test's own calls logged.
        ClearConsole();
        return c;
    }
    // What the recolouring makes of texture `i` as loaded with `hsb`, for comparing a copy with.
    static std::vector<Color32> Recoloured(const Live2DComponent* c, int i, const std::string& hsb) {
        // The reference comes from the same blend routine, so these comparisons check which
        // texture and which numbers were used, not the HSB arithmetic itself.
        const auto& source = c->m_Textures[static_cast<size_t>(i)];
        auto out = Texture2D::Create(source->width(), source->height());
        Corvid::MakeupUtil::TexColorBlendHSB(*source, *out, hsb);
        return out->GetPixels32();
    }
    static std::vector<Color32> CopyOf(const Live2DComponent* c, int i) {
        // at() throws when there is no copy, so a missing one fails the test instead of being
        // inserted as null.
        return c->NEW_mDictTexture.at(i)->GetPixels32();
    }
    static bool BoundToSource(const Live2DComponent* c, int i) {
        // Objects are compared, not pixels: a copy with equal pixels would not count as the
        // source.
        return c->GetLive2DModel()->getTexture(i) == c->m_Textures[static_cast<size_t>(i)].get();
    }
    static bool BoundToCopy(const Live2DComponent* c, int i) {
        auto it = c->NEW_mDictTexture.find(i);
        return it != c->NEW_mDictTexture.end() && c->GetLive2DModel()->getTexture(i) == it->second.get();
    }
};

// The results fit grey × colour ÷ 256 with the fraction dropped. White gives 255 × 255 ÷ 256 = 254
// and 255 × 128 ÷ 256 = 127; red greys to 75 and then gives 74. The tint's own alpha plays no
// part, as the third case with alpha 0 shows.
TEST_F(Colouring, TheTintGreysEachPixelAndScalesItByTheColourKeepingAlpha) {
    struct Case {
        Color32 pixel, color, out;
    } cases[] = {
        {{255, 255, 255, 77}, {255, 128, 0, 255}, {254, 127, 0, 77}},
        {{255, 255, 255, 255}, {255, 255, 255, 255}, {254, 254, 254, 255}},
        {{255, 0, 0, 10}, {255, 255, 255, 0}, {74, 74, 74, 10}},
        {{0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto src = Texture2D::Create(2, 1);
        src->SetPixels32({c.pixel, c.pixel});
        auto dest = Texture2D::Create(2, 1);
        Live2DComponent::TexColorBlend(src, dest, c.color);
        EXPECT_EQ(dest->GetPixels32(), (std::vector<Color32>{c.out, c.out}));
        EXPECT_EQ(dest->applyCount(), 1);
    }
    // (38 r + 75 g + 15 b) ÷ 128, the fraction dropped.
    struct Grey {
        Color32 in;
        uint8_t grey;
    } greys[] = {{{255, 0, 0, 9}, 75}, {{0, 255, 0, 9}, 149}, {{0, 0, 255, 9}, 29}, {{255, 255, 255, 9}, 255}};
    // The weights add up to 128, so white stays 255. Pure green gives 75 × 255 ÷ 128 = 149.
    for (const Grey& g : greys) EXPECT_EQ(Live2DComponent::Color2Gray(g.in), (Color32{g.grey, g.grey, g.grey, 9}));

    auto small = Texture2D::Create(1, 1);
    auto dest = Texture2D::Create(2, 1);
    Live2DComponent::TexColorBlend(small, dest, {1, 2, 3, 4});
    // With unequal sizes the routine logs once and never uploads the destination.
    EXPECT_EQ(dest->applyCount(), 0);
    EXPECT_EQ(Errors().size(), 1u) << "textures of two sizes";
}

TEST_F(Colouring, TalkModelsAndMenIgnoreHairAndDye) {
    for (const char* moc : {"NvZhuTalk.moc", "Chara.moc"}) {
        Live2DComponent* c = Make(moc);
        // The first flag asks for the default colours, for which the text may be nullopt; the
        // second selects the second set of texture numbers.
        c->ChangeHairColor(false, false, "10;20;30;40;50;60");
        c->ChangeHairColor(true, true, std::nullopt);
        c->ChangeTiaoRanColor(false, false, "10;20;30");
        c->ChangeTiaoRanColor(true, false, std::nullopt);
        for (int i = 0; i < kTextures; ++i) EXPECT_TRUE(BoundToSource(c, i)) << moc << " " << i;
        EXPECT_TRUE(c->NEW_mDictTexture.empty()) << moc;
        // The index is filled on first use, so -1 shows that the moc name is checked before the
        // table is consulted.
        EXPECT_EQ(c->mHairTexIndex, -1) << "not even read";
    }
}

TEST_F(Colouring, HairRecoloursHairAndHighlightFromTheNumbersOfItsSet) {
    // Numbers one to three colour the hair and four to six the highlight. Signs and leading zeros
    // are accepted, and a seventh number is ignored. With fewer than six, the highlight falls back
    // to 0;0;0 and an error is logged, but both copies are still made, even when a fourth and
    // fifth number are present.
    struct Case {
        bool processing;
        std::string param;
        std::string hairHsb, highLightHsb;
        int hair, highLight;
        Names errors;
    } cases[] = {
        {false, "10;20;30;40;50;60", "10;20;30", "40;50;60", 0, 1, {}},
        {true, "10;20;30;40;50;60", "10;20;30", "40;50;60", 3, 4, {}},
        {false, "+010;-05;007;1;02;3;99", "10;-5;7", "1;2;3", 0, 1, {}},
        {false, "10;20;30", "10;20;30", "0;0;0", 0, 1, {"Make Up Hair Color Error! No highLight HSB value"}},
        {false, "10;20;30;40;50", "10;20;30", "0;0;0", 0, 1, {"Make Up Hair Color Error! No highLight HSB value"}},
    };
    for (const Case& k : cases) {
        Live2DComponent* c = Make();
        c->ChangeHairColor(false, k.processing, k.param);
        EXPECT_EQ(CopyOf(c, k.hair), Recoloured(c, k.hair, k.hairHsb)) << k.param;
        EXPECT_EQ(CopyOf(c, k.highLight), Recoloured(c, k.highLight, k.highLightHsb)) << k.param;
        EXPECT_TRUE(BoundToCopy(c, k.hair)) << k.param;
        EXPECT_TRUE(BoundToCopy(c, k.highLight)) << k.param;
        EXPECT_EQ(c->NEW_mDictTexture.size(), 2u);
        EXPECT_EQ(Errors(), k.errors) << k.param;
    }
    // The copy has the source's size and filter mode; the source keeps its pixels.
    Live2DComponent* c = Make();
    // Turning the hue by 120 makes red into green, which is easy to tell from the source; alpha
    // 100 must come through unchanged.
    c->ChangeHairColor(false, false, "120;0;0;0;0;0");
    const auto& copy = c->NEW_mDictTexture.at(0);
    EXPECT_EQ(copy->width(), 4);
    EXPECT_EQ(copy->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(copy->GetPixels32()[0], (Color32{0, 255, 0, 100}));
    EXPECT_EQ(c->m_Textures[0]->GetPixels32()[0], (Color32{255, 0, 0, 100}));
}

TEST_F(Colouring, AColourTextWithoutThreeWholeNumbersIsLoggedAndRecoloursNothing) {
    // The texts cover too few numbers, letters, an empty text, a bad third number before good
    // ones, a fraction and a blank. Each of the two calls logs one error.
    for (const char* param : {"10;20", "a;b;c", "", "1;2;x;4;5;6", "1.5;2;3", " ;2;3"}) {
        Live2DComponent* c = Make();
        c->ChangeHairColor(false, false, std::string(param));
        c->ChangeTiaoRanColor(false, false, std::string(param));
        EXPECT_TRUE(c->NEW_mDictTexture.empty()) << param;
        EXPECT_EQ(Errors().size(), 2u) << param;
    }
    // A highlight that is not three whole numbers: the hair is not recoloured either.
    Live2DComponent* h = Make();
    // A highlight that is present but unreadable differs from a missing one: both triples are
    // parsed before any texture is touched, so the valid hair part is held back too.
    h->ChangeHairColor(false, false, std::string("1;2;3;4;5;y"));
    EXPECT_TRUE(h->NEW_mDictTexture.empty());
    EXPECT_EQ(Errors().size(), 1u);

    ClearConsole();
    Live2DComponent* c = Make();
    c->ChangeHairColor(false, false, std::nullopt);
    // Texture 0 exists, so both errors counted below come from the two-number texts; the nullopt
    // call above logs nothing.
    c->ChangeTexColor("1;2", 0, false);
    c->ChangeTexColor(false, "1;2", "0;0", "1;1", 0);
    EXPECT_TRUE(c->NEW_mDictTexture.empty());
    EXPECT_EQ(Errors().size(), 2u) << "none is no request";
}

TEST_F(Colouring, TheDyeUsesItsNumberOnlyWhenTheModelHasThatTexture) {
    Live2DComponent* c = Make();
    c->ChangeTiaoRanColor(false, true, "7;8;9;1;2;3");
    EXPECT_EQ(CopyOf(c, 5), Recoloured(c, 5, "7;8;9"));
    EXPECT_NE(CopyOf(c, 5), Recoloured(c, 5, "1;2;3")) << "the first three numbers";
    EXPECT_TRUE(BoundToCopy(c, 5));

    // The dye numbers are now 6, one past the last texture, and 99. Colouring and restoring both
    // skip such a number silently, unlike ChangeTexColor, which logs it.
    LoadGlobal(UInt32s{0, 1, kTextures, 3, 4, 99});
    Live2DComponent* d = Make();
    d->ChangeTiaoRanColor(false, false, "7;8;9");
    d->ChangeTiaoRanColor(true, false, std::nullopt);
    d->ChangeTiaoRanColor(true, true, std::nullopt);
    EXPECT_TRUE(d->NEW_mDictTexture.empty());
    for (int i = 0; i < kTextures; ++i) EXPECT_TRUE(BoundToSource(d, i));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Colouring, TheDefaultColourRebindsTheSourceAndKeepsTheCopyForTheNextRecolouring) {
    Live2DComponent* c = Make();
    c->ChangeHairColor(false, false, "1;2;3;4;5;6");
    const Texture2D* hairCopy = c->NEW_mDictTexture.at(0).get();
    c->ChangeHairColor(true, false, std::nullopt);
    EXPECT_TRUE(BoundToSource(c, 0));
    EXPECT_TRUE(BoundToSource(c, 1));
    EXPECT_EQ(c->NEW_mDictTexture.at(0).get(), hairCopy) << "kept";
    c->ChangeHairColor(false, false, "7;8;9;1;2;3");
    EXPECT_EQ(c->GetLive2DModel()->getTexture(0), hairCopy) << "reused";
    EXPECT_EQ(c->NEW_mDictTexture.size(), 2u);
    // Two recolourings give two uploads, so rebinding the source in between does not touch the
    // copy.
    EXPECT_EQ(hairCopy->applyCount(), 2) << "rewritten and uploaded once per recolouring";

    c->ChangeTiaoRanColor(false, false, "1;1;1");
    c->ChangeTiaoRanColor(true, false, std::nullopt);
    EXPECT_TRUE(BoundToSource(c, 2));
    EXPECT_EQ(c->NEW_mDictTexture.count(2), 1u);
}

TEST_F(Colouring, TheTextureNumbersAreReadFromGlobal172OnceAndKept) {
    // These numbers lie beyond the six textures, which shows that the getters return the table's
    // values without checking the model. All six differ, so a mixed-up position would be noticed.
    LoadGlobal(UInt32s{10, 11, 12, 13, 14, 15});
    Live2DComponent* c = Make();
    EXPECT_EQ(c->NEW_HairTexIndex(), 10);
    EXPECT_EQ(c->NEW_HairHighLightTexIndex(), 11);
    EXPECT_EQ(c->NEW_TiaoranTexIndex(), 12);
    EXPECT_EQ(c->NEW_Processing_HairTexIndex(), 13);
    EXPECT_EQ(c->NEW_Processing_HairHighLightTexIndex(), 14);
    EXPECT_EQ(c->NEW_Processing_TiaoranTexIndex(), 15);
    LoadGlobal(UInt32s{20, 21, 22, 23, 24, 25});
    EXPECT_EQ(c->NEW_HairTexIndex(), 10) << "already read";
    EXPECT_EQ(c->NEW_Processing_TiaoranTexIndex(), 15);
    EXPECT_EQ(Make()->NEW_HairTexIndex(), 20) << "a new component reads the table anew";

    // The dye number is the third element, which this list lacks. The getter logs that and returns
    // -1, and the dye call then makes no copy.
    LoadGlobal(UInt32s{0, 1});
    Live2DComponent* shortList = Make();
    EXPECT_EQ(shortList->NEW_TiaoranTexIndex(), -1);
    EXPECT_EQ(Errors().size(), 1u) << "a list without that element is logged";
    shortList->ChangeTiaoRanColor(false, false, "1;2;3");
    EXPECT_TRUE(shortList->NEW_mDictTexture.empty());
}

TEST_F(Colouring, RectanglesAccumulateInTheSharedCopyAndTheDefaultRestoresOnlyItsOwn) {
    Live2DComponent* c = Make();
    // A 128 × 128 texture: rows of 128 pixels.
    auto big = Texture2D::Create(128, 128);
    big->SetPixels32(std::vector<Color32>(128 * 128, Color32{255, 0, 0, 255}));
    // The source is swapped after the component was activated, and the copy made below takes its
    // size and pixels from this new entry.
    c->m_Textures[3] = big;
    // The two corner texts are x;y and both corners are included: "0;0" to "1;1" covers four
    // pixels, and "10;5" to "11;5" covers two.
    c->ChangeTexColor(false, "120;0;0", "0;0", "1;1", 3);
    c->ChangeTexColor(false, "-120;0;0", "10;5", "11;5", 3);
    const std::shared_ptr<Texture2D>& copy = c->NEW_mDictTexture.at(3);
    EXPECT_TRUE(BoundToCopy(c, 3));
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Pixels are read afresh on each call, so later changes to the copy show. The point 10, 5 is
    // element 5 × 128 + 10 = 650.
    auto at = [&](int x, int y) { return copy->GetPixels32()[static_cast<size_t>(y * 128 + x)]; };
    EXPECT_EQ(at(0, 0), green);
    EXPECT_EQ(at(1, 1), green);
    EXPECT_EQ(at(10, 5), blue);
    EXPECT_EQ(at(11, 5), blue);
    EXPECT_EQ(at(2, 0), red) << "outside: the source's pixels, copied when the copy was made";
    EXPECT_EQ(at(12, 5), red);

    // For the default the colour text is not parsed: a word in its place logs no error, as the
    // final count of three confirms.
    c->ChangeTexColor(true, "ignored", "0;0", "1;1", 3);
    EXPECT_EQ(at(0, 0), red) << "the default restores its rectangle";
    EXPECT_EQ(at(1, 1), red);
    EXPECT_EQ(at(10, 5), blue) << "the other keeps its colour";
    EXPECT_EQ(c->NEW_mDictTexture.size(), 1u);

    // A number without a source texture is logged and makes nothing.
    c->ChangeTexColor(false, "1;2;3", "0;0", "1;1", 40);
    c->ChangeTexColor("1;2;3", -1, false);
    // Asking for the default does not excuse a bad number: it is logged like the two calls above,
    // one error each.
    c->ChangeTexColor("", 40, true);
    EXPECT_EQ(c->NEW_mDictTexture.size(), 1u);
    EXPECT_EQ(Errors().size(), 3u);
}

}  // namespace
