/*
 * Turns a typed console line into the call of a member function. Init builds a case-insensitive
 * map from one static table; Execute looks up the command word, converts the rest of the line to
 * the function's parameter types and runs it, while a word that is not in the map goes to the game
 * server as a GM order. The bulk grants feed such orders back through Execute, row by row. Many
 * commands act through the replaceable functions of services(), others call models directly, and
 * the ui commands queue input for coming frames or print lines to standard output for a driving
 * program.
 */
#include "features/debug/DebugCommands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "config/TemplateManager.h"
#include "config/assets/ResourceManager.h"
#include "config/assets/SafeWWW.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/MakeupTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TextColorUtil.h"
#include "features/common/CommonMsgProxy.h"
#include "features/debug/DebugCmdView.h"
#include "features/debug/DrawCheckPlants.h"
#include "features/debug/ScreenLogTrace.h"
#include "features/dating/AccompanyModule.h"
#include "features/help/HelpModel.h"
#include "features/lobby/DockModel.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/lobby/DockTipData.h"
#include "features/notification/GameNotificationCenter.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/RoleHomeModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/player/VIPModel.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/ShopModel.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/MailItem.h"
#include "features/social/MailModel.h"
#include "features/social/MailMsgProxy.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/social/RankModel.h"
#include "features/story/StoryView.h"
#include "features/tutorial/TutorialModel.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/SceneDump.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/LogSwitch.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Button.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/debug/MObjListCompare.h"
#include "features/debug/MemoryLooker.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/sdk/ShareKestrelSDKManager.h"
#include "net/NetStatus.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/NotificationData.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "script/LuaManager.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/MainUI.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kDebugOkButtonText = 49;

bool DebugIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Cuts blanks from both ends by moving two indices towards each other. Text made of blanks alone
// ends with both at the same place and gives an empty string.
std::string DebugTrim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && DebugIsBlank(s[b])) ++b;
    while (e > b && DebugIsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Letters, digits and underscore; bytes of multi-byte characters count as letters.
bool DebugIsWordByte(char c) {
    // The cast matters: std::isalnum is undefined for a negative value, which a byte of a
    // multi-byte character is where char is signed.
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

// The command word: the leading run of word characters, plus the one character after it when
// that character is not a space; a run followed by a space (or the end) gives back its last
// character to the pattern's final non-space, so the run itself is the word.
std::string DebugCommandWord(const std::string& line) {
    // "additem 9 5 1" gives "additem", "foo:1" gives "foo:", and ":x" gives ":" because a first
    // character that is no word character is still returned alone. Nothing comes back just for an
    // empty line or one that begins with a space, so callers trim the line first.
    size_t run = 0;
    while (run < line.size() && DebugIsWordByte(line[run])) ++run;
    if (run < line.size() && line[run] != ' ') return line.substr(0, run + 1);
    if (run > 0) return line.substr(0, run);
    return {};
}

// Lower-cases byte by byte; the cast to unsigned char keeps std::tolower within the range it is
// defined for.
std::string DebugLower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string DebugReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text would be found at every position, so the text is returned as it is.
    if (from.empty()) return text;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the searched text is
        // not replaced again and the loop ends.
        at += to.size();
    }
    return text;
}

// Keeps empty pieces and gives at least one piece: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece. Execute relies on this when it compares the number of pieces with the
// number of parameters.
std::vector<std::string> DebugSplit(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Decimal digits with an optional sign, blanks around allowed.
bool DebugParseInteger(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    std::string t = DebugTrim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Blank text and a lone sign hold no digit and are refused here; the loop below would accept
    // them as 0.
    if (i >= t.size()) return false;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        value = value * 10 + (t[i] - '0');
        // Stops as soon as the value is too large for either sign. For the int32 range both limits
        // are 2147483648, so "2147483648" passes here, is accepted with a minus sign and is
        // refused by the range check below without one. For the 32-bit ranges this also ends a
        // long run of digits well before int64 could overflow.
        if (value > high + 1 && value > -low) return false;
    }
    if (negative) value = -value;
    if (value < low || value > high) return false;
    // Written on success alone, so a failed parse leaves the caller's value untouched.
    out = value;
    return true;
}

// Parses a finite decimal number with std::strtof, blanks around it allowed. The characters are
// checked beforehand because strtof would also take hexadecimal, infinity and NaN spellings.
bool DebugParseFloat(const std::string& text, float& out) {
    std::string t = DebugTrim(text);
    if (t.empty()) return false;
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;  // no hex, no "inf" or "nan"
    // strtof sets errno on a range error but does not clear it on success, so an older ERANGE
    // would make a good number fail.
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    // The end check refuses text that is a number only at its start, such as "1-2", where strtof
    // stops after the 1. A value too large for a float, such as "1e40", is refused through ERANGE.
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Maps a parameter's C++ type to the tag that Convert works from. It compares exact types, so a
// command has to take its string by value: a const std::string& parameter would stop the build at
// the assertion.
template <class T>
constexpr DebugCommands::ParamType DebugParamOf() {
    if constexpr (std::is_same_v<T, int32_t>) return DebugCommands::ParamType::Int;
    else if constexpr (std::is_same_v<T, uint32_t>) return DebugCommands::ParamType::UInt;
    else if constexpr (std::is_same_v<T, float>) return DebugCommands::ParamType::Float;
    else {
        static_assert(std::is_same_v<T, std::string>, "commands take int, uint, float or string");
        return DebugCommands::ParamType::String;
    }
}

// The typed adapter of one member function: its parameter types and a runner that unpacks the
// converted arguments.
template <auto Method>
struct DebugAdapter;

// Matches member functions of DebugCommands that return void, and takes the parameter list A from
// the function's own type. A command's signature is thereby the single place where its console
// arguments are declared.
template <class... A, void (DebugCommands::*Method)(A...)>
struct DebugAdapter<Method> {
    static std::vector<DebugCommands::ParamType> Params() { return {DebugParamOf<A>()...}; }
    // Expects one converted argument for each parameter, which Execute makes sure of. std::get<A>
    // throws when the variant holds another type; it agrees here because Convert chose the type
    // from the tag that Params derived from the same A.
    static void Run(DebugCommands& self, const std::vector<DebugCommands::Arg>& args) {
        RunWith(self, args, std::index_sequence_for<A...>{});
    }
    template <size_t... I>
    static void RunWith(DebugCommands& self, const std::vector<DebugCommands::Arg>& args, std::index_sequence<I...>) {
        (self.*Method)(std::get<A>(args[I])...);
    }
};

// Makes a table entry from the function alone: name, parameter tags and a plain function pointer
// that carries no state. The name is given separately, as C++ offers no way here to take it from
// the pointer.
template <auto Method>
DebugCommands::Entry DebugEntry(const char* name) {
    return {name, DebugAdapter<Method>::Params(), &DebugAdapter<Method>::Run};
}

// A bulk grant: one console line for each row of the table (none for an empty line).
void DebugRunGrant(DebugCommands& self, DebugCommands::GrantTable table,
                   const std::function<std::string(const DebugCommands::GrantRow&)>& line) {
    // Without a row source a bulk grant does nothing, which lets a replaced set of services leave
    // it empty.
    auto& rows = debugconsole::services().tableRows;
    if (!rows) return;
    for (const DebugCommands::GrantRow& row : rows(table)) {
        std::string text = line(row);
        // Goes through the normal path of a typed line. The grant lines start with words such as
        // "additem" that are not in the command table, so Execute sends each of them to the server
        // as an order of its own.
        if (!text.empty()) self.Execute(text);
    }
}

// The server ids of the first `count` mails of the mail list; an empty list is logged.
std::vector<uint64_t> DebugFirstMails(size_t count) {
    std::vector<uint64_t> sids;
    if (auto mails = ModelManager::GetRequired<MailModel>())
        for (const auto& mail : mails->ListMailItem()) {
            // Checked before a mail is added, so a count of 1 gives at most one id. Empty entries
            // of the list are passed over and do not use up the count.
            if (sids.size() >= count) break;
            if (mail) sids.push_back(mail->Sid());
        }
    if (sids.empty()) Log::LogWarning("console: the mail list is empty");
    return sids;
}

// Whether a command's count is within the console's one cap; a larger one is logged.
bool DebugCountAllowed(const char* command, int32_t count, const char* what) {
    // Limits the upper end alone: zero and negative counts pass. The loops of the callers then do
    // no rounds, and skinrcyc refuses such a length before it asks here.
    if (count <= DebugCommands::MAX_COUNT) return true;
    Log::LogError(std::string(command) + ": " + std::to_string(count) + " is more than " +
                  std::to_string(DebugCommands::MAX_COUNT) + " " + what);
    return false;
}

// One step of a press's path below `parent`: "NAME#N" the N-th (from 1) active child of that name,
// as lists, option rows and pages of one template hold several of one name; "NAME" the first
// child of that name.
engine::GameObject* DebugPressStep(engine::Transform* parent, const std::string& step) {
    const size_t hash = step.rfind('#');
    int64_t nth = 0;
    // The part after the last '#' counts as a number if it is 1 to 1000000. Otherwise the whole
    // step is the name, so an object really called "Tab#A" can still be reached.
    const bool counted = hash != std::string::npos && hash > 0 && DebugParseInteger(step.substr(hash + 1), 1, 1000000, nth);
    const std::string name = counted ? step.substr(0, hash) : step;
    for (engine::Transform* child : parent->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->IsAlive() || go->name() != name) continue;
        if (!counted) return go;
        // Inactive children do not use up the count. With rows named Row of which the first is
        // inactive, "Row#1" is the second one; without a number the first living child is taken,
        // active or not.
        if (go->activeInHierarchy() && --nth == 0) return go;
    }
    return nullptr;
}

// The object a press names: a scene path, a root by its name and then one step per child.
engine::GameObject* DebugFindPressed(const std::string& path) {
    std::vector<std::string> steps;
    // Skips one leading slash, then cuts at each further one. For "UI/Panel" the steps are "UI"
    // and, as the missing slash is taken to be at the end, 8, "Panel"; the position then becomes 9
    // and ends the loop.
    for (size_t at = path.front() == '/' ? 1 : 0; at <= path.size();) {
        const size_t slash = std::min(path.find('/', at), path.size());
        steps.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    if (steps.empty() || steps.front().empty()) return nullptr;
    // A single step is not limited to roots: it goes to the scene's own search by name.
    if (steps.size() == 1) return engine::GameObject::Find(steps.front());
    for (engine::Transform* root : engine::Engine::roots()) {
        engine::GameObject* go = root->gameObject();
        if (!go->IsAlive() || go->name() != steps.front()) continue;
        // The walk stops at the first step that finds nothing. The outer loop then tries the next
        // root, since several roots can share a name and the path may exist under just one of
        // them.
        for (size_t i = 1; go && i < steps.size(); ++i) go = DebugPressStep(go->transform(), steps[i]);
        if (go) return go;
    }
    return nullptr;
}

// The topmost object the event system finds at the point, or null.
const engine::GameObject* DebugTopHit(engine::Vector2 point) {
    // Asks the same event system that dispatches real touches, so raycast targets, sorting and
    // canvas groups count as they do for a player.
    engine::PointerEventData data;
    data.position = point;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// Whether a touch that hit this object lands on the target: it is the target or inside it.
bool DebugHitIsIn(const engine::GameObject* hit, const engine::GameObject* target) {
    // Climbs from the hit object to the root, since a touch often hits a child such as a button's
    // label. A null hit starts the loop with null and gives false.
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == target) return true;
    return false;
}

// Where the console presses a rectangle: its centre, unless another object covers it there (a
// pop-up's panel over its background), then the uncovered point of a 9 x 9 grid over the
// rectangle nearest the centre, as a person taps beside the panel. Covered everywhere, or nothing
// to hit at the centre: the centre.
engine::Vector2 DebugPressPoint(const engine::GameObject* target, const engine::RectTransform* rect) {
    const engine::Vector2 centre = engine::PointerDriver::ScreenPointOf(rect);
    const engine::GameObject* atCentre = DebugTopHit(centre);
    // The grid search costs a raycast for each point, so it is left out when the centre already
    // reaches the target or nothing at all is hit there.
    if (!atCentre || DebugHitIsIn(atCentre, target)) return centre;
    std::vector<std::pair<float, engine::Vector2>> grid;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // The fractions run from 0.05 to 0.95 in steps of 0.1125; index 4 gives 0.5, the
            // centre. The margin of 0.05 keeps the points off the rectangle's very edge.
            const engine::Vector2 f{0.05f + 0.1125f * static_cast<float>(i), 0.05f + 0.1125f * static_cast<float>(j)};
            grid.push_back({(f.x - 0.5f) * (f.x - 0.5f) + (f.y - 0.5f) * (f.y - 0.5f), f});
        }
    // Sorted by squared distance from the centre, so the first uncovered point is also the
    // nearest. The stable sort keeps points of equal distance in grid order, which makes the
    // chosen point the same on each run.
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, fraction] : grid) {
        const engine::Vector2 point = engine::PointerDriver::ScreenPointOf(rect, fraction);
        if (DebugHitIsIn(DebugTopHit(point), target)) return point;
    }
    return centre;
}

