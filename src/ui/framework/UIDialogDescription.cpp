/*
 * Turns a JSON text into a list of view descriptions and builds a name index over it. Load fetches
 * the asset, passes its text to FromJson and then runs Init, which fills m_Dict from m_List;
 * FromJson alone leaves the index empty. List and index share the same Desc objects, so a change
 * made through a lookup shows in both. Lookups read only the index and add to it.
 */
#include "ui/framework/UIDialogDescription.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/global/Strings.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Application.h"

namespace client {

namespace {

using nlohmann::json;

// One switch of a description: absent keeps the default.
bool ReadSwitch(const json& element, const char* key, bool& out, std::string& why) {
    auto it = element.find(key);
    if (it == element.end()) return true;
    // The result says whether the element is acceptable, not what the switch is set to. An
    // explicit null is no boolean and is refused, unlike a missing key.
    if (!it->is_boolean()) {
        why = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

}  // namespace

UIDialogDescription::UIDialogDescription() { HOTFIX_CTOR(UIDialogDescription, 0); }

std::shared_ptr<UIDialogDescription> UIDialogDescription::FromJson(const std::string& text, const std::string& source) {
    HOTFIX_STATIC_FN(UIDialogDescription, FromJson, 0, text, source);
    auto fail = [&](const std::string& why) -> std::shared_ptr<UIDialogDescription> {
        Log::LogError("UIDialogDescription " + source + ": " + why);
        return nullptr;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto made = std::make_shared<UIDialogDescription>();
    auto list = doc.find("m_List");
    // A missing or null list still succeeds with m_List absent, which Init reports; an empty array
    // gives a present, empty list and no error.
    if (list == doc.end() || list->is_null()) return made;
    if (!list->is_array()) return fail("\"m_List\" is not a list");
    made->m_List.emplace();
    for (size_t i = 0; i < list->size(); ++i) {
        const json& element = (*list)[i];
        if (element.is_null()) {
            made->m_List->push_back(nullptr);
            continue;
        }
        const std::string where = "m_List[" + std::to_string(i) + "]: ";
        if (!element.is_object()) return fail(where + "not a description");
        auto desc = std::make_shared<Desc>();
        std::string why;
        // One bad element rejects the whole text. Unknown keys count as bad, so a misspelt switch
        // cannot quietly fall back to its default.
        for (const auto& [key, value] : element.items()) {
            if (key != "dlgName" && key != "isFullScreen" && key != "isAutoRemove" && key != "isForceToTop")
                return fail(where + "unknown key \"" + key + "\"");
        }
        if (auto name = element.find("dlgName"); name != element.end()) {
            if (!name->is_string()) return fail(where + "\"dlgName\" is not a text");
            desc->dlgName = name->get<std::string>();
        }
        if (!ReadSwitch(element, "isFullScreen", desc->isFullScreen, why) ||
            !ReadSwitch(element, "isAutoRemove", desc->isAutoRemove, why) ||
            !ReadSwitch(element, "isForceToTop", desc->isForceToTop, why))
            return fail(where + why);
        made->m_List->push_back(std::move(desc));
    }
    return made;
}

std::shared_ptr<UIDialogDescription> UIDialogDescription::Load() {
    HOTFIX_STATIC_FN(UIDialogDescription, Load, 0);
    std::shared_ptr<UIDialogDescription> loaded;
    auto* asset = dynamic_cast<engine::TextAsset*>(engine::Resources::Load(RESOURCE_PATH, engine::AssetKind::Bytes));
    if (!asset)
        Log::LogError(std::string("UIDialogDescription: cannot load ") + RESOURCE_PATH);
    else
        loaded = FromJson(asset->text(), RESOURCE_PATH);
    if (!loaded) loaded = std::make_shared<UIDialogDescription>();
    loaded->Init();
    return loaded;
}

void UIDialogDescription::Init() {
    HOTFIX_VOID(UIDialogDescription, Init, 0);
    // Running Init again also drops the defaults that lookups have added.
    m_Dict.clear();
    if (!m_List) {
        Log::LogError("UIDialogDescription.m_List is null.");
        return;
    }
    for (const std::shared_ptr<Desc>& desc : *m_List) {
        if (!desc) {
            Log::LogError("UIDialogDescription has null data in the 'm_List'");
            continue;
        }
        std::string key = strings::Trim(desc->dlgName);
        if (key.empty()) continue;
        key = strings::Lower(std::move(key));
        // The normalized name is written back into the shared description, even for a duplicate
        // that is then left out of the index. Of " UI_Lobby" and "ui_lobby" the first in the list
        // wins.
        desc->dlgName = key;
        if (m_Dict.count(key)) {
            Log::LogError("UIDialogDescription has the same key : " + key);
            continue;
        }
        m_Dict.emplace(key, desc);
    }
}

std::shared_ptr<UIDialogDescription::Desc> UIDialogDescription::GetUIDialogDesc(const std::string& name) {
    HOTFIX_FN(UIDialogDescription, GetUIDialogDesc, 0, name);
    auto it = m_Dict.find(name);
    if (it != m_Dict.end()) return it->second;
    // The default is stored under the name, so later lookups of it return this same object.
    auto made = std::make_shared<Desc>();
    made->dlgName = name;
    m_Dict.emplace(name, made);
    return made;
}

}  // namespace client
