/*
 * Hands out render textures, either standalone through Create or from a pool of temporary ones.
 * GetTemporary takes a matching idle texture or makes one, and ReleaseTemporary puts it back for
 * the next taker. The pool, its counters and the active target are shared static state that starts
 * afresh when the engine generation changes. Each temporary texture remembers the run it was taken
 * in, so a late release cannot disturb a newer pool.
 */
#include "engine/rendering/RenderTexture.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Generation.h"
#include "engine/rendering/LoadedObjects.h"

namespace engine {

namespace {

struct Pool {
    int generation = -1;
    std::vector<std::shared_ptr<RenderTexture>> idle;
    int taken = 0;
    int takenTotal = 0;
    // Kept in the pool so that a new run also drops the old target.
    std::shared_ptr<RenderTexture> active;
};

// Per engine run: a Reset starts with an empty pool and a zero balance.
Pool& TexturePool() {
    static Pool pool;
    // Checked on every access, so no reset hook is needed; the assignment lets go of the old idle
    // textures.
    if (pool.generation != Generation::current()) {
        pool = Pool{};
        pool.generation = Generation::current();
    }
    return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), mDepth(depth), mFormat(format) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBuffer,
                                                     RenderTextureFormat format) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<RenderTexture> texture(new RenderTexture(width, height, depthBuffer, format));
    // The callback holds a raw pointer, so it does not keep the texture alive and must not run
    // after its end.
    LoadedObjects::Track(LoadedKind::Texture, *texture, [t = texture.get()](LoadedObjectInfo& out) {
        out.name = t->name();
        out.size = LoadedObjects::SizeOf(*t);
        return true;
    });
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format) {
    Pool& p = TexturePool();
    std::shared_ptr<RenderTexture> rt;
    for (auto it = p.idle.begin(); it != p.idle.end(); ++it) {
        RenderTexture& t = **it;
        if (t.mWidth == width && t.mHeight == height && t.mDepth == depthBuffer && t.mFormat == format && t.IsAlive()) {
            rt = *it;
            // The erase invalidates the iterator, so the texture is copied out first and the loop
            // ends here.
            p.idle.erase(it);
            break;
        }
    }
    if (rt) {
        rt->SetName("");
        rt->mFilterMode = FilterMode::Bilinear;
        rt->mWrapMode = TextureWrapMode::Repeat;
    } else {
        rt = Create(width, height, depthBuffer, format);
        rt->mTemporary = true;
    }
    rt->mInUse = true;
    rt->mRun = p.generation;
    // A reused texture may have had Release called on it by its last user.
    rt->mCreated = true;
    ++p.taken;
    ++p.takenTotal;
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    Pool& p = TexturePool();
    if (!texture->mTemporary || !texture->mInUse) {
        Debug::LogError("RenderTexture.ReleaseTemporary: \"" + texture->name() +
                        "\" is not a temporary render texture in use.");
        return;
    }
    // Cleared before the run check, so that a second release of an old texture is reported too.
    texture->mInUse = false;
    if (texture->mRun != p.generation) return;  // taken before the engine was reset
    // A texture of an earlier run never gets here; it would push the new balance below zero.
    --p.taken;
    // The next taker must not find its texture still set as the render target.
    if (p.active == texture) p.active.reset();
    p.idle.push_back(texture);
}

// From an empty pool, taking three and then giving two back leaves temporaryCount 1, pooledCount 2
// and temporaryTakenTotal 3.
int RenderTexture::temporaryCount() { return TexturePool().taken; }
int RenderTexture::pooledCount() { return static_cast<int>(TexturePool().idle.size()); }
int RenderTexture::temporaryTakenTotal() { return TexturePool().takenTotal; }

std::shared_ptr<RenderTexture> RenderTexture::active() { return TexturePool().active; }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { TexturePool().active = std::move(texture); }

}  // namespace engine
