#pragma once
// A developer overlay on the serving battle's root view: a log switch and a game-speed control,
// drawn while its console is open. Nothing in the game opens it; the root view closes it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/base/Math.h"

namespace engine {
class Sprite;
}

namespace client {

class UICoffeeShopBattle;

class CoffeeShopBattleDebugWindow : public MonoBase {
public:
    static constexpr float controlWidth = 100;
    static constexpr float controlHeight = 20;
    static constexpr float controlSpace = 5;
    static constexpr const char* kWindowTitle = "脚本控制台";
    static inline bool showDebug = false;

    CoffeeShopBattleDebugWindow();
    // Adds a window to the view's object when it has none; the window found or added.
    static CoffeeShopBattleDebugWindow* Initialize(UICoffeeShopBattle* view);
    void InitUIBattle(UICoffeeShopBattle* view);
    void OpenConsole();
    void CloseConsole();
    void ShortCutHandler();
    engine::Rect CalcuControlPos(int32_t line, int32_t col, int32_t width, int32_t height);
    void DrawWindowController(int32_t windowID);
    bool IsDisplayed();
    UICoffeeShopBattle* BoundView();
    void SetInputValue(const std::string& value);

    HOTFIX_EXPOSED(CoffeeShopBattleDebugWindow);

protected:
    void OnGUI() override;

private:
    bool display = false;
    engine::Rect windowRect{212, 109, 530, 300};
    UICoffeeShopBattle* uICoffeeShopBattle = nullptr;
    std::string inputValue;
    std::string inputFunctionId;
    std::vector<uint32_t> listAssetId;
    int32_t listAssetLoadCount = 0;
    std::map<uint32_t, std::shared_ptr<engine::Sprite>> portraintCacher;
};

}  // namespace client
