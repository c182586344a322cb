#pragma once
// The text of dialogue and chat bubbles: no wrapped line begins with a punctuation mark (a line
// feed goes in before the character in front of it, which moves down with it), and the characters
// can fade in one after another, reporting when the last is opaque.
#include <memory>
#include <string>

#include "core/global/DelegateUtils.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "ui/widgets/TextAlphaGradualChange.h"

namespace client {

class CustomText : public engine::Text {
public:
    CustomText();
    static void RegisterComponent();

    void Reset(bool isChangeAlpha);
    void SetSpeed(float speed);
    void SetFinish(DelegateUtils::VoidDelegate finishCallback);
    bool IsFinish();
    // The text with the line feeds of the punctuation rule, checked from line startLineIdx on.
    std::string HandleText(const std::string& handleText, int startLineIdx);

    std::unique_ptr<TextAlphaGradualChange> textAlphaGradualChange;
    bool isChangeAlpha = false;
    engine::UIVertex m_TempVerts[4];
    // Layouts made by the last HandleText (one, and one more per line feed put in).
    int layoutPasses = 0;

protected:
    void Update() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace client
