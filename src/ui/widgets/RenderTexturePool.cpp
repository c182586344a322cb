/*
 * GetRenderTexture creates a texture and its resource in one go, and UncatchTexture releases the
 * resource before destroying the object; a null texture is ignored. Init and Final do no work of
 * their own, since there is no store to fill or empty.
 */
#include "ui/widgets/RenderTexturePool.h"

#include "engine/scene/GameObject.h"

namespace client {

RenderTexturePool::RenderTexturePool() { HOTFIX_CTOR(RenderTexturePool, 0); }

void RenderTexturePool::Init() { HOTFIX_VOID(RenderTexturePool, Init, 0); }

void RenderTexturePool::Final() { HOTFIX_VOID(RenderTexturePool, Final, 0); }

std::shared_ptr<engine::RenderTexture> RenderTexturePool::GetRenderTexture(int width, int height) {
    HOTFIX_FN(RenderTexturePool, GetRenderTexture, 0, width, height);
    auto texture = engine::RenderTexture::Create(width, height, 0, engine::RenderTextureFormat::ARGB32);
    texture->CreateResource();
    return texture;
}

void RenderTexturePool::UncatchTexture(const std::shared_ptr<engine::RenderTexture>& texture) {
    HOTFIX_VOID(RenderTexturePool, UncatchTexture, 0, texture);
    if (!texture) return;
    texture->Release();
    engine::Destroy(texture.get());
}

}  // namespace client
