#pragma once
// A texture that cameras and blits render into: a size and a format; its pixels (the last blit's,
// or its cameras' drawing, made when read) are kept by ScreenDrawing. Temporary render textures
// come from a pool per engine run; the number taken and not yet given back (temporaryCount) is
// the balance that tests check.
#include <memory>

#include "engine/rendering/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, Default = 7, R8 = 16 };

class RenderTexture : public Texture {
public:
    // A render texture of its own, outside the pool.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBuffer = 0,
                                                 RenderTextureFormat format = RenderTextureFormat::Default);

    // From the pool: an idle one of the same size, depth and format when there is one (its name,
    // filter and wrap modes set back to the defaults), otherwise a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBuffer = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Gives a temporary render texture back to the pool. Nothing for none; a texture that is not
    // a temporary one in use (never taken, or given back already) is a logged error and does not
    // move the balance.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary render textures taken and not given back.
    static int temporaryCount();
    // Idle textures kept in the pool.
    static int pooledCount();
    // Temporary render textures taken since the engine run began.
    static int temporaryTakenTotal();

    // The current render target (set by Graphics::Blit and by code); none: the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    int depth() const { return mDepth; }
    RenderTextureFormat format() const { return mFormat; }
    bool isTemporary() const { return mTemporary; }
    // A temporary render texture between GetTemporary and ReleaseTemporary.
    bool inUse() const { return mInUse; }

    // Whether the graphics-card resource exists (Create makes it, Release frees it).
    bool IsCreated() const { return mCreated; }
    bool CreateResource() {
        mCreated = true;
        return true;
    }
    void Release() { mCreated = false; }

private:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);
    int mDepth;
    RenderTextureFormat mFormat;
    bool mTemporary = false;
    bool mInUse = false;
    bool mCreated = false;
    int mRun = -1;  // engine run whose pool it was taken from
};

}  // namespace engine
