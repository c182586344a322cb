// KestrelSDKAgent: purchases through the platform SDK.
#include <chrono>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/ServerNode.h"
#include "config/tables/rows/ShopTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "net/login/LoginModel.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// Message-box texts of a refused purchase.
constexpr uint32_t kTextDataMissing = 310;
// DirectBuy shows this when the selected server's mPayID is negative; a pay id of 0 is accepted.
constexpr uint32_t kTextNoPayID = 311;
constexpr uint32_t kTextPayNotAllowed = 312;
constexpr uint32_t kTextProductMissing = 313;

// Both channel numbers are compared with mChannelID in GetProductID, and only on Android.
constexpr int32_t kChannelLenovo = 40;
constexpr int32_t kChannelCoolpad = 44;

// Puts a comma between the fields and changes nothing inside them, so a field must not hold a
// comma of its own or the ones after it move along. An empty field keeps its place: "a", "", "b"
// gives "a,,b".
std::string Join(std::initializer_list<std::string> fields) {
    std::string out;
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += ',';
        out += f;
        first = false;
    }
    return out;
}

}  // namespace

// Picks the product id by platform and, on Android, by channel. A Coolpad or Lenovo channel
// without an id of its own gives an empty text, not the general Android id, and DirectBuy then
// refuses the purchase.
std::string KestrelSDKAgent::GetProductID(const tvrtemplate::CHANNEL_DATA* channelDataItem) {
    if (!channelDataItem) {
        Log::LogError("=== KestrelSDKAgent:GetProductID error, channelDataItem is null!");
        return {};
    }
    switch (GetPlatform()) {
        case SDKPlatform::Android:
            if (mChannelID == kChannelCoolpad) return channelDataItem->product_id_coolpad.value_or("");
            if (mChannelID == kChannelLenovo) return channelDataItem->product_id_lenovo.value_or("");
            return channelDataItem->product_id_android.value_or("");
        case SDKPlatform::IOS: return channelDataItem->product_id_ios.value_or("");
        case SDKPlatform::Other: break;
    }
    // Reached on the Other platform, which shares the general Android id.
    return channelDataItem->product_id_android.value_or("");
}

std::string KestrelSDKAgent::GetProductName(const tvrtemplate::CHANNEL_DATA* channelDataItem) {
    if (!channelDataItem) {
        Log::LogError("=== KestrelSDKAgent:GetProductName error, channelDataItem is null!");
        return {};
    }
    switch (GetPlatform()) {
        case SDKPlatform::Android:
            return TextManager::GetInstance()->GetLocalizationString(channelDataItem->txt_product_name_android, true);
        case SDKPlatform::IOS:
            return TextManager::GetInstance()->GetLocalizationString(channelDataItem->txt_product_name_ios, true);
        case SDKPlatform::Other: break;
    }
    // This fixed name is not empty, so the Other platform gets past DirectBuy's check of the
    // product texts; the text built for that platform does not contain it.
    return "qvnzt";
}

// Returns false in every case, so that DirectBuy can show the reason and refuse in a single return
// statement.
bool KestrelSDKAgent::DirectBuyFailed(uint32_t textKey) {
    MsgBoxOkView::Show(textKey, true);
    return false;
}

