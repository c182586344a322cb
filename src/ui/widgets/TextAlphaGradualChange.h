#pragma once
// Fades the glyphs of a text in one after the other: each glyph quad goes from transparent to
// opaque in singleTextAlphaChangeTime seconds, starting that long after the one before. Driven by
// its text control, which ends every mesh build with OnPopulateMesh and calls Update each frame.
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace client {

class TextAlphaGradualChange {
public:
    struct TextNode {
        bool isFinish = false;
        float startTime = 0;  // game time at which this glyph starts fading in
    };

    explicit TextAlphaGradualChange(engine::Text* text);

    void SetSpeed(float speed);
    bool IsFinish();
    // No action: every glyph shows at full alpha from the next mesh build on.
    void SetFinish(DelegateUtils::VoidDelegate finishCallback);
    // Runs a stored finish action once, after the fade has finished.
    void Update();
    void Reset();
    void OnPopulateMesh(engine::VertexHelper& vh);

    // The glyph nodes so far (for the text control and tests).
    const std::vector<TextNode>& Nodes();

private:
    bool isFinish = false;
    DelegateUtils::VoidDelegate m_FinishCallback;
    float singleTextAlphaChangeTime = 0.15f;
    std::vector<TextNode> textNodeList;
    engine::Ref<engine::Text> textComponent;
};

}  // namespace client
