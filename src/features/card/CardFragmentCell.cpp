/*
 * Draws one card fragment entry and answers a click on it. Awake looks up the nodes, and
 * SetItemData wraps the item, redraws the cell and registers the click. Draw fills the texts and
 * the slider, then keeps the cell transparent until four pictures have reported in, through a
 * counter the cell owns and the load callbacks hold weakly. A click asks for confirmation before
 * sending the compound request, or tries the fragment's inner link when it cannot be compounded.
 */
#include "features/card/CardFragmentCell.h"

#include <string>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Slider.h"
#include "features/card/CardCG.h"
#include "features/card/CardFragmentData.h"
#include "features/card/CardFragmentMsgProxy.h"
#include "features/player/CardUtility.h"
#include "features/player/InnerLinkModel.h"
#include "net/MsgProxyManager.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {

// Has to equal the number of entries in Draw's sprite table. Set higher, the cell would stay
// transparent; set lower, it would appear before its last picture.
constexpr int32_t kQualitySprites = 4;
constexpr uint32_t kStarPlaces = 6;

// Fills in the first "{0}" only: "Combine {0}?" with "Rose" becomes "Combine Rose?". A text
// without the mark comes back unchanged.
std::string FormatFirst(std::string format, const std::string& arg) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, arg);
    return format;
}

}  // namespace

CardFragmentCell::CardFragmentCell() { HOTFIX_CTOR(CardFragmentCell, 0); }

void CardFragmentCell::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardFragmentCell, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardFragmentCell>("CardFragmentCell");
}

void CardFragmentCell::Awake() {
    HOTFIX_VOID(CardFragmentCell, Awake, 0);
    BindNodes();
}

void CardFragmentCell::BindNodes() {
    HOTFIX_VOID(CardFragmentCell, BindNodes, 0);
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) return;
    // The lookup logs no error for a missing part, since layouts may leave parts out; Draw tests
    // each reference before using it.
    auto find = [root](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name)); };
    mFrame = find("Frame");
    mIcon = find("CardIcon");
    mAttribute = find("Attribute");
    // The text is searched for beneath the attribute node, so without that node there is nothing
    // to search and the reference stays empty.
    mAttributeText = mAttribute ? engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(mAttribute.get(), "AttributeText"))
                                : engine::Ref<engine::GameObject>();
    mTextName = find("Name");
    mTextCount = find("Count");
    mStars = find("Stars");
    mBG = find("BG");
    mQualityIcon = find("QualityIcon");
    mSlider = find("Slider");
    mRedDot = find("RedDot");
}

void CardFragmentCell::SetItemData(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(CardFragmentCell, SetItemData, 0, item);
    // A null item leaves the earlier data, drawing and click handler in place.
    if (!item) {
        Log::LogError("CardFragmentCell.SetItemData: item is null.");
        return;
    }
    mFragmentData = std::make_shared<CardFragmentData>(item);
    Draw();
    Global::RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &CardFragmentCell::OnClickCell), true);
}

