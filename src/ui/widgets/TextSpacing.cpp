/*
 * Glyphs are read from the triangle stream, six entries to a quad, and written back to the vertex
 * buffer, four to a quad. The stream is a separate copy, so each shift starts from the unmoved
 * position. This relies on the mesh being made of quads in text order.
 */
#include "ui/widgets/TextSpacing.h"

#include <vector>

#include "engine/scene/ComponentFactory.h"
#include "engine/ui/VertexHelper.h"

namespace client {

TextSpacing::TextSpacing() { HOTFIX_CTOR(TextSpacing, 0); }

void TextSpacing::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(TextSpacing, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The stream names each quad's corners 0, 1, 2, 2, 3, 0: entries 3 and 5 are duplicates.
    const int count = std::min(vh.currentIndexCount(), static_cast<int>(stream.size()));
    // Starts at 6 because quad 0 has a shift of zero.
    for (int i = 6; i < count; ++i) {
        const int quad = i / 6, k = i % 6;
        engine::UIVertex v = stream[i];
        v.position.x += _textSpacing * static_cast<float>(quad);
        int target = -1;
        // Entry 10 is quad 1, k = 4, and goes to vertex 7; entry 9 has k = 3, repeats a corner and
        // is skipped.
        if (k <= 2) target = quad * 4 + k;
        else if (k == 4) target = quad * 4 + 3;
        if (target >= 0 && target < vh.currentVertCount()) vh.SetUIVertex(v, target);
    }
}

void TextSpacing::RegisterComponent() {
    HOTFIX_STATIC_VOID(TextSpacing, RegisterComponent, 0);
    engine::ComponentFactory::Register<TextSpacing>("TextSpacing").Field("_textSpacing", &TextSpacing::_textSpacing);
}

}  // namespace client
