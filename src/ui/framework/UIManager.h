#pragma once
// The view manager: every feature opens and closes views by name through it. It keeps the open
// views as an ordered list of logic holders (bottom first; the order is the drawing order).
// Show and Close only mark holders; the per-frame tick does the work in frames where something
// was marked: it loads a view's assets, builds it from its template and attaches its dialog
// class, releases the views covered by a full-screen view once that one is built, destroys the
// closed ones, and keeps the loading indicator, the screen orientation, the blur, the music and
// the top-view notice up to date. Show may be called from any thread: off the main thread it is
// parked and replayed by the next tick, in call order.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Singleton.h"
#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/ClientOrientation.h"

namespace client {

class MainUI;
class UILogicView;

class UIManager : public Singleton<UIManager> {
public:
    // A Show made off the main thread.
    struct WaitData {
        std::string key;
        std::any param;
    };
    // Told the name of each new top view.
    using TopUIViewChangedDelegate = Delegate<void(std::string)>;

    // The parent of the tutorial view, of views that blur what lies under them and of the debug
    // command view.
    static constexpr const char* TUTORIAL_VIEW = "uitutorial";
    static constexpr const char* WAITING_VIEW = "ui_waiting";
    static constexpr const char* LOBBY_VIEW = "ui_lobby";
    static constexpr int32_t TUTORIAL_LAYER = 10;

    // The persistent layers (MainUI, src/ui/layers) sit above the view manager: the installer
    // makes them for each new manager, with the calls the manager makes of them.
    struct MainUILink {
        std::shared_ptr<MainUI> mainUI;
        std::function<void()> init;
        std::function<void()> finial;
        std::function<void(DelegateUtils::VoidDelegate callback)> gameLoginStateEnter;
        std::function<void(const std::string& dlgName, std::any param)> pushWaitForShow;
        std::function<void()> update;
        std::function<void(const std::string& showType)> setLoadingShowType;
    };
    // What the manager asks of the layers above the framework; UIHooks installs them.
    using MainUIHook = Hook<MainUILink()>;
    static inline MainUIHook sMainUIHook{"UIManager:MainUI"};
    // Turns the client to the orientation (ScreenManager::ChangeOrientation, src/ui/tween).
    using ChangeOrientationHook = Hook<void(ClientOrientation orientation)>;
    static inline ChangeOrientationHook sChangeOrientationHook{"UIManager:_RefreshDialogOritation"};
    // Clears the click callback of every enabled click component (EventTriggerClick) on the
    // active objects at and below the view object.
    using ClearClicksHook = Hook<void(engine::GameObject* view)>;
    static inline ClearClicksHook sClearClicksHook{"UIManager:Close"};

    UIManager();
    // Finds the roots "UI" and "UITutorial" of the start-up scene and makes "logic_view_root".
    void Init() override;
    // Closes every view at once and forgets the parked requests.
    void Final() override;

    // Opens the view, or brings it to the top with the new parameter (building it again at
    // once when it is built). Showing "ui_lobby" closes every view but it and "uitutorial".
    void Show(const std::string& dlgName, std::any param);
    // Show for the developer tools that open a view by name: the pop-ups held that would sort
    // above it (the lobby's daily sign-in, the waiting mask) are closed, so that it is on top.
    void ShowOnTop(const std::string& dlgName, std::any param);
    // The first holder of that name; nothing when there is none.
    void Close(const std::string& dlgName);
    void Close(UILogicView* view);
    // The first holder of that name still wanted on screen, bottom first (the name matched
    // exactly): a closed one, waiting for its destruction, is not handed out.
    UILogicView* FindView(const std::string& dlgName);
    // A holder of that name is wanted on screen.
    bool IsInQueue(const std::string& dlgName);
    UILogicView* GetTopUILogicView();
    // The top holder wanted on screen, the waiting overlay aside (`waiting`, when given, tells
    // whether that overlay is up over it); none when no other is wanted.
    UILogicView* GetTopShownView(bool* waiting = nullptr);
    // Each callback at most once.
    void AddTopUIViewChangedDelegate(TopUIViewChangedDelegate callback);
    void RemoveTopUIViewChangedDelegate(TopUIViewChangedDelegate callback);
    bool IsFullScreen(UILogicView* view);
    // Plays the music of the highest view above the bottom one that has music.
    void TryRecoverBGM();
    void InitMainUI(DelegateUtils::VoidDelegate callback);
    MainUI* GetMainUI();
    void PushWaitForShow(const std::string& dlgName, std::any param);
    // The debug command view, outside the list of views.
    void ShowGMView();
    void HideGMView();
    // An update of the views is pending and due: Show makes it due in the current frame's tick,
    // setting the flag here makes it due from the next frame on.
    bool _RequrireUpdate();
    void Set_RequrireUpdate(bool value);
    void _UpdateTick();

    // The holders in drawing order, bottom first.
    std::vector<UILogicView*> GetViewList();

    // The record of the views this manager built, one entry each time a view is built and its
    // dialog's Init has run (a view that closes itself in its Init included), numbered from 0 in
    // order: a driver of the client reads what a press or a push opened, even a view that came
    // and went between two of its looks. The newest kBuiltKept entries are kept.
    static constexpr uint32_t kBuiltKept = 4096;
    // How many views were built in all.
    uint32_t BuiltCount();
    // The names of the views built from number `from` on, oldest first; those no longer kept are
    // left out (the first one given is then number BuiltCount() minus the list's size).
    std::vector<std::string> BuiltSince(uint32_t from);

private:
    // The first holder of that name, closed ones included: a show revives a closing holder.
    UILogicView* _FindHolder(const std::string& dlgName);
    UILogicView* _CreateViewLogic(const std::string& dlgName, std::any param);
    void _InstanceViewObject(UILogicView* view);
    void _SortViews();
    void _PreloadAssetFinished(UILogicView* view);
    void _UpdateViews();
    void _CheckValidProgressView();
    void _ReleaseView(UILogicView* view);
    void _CloseView(UILogicView* view);
    // Destroys the closed holders when no view is left open to rebuild the list.
    void _DestroyClosedViews();
    void _RefreshDialogsSortingOrder();
    void _RefreshDialogOritation();
    void _RefreshTopUIView();
    void _CallUIViewToTop(const std::string& dlgName);

    std::vector<engine::Ref<UILogicView>> m_list;
    MainUILink m_mainUI;
    std::mutex mWaitListLock;
    std::vector<WaitData> m_waitList;
    engine::Ref<engine::Transform> m_Root;
    engine::Ref<engine::Transform> m_Root_Tutorial;
    bool m_requireUpdate = false;
    int32_t m_requireFrameCount = 0;
    bool m_requireLoadingShow = false;
    engine::Ref<engine::Transform> m_LogicViewRoot;
    // The blur switch (UICameraBlur) on the camera of the "UI" canvas, found by its registered type.
    engine::Ref<engine::Behaviour> m_BlurScript;
    std::vector<TopUIViewChangedDelegate> m_topUIViewChangedCallbacks;
    std::vector<TopUIViewChangedDelegate> m_topUIViewChangedCallbacksTemp;
    std::string m_lastTopUIView;
    engine::Ref<engine::GameObject> mUiGM;
    std::deque<std::string> mBuilt;  // the newest entries of the record
    uint32_t mBuiltCount = 0;
};

}  // namespace client