// A touch of the object, down in the coming frame and up in the one after, at the point a person
// would press it (a scene object through the camera whose physics rays reach it). False, logged
// under the command's name, when no camera shows it.
bool DebugTouch(engine::GameObject* target, const std::string& command, const std::string& path) {
    engine::Vector2 point;
    if (!engine::PointerDriver::ScreenPointOf(target, point)) {
        Log::LogError(command + ": no camera shows the object at " + path);
        return false;
    }
    // For a rectangle the first point is replaced by one that is not covered by another object. A
    // scene object has no rectangle and keeps the point its camera gave.
    if (const engine::RectTransform* rect = target->rectTransform()) point = DebugPressPoint(target, rect);
    // Both halves are queued at once, and the input system hands them out over the coming frames.
    // The command therefore returns before the touch has had any effect.
    engine::Input::QueueTouchDown(0, point);
    engine::Input::QueueTouchUp(0);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ the table

const std::vector<DebugCommands::Entry>& debugconsole::Table() {
    using D = DebugCommands;
    using Entry = DebugCommands::Entry;
    // The one list of client commands: Init builds its map from it, and IsServerOrder searches it.
    // A name added here is handled in the client from then on and no longer reaches the server as
    // a GM order. The table is static, so the entry pointers kept in the map stay valid for the
    // life of the program.
    static const std::vector<Entry> table = {
        DebugEntry<&D::test>("test"),
        DebugEntry<&D::test_param>("test_param"),
        DebugEntry<&D::msbboxok>("msbboxok"),
        DebugEntry<&D::story>("story"),
        DebugEntry<&D::OpenMailBox>("OpenMailBox"),
        DebugEntry<&D::ReadMailBox>("ReadMailBox"),
        DebugEntry<&D::RewardMailBox>("RewardMailBox"),
        DebugEntry<&D::RemoveMailBox>("RemoveMailBox"),
        DebugEntry<&D::MakeUpEnterWithCompany>("MakeUpEnterWithCompany"),
        DebugEntry<&D::AddAllOrnament>("AddAllOrnament"),
        DebugEntry<&D::AddOrnaments>("AddOrnaments"),
        DebugEntry<&D::tasktips>("tasktips"),
        DebugEntry<&D::btips>("btips"),
        DebugEntry<&D::AddAllCard>("AddAllCard"),
        DebugEntry<&D::AddAllFoods>("AddAllFoods"),
        DebugEntry<&D::AddAllPieces>("AddAllPieces"),
        DebugEntry<&D::AddAllMakeUp>("AddAllMakeUp"),
        DebugEntry<&D::AddAllResource>("AddAllResource"),
        DebugEntry<&D::AddAllItem>("AddAllItem"),
        DebugEntry<&D::whosyourdaddy>("whosyourdaddy"),
        DebugEntry<&D::TplTest>("TplTest"),
        DebugEntry<&D::cgift>("cgift"),
        DebugEntry<&D::Lua>("Lua"),
        DebugEntry<&D::TestAS>("TestAS"),
        DebugEntry<&D::tstp>("tstp"),
        DebugEntry<&D::link>("link"),
        DebugEntry<&D::Links>("Links"),
        DebugEntry<&D::evaluation>("evaluation"),
        DebugEntry<&D::msgbox_n>("msgbox_n"),
        DebugEntry<&D::MsgBox>("MsgBox"),
        DebugEntry<&D::cst>("cst"),
        DebugEntry<&D::csl>("csl"),
        DebugEntry<&D::loadasset>("loadasset"),
        DebugEntry<&D::Uas_test>("Uas_test"),
        DebugEntry<&D::FirstBuyYueGuangShi>("FirstBuyYueGuangShi"),
        DebugEntry<&D::set>("set"),
        DebugEntry<&D::GoToMakeUp>("GoToMakeUp"),
        DebugEntry<&D::dinfo>("dinfo"),
        DebugEntry<&D::fmtstr>("fmtstr"),
        DebugEntry<&D::ShowWeb>("ShowWeb"),
        DebugEntry<&D::TutorialStart>("TutorialStart"),
        DebugEntry<&D::TutorialTrigger>("TutorialTrigger"),
        DebugEntry<&D::TutorialTest>("TutorialTest"),
        DebugEntry<&D::TT>("TT"),
        DebugEntry<&D::TStart>("TStart"),
        DebugEntry<&D::TutorialEnd>("TutorialEnd"),
        DebugEntry<&D::TEnd>("TEnd"),
        DebugEntry<&D::TutorialOrder>("TutorialOrder"),
        DebugEntry<&D::ShowGain>("ShowGain"),
        DebugEntry<&D::ARet>("ARet"),
        DebugEntry<&D::SetFIconVisiable>("SetFIconVisiable"),
        DebugEntry<&D::Vibrate>("Vibrate"),
        DebugEntry<&D::sdkbdp>("sdkbdp"),
        DebugEntry<&D::skdcert>("skdcert"),
        DebugEntry<&D::gotovip>("gotovip"),
        DebugEntry<&D::testvip>("testvip"),
        DebugEntry<&D::log>("log"),
        DebugEntry<&D::cls>("cls"),
        DebugEntry<&D::addtg>("addtg"),
        DebugEntry<&D::reshop>("reshop"),
        DebugEntry<&D::push>("push"),
        DebugEntry<&D::sdkdd>("sdkdd"),
        DebugEntry<&D::hide>("hide"),
        DebugEntry<&D::cap>("cap"),
        DebugEntry<&D::startrec>("startrec"),
        DebugEntry<&D::stoprec>("stoprec"),
        DebugEntry<&D::ranks>("ranks"),
        DebugEntry<&D::rankf>("rankf"),
        DebugEntry<&D::channel>("channel"),
        DebugEntry<&D::enablelog>("enablelog"),
        DebugEntry<&D::ServerMark>("ServerMark"),
        DebugEntry<&D::weblink>("weblink"),
        DebugEntry<&D::ChannelName>("ChannelName"),
        DebugEntry<&D::EnterFromGameCenter>("EnterFromGameCenter"),
        DebugEntry<&D::ChannelVipLevel>("ChannelVipLevel"),
        DebugEntry<&D::ChannelMoney>("ChannelMoney"),
        DebugEntry<&D::ClearMenuReadState>("ClearMenuReadState"),
        DebugEntry<&D::lua_a>("lua_a"),
        DebugEntry<&D::Help>("Help"),
        DebugEntry<&D::net>("net"),
        DebugEntry<&D::RoleHome>("RoleHome"),
        DebugEntry<&D::RoleHomeID>("RoleHomeID"),
        DebugEntry<&D::PhoneWp>("PhoneWp"),
        DebugEntry<&D::skinrcyc>("skinrcyc"),
        DebugEntry<&D::uishow>("uishow"),
        DebugEntry<&D::uipress>("uipress"),
        DebugEntry<&D::uidump>("uidump"),
        DebugEntry<&D::cafedebug>("cafedebug"),
        DebugEntry<&D::uitop>("uitop"),
        DebugEntry<&D::uiclose>("uiclose"),
        DebugEntry<&D::uinames>("uinames"),
        DebugEntry<&D::drawcheck>("drawcheck"),
        DebugEntry<&D::snapshot>("snapshot"),
        DebugEntry<&D::uiplant>("uiplant"),
        DebugEntry<&D::font14>("font14"),
        DebugEntry<&D::console>("console"),
        DebugEntry<&D::uitype>("uitype"),
        DebugEntry<&D::uiopened>("uiopened"),
    };
    return table;
}

const char* debugconsole::TypeName(DebugCommands::ParamType type) {
    using ParamType = DebugCommands::ParamType;
    switch (type) {
        case ParamType::Int: return "int";
        case ParamType::UInt: return "uint";
        case ParamType::Float: return "float";
        case ParamType::String: return "string";
    }
    // Reached for a value outside the enum; leaving a default out of the switch lets the compiler
    // warn when a new type is not handled.
    return "?";
}

// Converts one argument to the variant type that belongs to the tag, and leaves the output as it
// was on failure. Numbers may have blanks around them, but strings are taken exactly as given.
bool debugconsole::Convert(const std::string& text, DebugCommands::ParamType type, DebugCommands::Arg& out) {
    using ParamType = DebugCommands::ParamType;
    int64_t v = 0;
    switch (type) {
        case ParamType::Int:
            if (!DebugParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
                return false;
            // The cast decides which alternative the variant holds. Assigning the int64 directly
            // would not pick the type that the adapter later asks for with std::get.
            out = static_cast<int32_t>(v);
            return true;
        case ParamType::UInt:
            if (!DebugParseInteger(text, 0, std::numeric_limits<uint32_t>::max(), v)) return false;
            out = static_cast<uint32_t>(v);
            return true;
        case ParamType::Float: {
            float f = 0;
            if (!DebugParseFloat(text, f)) return false;
            out = f;
            return true;
        }
        case ParamType::String: out = text; return true;
    }
    return false;
}

// ------------------------------------------------------------------ services

DebugCommands::Services DebugCommands::Services::Defaults() {
    // The real connections of the commands to the game. Each looks up its manager or model at the
    // time of the call, so the set can be built before those exist.
    Services s;
    s.sendGMOrder = [](const std::string& order) {
        // Without a connection the order is logged and dropped. It is not kept for later.
        if (!DebugCommands::IsConnected()) {
            Log::LogError("console: no connection to the game server, GM order \"" + order + "\" not sent");
            return;
        }
        if (auto proxy = MsgProxyManager::GetRequired<CommonMsgProxy>()) proxy->SendGMOrder(order);
    };
    s.changeState = [](EGAMESTATE state) { GameStateManager::GetInstance()->ChangeState(state); };
    s.showView = [](const std::string& view, std::any param) {
        if (UIManager* ui = UIManager::GetInstance()) ui->Show(view, std::move(param));
    };
    s.showViewOnTop = [](const std::string& view, std::any param) {
        if (UIManager* ui = UIManager::GetInstance()) ui->ShowOnTop(view, std::move(param));
    };
    s.msgBoxOk = [](const std::string& text) { MsgBoxOkView::Show(text, nullptr, true, kDebugOkButtonText); };
    s.msgBoxYesNo = [](const std::string& text) { MsgBoxView::Show(text, nullptr, true, "", ""); };
    s.bubbleTip = [](const std::string& text, uint32_t duration) {
        BubbleTipsModel::ShowExtern(text, static_cast<EBTipsDuration>(duration));
    };
    s.pushAchievementTip = [](const std::string& content) {
        // The tip is made anew for each call, because the dock receives a shared pointer and not a
        // copy of the content.
        auto tip = std::make_shared<AchievementDockTipData>();
        tip->content = content;
        if (auto dock = ModelManager::GetRequired<DockModel>()) dock->PushTip(tip);
    };
    s.vibrate = [](const std::vector<int64_t>& pattern, int32_t repeat) {
        if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->Vibrate(pattern, repeat);
    };
    s.testVip = [](uint32_t level, uint32_t money) {
        if (auto vip = ModelManager::GetRequired<VIPModel>()) vip->TestVIPDataNotify(level, money);
    };
    s.tableRows = [](GrantTable table) {
        // Brings seven tables of different shapes to one row form: id, type, maximum count and
        // name, with 0 or an empty name where a grant does not need the value. Empty table entries
        // are left out, and without a template manager the result is an empty list.
        std::vector<GrantRow> rows;
        TemplateManager* tm = TemplateManager::GetInstance();
        if (!tm) return rows;
        switch (table) {
            case GrantTable::Ornament:
                for (const auto& r : tm->GetOrnaments())
                    if (r) rows.push_back({r->id, r->type, r->maxcount, {}});
                break;
            case GrantTable::Character:
                for (const auto& [id, r] : tm->GetAllCharacters()) {
                    if (!r) continue;
                    TextManager* text = TextManager::GetInstance();
                    // Characters are the one table whose rows carry a name, since AddAllCard sorts
                    // rows out by it. Without a text manager the names are empty and nothing is
                    // sorted out.
                    rows.push_back({r->id, 0, 0, text ? text->GetLocalizationString(r->txt_name, true) : std::string()});
                }
                break;
            case GrantTable::FoodGroup:
                for (const auto& [id, r] : tm->GetFGroupDic())
                    if (r) rows.push_back({r->id, 0, 0, {}});
                break;
            case GrantTable::CharacterPiece:
                for (const auto& [id, r] : tm->GetAllCharacterPieces())
                    if (r) rows.push_back({r->id, 0, 0, {}});
                break;
            case GrantTable::MakeUp:
                if (auto list = tm->GetMakeUpList())
                    for (const auto* r : *list)
                        if (r) rows.push_back({r->id, r->type, 0, {}});
                break;
            case GrantTable::ResourceItem:
                for (const auto& r : tm->GetAllResourceItem())
                    if (r) rows.push_back({r->id, 0, 0, {}});
                break;
            case GrantTable::Item:
                for (const auto& r : tm->GetItemList())
                    if (r) rows.push_back({r->id, 0, 0, {}});
                break;
        }
        return rows;
    };
    // One function for all the tutorial commands, told apart by a word. An unknown word does
    // nothing, and the order number is read for "order" alone.
    s.tutorial = [](const std::string& what, uint32_t order) {
        auto model = ModelManager::GetRequired<TutorialModel>();
        if (!model) return;
        if (what == "done") model->CMDSetAllTutorialDone();
        else if (what == "none") model->CMDSetAllTutorialNone();
        else if (what == "trigger") model->CMDStartTutorialTrigger();
        else if (what == "test") model->CMDTutorialTest();
        else if (what == "order") model->CMDStartTutorialFromOrder(order);
    };
    return s;
}

// The set is made on first use and handed out by reference, so a function replaced through it
// stays in force for later commands until ResetServices. Apart from sendGMOrder and tableRows the
// commands call these without asking, so the others must not be left empty: calling an empty
// std::function throws.
DebugCommands::Services& debugconsole::services() {
    static DebugCommands::Services s = DebugCommands::Services::Defaults();
    return s;
}

void debugconsole::ResetServices() {
    services() = DebugCommands::Services::Defaults();
}

// ------------------------------------------------------------------ the executor

DebugCommands::DebugCommands() { HOTFIX_CTOR(DebugCommands, 0); }

// Rebuilds the map from the table, so calling it again is harmless. Keys are lower-case, which is
// why Execute lowers the typed word before it searches.
void DebugCommands::Init() {
    HOTFIX_VOID(DebugCommands, Init, 0);
    mCommands.clear();
    for (const Entry& e : debugconsole::Table()) {
        std::string key = DebugLower(e.name);
        // Names that differ in case alone share one key. The first entry of the table wins, and
        // the later one is logged and cannot be called.
        if (mCommands.count(key)) {
            Log::LogError("debug function \"" + key + "\" has exist.(ignore case)");
            continue;
        }
        mCommands[key] = &e;
    }
}

// Gives the map's keys, thus the lower-case names and not the spelling of the table. Before Init
// the list is empty.
std::vector<std::string> DebugCommands::CommandNames() {
    HOTFIX_FN(DebugCommands, CommandNames, 0);
    std::vector<std::string> names;
    for (const auto& [key, entry] : mCommands) names.push_back(key);
    return names;
}

bool DebugCommands::IsConnected() {
    HOTFIX_STATIC_FN(DebugCommands, IsConnected, 0);
    // Asks whether there is a manager before getting it, so a client that has not set up its
    // network simply counts as not connected.
    if (!NetManager::HasInstance()) return false;
    return NetManager::GetInstance()->IsRunning();
}

// Tells whether Execute would send this line to the server. It searches the static table and not
// the map, so it can be asked without a console; a blank line is no order. The word has to be cut
// and lowered exactly as in Execute, or the two would disagree.
bool DebugCommands::IsServerOrder(const std::string& line) {
    HOTFIX_STATIC_FN(DebugCommands, IsServerOrder, 0, line);
    const std::string word = DebugCommandWord(DebugTrim(line));
    if (word.empty()) return false;
    const std::string name = DebugLower(word);
    for (const Entry& entry : debugconsole::Table())
        if (DebugLower(entry.name) == name) return false;
    return true;
}

// Runs one line: trims it, takes the command word and picks the way by it. The argument text is
// handled by the number of parameters: none ignores it, one takes all of it, several split it at
// commas. Conversion is finished before the command runs, so a command never sees half of its
// arguments.
void DebugCommands::Execute(const std::string& input) {
    HOTFIX_VOID(DebugCommands, Execute, 0, input);
    if (input.empty()) {
        Log::LogError("debug input is null or empty.");
        return;
    }
    const std::string line = DebugTrim(input);
    const std::string word = DebugCommandWord(line);
    // After trimming, this happens for a line of blanks alone; a line that starts with a symbol
    // has that symbol as its word and goes on.
    if (word.empty()) {
        Log::LogError("can not find funcname with ch start.");
        return;
    }
    const std::string name = DebugLower(word);
    auto found = mCommands.find(name);
    if (found == mCommands.end()) {
        // The order goes out with its word in lower case and a colon in front: "AddItem 9 5 1" is
        // sent as ":additem 9 5 1". The replacement covers the whole line, so the same word inside
        // the arguments is lowered too.
        const std::string order = DebugReplaceAll(line, word, name);
        engine::Debug::Log("server command='" + order + "'");
        if (debugconsole::services().sendGMOrder) debugconsole::services().sendGMOrder(":" + order);
        return;
    }
    // Refers to the static table and not to the console, so it stays valid even if the command
    // ends the console.
    const Entry& entry = *found->second;
    const size_t n = entry.params.size();
    if (n == 0) {
        engine::Debug::Log("client command='" + line + "'");
        // Text after the name of a command without parameters is ignored: "cls now" runs cls.
        entry.run(*this, {});
        return;
    }
    // Skips the word and the single space behind it, then trims. The word of a known command has
    // word characters only, so the character skipped is a space and no part of the argument.
    const std::string argText = line.size() > word.size() ? DebugTrim(line.substr(word.size() + 1)) : std::string();
    std::vector<Arg> args(n);
    // A single parameter takes the whole text, commas included, so "MsgBox one, two" shows "one,
    // two". An absent argument is an empty string here: a string command runs with it, a number
    // command is refused.
    if (n == 1) {
        if (!debugconsole::Convert(argText, entry.params[0], args[0])) {
            Log::LogError("can not change \"" + argText + "\" to type=" + debugconsole::TypeName(entry.params[0]));
            return;
        }
        entry.run(*this, args);
        return;
    }
    const std::vector<std::string> parts = DebugSplit(argText, ',');
    // The number of pieces has to match exactly, or the line ends here without a run. A string
    // among several parameters can therefore hold no comma.
    if (parts.size() != n) return;
    bool failed = false;
    // Goes on after a bad argument so that each of them is logged, and gives up only afterwards.
    // Numbers may have blanks around them, strings keep theirs: "test_param 5, hi" passes 5 and "
    // hi".
    for (size_t i = 0; i < n; ++i) {
        if (!debugconsole::Convert(parts[i], entry.params[i], args[i])) {
            Log::LogError("can not change \"" + parts[i] + "\" to type=" + debugconsole::TypeName(entry.params[i]));
            failed = true;
        }
    }
    if (failed) return;
    engine::Debug::Log("client command='" + line + "'");
    // Nothing may read a member after this call: a command such as hide can take the console away
    // while it runs.
    entry.run(*this, args);
}

// The common end of loadasset and Uas_test. Their callbacks reach it through a reference to this
// component, so it is not called once the console is gone.
void DebugCommands::LoadAssetFinishCallback(int32_t assetId) {
    HOTFIX_VOID(DebugCommands, LoadAssetFinishCallback, 0, assetId);
    engine::Debug::Log("Load Asset Finish callback: " + std::to_string(assetId));
}


// ------------------------------------------------------------------ bulk grants

void DebugCommands::AddAllOrnament() {
    HOTFIX_VOID(DebugCommands, AddAllOrnament, 0);
    // Each row becomes a line like "additem 9 205 1", with the row's id in the middle.
    // DebugRunGrant feeds the lines to Execute one after another.
    DebugRunGrant(*this, GrantTable::Ornament, [](const GrantRow& r) { return "additem 9 " + std::to_string(r.id) + " 1"; });
}

// Differs from AddAllOrnament in the amount: it asks for the row's own maximum count in place of
// 1.
void DebugCommands::AddOrnaments() {
    HOTFIX_VOID(DebugCommands, AddOrnaments, 0);
    DebugRunGrant(*this, GrantTable::Ornament, [](const GrantRow& r) {
        return "additem 9 " + std::to_string(r.id) + " " + std::to_string(r.maxcount);
    });
}

void DebugCommands::AddAllCard() {
    HOTFIX_VOID(DebugCommands, AddAllCard, 0);
    DebugRunGrant(*this, GrantTable::Character, [](const GrantRow& r) {
        // An empty line tells DebugRunGrant to skip the row, so characters whose localized name
        // contains this marker are not granted.
        if (r.name.find("预留") != std::string::npos) return std::string();
        return "additem 1 " + std::to_string(r.id) + " 1";
    });
}

void DebugCommands::AddAllFoods() {
    HOTFIX_VOID(DebugCommands, AddAllFoods, 0);
    // The order word is typed in mixed case here, but Execute lowers it: for id 12 the server gets
    // ":unlockfood  12", with both spaces kept.
    DebugRunGrant(*this, GrantTable::FoodGroup, [](const GrantRow& r) { return "unlockFood  " + std::to_string(r.id); });
}

void DebugCommands::AddAllPieces() {
    HOTFIX_VOID(DebugCommands, AddAllPieces, 0);
    DebugRunGrant(*this, GrantTable::CharacterPiece, [](const GrantRow& r) { return "additem 71 " + std::to_string(r.id) + " 1"; });
}

void DebugCommands::AddAllMakeUp() {
    HOTFIX_VOID(DebugCommands, AddAllMakeUp, 0);
    DebugRunGrant(*this, GrantTable::MakeUp, [](const GrantRow& r) {
        // The category comes from the row itself, since this table holds entries of several types,
        // where the other grants use one fixed number.
        return "additem " + std::to_string(r.type) + " " + std::to_string(r.id) + " 1";
    });
}

void DebugCommands::AddAllResource() {
    HOTFIX_VOID(DebugCommands, AddAllResource, 0);
    DebugRunGrant(*this, GrantTable::ResourceItem,
             [](const GrantRow& r) { return "additem 6 " + std::to_string(r.id) + " 100000000"; });
}

void DebugCommands::AddAllItem() {
    HOTFIX_VOID(DebugCommands, AddAllItem, 0);
    DebugRunGrant(*this, GrantTable::Item, [](const GrantRow& r) { return "additem 74 " + std::to_string(r.id) + " 10000"; });
}

// Marks the tutorial done and then runs five of the bulk grants. Each table row is a message of
// its own to the server, so this sends a great many; food pieces of the console such as
// AddAllPieces and AddAllItem are not part of it.
void DebugCommands::whosyourdaddy() {
    HOTFIX_VOID(DebugCommands, whosyourdaddy, 0);
    TutorialEnd();
    AddAllOrnament();
    AddAllCard();
    AddAllFoods();
    AddAllMakeUp();
    AddAllResource();
}

// ------------------------------------------------------------------ views, dialogs, tips

void DebugCommands::OpenMailBox() {
    HOTFIX_VOID(DebugCommands, OpenMailBox, 0);
    debugconsole::services().showView("uimailbox", {});
}
void DebugCommands::cgift() {
    HOTFIX_VOID(DebugCommands, cgift, 0);
    debugconsole::services().showView("uigiftcode", {});
}
void DebugCommands::evaluation() {
    HOTFIX_VOID(DebugCommands, evaluation, 0);
    debugconsole::services().showView("uistage_evaluation", {});
}
void DebugCommands::set() {
    HOTFIX_VOID(DebugCommands, set, 0);
    debugconsole::services().showView("uisetting", {});
}
void DebugCommands::gotovip() {
    HOTFIX_VOID(DebugCommands, gotovip, 0);
    debugconsole::services().showView("uiVIP", {});
}
void DebugCommands::PhoneWp() {
    HOTFIX_VOID(DebugCommands, PhoneWp, 0);
    debugconsole::services().showView("UIPhoneSetting", {});
}
void DebugCommands::lua_a() {
    HOTFIX_VOID(DebugCommands, lua_a, 0);
    // The string is built explicitly so that the std::any holds a std::string. A bare literal
    // would be stored as a const char*, and a cast to std::string would then fail.
    debugconsole::services().showView("UILuaDialog", std::string("CardLottery/CardLottery"));
}
void DebugCommands::ShowWeb(std::string url) {
    HOTFIX_VOID(DebugCommands, ShowWeb, 0, url);
    debugconsole::services().showView("uilogin_board", url);
}
// Uses the on-top variant of showing, unlike the fixed commands above, and passes no parameter. A
// view that needs data to fill itself opens without it.
void DebugCommands::uishow(std::string name) {
    HOTFIX_VOID(DebugCommands, uishow, 0, name);
    debugconsole::services().showViewOnTop(name, {});
}

void DebugCommands::msbboxok(std::string c) {
    HOTFIX_VOID(DebugCommands, msbboxok, 0, c);
    debugconsole::services().msgBoxOk(c);
}
void DebugCommands::MsgBox(std::string str) {
    HOTFIX_VOID(DebugCommands, MsgBox, 0, str);
    debugconsole::services().msgBoxYesNo(str);
}
void DebugCommands::msgbox_n(std::string str, int32_t count) {
    HOTFIX_VOID(DebugCommands, msgbox_n, 0, str, count);
    if (!DebugCountAllowed("msgbox_n", count, "message boxes")) return;
    // The index is added to the text to tell the boxes apart: "msgbox_n hi,2" opens "hi0" and
    // "hi1". Zero or less opens none.
    for (int32_t i = 0; i < count; ++i) debugconsole::services().msgBoxYesNo(str + std::to_string(i));
}
void DebugCommands::dinfo() {
    HOTFIX_VOID(DebugCommands, dinfo, 0);
    debugconsole::services().msgBoxYesNo("width=" + std::to_string(engine::Screen::width()) +
                           ", height=" + std::to_string(engine::Screen::height()) + "\n");
}
void DebugCommands::tasktips(int32_t count) {
    HOTFIX_VOID(DebugCommands, tasktips, 0, count);
    if (!DebugCountAllowed("tasktips", count, "tips")) return;
    for (int32_t i = 0; i < count; ++i) debugconsole::services().pushAchievementTip("hellow ");
}
void DebugCommands::btips(int32_t count) {
    HOTFIX_VOID(DebugCommands, btips, 0, count);
    if (!DebugCountAllowed("btips", count, "tips")) return;
    // Each round shows one tip of each duration, so the count is rounded up to a multiple of
    // three: 4 gives rounds at 0 and 3, thus six tips.
    for (int32_t i = 0; i < count; i += 3) {
        debugconsole::services().bubbleTip("test long", static_cast<uint32_t>(EBTipsDuration::LONG));
        debugconsole::services().bubbleTip("test short", static_cast<uint32_t>(EBTipsDuration::SHORT));
        debugconsole::services().bubbleTip("test mid", static_cast<uint32_t>(EBTipsDuration::MID));
    }
}
void DebugCommands::channel() {
    HOTFIX_VOID(DebugCommands, channel, 0);
    debugconsole::services().bubbleTip(Global::GetPackageChannelName(), static_cast<uint32_t>(EBTipsDuration::NONE));
}

// ------------------------------------------------------------------ game states and tutorial

void DebugCommands::cst() {
    HOTFIX_VOID(DebugCommands, cst, 0);
    debugconsole::services().changeState(EGAMESTATE::EMPTY);
}
void DebugCommands::csl() {
    HOTFIX_VOID(DebugCommands, csl, 0);
    debugconsole::services().changeState(EGAMESTATE::LOGIN);
}
void DebugCommands::ChannelName(std::string str) {
    HOTFIX_VOID(DebugCommands, ChannelName, 0, str);
    // The name is set before the state changes, so whatever the lobby reads on entry is already
    // the new one. Without an SDK agent the state still changes.
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SetChannelName(str);
    debugconsole::services().changeState(EGAMESTATE::LOBBY);
}
void DebugCommands::TutorialEnd() {
    HOTFIX_VOID(DebugCommands, TutorialEnd, 0);
    debugconsole::services().tutorial("done", 0);
}
void DebugCommands::TEnd() {
    HOTFIX_VOID(DebugCommands, TEnd, 0);
    TutorialEnd();
}
// The opposite of TutorialEnd: it sends "none", which marks all tutorials as not done. TStart is a
// shorter name for it.
void DebugCommands::TutorialStart() {
    HOTFIX_VOID(DebugCommands, TutorialStart, 0);
    debugconsole::services().tutorial("none", 0);
}
void DebugCommands::TStart() {
    HOTFIX_VOID(DebugCommands, TStart, 0);
    TutorialStart();
}
void DebugCommands::TutorialTrigger() {
    HOTFIX_VOID(DebugCommands, TutorialTrigger, 0);
    debugconsole::services().tutorial("trigger", 0);
}
void DebugCommands::TT() {
    HOTFIX_VOID(DebugCommands, TT, 0);
    TutorialTrigger();
}
void DebugCommands::TutorialTest() {
    HOTFIX_VOID(DebugCommands, TutorialTest, 0);
    debugconsole::services().tutorial("test", 0);
}
void DebugCommands::TutorialOrder(std::string id) {
    HOTFIX_VOID(DebugCommands, TutorialOrder, 0, id);
    Arg order;
    // The parameter is a string, so Execute accepts anything here and the command has to do the
    // number check itself; text that is no int32 is logged and starts nothing.
    if (!debugconsole::Convert(id, ParamType::Int, order)) {
        Log::LogError("TutorialOrder: \"" + id + "\" is no order number");
        return;
    }
    debugconsole::services().tutorial("order", static_cast<uint32_t>(std::get<int32_t>(order)));
}

// ------------------------------------------------------------------ models and platform

void DebugCommands::testvip(uint32_t level, uint32_t money) {
    HOTFIX_VOID(DebugCommands, testvip, 0, level, money);
    debugconsole::services().testVip(level, money);
}
void DebugCommands::reshop() {
    HOTFIX_VOID(DebugCommands, reshop, 0);
    if (auto shop = ModelManager::GetRequired<ShopModel>()) shop->RebuildAllShopItemData();
}
void DebugCommands::EnterFromGameCenter() {
    HOTFIX_VOID(DebugCommands, EnterFromGameCenter, 0);
    if (auto model = ModelManager::GetRequired<ChannelGiftModel>()) model->SetEnterType(true);
}
void DebugCommands::ChannelVipLevel(uint32_t level) {
    HOTFIX_VOID(DebugCommands, ChannelVipLevel, 0, level);
    if (auto model = ModelManager::GetRequired<ChannelGiftModel>()) model->SetVipLevelDebug(level);
}
void DebugCommands::ChannelMoney(float money) {
    HOTFIX_VOID(DebugCommands, ChannelMoney, 0, money);
    if (auto model = ModelManager::GetRequired<ChannelGiftModel>()) model->SetChannelDeposit(money);
}
void DebugCommands::SetFIconVisiable(int32_t t) {
    HOTFIX_VOID(DebugCommands, SetFIconVisiable, 0, t);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SetFloatIconVisiable(t > 0);
}
// Reads numbers separated by single spaces. One bad or empty piece, as two spaces in a row would
// give, ends the command before anything is sent.
void DebugCommands::Vibrate(std::string ipt) {
    HOTFIX_VOID(DebugCommands, Vibrate, 0, ipt);
    std::vector<int64_t> pattern;
    for (const std::string& piece : DebugSplit(ipt, ' ')) {
        int64_t v = 0;
        if (piece.empty() || !DebugParseInteger(piece, std::numeric_limits<int64_t>::min() + 1,
                                                std::numeric_limits<int64_t>::max() - 1, v))
            return;
        pattern.push_back(v);
    }
    int32_t repeat = 0;
    // With an odd count the last number is the repeat value and not part of the pattern: "0 200
    // 100 300 1" gives the pattern 0, 200, 100, 300 and repeat 1, while "0 200" keeps both numbers
    // and repeats with 0.
    if (pattern.size() % 2 == 1) {
        repeat = static_cast<int32_t>(pattern.back());
        pattern.pop_back();
    }
    debugconsole::services().vibrate(pattern, repeat);
    debugconsole::services().msgBoxOk("Vibrate Success!!!!!!!!!!!");
}
void DebugCommands::sdkbdp() {
    HOTFIX_VOID(DebugCommands, sdkbdp, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StartBindOrChangeBindPhone();
}
void DebugCommands::skdcert() {
    HOTFIX_VOID(DebugCommands, skdcert, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->ShowUserRealInfoCertification();
}
void DebugCommands::startrec() {
    HOTFIX_VOID(DebugCommands, startrec, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StartRecord();
}
void DebugCommands::stoprec() {
    HOTFIX_VOID(DebugCommands, stoprec, 0);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->StopRecord();
}

// ------------------------------------------------------------------ logs, diagnostics, scripts

void DebugCommands::test() {
    HOTFIX_VOID(DebugCommands, test, 0);
    engine::Debug::Log("test");
}
void DebugCommands::test_param(int32_t i, std::string p) {
    HOTFIX_VOID(DebugCommands, test_param, 0, i, p);
    engine::Debug::Log("test_param: " + std::to_string(i) + " " + p);
}
// Sets the on-screen log by level: 0 turns it off, 1 shows the log and 2 or more adds stack
// traces. The overlay is created on the "UI" object at the first use, whatever the level.
void DebugCommands::log(int32_t v) {
    HOTFIX_VOID(DebugCommands, log, 0, v);
    if (!ScreenLogTrace::Instance()) {
        engine::GameObject* ui = engine::GameObject::Find("UI");
        if (!ui) {
            Log::LogError("log: no scene object named \"UI\"");
        } else {
            ui->AddComponent<ScreenLogTrace>();
        }
    }
    if (ScreenLogTrace* overlay = ScreenLogTrace::Instance()) {
        overlay->EnableLogToScreen(v > 0);
        // The instance is asked for again after the first call, so the second setting is skipped
        // if the overlay is no longer there.
        if (ScreenLogTrace* still = ScreenLogTrace::Instance()) still->EnableStackTrace(v > 1);
    }
}
void DebugCommands::cls() {
    HOTFIX_VOID(DebugCommands, cls, 0);
    if (ScreenLogTrace* overlay = ScreenLogTrace::Instance()) overlay->ClearLogs();
}
void DebugCommands::enablelog(int32_t flag) {
    HOTFIX_VOID(DebugCommands, enablelog, 0, flag);
    engine::LogSwitch::SetEnabled(flag > 0);
}
// Ends the console from inside one of its own commands. This is why Execute and the view's
// OnClickDo take care with what they touch after a command has run.
void DebugCommands::hide() {
    HOTFIX_VOID(DebugCommands, hide, 0);
    if (UIManager* ui = UIManager::GetInstance()) ui->HideGMView();
}
void DebugCommands::Lua(std::string str) {
    HOTFIX_VOID(DebugCommands, Lua, 0, str);
    // Lets a path be typed the way a file manager shows it: "ui\shop.lua" becomes "ui/shop", the
    // form without extension that is passed to the script host.
    std::string name = DebugReplaceAll(str, "\\", "/");
    const std::string ext = ".lua";
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        name.resize(name.size() - ext.size());
    // The script host refuses, and logs, a name that would leave its folder.
    if (LuaManager* lua = LuaManager::GetInstance()) lua->DoFile(name, "chunk");
}
void DebugCommands::tstp(std::string str) { HOTFIX_VOID(DebugCommands, tstp, 0, str); }
void DebugCommands::ARet(std::string ret) { HOTFIX_VOID(DebugCommands, ARet, 0, ret); }
void DebugCommands::ServerMark(int32_t value) { HOTFIX_VOID(DebugCommands, ServerMark, 0, value); }

void DebugCommands::fmtstr(std::string ipt) {
    HOTFIX_VOID(DebugCommands, fmtstr, 0, ipt);
    // The form is text;ids, as in "hello;3,7": the first part is the text and the second the
    // colour ids separated by commas. Parts after a second semicolon are not used, and text
    // without any semicolon is logged unformatted.
    std::vector<std::string> parts = DebugSplit(ipt, ';');
    if (parts.size() < 2) {
        engine::Debug::Log(ipt);
        return;
    }
    std::vector<uint32_t> colors;
    for (const std::string& id : DebugSplit(parts[1], ',')) {
        Arg v;
        // An id that does not parse is left out and not replaced, so the ids behind it move up one
        // place.
        if (debugconsole::Convert(id, ParamType::UInt, v)) colors.push_back(std::get<uint32_t>(v));
    }
    engine::Debug::Log(TextColorUtil::FormatText(parts[0], colors));
}

// ------------------------------------------------------------------ standard input's commands

void DebugCommands::uipress(std::string path) {
    HOTFIX_VOID(DebugCommands, uipress, 0, path);
    engine::GameObject* target = DebugFindPressed(path);
    // An inactive object can be found by its path but could not take a touch, so it is refused
    // here and logged under the same message as a missing one.
    if (!target || !target->activeInHierarchy()) {
        Log::LogError("uipress: no active object at " + path);
        return;
    }
    DebugTouch(target, "uipress", path);
}

// Has two forms, chosen by the first comma. "uitype hello" types into whatever is selected;
// "uitype UI/Name,red, blue" touches the field at UI/Name and types "red, blue". Text that
// contains a comma therefore always needs the form with a path.
void DebugCommands::uitype(std::string line) {
    HOTFIX_VOID(DebugCommands, uitype, 0, line);
    const size_t comma = line.find(',');
    if (comma == std::string::npos) {
        // Typed in the coming frame: it reaches the selected object, as a keyboard's keys would.
        engine::Input::QueueText(line);
        return;
    }
    // The path is trimmed, but the text behind the comma is not, because blanks in it are part of
    // what is typed.
    const std::string path = DebugTrim(line.substr(0, comma));
    const std::string text = line.substr(comma + 1);
    engine::GameObject* target = DebugFindPressed(path);
    if (!target || !target->activeInHierarchy()) {
        Log::LogError("uitype: no active object at " + path);
        return;
    }
    engine::InputField* field = target->GetComponent<engine::InputField>();
    // Checked before anything is queued: the text goes to whatever has focus, so typing after a
    // touch that focuses nothing could end up in another field.
    if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) {
        Log::LogError("uitype: no input field that takes typing at " + path);
        return;
    }
    // The touch's up frame also takes the text: the field, focused by the touch, reads it as typed.
    if (DebugTouch(target, "uitype", path)) engine::Input::QueueText(text);
}

// Prints the object tree as text, the whole scene for an empty path and one object's part
// otherwise. An object that cannot be found is logged and prints no markers.
void DebugCommands::uidump(std::string path) {
    HOTFIX_VOID(DebugCommands, uidump, 0, path);
    std::string text;
    if (path.empty()) {
        text = engine::SceneDump::Text();
    } else if (engine::GameObject* root = engine::GameObject::Find(path, true)) {
        text = engine::SceneDump::Text(root);
    } else {
        Log::LogError("uidump: no object at " + path);
        return;
    }
    // The two marker lines let a program that reads standard output cut out the dump, whose length
    // it cannot know. The flush hands it over at once even when the output is a pipe.
    std::fputs("=== scene dump\n", stdout);
    std::fputs(text.c_str(), stdout);
    std::fputs("=== end of scene dump\n", stdout);
    std::fflush(stdout);
}

void DebugCommands::cafedebug(int32_t v) {
    HOTFIX_VOID(DebugCommands, cafedebug, 0, v);
    CoffeeBuildConfig::IsDebug = v > 0;
}

void DebugCommands::uitop() {
    HOTFIX_VOID(DebugCommands, uitop, 0);
    // One line a driver can wait on: the frame, the digest of what the UI draws (the same while
    // the screen stays as it is, so a driver can wait for it to settle), the count of the view
    // manager's record of the views it built (read with "uiopened"), then the views wanted on
    // screen, top first, a built one (its dialog initialised) marked with '*'.
    char digest[32];
    // Sixteen hexadecimal digits with leading zeros, so the digest has a fixed width and two of
    // them can be compared as text; with the terminator that is 17 of the 32 bytes.
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(engine::DrawAudit::Signature()));
    const uint32_t built = UIManager::HasInstance() ? UIManager::GetInstance()->BuiltCount() : 0;
    std::string line = "uitop: frame=" + std::to_string(engine::Time::frameCount()) + " screen=" + digest +
                       " opened=" + std::to_string(built) + " views=";
    if (UIManager::HasInstance()) {
        std::vector<UILogicView*> views = UIManager::GetInstance()->GetViewList();
        bool first = true;
        // The view list runs from bottom to top, so it is read backwards to name the top view
        // first. Views still listed but no longer wanted on screen are left out.
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            UILogicView* view = *it;
            if (!view || !view->CheckStatus(EViewStatus::REQUIRE_SHOW)) continue;
            if (!first) line += ' ';
            first = false;
            line += view->dlgName();
            if (view->uiDialog() && view->CheckStatus(EViewStatus::DIALOG_INITED)) line += '*';
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

void DebugCommands::uiclose(std::string name) {
    HOTFIX_VOID(DebugCommands, uiclose, 0, name);
    // Asks the queue first, so a mistyped name leaves a warning for the person or program that
    // sent it.
    if (!UIManager::HasInstance() || !UIManager::GetInstance()->IsInQueue(name)) {
        Log::LogWarning("uiclose: no view " + name + " is open");
        return;
    }
    UIManager::GetInstance()->Close(name);
}

void DebugCommands::uinames() {
    HOTFIX_VOID(DebugCommands, uinames, 0);
    std::string line = "uinames:";
    for (const std::string& name : UIPaths::GetViewNames()) line += " " + name;
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

void DebugCommands::uiopened(uint32_t from) {
    HOTFIX_VOID(DebugCommands, uiopened, 0, from);
    // The view manager's record of the views it built, from number `from` on: a driver learns of a
    // view that came and went between two of its looks. "from=" names the first one given.
    uint32_t total = 0;
    std::vector<std::string> names;
    if (UIManager::HasInstance()) {
        total = UIManager::GetInstance()->BuiltCount();
        names = UIManager::GetInstance()->BuiltSince(from);
    }
    // The first number is worked out from what was returned and not copied from the request. With
    // a total of 10 and three names the line says from=7; if the record gave back two, it says
    // from=8, and a driver can see that some are no longer there.
    std::string line = "uiopened: total=" + std::to_string(total) + " from=" + std::to_string(total - names.size());
    for (const std::string& name : names) line += " " + name;
    line += '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

namespace {

// The view a driver looks at: the top one wanted on screen and built, the waiting overlay aside.
UILogicView* DebugTopView() {
    if (!UIManager::HasInstance()) return nullptr;
    UILogicView* view = UIManager::GetInstance()->GetTopShownView();
    // While the top view is still being built the answer is null, not the view beneath it, so a
    // caller does not work on the wrong screen.
    return view && view->uiDialog() && view->CheckStatus(EViewStatus::DIALOG_INITED) ? view : nullptr;
}

}  // namespace

void DebugCommands::drawcheck(std::string name) {
    HOTFIX_VOID(DebugCommands, drawcheck, 0, name);
    // Every view wanted on screen and built is checked at once, so that what one lies over in
    // another is known; the waiting overlay comes and goes by itself and is left out.
    std::vector<UILogicView*> views;
    engine::DrawAudit::Views check;
    if (UIManager::HasInstance()) {
        std::vector<UILogicView*> all = UIManager::GetInstance()->GetViewList();
        // Read from the top down, so the first entry of both lists is the topmost view. That order
        // is what the check receives as the stacking, and the summary line takes its name from the
        // front.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            UILogicView* v = *it;
            if (!v || !v->CheckStatus(EViewStatus::REQUIRE_SHOW) || !v->uiDialog() || !v->CheckStatus(EViewStatus::DIALOG_INITED)) continue;
            // The waiting overlay is left out by name because it may lie over everything for a
            // moment and would make the views beneath it look covered.
            if (!v->uiDialog()->gameObject() || v->dlgName() == UIManager::WAITING_VIEW) continue;
            views.push_back(v);
            check.stacked.push_back(v->uiDialog()->gameObject());
        }
    }
    // The persistent layers (the bubble tips, the loading layer, the dock) stand over the views
    // apart, without being in the view manager's list: what a layer shows is read as any view's,
    // and a tip, which goes by itself, is no pop-up that wants a way back.
    if (!views.empty())
        if (MainUI* main = UIManager::GetInstance()->GetMainUI())
            for (const char* layer : {MainUI::UILOADING_MAIN, MainUI::UI_BUBBLE_TIPS, MainUI::UI_DOCK}) {
                UILogicView* v = main->GetLayer(layer);
                const engine::GameObject* go = v && v->uiDialog() ? v->uiDialog()->gameObject() : nullptr;
                // A layer that exists but is not active draws nothing, so it is not added. Layers
                // are looked at only when there is at least one view, which keeps the front entry
                // a real view and means the manager exists.
                if (go && go->activeInHierarchy()) {
                    views.push_back(v);
                    check.apart.push_back(go);
                }
            }
    const bool named = !name.empty();
    const bool known = !named || std::any_of(views.begin(), views.end(), [&](UILogicView* v) { return v->dlgName() == name; });
    const std::string frame = " frame=" + std::to_string(engine::Time::frameCount());
    if (views.empty() || !known) {
        Log::LogWarning("drawcheck: no built view " + (named ? name : std::string("on screen")));
        // The closing line is printed in this case as well, so a program that reads up to
        // "drawcheck: end" is not left waiting.
        std::fputs(("drawcheck: none" + frame + " views=0\ndrawcheck: end\n").c_str(), stdout);
        std::fflush(stdout);
        return;
    }
    // All views are checked together even when one was named, since what covers the named view
    // lies in the others. The name limits the printing below, not the check.
    const engine::DrawAudit::Report report = engine::DrawAudit::Check(check);
    // Takes the number of faults separately, because the other figures cover the whole check and
    // this one covers the printed views. With 2 faults in one view and 1 in another, a named run
    // reports 2 beside the texts of both.
    auto counts = [](const engine::DrawAudit::Report& r, size_t faults) {
        return " texts=" + std::to_string(r.texts) + " pictures=" + std::to_string(r.pictures) + " controls=" +
               std::to_string(r.controls) + " scrolled-out=" + std::to_string(r.scrolledOut) + " under-views=" +
               std::to_string(r.underViews) + " hidden=" + std::to_string(r.hidden) + " not-shown=" + std::to_string(faults);
    };
    std::string body;
    size_t total = 0;
    for (UILogicView* v : views) {
        if (named && v->dlgName() != name) continue;
        const engine::GameObject* root = v->uiDialog()->gameObject();
        std::string lines;
        size_t faults = 0;
        for (const engine::DrawAudit::Finding& f : report.faults) {
            // Findings are assigned to their view by the identity of the root object, the same
            // pointer that was put into the check above.
            if (f.root != root) continue;
            ++faults;
            // What only the view's data fills is told apart, for a driver that opened it by name.
            lines += std::string(f.wantsData ? "drawcheck: wants data: [" : "drawcheck: not shown: [") +
                     engine::DrawAudit::RuleName(f.rule) + "] " + f.path + ": " + f.what + ": " + f.detail + "\n";
        }
        body += "drawcheck: view " + v->dlgName() + " not-shown=" + std::to_string(faults) + "\n" + lines;
        total += faults;
    }
    const std::string top = named ? name : views.front()->dlgName();
    std::string out = "drawcheck: " + top + frame + " views=" + std::to_string(views.size()) + counts(report, total) + "\n" + body +
                      "drawcheck: end\n";
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

void DebugCommands::snapshot(std::string file) {
    HOTFIX_VOID(DebugCommands, snapshot, 0, file);
    if (file.empty()) {
        // Without a file name the path is made from the name of the top view, or from "none" when
        // no built view is on top.
        UILogicView* top = DebugTopView();
        file = engine::ScreenCapture::NextPath(top ? top->dlgName() : std::string("none"));
    }
    // A line being typed out is pictured whole: the picture waits for it, at most 240 frames.
    engine::ScreenCapture::CaptureWhenWhole(file, 240, [file](bool ok, const std::string& error) {
        // The callback runs when the picture is taken, which may be frames after this command has
        // returned. It holds its own copy of the file name for that reason, and prints the success
        // line only once the file is there for a driver to open.
        if (!ok) {
            Log::LogError("snapshot: " + file + ": " + error);
            return;
        }
        std::printf("client: snapshot %s\n", file.c_str());
        std::fflush(stdout);
    });
}

namespace {

// The faults uiplant plants, each what a player would meet: the first four in the middle of the
// view, the others one at a time on a cream page of their own low on the view; "language" is a
// label looked up under a text key the package lacks, and the kinds of kPlantViewKinds change the
// top view itself. Each fails one rule of the draw check.
const char* const kPlantKinds[] = {"alpha",   "mask",     "covered",  "offscreen", "overtext", "lastletter", "sliver",    "spill",
                                   "strip",   "reach",    "ghost",    "blank",     "zero",     "clear",      "slider",    "switch",
                                   "under",   "tiny",     "mirrored", "turned",    "squashed", "lines",      "hairline",  "overlap",
                                   "unseen",  "tabs",     "emptyicon", "faded",    "edge",     "unlabelled", "dim",       "language",
                                   "clearcover", "tinypress", "looks", "stuck", "noway", "sunk"};
// Of them, those that change the top view (a pop-up): its only way on shown disabled, its ways
// back taken away, its panel put on a canvas beneath its dim.
const char* const kPlantViewKinds[] = {"stuck", "noway", "sunk"};

engine::Text* PlantLabel(engine::GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& words,
                         engine::Vector2 size = {400, 60}) {
    // Makes a dark label that the planted faults then change. By itself it reads well on the cream
    // page, so what the check reports comes from the change and not from the label.
    auto* text = PlantBox(parent, name, at, size)->AddComponent<engine::Text>();
    text->SetText(words);
    text->SetFontSize(36);
    text->SetColor(engine::Color{0.1f, 0.1f, 0.1f, 1});
    return text;
}

// A picture of 16 x 16 texels of one colour.
std::shared_ptr<engine::Sprite> PlantPicture(float alpha) {
    // The alpha decides the use: 1 gives an opaque picture and 0 one that has a sprite but draws
    // nothing. 16 x 16 makes the 256 colours set below.
    auto texture = engine::Texture2D::Create(16, 16, engine::TextureFormat::RGBA32, false);
    texture->SetPixels(std::vector<engine::Color>(256, engine::Color{0.3f, 0.5f, 0.7f, alpha}));
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f});
}

// A switch: a walnut body with a cream knob, its check graphic, shown while it is on; as high as a
// finger's least press area.
engine::Toggle* PlantSwitch(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Color body, engine::Color knob) {
    engine::Image* image = PlantImage(parent, name, at, {140, 76}, body);
    auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(image);
    // Turns off the fade between states, so the knob has its final look at once and a check in the
    // next frame does not meet it halfway.
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle->SetGraphic(PlantImage(image->gameObject(), "Knob", {35, 0}, {56, 56}, knob));
    toggle->SetIsOn(true);
    return toggle;
}

// The kinds that change the top view: "stuck" shows each of its buttons disabled (taupe) and
// takes their presses away, "noway" hides what takes the player back from it, "sunk" puts its
// panel (the child it draws after its first) on a canvas sorted beneath every view.
void PlantInView(engine::GameObject* root, const std::string& kind) {
    if (kind == "stuck") {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            engine::ColorBlock colours = button->colors();
            colours.disabledColor = engine::Color{0xD9 / 255.0f, 0xD0 / 255.0f, 0xC6 / 255.0f, 1};
            // The colour is set before the button is disabled, so the change of state already uses
            // the new disabled colour.
            button->SetColors(colours);
            button->SetInteractable(false);
        }
    } else if (kind == "noway") {
        // Which objects lead back is decided by the draw check itself, so the fault removes just
        // what the check would accept. The cast is needed because the check hands them out as
        // const.
        for (const engine::GameObject* go : engine::DrawAudit::WaysBack(root)) const_cast<engine::GameObject*>(go)->SetActive(false);
    } else if (kind == "sunk") {
        const std::vector<engine::Transform*>& children = root->transform()->children();
        // The second child is taken for the panel, the first for the dim behind it. A view without
        // a second child is left as it is.
        if (children.size() < 2) return;
        auto* canvas = children[1]->gameObject()->AddComponent<engine::Canvas>();
        // Without its own sorting the canvas would follow its parent and the order below would
        // have no effect; -100 then puts the panel beneath its dim.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(-100);
    }
}

}  // namespace

void DebugCommands::uiplant(std::string kind) {
    HOTFIX_VOID(DebugCommands, uiplant, 0, kind);
    std::string kinds;
    for (const char* k : kPlantKinds) kinds += std::string(kinds.empty() ? "" : ", ") + k;
    const std::vector<std::string>& drawCheckKinds = DrawCheckPlantKinds();
    for (const std::string& k : drawCheckKinds) kinds += ", " + k;
    // A kind is known if either list has it: the ones planted here or those named by
    // DrawCheckPlants. An unknown one is answered with the joined list of both.
    if (std::find(std::begin(kPlantKinds), std::end(kPlantKinds), kind) == std::end(kPlantKinds) &&
        std::find(drawCheckKinds.begin(), drawCheckKinds.end(), kind) == drawCheckKinds.end()) {
        Log::LogWarning("uiplant: no kind " + kind + " (" + kinds + ")");
        return;
    }
    // "under" plants in the view under the top one, over the top one's graphics: a view under a
    // pop-up is checked where it shows.
    UILogicView* top = DebugTopView();
    if (kind == "under" && top && UIManager::HasInstance()) {
        UILogicView* below = nullptr;
        bool seenTop = false;
        std::vector<UILogicView*> views = UIManager::GetInstance()->GetViewList();
        for (auto it = views.rbegin(); it != views.rend() && !below; ++it) {
            UILogicView* v = *it;
            if (!v || !v->CheckStatus(EViewStatus::REQUIRE_SHOW) || !v->uiDialog() || v->dlgName() == UIManager::WAITING_VIEW) continue;
            // The order of these two lines matters: a view is taken only if the top one was met in
            // an earlier round, so the top view cannot pick itself. The loop ends with the first
            // view found beneath it.
            if (seenTop) below = v;
            if (v == top) seenTop = true;
        }
        top = below;
    }
    engine::GameObject* root = top && top->uiDialog() ? top->uiDialog()->gameObject() : nullptr;
    // One check for several cases: no built view on top, or, for "under", no second view beneath
    // it. In both nothing has been planted yet.
    if (!root) {
        Log::LogWarning(std::string("uiplant: no view ") + (kind == "under" ? "under the top one" : "on top"));
        return;
    }
    // A label whose text is looked up under a key the package lacks: the lookup logs it missing.
    if (kind == "language") {
        constexpr uint32_t kPlantedMissingText = 999999999;
        engine::GameObject* go = engine::GameObject::Create("Planted_language");
        // Parented without keeping the world position, so the label takes its place relative to
        // the view.
        go->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
        TextManager* texts = TextManager::GetInstance();
        go->AddComponent<engine::Text>()->SetText(texts ? texts->GetLocalizationString(kPlantedMissingText, true) : std::string());
        std::printf("uiplant: %s planted in %s\n", kind.c_str(), top->dlgName().c_str());
        std::fflush(stdout);
        return;
    }
    // These kinds change objects the view already has and plant none of their own. The clean-up
    // below finds plants by name, so it does not undo them: the view stays changed until it is
    // built again.
    if (std::find(std::begin(kPlantViewKinds), std::end(kPlantViewKinds), kind) != std::end(kPlantViewKinds)) {
        PlantInView(root, kind);
        std::printf("uiplant: %s planted in %s\n", kind.c_str(), top->dlgName().c_str());
        std::fflush(stdout);
        return;
    }
    // One plant of the later kinds at a time, on its page: the one before goes.
    const bool paged = std::find(std::begin(kPlantKinds), std::begin(kPlantKinds) + 4, kind) == std::begin(kPlantKinds) + 4;
    // Removes the earlier page by its name "Planted_" and kind, whose 8 leading characters are cut
    // off to read the kind. The first four kinds are spared, as they stand in the middle of the
    // view and may stay together. The loop runs over a copy of the child list, so destroying a
    // child cannot disturb it.
    if (paged)
        for (engine::Transform* child : std::vector<engine::Transform*>(root->transform()->children()))
            if (child->gameObject()->name().rfind("Planted_", 0) == 0 &&
                std::find(std::begin(kPlantKinds), std::begin(kPlantKinds) + 4, child->gameObject()->name().substr(8)) ==
                    std::begin(kPlantKinds) + 4)
                engine::Destroy(child->gameObject());
    const std::string words = "Planted " + kind;
    const engine::Color page{0.95f, 0.92f, 0.85f, 1};
    // The first four kinds sit at the centre of the view. The others go 700 lower, onto their
    // page, so each is judged against a known background and not against the view's own picture.
    engine::GameObject* plant = PlantBox(root, "Planted_" + kind, paged ? engine::Vector2{0, -700} : engine::Vector2{0, 0}, {400, 60});
    if (paged) {
        if (kind == "under") {
            auto* canvas = plant->AddComponent<engine::Canvas>();
            // With sorting of its own at 30000 the plant is drawn above the top view although it
            // belongs to the one beneath, which is the case this kind is meant to show.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(30000);
        }
        // The page takes no press: what lies under it in the view is not its to answer.
        PlantImage(plant, "PlantedPage", {0, 0}, {1000, 300}, page)->SetRaycastTarget(false);
    }
    if (kind == "alpha") {
        // Alpha 0 on the group hides the label without changing the label itself, so its own
        // colour is still opaque.
        plant->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        PlantLabel(plant, "PlantedText", {0, 0}, words);
    } else if (kind == "mask") {
        plant->AddComponent<engine::RectMask2D>();
        // The mask is 40 wide about the centre, thus -20 to 20, while the label reaches from 200
        // to 600. No part of it is inside the mask.
        plant->rectTransform()->SetSizeDelta({40, 40});
        PlantLabel(plant, "PlantedText", {400, 0}, words);
    } else if (kind == "covered") {
        PlantLabel(plant, "PlantedText", {0, 0}, words);
        // Added after the label and therefore drawn over it; at 440 x 80 it overlaps the 400 x 60
        // label on each side.
        PlantImage(plant, "PlantedCover", {0, 0}, {440, 80}, engine::Color{0.6f, 0.3f, 0.3f, 1});
    } else if (kind == "offscreen") {
        // 6000 from the centre is far outside the screen, while the label is otherwise active and
        // opaque.
        PlantLabel(plant, "PlantedText", {6000, 0}, words);
    } else if (kind == "overtext") {
        // A text moved onto another: both printed over each other.
        PlantLabel(plant, "PlantedText", {0, 0}, words);
        PlantLabel(plant, "PlantedOther", {24, 8}, "Planted other");
    } else if (kind == "lastletter") {
        // A box over all of a label but its last letter.
        engine::Text* text = PlantLabel(plant, "PlantedText", {0, 0}, words.substr(0, words.size() - 1), {600, 60});
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        // Measured while the last letter is still missing, so this is the width the cover needs;
        // the full text is put in afterwards.
        const float head = text->preferredWidth();
        text->SetText(words);
        // The label's box is 600 wide, so its left-aligned text starts at -300. For a width of 480
        // the cover's centre is -60 and it reaches from -300 to 180, where the last letter begins.
        PlantImage(plant, "PlantedCover", {-300 + head / 2, 0}, {head, 80}, engine::Color{0.6f, 0.3f, 0.3f, 1});
    } else if (kind == "sliver") {
        // A mask that leaves of the label's line (36 high about its middle) its top third.
        engine::GameObject* window = PlantBox(plant, "PlantedWindow", {0, 33}, {500, 54});
        // The window is 54 high around 33 and shows the heights 6 to 60. The label is moved back
        // by 33 to height 0, so its line reaches from -18 to 18, and 6 to 18, a third of it, stays
        // visible.
        window->AddComponent<engine::RectMask2D>();
        engine::Text* text = PlantLabel(window, "PlantedText", {0, -33}, words);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    } else if (kind == "spill") {
        // A white label longer than its button, onto the cream page.
        engine::Image* button = PlantImage(plant, "PlantedButton", {0, 0}, {220, 80}, engine::Color{0.35f, 0.55f, 0.35f, 1});
        engine::Text* text = PlantLabel(button->gameObject(), "PlantedText", {0, 0}, words + " of a long label", {220, 80});
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Overflow keeps the words on one line, so they run out over both sides of the 220 wide
        // button. White on the cream page then makes the part outside hard to read.
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetColor(engine::Color{1, 1, 1, 1});
    } else if (kind == "strip" || kind == "reach") {
        // A list of four tasks: its viewport cut to a strip; or its only post laid beyond its
        // content's end, where no scrolling brings it.
        const bool strip = kind == "strip";
        engine::GameObject* view = PlantBox(plant, "PlantedList", {0, 0}, {700, strip ? 40.0f : 240.0f});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::GameObject* viewport = PlantBox(view, "Viewport", {0, 0}, {700, strip ? 40.0f : 240.0f});
        viewport->AddComponent<engine::RectMask2D>();
        // The content from the viewport's top down: four rows of 110, or one row's 240.
        const float length = strip ? 450.0f : 240.0f;
        engine::GameObject* content = PlantBox(viewport, "Content", {0, 0}, {700, length});
        // With its pivot at the top the content hangs down from the point set next, half the
        // viewport's height above the middle: 20 for the strip of 40, 120 for the list of 240.
        content->rectTransform()->SetPivot({0.5f, 1});
        content->rectTransform()->SetAnchoredPosition({0, strip ? 20.0f : 120.0f});
        scroll->SetViewport(viewport->rectTransform());
        scroll->SetContent(content->rectTransform());
        for (int i = 0; i < (strip ? 4 : 1); ++i) {
            // From the content's middle: a row under the one before, or 400 past the content's end.
            const float y = strip ? length / 2 - 60.0f - 110.0f * static_cast<float>(i) : -length / 2 - 400.0f;
            // For the strip the rows are centred at 165, 55, -55 and -165 in a content 450 high.
            // The viewport shows 225 down to 185, and the first row begins at 215, so just 30 of
            // its 100 are seen. For "reach" the one row is at -520 while the content ends at -120.
            engine::Image* cell = PlantImage(content, "Task" + std::to_string(i), {0, y}, {660, 100}, engine::Color{1, 0.98f, 0.94f, 1});
            PlantLabel(cell->gameObject(), "PlantedText", {0, 0}, words + " " + std::to_string(i))->SetAlignment(engine::TextAnchor::MiddleCenter);
        }
    } else if (kind == "ghost") {
        // A label 18 of 255 off its page's colour.
        const float off = 18.0f / 255;
        // Each channel is lowered by about 0.07, so 0.95 becomes 0.88: the label is drawn and
        // opaque but almost the page's colour.
        PlantLabel(plant, "PlantedText", {0, 0}, words)->SetColor(engine::Color{page.r - off, page.g - off, page.b - off, 1});
    } else if (kind == "blank") {
        PlantLabel(plant, "PlantedText", {0, 0}, "");
    } else if (kind == "zero" || kind == "clear") {
        engine::Image* picture = PlantImage(plant, "PlantedPicture", {0, 0}, kind == "zero" ? engine::Vector2{0, 0} : engine::Vector2{120, 120},
                                            engine::Color{1, 1, 1, 1});
        // The two kinds differ in where the picture is lost: "zero" has an opaque sprite on a box
        // without size, "clear" a box of 120 x 120 with a sprite whose texels are fully
        // transparent.
        picture->SetSprite(PlantPicture(kind == "zero" ? 1.0f : 0.0f));
    } else if (kind == "slider") {
        engine::Image* bar = PlantImage(plant, "PlantedSlider", {0, 0}, {500, 40}, engine::Color{0.35f, 0.55f, 0.35f, 1});
        // No fill and no handle are given to the slider, so nothing on the screen tells its value
        // of 0.8.
        bar->gameObject()->AddComponent<engine::Slider>()->SetValue(0.8f);
    } else if (kind == "switch") {
        engine::Image* body = PlantImage(plant, "PlantedSwitch", {0, 0}, {140, 70}, engine::Color{0.35f, 0.55f, 0.35f, 1});
        // The toggle gets no graphic, so it looks the same whether it is on or off.
        body->gameObject()->AddComponent<engine::Toggle>();
    } else if (kind == "under") {
        PlantLabel(plant, "PlantedText", {0, 0}, words);
        // The cover goes to the same sorted canvas as the label, so the label is hidden by its own
        // view and not by the one on top.
        PlantImage(plant, "PlantedCover", {0, 0}, {440, 80}, engine::Color{0.6f, 0.3f, 0.3f, 1});
    } else if (kind == "tiny") {
        PlantLabel(plant, "PlantedText", {0, 0}, words)->SetFontSize(4);
    } else if (kind == "mirrored" || kind == "turned" || kind == "squashed") {
        engine::Text* text = PlantLabel(plant, "PlantedText", {0, 0}, words);
        // Each of the three leaves text, size and colour alone and changes the transform: flipped
        // sideways, turned by half a circle, or pressed to a tenth of its height.
        if (kind == "mirrored") text->transform()->SetLocalScale({-1, 1, 1});
        if (kind == "turned") text->transform()->SetLocalEulerAngles({0, 0, 180});
        if (kind == "squashed") text->transform()->SetLocalScale({1, 0.1f, 1});
    } else if (kind == "lines") {
        // Two lines laid over each other.
        engine::Text* text = PlantLabel(plant, "PlantedText", {0, 0}, words + "\nof a label", {400, 160});
        // At a tenth of the normal spacing the second line starts almost where the first does, so
        // the two are printed into each other.
        text->SetLineSpacing(0.1f);
    } else if (kind == "hairline") {
        // A volume slider 1 pixel high at the screen's size, its fill and knob drawn.
        engine::Image* bar = PlantImage(plant, "PlantedSlider", {0, 0}, {500, 1.5f}, engine::Color{0.85f, 0.8f, 0.72f, 1});
        auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
        engine::Image* fill = PlantImage(bar->gameObject(), "Fill", {0, 0}, {500, 1.5f}, engine::Color{0.35f, 0.25f, 0.2f, 1});
        // The slider is given its fill and handle before the value is set, so that setting 0.6
        // moves both. The handle of 40 x 40 stands on a track 1.5 high, which leaves the knob as
        // the one part easily seen.
        slider->SetFillRect(fill->rectTransform());
        fill->rectTransform()->SetSizeDelta({0, 0});  // from the track's start to the value
        slider->SetHandleRect(PlantImage(bar->gameObject(), "Handle", {0, 0}, {40, 40}, engine::Color{0.35f, 0.25f, 0.2f, 1})->rectTransform());
        slider->SetValue(0.6f);
    } else if (kind == "overlap") {
        // Two switches, the second moved onto two sevenths of the first (short of its middle).
        const engine::Color walnut{0.35f, 0.25f, 0.2f, 1}, cream{1, 0.98f, 0.94f, 1};
        // Both bodies are 140 wide, the first from -120 to 20 and the second from -20 to 120. They
        // share 40 of 140, two sevenths, and the first one's middle at -50 stays free, so a press
        // there still reaches it.
        PlantSwitch(plant, "PlantedSwitchA", {-50, 0}, walnut, cream);
        PlantSwitch(plant, "PlantedSwitchB", {50, 0}, walnut, cream);
    } else if (kind == "unseen") {
        // A switch tinted the page's colour, its knob too.
        PlantSwitch(plant, "PlantedSwitch", {0, 0}, page, engine::Color{page.r, page.g, page.b - 0.02f, 1});
    } else if (kind == "tabs") {
        // Four tabs of a group, the chosen one with its coral face over its grey one; the three
        // others given the chosen one's face.
        auto* group = PlantBox(plant, "PlantedTabs", {0, 0}, {880, 90})->AddComponent<engine::ToggleGroup>();
        const engine::Color coral{0.8f, 0.36f, 0.26f, 1};
        for (int i = 0; i < 4; ++i) {
            // The four tabs are centred at -330, -110, 110 and 330, each 200 wide with a gap of
            // 20. The first alone gets the grey face, so its coral graphic is what marks it as
            // chosen, while the others are coral without being on.
            engine::Image* face = PlantImage(group->gameObject(), "Tab" + std::to_string(i), {-330.0f + 220.0f * static_cast<float>(i), 0}, {200, 80},
                                             i == 0 ? engine::Color{0.85f, 0.8f, 0.72f, 1} : coral);
            auto* tab = face->gameObject()->AddComponent<engine::Toggle>();
            tab->SetTargetGraphic(face);
            tab->SetToggleTransition(engine::Toggle::ToggleTransition::None);
            tab->SetGraphic(PlantImage(face->gameObject(), "On", {0, 0}, {200, 80}, coral));
            // Created after the coral graphic, so the label is drawn over it and stays readable on
            // the chosen tab.
            engine::Text* label = PlantLabel(face->gameObject(), "Label", {0, 0}, "Tab " + std::to_string(i), {200, 80});
            label->SetColor(engine::Color{1, 1, 1, 1});
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            // The group is joined before the state is set, so the group already knows the tab when
            // the first one is turned on.
            tab->SetGroup(group);
            tab->SetIsOn(i == 0);
        }
    } else if (kind == "emptyicon") {
        // An item's icon slot its code left without a picture.
        PlantImage(plant, "PlantedIcon", {0, 0}, {120, 120}, engine::Color{1, 1, 1, 1});
    } else if (kind == "faded") {
        // An icon whose colour is at alpha 0.
        PlantImage(plant, "PlantedIcon", {0, 0}, {120, 120}, engine::Color{1, 1, 1, 0})->SetSprite(PlantPicture(1.0f));
    } else if (kind == "edge") {
        // A pop-up's panel half off the screen's right edge (the view as wide as the screen).
        PlantImage(plant, "PlantedPanel", {540, 0}, {600, 260}, engine::Color{1, 0.98f, 0.94f, 1});
    } else if (kind == "unlabelled") {
        // A button whose label is blank.
        engine::Image* face = PlantImage(plant, "PlantedButton", {0, 0}, {240, 90}, engine::Color{0.35f, 0.25f, 0.2f, 1});
        face->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(face);
        // The label object is there but never gets any words, which is the fault; the button
        // itself is complete and can be pressed.
        PlantBox(face->gameObject(), "Text", {0, 0}, {240, 90})->AddComponent<engine::Text>();
    } else if (kind == "dim") {
        // A grey label at 2.5:1 on its page.
        PlantLabel(plant, "PlantedText", {0, 0}, words)->SetColor(engine::Color{0.59f, 0.59f, 0.59f, 1});
    } else if (kind == "clearcover") {
        // A switch under a picture over the whole page at alpha 3/255 that takes presses.
        const engine::Color walnut{0.35f, 0.25f, 0.2f, 1}, cream{1, 0.98f, 0.94f, 1};
        // The order counts: the clear picture comes after the switch, so it lies above it and
        // receives the touch meant for it, while at 3 of 255 the eye still sees the switch as
        // free.
        PlantSwitch(plant, "PlantedSwitch", {0, 0}, walnut, cream);
        PlantImage(plant, "PlantedClear", {0, 0}, {1000, 300}, engine::Color{1, 1, 1, 3.0f / 255});
    } else if (kind == "tinypress") {
        // A "+" button whose face's press area is padded in to an 8 x 8 spot, its label taking no press.
        engine::Image* face = PlantImage(plant, "PlantedPlus", {0, 0}, {90, 90}, engine::Color{0.35f, 0.25f, 0.2f, 1});
        // 41 is taken off each side of the 90 wide face, which leaves 90 - 82 = 8 in both
        // directions.
        face->SetRaycastPadding({41, 41, 41, 41});
        face->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(face);
        engine::Text* label = PlantLabel(face->gameObject(), "Text", {0, 0}, "+", {90, 90});
        label->SetColor(engine::Color{1, 1, 1, 1});
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // A press on a child is passed up to its button, so a label of 90 x 90 that took touches
        // would give the button its full area back and hide the fault.
        label->SetRaycastTarget(false);
    } else if (kind == "looks") {
        // Two "Use" buttons, the second not interactable with its face as its disabled colour.
        for (const char* name : {"PlantedOther", "PlantedUse"}) {
            const bool use = std::string(name) == "PlantedUse";
            engine::Image* face = PlantImage(plant, name, {use ? 150.0f : -150.0f, 0}, {240, 90}, engine::Color{0.35f, 0.25f, 0.2f, 1});
            auto* button = face->gameObject()->AddComponent<engine::Button>();
            button->SetTargetGraphic(face);
            engine::Text* label = PlantLabel(face->gameObject(), "Text", {0, 0}, "Use", {240, 90});
            label->SetColor(engine::Color{1, 1, 1, 1});
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            if (!use) continue;
            // The colour block tints the face, and white as a tint changes nothing. The disabled
            // button therefore looks exactly like the working one beside it.
            engine::ColorBlock colours = button->colors();
            colours.disabledColor = engine::Color{1, 1, 1, 1};
            button->SetColors(colours);
            button->SetInteractable(false);
        }
    }
    // Kinds that come from DrawCheckPlantKinds alone match no branch above; for them the plant so
    // far is just the page. It is handed over with the kind so that their contents can be added.
    PlantDrawCheckFault(kind, plant);
    std::printf("uiplant: %s planted in %s\n", kind.c_str(), top->dlgName().c_str());
    std::fflush(stdout);
}

void DebugCommands::font14() {
    HOTFIX_VOID(DebugCommands, font14, 0);
    MObjListCompare* fonts = MemoryLooker::GetInstance()->Comparison(DataType_ML::Font_14);
    if (!fonts) return;
    // Brings the comparison up to date before its lists are read; without it the counts printed
    // would be those of the last refresh.
    fonts->Refresh();
    // Every path seen since the comparison began: how many objects it has now and the change
    // from its baseline.
    for (const auto& entry : fonts->MainList()->DataList())
        engine::Debug::Log("Font_14 " + entry->Name + " " + std::to_string(entry->ObjNum) + " [" +
                           std::to_string(entry->ObjNum_change) + "]");
    engine::Debug::Log("Font_14 snapshot: " + std::to_string(fonts->CurList()->Count()) + " paths");
}

// ------------------------------------------------------------------ features: stories, mail, links, assets, offers, rankings

void DebugCommands::story(std::string id) {
    HOTFIX_VOID(DebugCommands, story, 0, id);
    auto bag = std::make_shared<Bundle>();
    // The story id goes in as the string that was typed, with no check that such a story exists;
    // the debug flag travels in the same bundle.
    bag->SetValue("storyId", id).SetValue("debug_mode", true);
    Story::StoryView::Show(bag);
}
void DebugCommands::ReadMailBox() {
    HOTFIX_VOID(DebugCommands, ReadMailBox, 0);
    // Works on the first mail of the list alone. An empty list has already been logged by
    // DebugFirstMails, so the command just ends.
    const std::vector<uint64_t> sids = DebugFirstMails(1);
    if (sids.empty()) return;
    if (auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>()) proxy->SendMailReadREQ(sids);
}
void DebugCommands::RewardMailBox() {
    HOTFIX_VOID(DebugCommands, RewardMailBox, 0);
    const std::vector<uint64_t> sids = DebugFirstMails(1);
    if (sids.empty()) return;
    if (auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>()) proxy->SendMailRewardREQ(sids);
}
void DebugCommands::RemoveMailBox() {
    HOTFIX_VOID(DebugCommands, RemoveMailBox, 0);
    // Up to three: a shorter list removes what there is.
    const std::vector<uint64_t> sids = DebugFirstMails(3);
    if (sids.empty()) return;
    if (auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>()) {
        // Both requests carry the same ids, and the read request is sent before the removal.
        proxy->SendMailReadREQ(sids);
        proxy->SendMailRemoveREQ(sids);
    }
}
void DebugCommands::MakeUpEnterWithCompany() {
    HOTFIX_VOID(DebugCommands, MakeUpEnterWithCompany, 0);
    auto param = std::make_shared<MakeUpInitParam>();
    param->initType = MakeUpInitType::Company;
    param->param = std::vector<uint32_t>{1};
    // The any holds the shared pointer and not the struct, so the receiver has to cast to that
    // same pointer type.
    if (auto makeup = ModelManager::GetRequired<MakeUpModel>()) makeup->Enter(std::any(param), false);
}
// Starts 70 requests for the same path and keeps them in a member list, so they live on after the
// command. The list grows with each call and is not emptied here: TestRequestCount gives 70 after
// the first and 140 after the second.
void DebugCommands::TplTest() {
    HOTFIX_VOID(DebugCommands, TplTest, 0);
    constexpr int kTplRequests = 70;
    for (int i = 0; i < kTplRequests; ++i) m_testList.push_back(std::make_shared<SafeWWW>("ui/prefabs/xxx.prefab"));
}

int32_t DebugCommands::TestRequestCount() {
    HOTFIX_FN(DebugCommands, TestRequestCount, 0);
    return static_cast<int32_t>(m_testList.size());
}
void DebugCommands::TestAS(std::string str) {
    HOTFIX_VOID(DebugCommands, TestAS, 0, str);
    // Each id is handled by itself, so in "12;x;15" the middle one is logged and the other two are
    // still loaded.
    for (const std::string& part : DebugSplit(str, ';')) {
        Arg id;
        if (!debugconsole::Convert(part, ParamType::Int, id)) {
            Log::LogError("TestAS: \"" + part + "\" is no asset id");
            continue;
        }
        UIAssetSpecify::LoadAndSetSprite(gameObject(), std::get<int32_t>(id), false, {});
    }
}
void DebugCommands::link(std::string str) {
    HOTFIX_VOID(DebugCommands, link, 0, str);
    if (auto links = ModelManager::GetRequired<InnerLinkModel>()) links->TryShowInnerLinkView(str);
}
void DebugCommands::Links() {
    HOTFIX_VOID(DebugCommands, Links, 0);
    if (auto links = ModelManager::GetRequired<InnerLinkModel>()) links->DebugTest();
}
void DebugCommands::loadasset(int32_t assetid) {
    HOTFIX_VOID(DebugCommands, loadasset, 0, assetid);
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!resources) return;
    // The load may end after the console has been taken away. The callback therefore holds this
    // reference and not a bare pointer, and does nothing if the component is gone by then.
    engine::Ref<DebugCommands> self(this);
    resources->LoadAssetAsync(
        assetid,
        LoadAssetByIDCallBack([self](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
            if (DebugCommands* alive = self.get()) alive->LoadAssetFinishCallback(id);
        }),
        {}, std::nullopt);
}
void DebugCommands::Uas_test(std::string str) {
    HOTFIX_VOID(DebugCommands, Uas_test, 0, str);
    // The sprite is set on the console's own object, so an image is added if there is none. Later
    // calls find it and reuse it.
    if (!gameObject()->GetComponent<engine::Image>()) gameObject()->AddComponent<engine::Image>();
    engine::Ref<DebugCommands> self(this);
    for (const std::string& part : DebugSplit(str, ';')) {
        Arg id;
        if (!debugconsole::Convert(part, ParamType::Int, id)) {
            Log::LogError("Uas_test: \"" + part + "\" is no asset id");
            continue;
        }
        // Bound to the console: the loader calls back receivers only.
        UIAssetSpecify::LoadAndSetSprite(
            gameObject(), std::get<int32_t>(id), false,
            LoadAssetByIDCallBack::Bind(this, [self](int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                if (DebugCommands* alive = self.get()) alive->LoadAssetFinishCallback(assetId);
            }));
    }
}
void DebugCommands::FirstBuyYueGuangShi() {
    HOTFIX_VOID(DebugCommands, FirstBuyYueGuangShi, 0);
    ModelManager::GetRequired<FirstPurchaseModel>()->ShowYueGuangShiShop();
}
void DebugCommands::GoToMakeUp() {
    HOTFIX_VOID(DebugCommands, GoToMakeUp, 0);
    // State 2 of the outing: its make-up step.
    if (auto outing = ModelManager::GetRequired<AccompanyModule>()) outing->GotoState(2);
}
void DebugCommands::ShowGain() {
    HOTFIX_VOID(DebugCommands, ShowGain, 0);
    auto user = ModelManager::GetRequired<UserDataModel>();
    if (!user) return;
    auto bag = std::make_shared<Bundle>();
    // Shows items the player already owns, those of type 1, in the view for received things. It
    // asks the server for nothing and grants nothing.
    bag->SetValue("list_pbitem", user->GetPBItemByType(1));
    debugconsole::services().showView("uicommon_collectionconfirm", bag);
}
void DebugCommands::addtg(uint32_t id) {
    HOTFIX_VOID(DebugCommands, addtg, 0, id);
    if (auto gifts = ModelManager::GetRequired<TriggerGiftsModel>()) gifts->AddGiftData_Debug(id);
}
void DebugCommands::push() {
    HOTFIX_VOID(DebugCommands, push, 0);
    // The numbers after the text repeat what the text says: a delay of 1 and no repeating.
    LocalNotification::NotificationData data("test title", "delay for 1s, repeat not", 1, false);
    if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RegisterNotification(data);
}
void DebugCommands::sdkdd(int32_t f1, int32_t f2) {
    HOTFIX_VOID(DebugCommands, sdkdd, 0, f1, f2);
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    if (!agent) return;
    // Feeds the agent the same kind of status text twice, once per flag: "sdkdd 1,0" reports
    // "phone=true" and then "cert=false". Anything from 1 up counts as true.
    agent->DidRefreshSDKStatus(std::string("phone=") + (f1 >= 1 ? "true" : "false"));
    agent->DidRefreshSDKStatus(std::string("cert=") + (f2 >= 1 ? "true" : "false"));
}
void DebugCommands::cap() {
    HOTFIX_VOID(DebugCommands, cap, 0);
    // The share manager refuses while the player is new or the share view is open.
    if (ShareKestrelSDKManager* share = ShareKestrelSDKManager::GetInstance()) share->OnCapPictureCallback("");
}
void DebugCommands::ranks() {
    HOTFIX_VOID(DebugCommands, ranks, 0);
    ModelManager::GetRequired<GeneralRankModel>()->Enter(GeneralRankRangeType::Server);
}
void DebugCommands::rankf() {
    HOTFIX_VOID(DebugCommands, rankf, 0);
    ModelManager::GetRequired<GeneralRankModel>()->Enter(GeneralRankRangeType::Friends);
}
void DebugCommands::weblink(std::string str) {
    HOTFIX_VOID(DebugCommands, weblink, 0, str);
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->DidWebviewLink(str);
}
void DebugCommands::ClearMenuReadState() {
    HOTFIX_VOID(DebugCommands, ClearMenuReadState, 0);
    if (auto prefs = ModelManager::GetRequired<UserPrefsModel>()) prefs->ClearMenuReadState();
}
void DebugCommands::Help(uint32_t id) {
    HOTFIX_VOID(DebugCommands, Help, 0, id);
    if (auto help = ModelManager::GetRequired<HelpModel>()) help->ShowTemplate(id);
}
void DebugCommands::net() {
    HOTFIX_VOID(DebugCommands, net, 0);
    NetStatus::GetInstance();  // made on first use, kept afterwards
}
void DebugCommands::RoleHome() {
    HOTFIX_VOID(DebugCommands, RoleHome, 0);
    RoleHomeID(1);
}
void DebugCommands::RoleHomeID(uint32_t id) {
    HOTFIX_VOID(DebugCommands, RoleHomeID, 0, id);
    ModelManager::GetRequired<RoleHomeModel>()->Enter(id);
}
void DebugCommands::skinrcyc(int32_t length) {
    HOTFIX_VOID(DebugCommands, skinrcyc, 0, length);
    if (length <= 0) return;
    // A typed number sizes the record: a huge one is refused rather than allocated.
    if (!DebugCountAllowed("skinrcyc", length, "items")) return;
    // Builds the server's message by hand and shows it directly, so the view can be tried without
    // recycling anything. The ids are random, and the message gets as many items as make-up ids,
    // both equal to the length typed.
    auto notify = std::make_shared<tvrprotocol::PBMakeUpRecycleNOTIFY>();
    for (int32_t i = 0; i < length; ++i) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->id = static_cast<uint32_t>(engine::Random::Range(1, 91));
        item->category = 74;
        item->num = static_cast<uint32_t>(engine::Random::Range(1, 1000));
        notify->items.push_back(item);
    }
    for (int32_t i = 0; i < length; ++i) notify->makeUpIds.push_back(engine::Random::Range(1, 103));
    UIExSkinRecycle::Show(notify);
}

HOTFIX_EXPOSE(DebugCommands, Init, Execute);

// ------------------------------------------------------------------ the console's own bar

void DebugCommands::console(std::string what) {
    HOTFIX_VOID(DebugCommands, console, 0, what);
    // Case and blanks around the word do not matter, so "console  Show " works. Anything else, an
    // empty word included, is logged and leaves the console as it is.
    const std::string word = DebugLower(DebugTrim(what));
    if (word != "show" && word != "hide") {
        Log::LogError("console: \"console show\" or \"console hide\", not \"" + what + "\"");
        return;
    }
    // Goes through the static function and not through a view, so the choice is kept for the next
    // console even if none is found now.
    DebugCmdView::SetConsoleShown(word == "show");
}


}  // namespace client
