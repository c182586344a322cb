#pragma once
// Reveals a UI text one character at a time: a few image objects laid over the text each show one
// character's glyph through a copy of a dissolve material whose threshold runs from 1 to 0 over
// the character's time; then the character joins the text and its image moves on to a later
// one. Several characters dissolve at once, staggered. Counts real frame time.
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/rendering/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "ui/effects/TextImage.h"

namespace client {

class ColumnText : public engine::Behaviour {
public:
    ColumnText();
    // Makes the type known to templates ("ColumnText", the material, counts and times).
    static void RegisterComponent();

    // Seconds per character so that numTotalWords characters, numPlayWord at a time, take PlayTime.
    static float CalWordTime(float PlayTime, int numPlayWord, int numTotalWords);
    // The inverse: the whole reveal's time.
    static float CalPlayTime(float perWordTime, int numPlayWord, int numTotalWords);
    void CreateImageObject();
    void DrawImage(engine::GameObject* obj, int index, float threshold);

    std::vector<TextImage> _textImage;
    engine::Ref<engine::Text> _sourceText;
    std::string _allText;
    float _perWordTime = 0;
    int _textIndex = -1;
    std::shared_ptr<engine::Material> m_material;
    int m_numPlayWord = 1;
    float m_PlayTime = 10;
    float m_StartDissolve = 0;
    float m_EndDissolve = 1;
    engine::TextGenerator _generator;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> mChars;
};

}  // namespace client