// Resolves the shop item to its channel row, checks everything the payment needs, then builds one
// text and hands it to the SDK. A refusal by a check shows a message box; a failed SDK call is
// only logged. True means that the SDKDoPay call succeeded, not that anything was paid: the
// outcome is reported through the DidPay methods.
bool KestrelSDKAgent::DirectBuy(uint32_t buyCategory, uint32_t templateId) {
    TemplateManager* templates = TemplateManager::GetInstance();
    // Stays null for a category that is neither a subscription nor cash, so the check after the
    // branches catches an unknown category as well as a missing channel row.
    const tvrtemplate::CHANNEL_DATA* channelData = nullptr;
    if (buyCategory == TemplateConst::SHOP_SUBSCRIPTION) {
        const tvrtemplate::SHOPSUBSCRIPTION* subscriptionItem = templates->GetShopSubscription(templateId);
        if (!subscriptionItem) {
            Log::LogError("=== KestrelSDKAgent:CZ error, subscriptionItem is null!");
            return DirectBuyFailed(kTextProductMissing);
        }
        channelData = templates->GetChannelData(subscriptionItem->channel_data_id);
    } else if (buyCategory == TemplateConst::SHOP_CASH) {
        const tvrtemplate::CASH* cashItem = templates->GetCash(templateId);
        if (!cashItem) {
            Log::LogError("=== KestrelSDKAgent:CZ error, cashItem is null!");
            return DirectBuyFailed(kTextProductMissing);
        }
        channelData = templates->GetChannelData(cashItem->channel_data_id);
    }
    if (!channelData) {
        Log::LogError("=== KestrelSDKAgent:CZ error, channelData is null!");
        return DirectBuyFailed(kTextProductMissing);
    }

    std::shared_ptr<ServerNode> server = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    ConfigManager* config = ConfigManager::GetInstance();
    // A missing config leaves pay null and is caught by the check below, which is why the later
    // calls through config need no test of their own.
    std::shared_ptr<GlobalPayValue> pay = config ? config->GetGlobalPayValue() : nullptr;
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> role = GetRoleInfo();
    if (!server || !pay || !role) {
        Log::LogError("=== KestrelSDKAgent:CZ error, data is null!");
        return DirectBuyFailed(kTextDataMissing);
    }
    // An unset uid or name becomes an empty text, so one test covers both unset and empty.
    const std::string uid = role->uid.value_or("");
    const std::string roleName = role->name.value_or("");
    if (uid.empty() || roleName.empty()) {
        Log::LogError("=== KestrelSDKAgent:CZ error, role uid or name is null!");
        return DirectBuyFailed(kTextDataMissing);
    }

    const std::string productName = GetProductName(channelData);
    const std::string productDesc = TextManager::GetInstance()->GetLocalizationString(channelData->txt_product_desc, true);
    const std::string productId = GetProductID(channelData);
    // All three texts are needed, so a missing translation stops the purchase just as a missing
    // product id does.
    if (productName.empty() || productDesc.empty() || productId.empty()) {
        Log::LogError("=== KestrelSDKAgent:CZ error, productName or productDesc or productId is null!");
        return DirectBuyFailed(kTextProductMissing);
    }
    if (server->mPayID < 0) {
        Log::LogError("=== KestrelSDKAgent:CZ error, mPayID < 0!");
        return DirectBuyFailed(kTextNoPayID);
    }
    // Both switches must be on. They show the player the same text, and only the log tells which
    // one refused.
    if (!config->IsAllowPay()) {
        Log::log("=== KestrelSDKAgent:CZ not allow.");
        return DirectBuyFailed(kTextPayNotAllowed);
    }
    if (!config->IsAllowPayByPCN()) {
        Log::log("=== KestrelSDKAgent:CZ not allow by pcn.");
        return DirectBuyFailed(kTextPayNotAllowed);
    }

    // Wall-clock milliseconds; they open the order number, so that later orders of the same role
    // on the same server differ.
    const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const std::string payID = std::to_string(server->mPayID);
    // The parts follow each other without a separator: time 1700000000000, pay id 12 and uid 345
    // give "170000000000012345".
    const std::string orderNum = std::to_string(nowMs) + payID + uid;
    // Carries what was bought and by whom: category 2, template 15 and uid 345 give "2_15_345".
    const std::string extra = std::to_string(buyCategory) + "_" + std::to_string(templateId) + "_" + uid;
    // The SDK text carries the price times one hundred: a price of 6 is sent as 600.
    const uint32_t price = channelData->price * 100u;

    std::string payText;
    std::string frame;
    switch (GetPlatform()) {
        // The fields have no names, only places, so adding, dropping or swapping one changes the
        // meaning of those after it. Android gets eighteen fields, starting with the order number.
        case SDKPlatform::Android: {
            // The role name is the one text of the player's own in these fields.
            std::string name = StripFieldSeparators(roleName);
            // The earlier check saw the name before stripping; one that stripping leaves empty is
            // replaced here.
            if (name.empty()) name = ROLE_NAME_PLACEHOLDER;
            payText = Join({orderNum, std::to_string(price), std::to_string(pay->mExchangeRate), payID, productId,
                            std::to_string(channelData->product_count_android), productName, productDesc, extra,
                            std::to_string(role->yuanbao), "0", std::to_string(role->level), NONE_TEXT, name, uid,
                            server->mServerName, pay->mCompany, pay->mCurrencyName});
            frame = "@ Android Pay: [";
            break;
        }
        case SDKPlatform::IOS:
            // The iOS order is its own: nine fields, the price before the order number, and the
            // pay id in both the fourth and the sixth place.
            payText = Join({std::to_string(price), orderNum, productName, payID, extra, payID, productId,
                            std::to_string(channelData->product_count_ios), uid});
            frame = "@ iOS Pay: [";
            break;
        case SDKPlatform::Other:
            payText = "[orderNum=" + orderNum + ", price=" + std::to_string(price) + "]\n" +
                      "[Pay: exchangeRate=" + std::to_string(pay->mExchangeRate) + ", company=" + pay->mCompany +
                      ", currencyName=" + pay->mCurrencyName + "]\n";
            frame = "@ Other Pay: [";
            break;
    }
    Log::LogWarning(frame + payText + "]");
    if (!AndroidCall("SDKDoPay", {payText})) {
        // The pay screen never opened: the purchase did not start.
        Log::LogError("=== KestrelSDKAgent:DirectBuy error, SDKDoPay failed!");
        return false;
    }
    return true;
}

