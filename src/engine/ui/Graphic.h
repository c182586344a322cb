#pragma once
// Base of the UI graphics (Image, RawImage, Text): a colour, a material, whether pointers can hit
// it (raycastTarget), and a mesh built from its rectangle. The mesh is built by OnPopulateMesh,
// changed by the mesh modifiers on the object (IMeshModifier, in component order) and kept by the
// graphic's CanvasRenderer. It is rebuilt at the end of a frame in which the graphic was made
// dirty (a property changed) or its rectangle changed, or at once by Rebuild(). A graphic is
// drawn by the nearest enabled canvas above it; without one it is neither drawn nor hit.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Camera;
class RectTransform;

// What a graphic hands to the drawing: its built mesh, material, texture, and a colour of its own
// that cross-fades multiply in (separate from the graphic's colour).
class CanvasRenderer {
public:
    Color GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    float GetAlpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    // The alpha of the canvas groups above (CanvasGroup::GetInheritedAlpha).
    float GetInheritedAlpha() const;
    // A culled graphic is not drawn and not hit.
    bool cull = false;

    const std::vector<UIVertex>& vertices() const { return mVertices; }
    const std::vector<int>& indices() const { return mIndices; }
    int vertexCount() const { return static_cast<int>(mVertices.size()); }
    const std::shared_ptr<Material>& material() const { return mMaterial; }
    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    // Times the mesh was built.
    int buildCount() const { return mBuilds; }
    void Clear() {
        mVertices.clear();
        mIndices.clear();
    }

private:
    friend class Graphic;
    const GameObject* mOwner = nullptr;
    Color mColor = Color::white();
    std::vector<UIVertex> mVertices;
    std::vector<int> mIndices;
    std::shared_ptr<Material> mMaterial;
    std::shared_ptr<Texture> mTexture;
    int mBuilds = 0;
};

// Gets a graphic's mesh after OnPopulateMesh, in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    // Every enabled graphic on an active object.
    static const std::vector<Graphic*>& allGraphics();
    // The material of graphics that set none ("UI/Default"), one per engine run.
    static std::shared_ptr<Material> defaultGraphicMaterial();
    // A 4 × 4 white texture, one per engine run.
    static std::shared_ptr<Texture2D> whiteTexture();

    Color color() const { return mColor; }
    virtual void SetColor(const Color& color);
    bool raycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool value) { mRaycastTarget = value; }
    // Left, bottom, right, top: how far hits reach inside (positive) or outside (negative) the rect.
    Vector4 raycastPadding() const { return mRaycastPadding; }
    void SetRaycastPadding(Vector4 padding) { mRaycastPadding = padding; }

    // The material set, else defaultMaterial().
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Material> defaultMaterial() const { return defaultGraphicMaterial(); }
    // The texture drawn: whiteTexture() unless a graphic has one of its own.
    virtual std::shared_ptr<Texture> mainTexture() const;

    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    CanvasRenderer& canvasRenderer() { return mRenderer; }
    const CanvasRenderer& canvasRenderer() const { return mRenderer; }
    // The drawing order within its sorting canvas (later is on top); -1 when it is not drawn.
    int depth() const;

    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // Its preferred size may have changed: the layout around it is rebuilt at the end of the frame.
    virtual void SetLayoutDirty();
    bool verticesDirty() const { return mVerticesDirty; }
    // Builds the mesh now.
    void Rebuild();
    // Rebuilds when dirty or when the rectangle changed since the last build (end of frame).
    void RebuildIfNeeded();

    // Changes the CanvasRenderer's colour to `target` over `duration` seconds (scaled frame time,
    // or real frame time with ignoreTimeScale), from the next frame on; a duration of 0, or a
    // graphic that is not active, takes it at once. A new fade replaces the one under way.
    // Without useAlpha the alpha stays; without useRGB only the alpha changes.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return mFadeId != 0; }

    // Whether a pointer at the screen point may hit this graphic: it is active and enabled and
    // every raycast filter on its object and above (masks, canvas groups) lets the point through,
    // up to and including the first canvas that overrides the sorting.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // The rectangle, snapped to pixels when the canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Fills the mesh; the base draws the rectangle as one quad of the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend struct BuiltinComponents;
    void Unregister();
    void ApplyFade(const Color& from, const Color& to, float t, int mode);

    Color mColor = Color::white();
    std::shared_ptr<Material> mMaterial;
    bool mRaycastTarget = true;
    Vector4 mRaycastPadding;
    CanvasRenderer mRenderer;
    bool mVerticesDirty = true;
    bool mMaterialDirty = true;
    bool mEverBuilt = false;
    Rect mBuiltRect;
    int mFadeId = 0;
    bool mRegistered = false;
};

// A graphic that masks (Mask, RectMask2D) can clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return mMaskable; }
    void SetMaskable(bool value) { mMaskable = value; }
    // Outside every RectMask2D above it (its rectangle does not meet theirs): not drawn.
    bool IsClippedByRectMask() const;

private:
    friend struct BuiltinComponents;
    bool mMaskable = true;
};

}  // namespace engine
