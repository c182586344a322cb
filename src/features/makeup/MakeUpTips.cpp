/*
 * Builds one hidden tag per label up front, then shows the tags that belong to the value cell
 * being described. Init must run first, since showing and hiding work on the map it fills.
 * ShowLabels hides everything before showing the new set, so tags of the previous value don't
 * linger. SetTagPosition then moves the whole panel under an anchor inside the cell, so one panel
 * serves the entire grid.
 */
#include "features/makeup/MakeUpTips.h"

#include <cmath>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/tween/ColorUtil.h"

namespace client {

namespace {

// The x scale of the node made positive (facing) or negative (mirrored).
void MakeUpTipsFace(engine::GameObject* go, bool mirrored) {
    if (!go) return;
    engine::Vector3 scale = go->transform()->localScale();
    // The absolute value is taken first, so repeated calls don't flip the node back: an x of -1
    // mirrored again stays -1, and facing makes it 1.
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    go->transform()->SetLocalScale(scale);
}

}  // namespace

MakeUpTips::MakeUpTips() { HOTFIX_CTOR(MakeUpTips, 0); }

engine::GameObject* MakeUpTips::Child(const std::string& name) {
    HOTFIX_FN(MakeUpTips, Child, 0, name);
    return Global::GetGameObject(gameObject(), name);
}

void MakeUpTips::Init(const std::vector<uint32_t>& labels) {
    HOTFIX_VOID(MakeUpTips, Init, 0, labels);
    mLabelDict.clear();
    engine::GameObject* proto = Child("Tag");
    if (!proto) return;
    proto->SetActive(false);
    engine::Transform* parent = proto->transform()->parent();
    for (uint32_t label : labels) {
        engine::GameObject* tag = engine::Instantiate(proto, parent);
        if (!tag) continue;
        tag->SetName("Tag_" + std::to_string(label));
        tag->SetActive(false);
        SetTagString(tag, label);
        // The map holds the first tag made for an id; emplace ignores a later one with the same
        // key.
        mLabelDict.emplace(label, engine::Ref<engine::GameObject>(tag));
    }
}

void MakeUpTips::SetTagString(engine::GameObject* tag, uint32_t label) {
    HOTFIX_STATIC_VOID(MakeUpTips, SetTagString, 0, tag, label);
    const tvrtemplate::LABEL* row = TemplateManager::GetInstance()->GetMakeUpLabelByID(label);
    if (!row) {
        // The clone is kept even then, with whatever text the template carries.
        Log::LogError("$$$ fail to get makeup label");
        return;
    }
    engine::GameObject* textNode = tag ? Global::GetGameObject(tag, "Text") : nullptr;
    auto* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->SetText(TextManager::GetInstance()->GetLocalizationString(row->txt_name, true));
    if (!row->color.empty()) text->SetColor(ColorUtil::HexToColor(row->color).ToColor());
}

void MakeUpTips::HideAllLabels() {
    HOTFIX_VOID(MakeUpTips, HideAllLabels, 0);
    for (auto& [label, tag] : mLabelDict)
        if (tag) tag->SetActive(false);
    if (engine::GameObject* node = Child("TextNode")) node->SetActive(false);
}

void MakeUpTips::ShowSelectedLabels(const std::vector<uint32_t>& labels, const std::string& desc) {
    HOTFIX_VOID(MakeUpTips, ShowSelectedLabels, 0, labels, desc);
    for (uint32_t label : labels) {
        // Labels without a tag from Init are skipped, so a label missing from the stored list
        // shows nothing.
        auto it = mLabelDict.find(label);
        if (it != mLabelDict.end() && it->second) it->second->SetActive(true);
    }
    if (engine::GameObject* pattern = Child("Pattern")) {
        if (labels.size() == 1) pattern->SetActive(true);
        else if (labels.size() == 2) pattern->SetActive(false);
    }
    engine::GameObject* node = Child("TextNode");
    engine::GameObject* textNode = node ? Global::GetGameObject(node, "Text") : nullptr;
    auto* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    // The text is blanked as well as hidden, so an old description can't reappear when the node is
    // next turned on.
    const bool none = desc == "0" || desc == "0.0";
    if (node) node->SetActive(!none);
    if (text) text->SetText(none ? "" : desc);
}

void MakeUpTips::ShowLabels(const std::vector<uint32_t>& labels, const std::string& desc) {
    HOTFIX_VOID(MakeUpTips, ShowLabels, 0, labels, desc);
    HideAllLabels();
    ShowSelectedLabels(labels, desc);
}

const std::map<uint32_t, engine::Ref<engine::GameObject>>& MakeUpTips::LabelDict() const {
    HOTFIX_FN(MakeUpTips, LabelDict, 0);
    return mLabelDict;
}

void MakeUpTips::SetTagPosition(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(MakeUpTips, SetTagPosition, 0, cell, index);
    if (!cell) return;
    // With five cells a row, indices 0, 5 and 10 are mirrored and 1 to 4 are not. The index counts
    // the cells as displayed, the default cell being 0.
    const bool mirrored = index % cellsPerRow == 0;
    engine::GameObject* anchor = Global::GetGameObject(cell, mirrored ? "tagposition_opposite" : "tagposition");
    MakeUpTipsFace(gameObject(), mirrored);
    // The texts are flipped along with the panel: -1 on the panel times -1 on the text gives 1, so
    // the words still read left to right.
    MakeUpTipsFace(Child("TextNode"), mirrored);
    for (auto& [label, tag] : mLabelDict)
        if (tag) MakeUpTipsFace(Global::GetGameObject(tag.get(), "Text"), mirrored);
    if (!anchor) return;
    // Parenting comes before the two position resets, because both are relative to the new parent.
    transform()->SetParent(anchor->transform(), false);
    transform()->SetLocalPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, 0});
}

}  // namespace client
