#pragma once
// A client with the view framework and nothing above it: the package's view rows and templates,
// the asset manager ready, the start scene's "UI" (with its camera and blur switch) and
// "UITutorial", the view manager initialised and ticked once per frame after the asset manager's
// queue, as the game's frame update does. The test views get ProbeDialog as their dialog class,
// which writes what happens to it into a journal:
//
//   full-screen   "uimall_main" (panel, 501), "uisetting" (panel, 502), "ui_lobby" (root, 505,
//                 with scene 10651), "uicheckin_main" (panel, 511, no dialog class)
//   above         "uihelp" (popup, 508), "uirolename" (independent, 509), "uitutorial" (independent,
//                 504), "ui_waiting" (popup, 506), "uiitemtip" (popup, several at once, 507),
//                 "uigiftcode" (popup, blurs, 510)
//                 "uimailbox", "uiphone", "uiweibo_mainpage" (popups, 512 to 514, sort base 10)
//   sort bases    100 for the full-screen ones, 300 for the others, 800 for the tutorial, 900 for
//                 "ui_waiting"
//   spare         "uimyfriends", "uiachievement": probe dialogs without rows, for a test's own rows
//                 (added before Start, they win over the rows above)
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "support/ViewPackage.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWidgetSeam.h"

namespace uitest {

// The journal of the probe dialogs ("Init uihelp"), in order.
std::vector<std::string>& Journal();

class ProbeDialog : public client::UIDialog {
public:
    // Set by a test before the view is built: run inside Init (after the base), or thrown by it.
    static inline std::function<void(ProbeDialog*)> onInit;
    static inline bool throwInInit = false;
    static inline std::vector<client::LoadAssetDesc> preloads;
    static inline bool throwInPreloads = false;
    static inline client::ClientOrientation orientation = client::ClientOrientation::Portrait;

    static void ResetControls();

    std::vector<client::LoadAssetDesc> GetPreloadList(std::any param) override;
    client::ClientOrientation GetRequireOrientation() override;
    void OnLoadSceneFinished(const std::string& path, bool flag) override;
    void LoadDialogFinish() override;
    void Init(std::any param) override;
    void _OnClose() override;

    const std::any& initParam() const { return mInitParam; }
    bool viewInited() const { return mViewInited; }
    using client::UIDialog::deleteInstantiateGameObjectDic;
    using client::UIDialog::mItemDic;
    using client::UIDialog::mIsPlayingAnimation;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Note(const std::string& what);
};

// Watches the widget calls of the view framework.
class RecordingSeam : public client::UIWidgetSeam {
public:
    void PrepareViewCanvas(engine::GameObject* view) override;
    bool SetCanvasSortingOrder(engine::GameObject* go, int32_t order) override;
};

class ViewTest : public testsupport::EngineTest {
protected:
    static const std::vector<std::string>& ProbeViews();

    void SetUp() override;
    void TearDown() override;
    // Writes the package (the rows and templates below plus mRows and mViews), loads the tables,
    // readies the asset manager, makes the scene roots and starts the view manager.
    void Start();

    // Steps frames until `done` or the limit; whether it was reached.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20);
    // Steps until the view is built (its dialog attached).
    bool Built(const std::string& name, int maxFrames = 20);
    ProbeDialog* Dialog(const std::string& name);
    client::UILogicView* View(const std::string& name);
    // The view names in drawing order.
    std::vector<std::string> Order();

    client::UIManager* ui();

    std::unique_ptr<testsupport::TableFixture> mTables;
    std::unique_ptr<testsupport::ViewPackage> mViews;
    // Probe views whose names a test's own dialogs take (DialogTest::AddDialog): Start writes no
    // probe row or template for them.
    std::set<std::string> mOwnViews;
    engine::GameObject* mUIRoot = nullptr;
    engine::GameObject* mTutorialRoot = nullptr;
};

}  // namespace uitest
