/*
 * Checks that UIDialogFactory::Install makes the Lua dialog's name produce a LuaView and registers
 * two Lua component types, each with a luaFilePath field, without logging an error.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "game/UIDialogFactory.h"
#include "script/LuaView.h"
#include "support/EngineFixture.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIPaths.h"

namespace {

using namespace client;

class UIDialogFactoryTest : public testsupport::EngineTest {
protected:
    // The dialog factory and the services are set through static calls, so they would stay in
    // place for later tests unless cleared here.
    void TearDown() override {
        UIPaths::SetDialogFactory(UIPaths::UI_LuaDialog, nullptr);
        UIDialog::SetServices({});
        EngineTest::TearDown();
    }
};

TEST_F(UIDialogFactoryTest, TheLuaViewServesUILuaDialogAndTemplatesKnowTheLuaComponents) {
    UIDialogFactory::Install();
    engine::GameObject* go = engine::GameObject::Create(UIPaths::UI_LuaDialog);
    EXPECT_NE(dynamic_cast<LuaView*>(UIPaths::RegisterDialog(go)), nullptr);
    for (const char* name : {"LuaBehaviour", "LuaModuleOpen"}) {
        const engine::ComponentType* type = engine::ComponentFactory::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->FindField("luaFilePath").first, nullptr) << name;
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
