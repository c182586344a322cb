#pragma once
// Descriptions of views by name, from the built-in data asset "UI/UIDialogDescription": whether
// a view covers the whole screen, is removed automatically, and is forced to the top. Names are
// indexed trimmed and lower-cased; a lookup takes the name as given and makes (and keeps) a
// default description for a name it does not know. The view manager does not use it.
//
// The asset is a JSON text: {"m_List": [{"dlgName": "UI_Lobby", "isFullScreen": true,
// "isAutoRemove": true, "isForceToTop": false}, ...]} (null for an empty slot, a missing switch
// takes its default).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace client {

class UIDialogDescription {
public:
    static constexpr const char* RESOURCE_PATH = "UI/UIDialogDescription";

    struct Desc {
        std::string dlgName;
        bool isFullScreen = true;
        bool isAutoRemove = true;
        bool isForceToTop = false;
    };

    UIDialogDescription();

    // The asset, indexed. An asset that is missing or unreadable logs an error and gives a
    // description set without a list (every lookup then gives a default).
    static std::shared_ptr<UIDialogDescription> Load();
    // The description set read from the asset's text (not indexed); none for text that is not
    // a description set (with an error naming `source`).
    static std::shared_ptr<UIDialogDescription> FromJson(const std::string& text, const std::string& source);
    void Init();
    // Never none.
    std::shared_ptr<Desc> GetUIDialogDesc(const std::string& name);

    // Absent: the asset has no list. A none element: an empty slot.
    std::optional<std::vector<std::shared_ptr<Desc>>> m_List;
    std::map<std::string, std::shared_ptr<Desc>> m_Dict;
};

}  // namespace client
