#pragma once
// The addresses of the game's web pages (an activity's page, the sprite page, the questionnaire,
// the signed HTML5 activity, the notice board), built from the configuration file and the
// player's identity, and the web page screen "uiwebmain" that shows them.
#include <memory>
#include <string>

#include "core/IModel.h"
#include "features/activity/WebShowParam.h"

namespace client {

class WebURLModel : public IModel {
public:
    static constexpr uint32_t kPageTitleText = 385;
    // GLOBAL: the HTML5 activity's id.
    static constexpr uint32_t kHtml5ActivityIdGlobal = 88976;

    WebURLModel();
    void Init() override;
    void Reset() override;
    // Opens "uiwebmain" with the page.
    void Enter(std::shared_ptr<WebShowParam> showParam);
    // Hides the in-game web view and closes "uiwebmain".
    void CloseView();
    void ShowActivityPage(const std::string& url, const std::string& title);
    void ShowSpritePage();
    void ShowQuestionnairePage();
    void ShowHtml5Activity();
    void ShowInnerNnotificationPage();
    std::string GetQuestionnaireURL();
    std::string GetHtml5ActivityURL();
    std::string GetInnerNotificationURL();
    std::string GetLoginNotificationURL();

    // The activity page's address: "{0}?uid={1}" whatever the address holds already.
    static std::string ActivityURL(const std::string& address, const std::string& uid);
    // The HTML5 sign: the MD5 of uid + sid + key, 32 lower-case hexadecimal digits.
    static std::string Html5Sign(const std::string& uid, const std::string& sid, const std::string& key);
    // A value for a query string: letters, digits and "-_.~" stay, every other byte is %XX.
    static std::string QueryValue(const std::string& value);

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(WebURLModel);
};

}  // namespace client
