#pragma once
// The view framework with the packaged templates of the common dialogs (data/Assets/ui) and their
// rows, for the tests of those dialogs. Add the dialogs a test opens before Start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/ViewPackage.h"
#include "ui/framework/ViewFixture.h"
#include "ui/input/EventTriggerClick.h"

namespace uitest {

class DialogTest : public ViewTest {
protected:
    // The committed template of the view, with a popup row.
    void AddDialog(uint32_t rowId, const std::string& name) {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / (name + ".json"));
        ASSERT_TRUE(in) << name;
        std::stringstream json;
        json << in.rdbuf();
        const uint32_t asset = 600 + rowId;
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = rowId, .name = name, .sortBase = 300, .type = 4, .orientation = 1, .asset = asset});
        mViews->Template(static_cast<int>(asset), name, json.str());
        mOwnViews.insert(name);
    }

    template <class T>
    T* Open(const std::string& name) {
        if (!StepUntil([&] { return View(name) && View(name)->uiDialog(); })) return nullptr;
        return dynamic_cast<T*>(View(name)->uiDialog());
    }
    bool IsOpen(const std::string& name) { return ui()->IsInQueue(name); }

    // A click on the named control of the dialog, through its click component, after frames
    // enough for its repeat interval.
    void Click(client::UIDialog* dialog, const std::string& name) {
        StepUntil([] { return false; }, 12);
        engine::GameObject* go = dialog->GetItem(name);
        ASSERT_NE(go, nullptr) << name;
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << name;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::string TextOf(client::UIDialog* dialog, const std::string& name) {
        engine::GameObject* go = dialog->GetItem(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

}  // namespace uitest
