#pragma once
// Drawing between textures. A blit draws the source's pixels into the render texture (through a
// blur or grey material as its shader's name says); every blit, copy and pixel read is
// recorded in the graphics log (the last 4096), which tests read to see which material, pass and
// sizes an effect used. Pointers in the log are for identity comparison only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"

namespace engine {

struct GraphicsCommand {
    enum class Kind { Blit, CopyTexture, ReadPixels };
    Kind kind = Kind::Blit;
    const Texture* source = nullptr;
    std::string sourceName;
    int sourceWidth = 0, sourceHeight = 0;
    const Texture* dest = nullptr;  // none: the screen
    std::string destName;
    int destWidth = 0, destHeight = 0;
    // Blit through a material: the material, a copy of its values at that moment, and the pass
    // (-1: every pass).
    const Material* material = nullptr;
    std::shared_ptr<const Material> materialState;
    std::string shaderName;
    int pass = -1;
    // ReadPixels: the rectangle read and where it went.
    Rect rect;
    int destX = 0, destY = 0;
};

class Graphics {
public:
    // Draws `source` into `dest` (none: the screen) and makes `dest` the active render texture.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest);
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& dest,
                     const std::shared_ptr<Material>& material, int pass = -1);
    static void CopyTexture(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& dest);

    // The log of this engine run, oldest first.
    static const std::vector<GraphicsCommand>& log();
    static void ClearLog();
    static void Record(GraphicsCommand command);
};

}  // namespace engine
