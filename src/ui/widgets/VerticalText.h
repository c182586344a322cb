#pragma once
// A text written in vertical columns: glyphs top to bottom, columns right to left, each line of
// the source starting a new column. The engine lays the text out in a column of zero width (one
// glyph a line); the mesh build cuts that column into columns of the rectangle's height and moves
// each glyph quad to its column. Spaces are dropped; text beyond the rectangle's width is dropped.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIVertex.h"

namespace client {

class VerticalText : public engine::Text {
public:
    struct Word {
        std::array<engine::UIVertex, 4> vertex;
    };

    VerticalText();
    // Makes the type known to templates ("VerticalText", field m_Width).
    static void RegisterComponent();

    // Lays the whole text out into _verts; the number of columns used.
    int HandleText(const std::string& text, const engine::TextGenerationSettings& settings);
    // Lays out one segment (no line feeds) from quad `start` on, adds its columns to `line`; true
    // when the rectangle's width ran out.
    bool AlignVertex(const std::string& text, const engine::TextGenerationSettings& settings,
                     std::vector<engine::UIVertex>& vertexs, int start, int& line);
    // The layout of the text for other effects: four vertices a placed glyph, then the closing
    // quad, shifted as the mesh is but not scaled.
    std::vector<engine::UIVertex> TextGenerator(const std::string& text);
    // The centre anchor of the anchor's row.
    static engine::TextAnchor ConvertTextAnchor(engine::TextAnchor anchor);

    float VerticalWidth();
    void SetVerticalWidth(float value);

    float m_Width = 1;
    std::array<engine::UIVertex, 4> _tempVerts{};
    std::vector<engine::UIVertex> _verts;
    std::vector<Word> _allWord;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace client
