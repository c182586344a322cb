/*
 * Awake and RefreshText both end in InitText, which looks the text up by textKey and overwrites
 * the label. isUseDefaultValue is tested only in Awake, so a later RefreshText also replaces a
 * text that a view has set.
 */
#include "ui/widgets/TextLocalize.h"

#include "config/TextManager.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Text.h"

namespace client {

TextLocalize::TextLocalize() { HOTFIX_CTOR(TextLocalize, 0); }

void TextLocalize::Awake() {
    HOTFIX_VOID(TextLocalize, Awake, 0);
    if (isUseDefaultValue) InitText();
}

void TextLocalize::InitText() {
    HOTFIX_VOID(TextLocalize, InitText, 0);
    engine::Text* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    std::string text = TextManager::GetInstance()->GetLocalizationString(textKey, true);
    // Turns a backslash followed by the letter n into a real line break. Two characters become
    // one, so the search goes on at the next position.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    label->SetText(text);
}

void TextLocalize::RefreshText() {
    HOTFIX_VOID(TextLocalize, RefreshText, 0);
    InitText();
}

void TextLocalize::recursiveFind(std::string& filelist, engine::GameObject* go) {
    HOTFIX_STATIC_VOID(TextLocalize, recursiveFind, 0, filelist, go);
    // The order is from the object upwards: c under b under a appends "c/b/a/". A null object
    // appends nothing.
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        filelist += t->gameObject()->name() + "/";
}

void TextLocalize::RegisterComponent() {
    HOTFIX_STATIC_VOID(TextLocalize, RegisterComponent, 0);
    engine::ComponentFactory::Register<TextLocalize>("TextLocalize")
        .Field("textKey", &TextLocalize::textKey)
        .Field("isUseDefaultValue", &TextLocalize::isUseDefaultValue);
}

}  // namespace client
