#pragma once
// The dress-up view's label panel: one tag per label of the owned values, the value's special
// description, placed next to the value cell it describes (mirrored on the first cell of a row,
// so it never leaves the screen).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class MakeUpTips : public engine::Behaviour {
public:
    // Value cells per grid row of the dress-up view.
    static constexpr int32_t cellsPerRow = 5;

    MakeUpTips();
    // One hidden tag per label, cloned from the "Tag" template; a repeated id leaves an
    // unregistered hidden clone.
    void Init(const std::vector<uint32_t>& labels);
    // The tag's "Text" shows the LABEL row's name in its colour (RRGGBBAA); without the row
    // "$$$ fail to get makeup label" is logged.
    static void SetTagString(engine::GameObject* tag, uint32_t label);
    void HideAllLabels();
    // Shows these labels' tags; "Pattern" on for one label, off for two, else unchanged. A
    // description "0" or "0.0" hides "TextNode".
    void ShowSelectedLabels(const std::vector<uint32_t>& labels, const std::string& desc);
    void ShowLabels(const std::vector<uint32_t>& labels, const std::string& desc);
    // Under the cell's "tagposition", or mirrored under "tagposition_opposite" for the first cell
    // of a row.
    void SetTagPosition(engine::GameObject* cell, int32_t index);
    const std::map<uint32_t, engine::Ref<engine::GameObject>>& LabelDict() const;

private:
    engine::GameObject* Child(const std::string& name);
    std::map<uint32_t, engine::Ref<engine::GameObject>> mLabelDict;
};

}  // namespace client
