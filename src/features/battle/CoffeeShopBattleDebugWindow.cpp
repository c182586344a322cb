/*
 * Draws a small debug panel over the battle screen with immediate-mode GUI calls. Initialize puts
 * the component on the view's game object, and InitUIBattle binds the view in a separate step.
 * ShortCutHandler flips the display flag on F2, and OnGUI draws nothing while that flag is off.
 * The text fields keep their contents in members, because each draw passes the text in and stores
 * what comes back.
 */
#include "features/battle/CoffeeShopBattleDebugWindow.h"

#include <charconv>

#include "engine/base/GUI.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "features/battle/UICoffeeShopBattle.h"

namespace client {

CoffeeShopBattleDebugWindow::CoffeeShopBattleDebugWindow() { HOTFIX_CTOR(CoffeeShopBattleDebugWindow, 0); }

// Reuses a component already on the game object, so repeated calls do not stack several panels.
// Null means there was no view or no game object.
CoffeeShopBattleDebugWindow* CoffeeShopBattleDebugWindow::Initialize(UICoffeeShopBattle* view) {
    HOTFIX_STATIC_FN(CoffeeShopBattleDebugWindow, Initialize, 0, view);
    engine::GameObject* go = view ? view->gameObject() : nullptr;
    if (!go) return nullptr;
    if (auto* window = go->GetComponent<CoffeeShopBattleDebugWindow>()) return window;
    return go->AddComponent<CoffeeShopBattleDebugWindow>();
}

void CoffeeShopBattleDebugWindow::InitUIBattle(UICoffeeShopBattle* view) {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, InitUIBattle, 0, view);
    uICoffeeShopBattle = view;
}

void CoffeeShopBattleDebugWindow::OpenConsole() {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, OpenConsole, 0);
    display = true;
}

void CoffeeShopBattleDebugWindow::CloseConsole() {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, CloseConsole, 0);
    display = false;
}

void CoffeeShopBattleDebugWindow::ShortCutHandler() {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, ShortCutHandler, 0);
    if (!engine::Input::GetButtonDown("F2")) return;
    if (display)
        CloseConsole();
    else
        OpenConsole();
}

// Converts grid cells to a rectangle relative to the window. The extra line leaves the top row to
// the title, and a control n cells wide also covers the n - 1 gaps between them. With a control
// width of 100 and a space of 10, column 2 starts at 230 and a width of 2 spans 210.
engine::Rect CoffeeShopBattleDebugWindow::CalcuControlPos(int32_t line, int32_t col, int32_t width, int32_t height) {
    HOTFIX_FN(CoffeeShopBattleDebugWindow, CalcuControlPos, 0, line, col, width, height);
    const float cellX = controlWidth + controlSpace;
    const float cellY = controlHeight + controlSpace;
    return engine::Rect{static_cast<float>(col) * cellX + controlSpace, static_cast<float>(line + 1) * cellY,
                        static_cast<float>(width - 1) * cellX + controlWidth, static_cast<float>(height - 1) * cellY + controlHeight};
}

void CoffeeShopBattleDebugWindow::DrawWindowController(int32_t windowID) {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, DrawWindowController, 0, windowID);
    // Cells are placed inside the window.
    auto cell = [this](int32_t line, int32_t col) {
        engine::Rect r = CalcuControlPos(line, col, 1, 1);
        r.x += windowRect.x;
        r.y += windowRect.y;
        return r;
    };
    if (engine::GUI::Button(cell(0, 0), std::string("输出日志") + (showDebug ? "True" : "False"))) showDebug = !showDebug;
    inputValue = engine::GUI::TextField(cell(0, 1), inputValue);
    if (engine::GUI::Button(cell(0, 2), "加速")) {
        float scale = 0;
        // The end check demands that the whole text is a number: "2.5" is accepted, while "2.5x"
        // stops at the x and is ignored. Zero passes as well.
        const auto [end, ec] = std::from_chars(inputValue.data(), inputValue.data() + inputValue.size(), scale);
        // A text that is not a number, or a negative one, changes nothing.
        if (ec == std::errc() && end == inputValue.data() + inputValue.size() && scale >= 0) engine::Time::SetTimeScale(scale);
    }
    engine::GUI::Button(cell(0, 3), "未启用");
    inputFunctionId = engine::GUI::TextField(cell(1, 0), inputFunctionId);
    // Pairs of line and column for placeholder buttons, whose clicks are ignored. Cell (2, 2) is
    // not listed and stays blank.
    const int32_t unused[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {3, 0},
                                 {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}};
    for (const auto& c : unused) engine::GUI::Button(cell(c[0], c[1]), "未启用");
}

void CoffeeShopBattleDebugWindow::OnGUI() {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, OnGUI, 0);
    if (!display) return;
    engine::GUI::Label(engine::Rect{windowRect.x, windowRect.y, windowRect.width, controlHeight}, kWindowTitle);
    DrawWindowController(0);
}

bool CoffeeShopBattleDebugWindow::IsDisplayed() {
    HOTFIX_FN(CoffeeShopBattleDebugWindow, IsDisplayed, 0);
    return display;
}

UICoffeeShopBattle* CoffeeShopBattleDebugWindow::BoundView() {
    HOTFIX_FN(CoffeeShopBattleDebugWindow, BoundView, 0);
    return uICoffeeShopBattle;
}

// Replaces the text as if it had been typed; it is parsed only when the button beside the field is
// pressed.
void CoffeeShopBattleDebugWindow::SetInputValue(const std::string& value) {
    HOTFIX_VOID(CoffeeShopBattleDebugWindow, SetInputValue, 0, value);
    inputValue = value;
}

HOTFIX_EXPOSE(CoffeeShopBattleDebugWindow, display, windowRect, inputValue, inputFunctionId, listAssetLoadCount);

}  // namespace client
