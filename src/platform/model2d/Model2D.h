#pragma once
// One instance of a 2D character model: float parameters, part opacities, texture slots and
// drawables whose vertices blend between key frames of one or two parameters. draw() makes the
// draw list of what the model shows (its drawables' triangles through the drawing matrix, with
// their texture coordinates, textures and part opacities, in file order); the engine side paints
// it where its pixels are read. The file format is in docs/platform.md.
//
// Parameter values always lie within their range: every write is clamped. Unknown ids and
// indices (negative, or past the end) read as 0 and are not written.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Matrix4x4.h"

namespace platform {

struct ModelParameterDef {
    std::string id;
    float minValue = 0;
    float maxValue = 0;
    float defaultValue = 0;
};

struct ModelHitArea {
    std::string id;
    std::string drawableId;
};

// What the engine side hands in for a texture slot; the runtime only keeps it.
using TextureHandle = const void*;

// One drawable as the last draw() drew it: its vertices through the drawing matrix (x, y, z
// triples), one texture coordinate pair per vertex (fractions of the texture, (0, 0) its lower
// left), its triangles (index triples), its texture and its opacity (its part's).
struct DrawnMesh {
    int drawable = -1;
    TextureHandle texture = nullptr;
    float opacity = 1;
    std::vector<float> points;
    std::span<const float> uvs;
    std::span<const uint16_t> triangles;
};

class Model2D {
public:
    // The first line of a model file; the scrambling check of the model component relies on a
    // plain file starting with 'm'.
    static constexpr std::string_view kHeader = "model2d";
    static constexpr int kMaxTextureSlots = 1024;
    // Render modes: 0 is immediate, the owner draws the model itself.
    static constexpr int RENDER_MODE_IMMEDIATE = 0;

    // None, with the reason in the client log, for bytes that are not a model.
    static std::unique_ptr<Model2D> loadModel(std::span<const uint8_t> bytes);
    static std::unique_ptr<Model2D> loadModel(std::string_view bytes);

    float getCanvasWidth() const { return mCanvasWidth; }
    float getCanvasHeight() const { return mCanvasHeight; }

    // ---- parameters
    const std::vector<ModelParameterDef>& getParameterDefs() const { return mParamDefs; }
    int getParamCount() const { return static_cast<int>(mParamDefs.size()); }
    int getParamIndex(std::string_view id) const;  // -1 when unknown
    float getParamFloat(std::string_view id) const;
    float getParamFloat(int index) const;
    // value × weight + current × (1 − weight)
    void setParamFloat(std::string_view id, float value, float weight = 1.0f);
    void setParamFloat(int index, float value, float weight = 1.0f);
    // current + value × weight
    void addToParamFloat(std::string_view id, float value, float weight = 1.0f);
    void addToParamFloat(int index, float value, float weight = 1.0f);
    // current × (1 + (value − 1) × weight)
    void multParamFloat(std::string_view id, float value, float weight = 1.0f);
    void multParamFloat(int index, float value, float weight = 1.0f);

    // The snapshot of all parameter values. Loading before the first save changes nothing.
    void saveParam();
    void loadParam();
    bool hasSavedParam() const { return mHasSaved; }

    // ---- parts
    int getPartsCount() const { return static_cast<int>(mPartIds.size()); }
    int getPartsIndex(std::string_view id) const;  // -1 when unknown
    const std::string& getPartsId(int index) const;  // "" when unknown
    // Opacities are held within [0, 1]; they are not part of the parameter snapshot.
    float getPartsOpacity(std::string_view id) const;
    float getPartsOpacity(int index) const;
    void setPartsOpacity(std::string_view id, float opacity);
    void setPartsOpacity(int index, float opacity);

    // ---- textures: slot i is the model's texture number i. Slots from 0 to kMaxTextureSlots − 1.
    void setTexture(int slot, TextureHandle texture);
    TextureHandle getTexture(int slot) const;  // nullptr when unbound
    int getTextureSlotCount() const { return static_cast<int>(mTextures.size()); }

    // ---- drawables
    int getDrawableCount() const { return static_cast<int>(mDrawables.size()); }
    int getDrawableIndex(std::string_view id) const;  // -1 when unknown
    const std::string& getDrawableId(int index) const;
    int getDrawablePartIndex(int index) const;    // -1: belongs to no part
    int getDrawableTextureSlot(int index) const;  // -1 when unknown
    int getDrawableVertexCount(int index) const;
    // Texture coordinates (u, v pairs, one per vertex) and triangles (index triples) of a drawable;
    // empty for an unknown index. A drawable without triangles is never drawn (a hit area's shape).
    std::span<const float> getDrawableUvs(int index) const;
    std::span<const uint16_t> getDrawableTriangles(int index) const;
    // The drawable's opacity: its part's, 1 for a drawable in no part.
    float getDrawableOpacity(int index) const;
    // Deformed vertex positions in canvas space as of the last update (or the load), as x, y
    // pairs; empty for an unknown index.
    std::span<const float> getTransformedPoints(int index) const;
    const std::vector<ModelHitArea>& getHitAreas() const { return mHitAreas; }

    // Recomputes every drawable's deformed vertices from the current parameter values.
    void update();

    // ---- drawing
    int getRenderMode() const { return mRenderMode; }
    void setRenderMode(int mode) { mRenderMode = mode; }
    void setMatrix(const engine::Matrix4x4& matrix) { mMatrix = matrix; }
    const engine::Matrix4x4& getMatrix() const { return mMatrix; }
    // Draws: counts, records the matrix and makes the draw list, the drawables with triangles, a
    // bound texture and an opacity above 0, in file order (a later one over an earlier one), their
    // deformed vertices (as of the last update) through the matrix.
    void draw();
    int getDrawCount() const { return mDrawCount; }
    const engine::Matrix4x4& getLastDrawMatrix() const { return mLastDrawMatrix; }
    const std::vector<DrawnMesh>& getDrawList() const { return mDrawList; }

private:
    friend class Model2DLoader;

    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using IdMap = std::unordered_map<std::string, int, IdHash, std::equal_to<>>;

    struct KeyAxis {
        int paramIndex = -1;
        std::vector<float> values;  // strictly increasing
    };
    struct Drawable {
        std::string id;
        int partIndex = -1;
        int textureSlot = 0;
        std::vector<KeyAxis> axes;                // zero, one or two
        std::vector<std::vector<float>> frames;   // first axis varies fastest
        std::vector<float> points;                // deformed, canvas space
        std::vector<float> uvs;                   // one pair per vertex
        std::vector<uint16_t> triangles;          // index triples
    };

    Model2D() = default;
    void Deform(Drawable& d) const;

    float mCanvasWidth = 0;
    float mCanvasHeight = 0;
    std::vector<ModelParameterDef> mParamDefs;
    std::vector<float> mParamValues;
    std::vector<float> mSavedValues;
    bool mHasSaved = false;
    IdMap mParamIndex;
    std::vector<std::string> mPartIds;
    std::vector<float> mPartOpacities;
    IdMap mPartIndex;
    std::vector<TextureHandle> mTextures;
    std::vector<Drawable> mDrawables;
    IdMap mDrawableIndex;
    std::vector<ModelHitArea> mHitAreas;
    int mRenderMode = RENDER_MODE_IMMEDIATE;
    engine::Matrix4x4 mMatrix = engine::Matrix4x4::identity();
    engine::Matrix4x4 mLastDrawMatrix = engine::Matrix4x4::identity();
    int mDrawCount = 0;
    std::vector<DrawnMesh> mDrawList;
};

}  // namespace platform
