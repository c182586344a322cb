/*
 * Carries a help row's texts and styles from the config tables to the help popup. ShowTemplate
 * looks up the row, fills one record for the title and one for the body with the help of
 * ParseFormat, and passes both to ShowNB, which bundles them and shows the view. The bundle keys
 * and the stored type, a shared_ptr to HelpText, must match what UIHelp::Init reads back.
 */
#include "features/help/HelpModel.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

// A value's text: strings as they are, numbers in their shortest form (40.0 is "40").
std::string ValueText(const nlohmann::json& v) {
    // dump() would wrap a string in quotes, and a colour such as #000 would then no longer parse.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (v.is_number_float()) {
        std::array<char, 32> buffer{};
        auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v.get<double>());
        // The shortest form of a double fits in 32 characters; should the conversion still fail,
        // the JSON library's own text is used.
        return ec == std::errc() ? std::string(buffer.data(), end) : v.dump();
    }
    return v.dump();
}

// The first style of a row's list; an empty list means no style.
std::string FirstStyle(const std::vector<std::string>& styles) { return styles.empty() ? std::string() : styles.front(); }

}  // namespace

HelpModel::HelpModel() { HOTFIX_CTOR(HelpModel, 0); }

void HelpModel::ShowTemplate(uint32_t id) {
    HOTFIX_VOID(HelpModel, ShowTemplate, 0, id);
    if (id == 0) return;
    tvrtemplate::HELP* row = TemplateManager::GetInstance()->GetHelp(id);
    if (!row) return;
    auto title = std::make_shared<HelpText>();
    // Without a style the record keeps its defaults, and the popup then leaves the template's font
    // size and line spacing alone.
    ParseFormat(*title, FirstStyle(row->style_title));
    title->text = TextManager::GetInstance()->GetLocalizationString(row->txt_help_title, true);
    auto content = std::make_shared<HelpText>();
    ParseFormat(*content, FirstStyle(row->style_content));
    content->text = TextManager::GetInstance()->GetLocalizationString(row->txt_help_content, true);
    ShowNB(title, content);
}

void HelpModel::ParseFormat(HelpText& helpText, const std::string& format) {
    HOTFIX_VOID(HelpModel, ParseFormat, 0, helpText, format);
    if (format.empty()) return;
    // The false turns exceptions off: malformed JSON comes back as a discarded value, which the
    // next line rejects.
    const nlohmann::json style = nlohmann::json::parse(format, nullptr, false);
    if (style.is_discarded() || !style.is_object()) return;
    // An absent key keeps the field's current value. Going through text lets 40, 40.0 and "40" all
    // give the size 40.
    if (auto it = style.find("font_size"); it != style.end()) helpText.fontSize = Global::ToInt(ValueText(*it));
    if (auto it = style.find("line_spacing"); it != style.end()) helpText.lineSpacing = Global::ToInt(ValueText(*it));
    if (auto it = style.find("outline"); it != style.end()) helpText.outlineColor = ValueText(*it);
    if (auto it = style.find("gradient_top"); it != style.end()) helpText.gradientTopColor = ValueText(*it);
    if (auto it = style.find("gradient_bottom"); it != style.end()) helpText.gradientBtmColor = ValueText(*it);
}

void HelpModel::ShowNB(std::shared_ptr<HelpText> title, std::shared_ptr<HelpText> content) {
    HOTFIX_VOID(HelpModel, ShowNB, 0, title, content);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("title", title).SetValue("content", content);
    UIManager::GetInstance()->Show(UIPaths::UIHelp, bundle);
}

}  // namespace client
