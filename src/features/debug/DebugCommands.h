#pragma once
// The developer console's executor: one submitted line runs a client command of the table below
// (looked up by its name in lower case, arguments converted to the command's parameter types) or
// goes to the game server as a GM order. Built only into developer clients (QVN_DEV_CONSOLE) and
// the tests.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Hotfix.h"
#include "core/IGameState.h"
#include "core/MonoBase.h"

namespace client {

class SafeWWW;

class DebugCommands : public MonoBase {
public:
    // The most that any command's count may ask for (messages, tips, items): a larger count is
    // refused with a log line rather than run for many frames.
    static constexpr int32_t MAX_COUNT = 1000;

    // Whether the game session is running (handshake and start-up records done): a GM order sent
    // now reaches the server once. Without it the default GM-order service logs the order as not
    // sent. (One sent while connecting would be sent again with the session's queued requests.)
    static bool IsConnected();
    // Whether a line is a GM order: its first word names no client command.
    static bool IsServerOrder(const std::string& line);

    // The parameter types a command may take.
    enum class ParamType { Int, UInt, Float, String };
    using Arg = std::variant<int32_t, uint32_t, float, std::string>;

    // One command of the table: its name as declared, its parameter types in order, and the
    // adapter that runs it on an instance with converted arguments.
    struct Entry {
        const char* name = "";
        std::vector<ParamType> params;
        void (*run)(DebugCommands& self, const std::vector<Arg>& args) = nullptr;
    };

    // A row of a bulk grant's table: its id, and the columns some grants read.
    struct GrantRow {
        uint32_t id = 0;
        uint32_t type = 0;      // MAKEUP: the row's own item category
        uint32_t maxcount = 0;  // ORNAMENT
        std::string name;       // CHARACTER: the localized name
    };
    enum class GrantTable { Ornament, Character, FoodGroup, CharacterPiece, MakeUp, ResourceItem, Item };

    // Where the commands reach the rest of the client. Each defaults to the real call; a test
    // replaces one to record what a command asked for, and Reset puts the defaults back.
    struct Services {
        std::function<void(const std::string& order)> sendGMOrder;
        std::function<void(EGAMESTATE state)> changeState;
        std::function<void(const std::string& view, std::any param)> showView;
        // The view a developer opens by name, on top of the pop-ups and the waiting mask.
        std::function<void(const std::string& view, std::any param)> showViewOnTop;
        std::function<void(const std::string& text)> msgBoxOk;
        std::function<void(const std::string& text)> msgBoxYesNo;
        std::function<void(const std::string& text, uint32_t duration)> bubbleTip;  // EBTipsDuration
        std::function<void(const std::string& content)> pushAchievementTip;
        std::function<void(uint32_t level, uint32_t money)> testVip;
        // The agent's vibration, which vibrates only while the player's setting is on.
        std::function<void(const std::vector<int64_t>& pattern, int32_t repeat)> vibrate;
        std::function<std::vector<GrantRow>(GrantTable table)> tableRows;
        // "done", "none", "trigger", "test" or "order" with the order number.
        std::function<void(const std::string& what, uint32_t order)> tutorial;
        static Services Defaults();
    };

    DebugCommands();
    void Init();
    void Execute(const std::string& input);
    void LoadAssetFinishCallback(int32_t assetId);
    // The keys of the table, for a test to read.
    std::vector<std::string> CommandNames();
    int32_t TestRequestCount();