void CardFragmentCell::Draw() {
    HOTFIX_VOID(CardFragmentCell, Draw, 0);
    if (!mFragmentData) {
        Log::LogError("CardFragmentCell.Draw: no fragment data.");
        return;
    }
    CardFragmentData& data = *mFragmentData;
    const CardProperty property = data.GetCardProperty();
    const uint32_t quality = data.GetCardQuality();
    if (mTextName) Global::SetItemText(mTextName.get(), data.GetName());
    if (mAttributeText) {
        Global::SetItemText(mAttributeText.get(), CardUtility::GetCardAttributeText(property));
        Global::SetTextColor(mAttributeText.get(), CardUtility::GetCardAttributeTextColor(property));
    }
    if (mTextCount)
        Global::SetItemText(mTextCount.get(), std::to_string(data.GetCount()) + "/" + std::to_string(data.GetMinCompoundCount()));
    // The casts come before the division, or whole numbers would cut 30 of 40 down to 0 instead of
    // 0.75. The ratio is not capped: 50 of 40 gives 1.25, and GetSliderValue returns it like that.
    mSliderValue = static_cast<float>(data.GetCount()) / static_cast<float>(data.GetMinCompoundCount());
    if (mSlider)
        if (auto* slider = mSlider->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(mSliderValue);
    if (mIcon)
        if (CardCG* cg = mIcon->GetComponent<CardCG>()) cg->SetAssetIcon(data.GetCardPictureID(), false);

    // The cell shows only once its four quality and attribute pictures are in.
    engine::GameObject* root = gameObject();
    engine::Ref<engine::CanvasGroup> group(Global::AddComponentIfNotExist<engine::CanvasGroup>(root));
    // Must come before the pictures are requested or counted. If the fourth report arrived within
    // the loop below, setting the alpha to 0 afterwards would hide a finished cell.
    group->SetAlpha(0);
    // Each drawing gets a new counter, and replacing the old one frees it. Callbacks left over
    // from an earlier drawing then find their weak pointer expired and cannot count towards this
    // one, for instance when the cell is given another item with two pictures still loading.
    mLoaded = std::make_shared<int32_t>(0);
    std::weak_ptr<int32_t> counter = mLoaded;
    auto loaded = [counter, group]() {
        auto count = counter.lock();
        if (!count) return;  // a later drawing took over
        // The count may mix both sources: with no "Frame" in the layout, one is counted at once
        // and the other three come from loads.
        if (++*count == kQualitySprites && group) group->SetAlpha(1);
    };
    // The callback's arguments are ignored, so each call counts as one report whatever the load
    // operation holds.
    auto done = LoadAssetByIDCallBack::Bind(root, [loaded](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) { loaded(); });
    struct Sprite {
        engine::GameObject* node;
        uint32_t asset;
        bool fade;
    };
    const Sprite sprites[] = {{mFrame.get(), CardUtility::GetCardFrame(quality, false), false},
                              {mAttribute.get(), CardUtility::GetCardAttributeImage(property, false), false},
                              {mQualityIcon.get(), CardUtility::GetCardSmallQualityIcon(quality), false},
                              {mBG.get(), CardUtility::GetCardBG_Quality(quality), true}};
    for (const Sprite& s : sprites) {
        // A part the layout lacks counts as in place, or the cell would never show.
        if (!s.node) {
            loaded();
            continue;
        }
        if (s.fade)
            UIAssetSpecify::LoadAndSetSpriteWithAlpha(s.node, static_cast<int32_t>(s.asset), false, done);
        else
            UIAssetSpecify::LoadAndSetSprite(s.node, static_cast<int32_t>(s.asset), false, done);
    }

    // Places beyond the star level are hidden explicitly, because a cell drawn before may still
    // show them. At star level 4, places 5 and 6 go dark.
    if (mStars) {
        for (uint32_t i = 1; i <= kStarPlaces; ++i)
            if (engine::GameObject* star = Global::GetGameObjectNoErrorLog(mStars.get(), "Star_" + std::to_string(i)))
                Global::ShowItem(star, i <= data.GetCardStarLevel());
    }
    if (mRedDot) Global::ShowItem(mRedDot.get(), data.CanCompound());
}

void CardFragmentCell::OnClickCell(engine::GameObject* go) {
    HOTFIX_VOID(CardFragmentCell, OnClickCell, 0, go);
    if (!mFragmentData) return;
    if (!mFragmentData->CanCompound()) {
        ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(mFragmentData->GetInnerLinkPath());
        return;
    }
    // The sid is copied out so that the answer acts on the fragment that was clicked. While the
    // box is open the cell may be given other data or be destroyed, and the callback touches
    // neither.
    const uint32_t sid = mFragmentData->GetSID();
    const std::string message = FormatFirst(
        TextManager::GetInstance()->GetLocalizationString(TEXT_COMPOUND_CONFIRM, true), mFragmentData->GetCardName());
    // Only a yes sends the request; any other answer leaves everything as it was.
    MsgBoxView::Show(message, DelegateUtils::BoolDelegate([sid](bool yes) {
                         if (yes) MsgProxyManager::GetRequired<CardFragmentMsgProxy>()->SendCardCompound(sid);
                     }),
                     true, "", "");
}

// Null until SetItemData has received an item.
std::shared_ptr<CardFragmentData> CardFragmentCell::GetFragmentData() {
    HOTFIX_FN(CardFragmentCell, GetFragmentData, 0);
    return mFragmentData;
}

// The ratio from the latest drawing, kept even when the layout has no slider.
float CardFragmentCell::GetSliderValue() {
    HOTFIX_FN(CardFragmentCell, GetSliderValue, 0);
    return mSliderValue;
}

}  // namespace client
