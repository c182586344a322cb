#pragma once
// What the two dissolving texts share: the time per character, the image objects over the text
// and the placing of one glyph's image.
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "ui/effects/TextImage.h"

namespace client::dissolve {

// numPlayWord x PlayTime / (numPlayWord + numTotalWords - 1).
float WordTime(float playTime, int numPlayWord, int numTotalWords);
// (numTotalWords - 1) x (perWordTime / numPlayWord) + perWordTime.
float PlayTime(float perWordTime, int numPlayWord, int numTotalWords);

// Colours the material as the text and gives it the glyph atlas, then makes `count` image objects
// ("new_text_image:0", ...) under the text's canvas, each with its own copy of the material.
std::vector<TextImage> CreateImages(engine::Text& text, const std::shared_ptr<engine::Material>& material, int count,
                                    float perWordTime);

// Places `obj` over glyph quad `index` of `verts` and sets its material's corner coordinates and
// threshold. `ownScale`: the image's scale also takes the text's local scale. A quad outside the
// list is left alone.
void DrawGlyph(engine::GameObject* obj, const engine::Text& text, const std::vector<engine::UIVertex>& verts,
               int index, float threshold, bool ownScale);

// The code points of a UTF-8 text, each as its own UTF-8 text.
std::vector<std::string> Characters(const std::string& text);

}  // namespace client::dissolve
