#pragma once
// Where views take their render textures from: each request makes a new texture (32-bit ARGB, no
// depth buffer, no mip maps), and giving one back destroys it. Nothing is kept for reuse.
#include <memory>

#include "core/Hotfix.h"
#include "core/Singleton.h"
#include "engine/rendering/RenderTexture.h"

namespace client {

class RenderTexturePool : public Singleton<RenderTexturePool> {
public:
    RenderTexturePool();
    void Init() override;
    void Final() override;
    std::shared_ptr<engine::RenderTexture> GetRenderTexture(int width, int height);
    void UncatchTexture(const std::shared_ptr<engine::RenderTexture>& texture);
};

}  // namespace client