// ---- pay results: "order id:message"

void KestrelSDKAgent::PayResult(const char* callback, const PayDelegate& slot, const char* slotName,
                                const char* warning, const std::optional<std::string>& msg) {
    // The common path of the four DidPay methods. It refuses a missing message, then an empty
    // slot, then a malformed text, each with a log line that names the callback, and only then
    // calls the slot with the order id and the message.
    const std::string head = std::string("=== KestrelSDKAgent:") + callback + " error, ";
    if (!msg) {
        Log::LogError(head + "msg is null!");
        return;
    }
    // The slot is empty before KestrelSDKCallback::Register and after UnRegister; a result
    // arriving then is logged as an error and dropped.
    if (!slot) {
        Log::LogError(head + slotName + " is null!");
        return;
    }
    Log::LogWarning(warning + *msg + "]");
    // Exactly one colon is accepted. "A17:ok" gives "A17" and "ok", while "A17" and "A17:code:5"
    // are refused. Either side may be empty: ":ok" passes with an empty order id.
    size_t colon = msg->find(':');
    if (colon == std::string::npos || msg->find(':', colon + 1) != std::string::npos) {
        Log::LogError(head + "content format is wrong!");
        return;
    }
    Global::SafelyInvoke(slot, msg->substr(0, colon), msg->substr(colon + 1));
}

// This method and the three after it differ only in the slot they call and in their log texts.
void KestrelSDKAgent::DidPaySucceed(const std::optional<std::string>& msg) {
    PayResult("DidPaySucceed", OnPaySuccessCallback, "OnPaySuccessCallBack", "@ SDK Pay Succeed, message : [", msg);
}

void KestrelSDKAgent::DidPayOrdered(const std::optional<std::string>& msg) {
    PayResult("DidPayOrdered", OnPayOrderedCallback, "OnPayOrderedCallBack", "@ SDK Pay Ordered, message : [", msg);
}

void KestrelSDKAgent::DidPayFailed(const std::optional<std::string>& msg) {
    PayResult("DidPayFailed", OnPayFailedCallback, "OnPayFailedCallBack", "@ SDK Pay Failed, message: [", msg);
}

void KestrelSDKAgent::DidPayCancelled(const std::optional<std::string>& msg) {
    PayResult("DidPayCancelled", OnPayCancelledCallback, "OnPayCancelledCallBack",
              "@ SDK Pay Cancelled, message : [", msg);
}

}  // namespace client
