// The engine's count of its loaded textures, meshes and materials: sizes by format, objects
// counted while they live under their current names, a UI mesh while it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/LoadedObjects.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/UIVertex.h"
#include "UIFixture.h"

namespace {

using engine::LoadedKind;
using engine::LoadedObjects;

// The entries of a kind under one name (other tests' objects share the list).
std::vector<int64_t> LoadedSizesNamed(LoadedKind kind, const std::string& name) {
    // Keeps the order of the engine's list, which the tests rely on when they compare several
    // sizes at once.
    std::vector<int64_t> sizes;
    for (const auto& o : LoadedObjects::Of(kind))
        if (o.name == name) sizes.push_back(o.size);
    return sizes;
}

// Mip levels halve the sides down to 1 by 1 and their pixels add up: 4 x 4 gives 16 + 4 + 1 = 21
// pixels, 84 bytes at 4 bytes each. A texture with a side of 0 counts nothing, even with mip
// levels.
TEST(LoadedObjectsTest, ATexturesSizeIsItsPixelsInItsFormatWithEveryMipLevel) {
    struct Case {
        int width, height;
        engine::TextureFormat format;
        bool mips;
        int64_t bytes;
    };
    using F = engine::TextureFormat;
    const Case cases[] = {
        {10, 10, F::Alpha8, false, 100},
        {4, 4, F::RGB24, false, 48},
        {4, 4, F::RGBA32, true, (16 + 4 + 1) * 4},
        {4, 1, F::ARGB32, true, (4 + 2 + 1) * 4},  // a side stays 1 while the other halves
        {2, 2, F::RGBAHalf, false, 32},
        {2, 1, F::RGBAFloat, true, (2 + 1) * 16},
        {0, 8, F::RGBA32, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The created texture is a temporary that lives until the end of this statement, long
        // enough to be measured.
        EXPECT_EQ(LoadedObjects::SizeOf(*engine::Texture2D::Create(c.width, c.height, c.format, c.mips)), c.bytes);
    }
    using R = engine::RenderTextureFormat;
    // Colour and depth bytes per pixel add up: a 16 bit depth buffer adds 2 to the colour's 4, a
    // 24 bit one adds 4. The Depth format has no colour part, so only the 4 bytes of depth remain.
    struct RenderCase {
        int depth;
        R format;
        int64_t bytes;  // an 8 x 8 texture
    };
    const RenderCase renders[] = {
        {0, R::ARGB32, 64 * 4}, {16, R::ARGB32, 64 * 6}, {24, R::Default, 64 * 8},
        {0, R::RGB565, 64 * 2}, {0, R::ARGBHalf, 64 * 8}, {24, R::Depth, 64 * 4},
    };
    for (const RenderCase& c : renders) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.format)) + " depth " + std::to_string(c.depth));
        EXPECT_EQ(LoadedObjects::SizeOf(*engine::RenderTexture::Create(8, 8, c.depth, c.format)), c.bytes);
    }
}

TEST(LoadedObjectsTest, TexturesAndMaterialsCountWhileTheyLiveUnderTheirNamesNow) {
    // One byte per pixel in these formats makes the sizes easy to tell apart: 100, 50 and 4.
    auto first = engine::Texture2D::Create(10, 10, engine::TextureFormat::Alpha8, false);
    auto second = engine::Texture2D::Create(5, 10, engine::TextureFormat::Alpha8, false);
    auto target = engine::RenderTexture::Create(2, 2, 0, engine::RenderTextureFormat::R8);
    // The names are set after creation, and the list must go by the current one. They are peculiar
    // to this file because the list is shared with other tests in the process.
    first->SetName("LoadedIcon");
    second->SetName("LoadedIcon");
    target->SetName("LoadedIcon");
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Texture, "LoadedIcon"), (std::vector<int64_t>{100, 50, 4})) << "oldest first";

    second->SetName("LoadedOther");
    // Releases the only owner, which takes the render texture off the list at once.
    target.reset();
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Texture, "LoadedIcon"), (std::vector<int64_t>{100}));
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Texture, "LoadedOther"), (std::vector<int64_t>{50}));
    EXPECT_TRUE(LoadedSizesNamed(LoadedKind::Material, "LoadedIcon").empty()) << "each kind counts its own";

    // An empty shader pointer is enough here. Its type is spelled out to choose the overload that
    // takes a shader, as Create also accepts a material to copy.
    auto material = engine::Material::Create(std::shared_ptr<engine::Shader>());
    material->SetName("LoadedMaterial");
    const std::vector<int64_t> bare = LoadedSizesNamed(LoadedKind::Material, "LoadedMaterial");
    // Must hold before bare[0] is read, so it stops the test instead of just recording a failure.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0], LoadedObjects::SizeOf(*material));
    material->EnableKeyword("LOADED_KEYWORD");
    EXPECT_GT(LoadedSizesNamed(LoadedKind::Material, "LoadedMaterial")[0], bare[0]) << "read when asked: keywords add to it";
    // The copy takes over the name too, which is why two entries are found under it.
    auto copy = engine::Material::Create(*material);
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Material, "LoadedMaterial").size(), 2u) << "a copy is a material of its own";
    material.reset();
    copy.reset();
    EXPECT_TRUE(LoadedSizesNamed(LoadedKind::Material, "LoadedMaterial").empty());
}

// Meshes need a canvas and running frames, which the UI fixture provides; the tests above need
// neither.
class LoadedMeshTest : public uitest::UITest {};

TEST_F(LoadedMeshTest, AGraphicsMeshCountsUnderItsObjectWhileItIsBuilt) {
    engine::GameObject* canvas = MakeCanvas("LoadedCanvas");
    engine::GameObject* box = Box(canvas, "LoadedBox", {640, 360}, {100, 50});
    EXPECT_TRUE(LoadedSizesNamed(LoadedKind::Mesh, "LoadedBox").empty()) << "not built before the frame ends";
    Frames(1);
    // A simple image is one quad: four vertices, two triangles.
    const int64_t quad = static_cast<int64_t>(4 * sizeof(engine::UIVertex) + 6 * sizeof(int));
    // The size is computed with sizeof, so it follows changes to the vertex layout. The six ints
    // are three indices for each of the two triangles.
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Mesh, "LoadedBox"), (std::vector<int64_t>{quad}));

    box->SetActive(false);
    Frames(1);
    EXPECT_TRUE(LoadedSizesNamed(LoadedKind::Mesh, "LoadedBox").empty()) << "a disabled graphic holds no mesh";
    // Reactivating builds the mesh anew, and it must be listed once, not twice.
    box->SetActive(true);
    Frames(1);
    EXPECT_EQ(LoadedSizesNamed(LoadedKind::Mesh, "LoadedBox").size(), 1u);
    // Destroy takes effect at the end of the frame, so a frame has to run before the mesh is gone
    // from the list.
    engine::Destroy(box);
    Frames(1);
    EXPECT_TRUE(LoadedSizesNamed(LoadedKind::Mesh, "LoadedBox").empty());
}

}  // namespace
