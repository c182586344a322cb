#pragma once
// Reveals a vertical text one entry at a time through dissolving glyph images, as ColumnText does
// for a plain text. An entry is one character or one whole inline image tag ("<quad .../>"); a
// line feed or a tag takes no time of its own and comes with the next character. It counts a
// fixed 0.0166 s per frame, whatever the frame rate, and can be given new content.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIVertex.h"
#include "ui/effects/TextImage.h"
#include "ui/widgets/VerticalText.h"

namespace client {

class DissolveText : public engine::Behaviour {
public:
    DissolveText();
    // Makes the type known to templates ("DissolveText", the material, counts and times).
    static void RegisterComponent();

    static float CalWordTime(float PlayTime, int numPlayWord, int numTotalWords);
    static float CalPlayTime(float perWordTime, int numPlayWord, int numTotalWords);
    // The entries of _allText and the glyph quads of the vertical text, tags' quads taken out
    // (a tag's quads are those of its characters other than spaces, which place no glyph).
    void InitStrListAndVertex();
    void CreateImageObject(float perWordTime);
    void ResetImageObject(float perWordTime);
    void DrawImage(engine::GameObject* obj, int index, float threshold);
    // Starts a new reveal of `str`.
    void SetContent(const std::string& str);
    int textIndex();

    std::vector<TextImage> _textImage;
    engine::Ref<VerticalText> _sourceText;
    std::string _allText;
    float _perWordTime = 0;
    int _textIndex = -1;
    std::shared_ptr<engine::Material> m_material;
    int m_numPlayWord = 1;
    float m_PlayTime = 10;
    float m_StartDissolve = 0;
    float m_EndDissolve = 1;
    std::vector<std::string> _StringList;
    std::vector<engine::UIVertex> _VertexList;
    int _numVertex = 0;
    std::vector<int> _quadIdxList;
    int _quadCurrentIdx = 0;

    // Frame time counted per step.
    static constexpr float kFrameStep = 0.0166f;

protected:
    void Awake() override;
    void Update() override;

private:
    static const std::regex& QuadRegex();
    // Appends entry _textIndex + 1 to the text.
    void AppendNext();
};

}  // namespace client