    // ---- the commands
    void test();
    void test_param(int32_t i, std::string p);
    void msbboxok(std::string c);
    void story(std::string id);
    void OpenMailBox();
    void ReadMailBox();
    void RewardMailBox();
    void RemoveMailBox();
    void MakeUpEnterWithCompany();
    void AddAllOrnament();
    void AddOrnaments();
    void tasktips(int32_t count);
    void btips(int32_t count);
    void AddAllCard();
    void AddAllFoods();
    void AddAllPieces();
    void AddAllMakeUp();
    void AddAllResource();
    void AddAllItem();
    void whosyourdaddy();
    void TplTest();
    void cgift();
    void Lua(std::string str);
    void TestAS(std::string str);
    void tstp(std::string str);
    void link(std::string str);
    void Links();
    void evaluation();
    void msgbox_n(std::string str, int32_t count);
    void MsgBox(std::string str);
    void cst();
    void csl();
    void loadasset(int32_t assetid);
    void Uas_test(std::string str);
    void FirstBuyYueGuangShi();
    void set();
    void GoToMakeUp();
    void dinfo();
    void fmtstr(std::string ipt);
    void ShowWeb(std::string url);
    void TutorialStart();
    void TutorialTrigger();
    void TutorialTest();
    void TT();
    void TStart();
    void TutorialEnd();
    void TEnd();
    void TutorialOrder(std::string id);
    void ShowGain();
    void ARet(std::string ret);
    void SetFIconVisiable(int32_t t);
    void Vibrate(std::string ipt);
    void sdkbdp();
    void skdcert();
    void gotovip();
    void testvip(uint32_t level, uint32_t money);
    void log(int32_t v);
    void cls();
    void addtg(uint32_t id);
    void reshop();
    void push();
    void sdkdd(int32_t f1, int32_t f2);
    void hide();
    void cap();
    void startrec();
    void stoprec();
    void ranks();
    void rankf();
    void channel();
    void enablelog(int32_t flag);
    void ServerMark(int32_t value);
    void weblink(std::string str);
    void ChannelName(std::string str);
    void EnterFromGameCenter();
    void ChannelVipLevel(uint32_t level);
    void ChannelMoney(float money);
    void ClearMenuReadState();
    void lua_a();
    void Help(uint32_t id);
    void net();
    void RoleHome();
    void RoleHomeID(uint32_t id);
    void PhoneWp();
    void skinrcyc(int32_t length);
    // Standard input's own commands.
    void uishow(std::string name);
    void uipress(std::string path);
    // "uitype TEXT" types the text into what is selected (a field a press has focused);
    // "uitype PATH,TEXT" types it into the input field at PATH (a path as uipress takes it) as a
    // player would: a touch on the field, which focuses it, then the text as the keyboard's, both
    // through the event system in the frames that follow. The first comma ends the path, so a
    // text holding a comma is typed with its field's path.
    void uitype(std::string line);
    void uidump(std::string path);
    void cafedebug(int32_t v);
    // A driver's reading of the views: the ones wanted on screen, the closing of one, the
    // registry's names, the views built since number FROM of the view manager's record.
    void uitop();
    void uiclose(std::string name);
    void uinames();
    void uiopened(uint32_t from);
    // What the screen does not show of the views on it, as a player would see it (or of VIEW
    // alone, the others checked with it): a line "drawcheck: TOP frame=N views=N texts=N ...",
    // then for each view top first "drawcheck: view NAME not-shown=N" and a line per fault,
    // "drawcheck: not shown: PATH: WHAT: WHY" ("drawcheck: wants data: ..." for what only the
    // view's data fills), then "drawcheck: end"; "drawcheck: none ..." when no view is built.
    void drawcheck(std::string name);
    // A picture of the screen now, into FILE, or numbered into the --snapshot folder (else the
    // persistent folder) under the top view's name.
    void snapshot(std::string file);
    // For the walk's own tests: a fault planted in the top view. A text the screen cannot show:
    // "alpha" (under a canvas group at 0), "mask" (outside the mask above it), "covered" (under an
    // opaque image drawn after it), "offscreen"; then, one at a time on a page of their own:
    // "overtext" (a text moved onto another), "lastletter" (a box over all of a label but its last
    // letter), "sliver" (a mask leaving a third of a label's line), "spill" (a white label longer
    // than its button), "strip" (a list's viewport cut below one of its cells), "reach" (a list's
    // only row beyond its content), "ghost" (a label 18 of 255 off its page), "blank" (a text
    // written blank), "zero" (a picture laid out to 0 x 0), "clear" (a picture of clear texels),
    // "slider" (no fill, no handle), "switch" (a toggle with no check graphic), and "under" (a
    // covered text in the view under the top one, drawn over the top one).
    void uiplant(std::string kind);
    // The Font_14 snapshot (the scene objects drawn with its material, by path) taken and merged
    // into the memory report's comparison of that kind; a log line per path seen.
    void font14();
    // "console show" / "console hide": the console's bar drawn over the screens, or not.
    void console(std::string what);

    HOTFIX_EXPOSED(DebugCommands);

private:
    std::map<std::string, const Entry*> mCommands;
    std::vector<std::shared_ptr<SafeWWW>> m_testList;  // "TplTest"'s requests, kept alive
};

// The executor's table and its seams, outside the class (no script patches them).
namespace debugconsole {

// The services in use; Reset puts the defaults back.
DebugCommands::Services& services();
void ResetServices();
// The commands in declaration order, those of standard input last.
const std::vector<DebugCommands::Entry>& Table();
const char* TypeName(DebugCommands::ParamType type);
// Converts the text to the type; false when it does not convert.
bool Convert(const std::string& text, DebugCommands::ParamType type, DebugCommands::Arg& out);

}  // namespace debugconsole

}  // namespace client
