#pragma once
// Fills the text control of its object from the localized texts by the id the template sets,
// when it is created, unless a view has set the text itself (isUseDefaultValue cleared).
#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class TextLocalize : public engine::Behaviour {
public:
    TextLocalize();
    // Makes the type known to templates ("TextLocalize", fields textKey, isUseDefaultValue).
    static void RegisterComponent();

    void InitText();
    void RefreshText();
    // Appends the object's name and "/", then its parent's, up to the root.
    static void recursiveFind(std::string& filelist, engine::GameObject* go);

    uint32_t textKey = 0;
    bool isUseDefaultValue = true;

protected:
    void Awake() override;
};

}  // namespace client
