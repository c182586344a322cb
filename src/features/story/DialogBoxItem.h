#pragma once
// One dialogue box layout of the story screen: its line ("bkg_words/m_text_words"), the speaker's
// name ("bkg_name/m_text_name"), the portrait ("PortraitImage"), and the line area's height when
// the layout was made, which it gets back whenever the layout is hidden.
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/scene/Transform.h"

namespace client {

class DialogBoxItem : public engine::Behaviour {
public:
    DialogBoxItem();
    static void RegisterComponent();

    // The component of kind T on the object at path ("a/b") below the box; none, without a word,
    // when there is no such object or it has no such component.
    template <class T>
    T* GetCompInChild(const std::string& path) {
        HOTFIX_FN(DialogBoxItem, GetCompInChild, 0, path);
        engine::Transform* found = transform() ? transform()->Find(path) : nullptr;
        return found && found->gameObject() ? found->gameObject()->GetComponent<T>() : nullptr;
    }

    float OriginalHeight();
    void Init();
    // Empties the line and the name, stops the line's typewriter and drops the portrait's picture.
    void ClearText();
    void ResetTextHeight();

    engine::Ref<engine::Text> m_words;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::GameObject> m_Icon;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    float mOriginalHeight = 0;
};

}  // namespace client
