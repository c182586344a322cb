/*
 * Builds page addresses from configured bases and player data, then opens the web dialog with
 * them. The Show methods fill a WebShowParam and pass it to Enter, which hands it to UIManager;
 * the Get methods build only the address and can be used alone. Identity values go through
 * QueryValue before they are joined into a query. The bases differ in form: some get a "?" added
 * here, while the HTML5 one must bring its own.
 */
#include "features/activity/WebURLModel.h"

#include <cstdio>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/EncodeTools.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/UniWebManager.h"
#include "features/player/UserDataModel.h"
#include "net/NetManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

std::string WebPageTitle() { return TextManager::GetInstance()->GetLocalizationString(WebURLModel::kPageTitleText, true); }

// Gives an empty tag when there is no NetManager, so the address then ends its "sid=" part with no
// value instead of failing.
std::string WebServerTag() {
    return NetManager::HasInstance() ? NetManager::GetInstance()->GetServerTag() : std::string();
}

}  // namespace

WebURLModel::WebURLModel() { HOTFIX_CTOR(WebURLModel, 0); }

void WebURLModel::Init() {
    HOTFIX_VOID(WebURLModel, Init, 0);
    IModel::Init();
}

void WebURLModel::Reset() {
    HOTFIX_VOID(WebURLModel, Reset, 0);
    IModel::Reset();
}

void WebURLModel::Enter(std::shared_ptr<WebShowParam> showParam) {
    HOTFIX_VOID(WebURLModel, Enter, 0, showParam);
    // WebMainView::Init unpacks this by its exact type, so changing what is wrapped here would
    // make it report a null parameter.
    UIManager::GetInstance()->Show(UIPaths::UIWebMain, std::any(showParam));
}

void WebURLModel::CloseView() {
    HOTFIX_VOID(WebURLModel, CloseView, 0);
    // Hides the page as well as closing the dialog, because the dialog does not remove the web
    // view when it is closed by name.
    UniWebManager::GetInstance()->HideUniWeb();
    UIManager::GetInstance()->Close(UIPaths::UIWebMain);
}

void WebURLModel::ShowActivityPage(const std::string& url, const std::string& title) {
    HOTFIX_VOID(WebURLModel, ShowActivityPage, 0, url, title);
    // Checked on the bare address: once ActivityURL has added its query the text is no longer
    // empty and the dialog could not tell.
    if (url.empty()) {
        Log::LogError("url error: " + url);
        return;
    }
    auto param = std::make_shared<WebShowParam>();
    param->url = ActivityURL(url, GameCore::GetUID());
    param->title = title;
    param->showRefresh = true;
    Enter(param);
}

void WebURLModel::ShowSpritePage() {
    HOTFIX_VOID(WebURLModel, ShowSpritePage, 0);
    const std::string url = ConfigManager::GetInstance()->GetSpriteUrl();
    if (url.empty()) {
        Log::LogError("url error: " + url);
        return;
    }
    auto param = std::make_shared<WebShowParam>();
    // Used as configured, with no player identity added.
    param->url = url;
    param->title = WebPageTitle();
    param->showRefresh = true;
    Enter(param);
}

void WebURLModel::ShowQuestionnairePage() {
    HOTFIX_VOID(WebURLModel, ShowQuestionnairePage, 0);
    auto param = std::make_shared<WebShowParam>();
    param->url = GetQuestionnaireURL();
    // showRefresh keeps its default of false here, so this page offers no reload button; the HTML5
    // and notice pages do the same.
    param->title = WebPageTitle();
    Enter(param);
}

void WebURLModel::ShowHtml5Activity() {
    HOTFIX_VOID(WebURLModel, ShowHtml5Activity, 0);
    auto param = std::make_shared<WebShowParam>();
    param->url = GetHtml5ActivityURL();
    param->title = WebPageTitle();
    Enter(param);
}

void WebURLModel::ShowInnerNnotificationPage() {
    HOTFIX_VOID(WebURLModel, ShowInnerNnotificationPage, 0);
    auto param = std::make_shared<WebShowParam>();
    param->url = GetInnerNotificationURL();
    param->title = WebPageTitle();
    Enter(param);
}

std::string WebURLModel::GetQuestionnaireURL() {
    HOTFIX_FN(WebURLModel, GetQuestionnaireURL, 0);
    // The configured address must not contain a query yet, since "?uid=" is added to it. A base
    // "page" with uid 12 and tag s1 gives "page?uid=12&sid=s1".
    return ConfigManager::GetInstance()->GetQuestWebAddress() + "?uid=" + QueryValue(GameCore::GetUID()) +
           "&sid=" + QueryValue(WebServerTag());
}

std::string WebURLModel::GetHtml5ActivityURL() {
    HOTFIX_FN(WebURLModel, GetHtml5ActivityURL, 0);
    const std::string uid = GameCore::GetUID();
    const std::string sid = WebServerTag();
    const std::string key = ModelManager::GetRequired<UserDataModel>()->GetHtml5Key();
    const auto aid = static_cast<int32_t>(TemplateManager::GetInstance()->GetGlobalValueUint(kHtml5ActivityIdGlobal));
    // Parameters start with "&", so the configured address must already hold a "?" part, such as
    // "page?act=1". The sign is computed from the raw uid and sid, not from the escaped forms in
    // the address. Its hexadecimal digits need no escaping.
    return ConfigManager::GetInstance()->GetHtmlActivityAddress() + "&uid=" + QueryValue(uid) + "&sid=" + QueryValue(sid) +
           "&aid=" + std::to_string(aid) + "&sign=" + Html5Sign(uid, sid, key);
}

std::string WebURLModel::GetInnerNotificationURL() {
    HOTFIX_FN(WebURLModel, GetInnerNotificationURL, 0);
    return ConfigManager::GetInstance()->GetInterBoardAddress() + Global::GetNowTimeStampSuffix();
}

std::string WebURLModel::GetLoginNotificationURL() {
    HOTFIX_FN(WebURLModel, GetLoginNotificationURL, 0);
    return {};
}

std::string WebURLModel::ActivityURL(const std::string& address, const std::string& uid) {
    HOTFIX_STATIC_FN(WebURLModel, ActivityURL, 0, address, uid);
    // Only the uid is escaped; the address is taken as it is. "page" with the uid "a b" gives
    // "page?uid=a%20b".
    return address + "?uid=" + QueryValue(uid);
}

std::string WebURLModel::Html5Sign(const std::string& uid, const std::string& sid, const std::string& key) {
    HOTFIX_STATIC_FN(WebURLModel, Html5Sign, 0, uid, sid, key);
    // The parts are joined in this order with no separator: uid "12", sid "s1" and key "k" hash
    // the text "12s1k". Changing the order changes the sign.
    return EncodeTools::GetMD5(std::optional<std::string>(uid + sid + key));
}

// Expects a raw value. One that is already escaped is escaped again, because "%" is not kept:
// "%20" becomes "%2520".
std::string WebURLModel::QueryValue(const std::string& value) {
    HOTFIX_STATIC_FN(WebURLModel, QueryValue, 0, value);
    std::string out;
    out.reserve(value.size());
    // Works on bytes, so a UTF-8 character turns into several groups: "é" becomes "%C3%A9". The
    // unsigned type matters, as a negative char would print as more than two digits.
    for (unsigned char c : value) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                          c == '.' || c == '~';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            // Holds exactly "%", two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// These proxies reach IModel's Init and Reset directly, past the overrides above.
HOTFIX_EXPOSE(WebURLModel, BaseProxy_Init, BaseProxy_Reset);

}  // namespace client
