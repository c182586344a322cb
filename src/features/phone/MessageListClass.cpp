/*
 * Builds the bubbles of a text thread, one per story cell, and stacks them from the top down.
 * CreateNewNode makes or reuses a cell's bubble for its present step and queues an entry; Update
 * empties that queue, LayOut places and sizes each bubble, and Play grows the content and scrolls
 * to its end. Unseen steps on the left side wait for a timer, which changes the bubble and, where
 * its size matters, queues it again. Init must come first, since it records the viewport position
 * that the reset methods restore.
 */
#include "features/phone/MessageListClass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Utf8.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "features/audio/AudioManager.h"
#include "features/phone/IMessageCellClass.h"
#include "ui/widgets/Message_Conversation_Node.h"

namespace client {

namespace {

engine::RectTransform* MessageListRectOf(engine::GameObject* go) {
    return engine::IsAlive(go) ? go->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Text* TextOf(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<engine::Text>() : nullptr; }

float MessageListHeightOf(engine::GameObject* go) {
    engine::RectTransform* rect = MessageListRectOf(go);
    return rect ? rect->rect().height : 0.0f;
}

// The length of a text in 16-bit units.
int64_t Units(const std::string& text) {
    // Characters above 0xFFFF count as two, as in UTF-16: one letter and one emoji such as U+1F600
    // give 3. LayOut uses the count to estimate a line's width.
    int64_t units = 0;
    engine::utf8::ForEachCharacter(text, [&](std::string_view, char32_t cp) { units += cp > 0xFFFF ? 2 : 1; });
    return units;
}

// The typing indicator's own label: on the indicator or the first below it.
engine::Text* IndicatorLabel(engine::GameObject* indicator) {
    if (!engine::IsAlive(indicator)) return nullptr;
    if (auto* text = indicator->GetComponent<engine::Text>()) return text;
    return indicator->GetComponentInChildren<engine::Text>(true);
}

std::string MessageListLocalized(const std::shared_ptr<StoryCellClass>& cell) {
    return TextManager::GetInstance()->GetLocalizationString(cell->GetContentLanguageId(), true);
}

}  // namespace

// The last flag tells LayOut how to get the height: false takes it from the bubble's own rect,
// true works it out from the label and resizes the bubble to fit.
MessageListClass::NodeClass::NodeClass(int32_t nodeIndex, float nodeHeight, engine::GameObject* bubble, engine::GameObject* text,
                                       engine::GameObject* bg, StoryStatus status, bool measured)
    : index(nodeIndex), height(nodeHeight), obj(bubble), textObj(text), bgObj(bg), storyStatus(status), isUpdateSize(measured) {}

MessageListClass::MessageListClass() { HOTFIX_CTOR(MessageListClass, 0); }

void MessageListClass::RegisterComponent() {
    HOTFIX_STATIC_VOID(MessageListClass, RegisterComponent, 0);
    engine::ComponentFactory::Register<MessageListClass>("MessageListClass")
        .Field("viewportArea", &MessageListClass::viewportArea)
        .Field("contentArea", &MessageListClass::contentArea)
        .Field("nodeTemplate", &MessageListClass::nodeTemplate);
}

void MessageListClass::Init() {
    HOTFIX_VOID(MessageListClass, Init, 0);
    if (!viewportArea || !contentArea || !nodeTemplate) {
        Log::LogError(std::string("MessageListClass Init: viewportArea ") + (viewportArea ? "set" : "null") + ", contentArea " +
                      (contentArea ? "set" : "null") + ", nodeTemplate " + (nodeTemplate ? "set" : "null"));
        return;
    }
    const engine::Rect view = viewportArea->rect();
    // Puts the content flush with its parent's top and left edges at the viewport's size, the
    // smallest height that Play later gives it.
    contentArea->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0, view.height);
    contentArea->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, 0, view.width);
    // The template is only a source for copies and must not show as a bubble itself; CreateNode
    // switches each copy on.
    nodeTemplate->gameObject()->SetActive(false);
    // The rest position: SetViewPos adds its offset to it and ResetViewPos returns to it.
    viewPos = viewportArea->localPosition();
}

void MessageListClass::Reset() {
    HOTFIX_VOID(MessageListClass, Reset, 0);
    // The map also reaches bubbles whose list entry was emptied by RefeshPoolList, which the
    // second loop could not find. A bubble held in both places is destroyed once, because its
    // other reference then tests as empty.
    for (auto& [cell, bubble] : objDic)
        if (bubble) engine::DestroyImmediate(bubble.get());
    for (auto& node : nodeClassList)
        if (node && node->obj) engine::DestroyImmediate(node->obj.get());
    nodeClassList.clear();
    objDic.clear();
    ResetViewPos();
    ResetContentPos();
}

engine::GameObject* MessageListClass::CreateNewNode(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_FN(MessageListClass, CreateNewNode, 0, cell);
    auto node = CreateNode(cell);
    if (!node || !node->obj) return nullptr;
    // A reused bubble may have been hidden by RefeshPoolList, so it is switched on again here.
    node->obj->SetActive(true);
    return node->obj.get();
}

// Meant to be called for each step of a cell. The first call makes the bubble; later calls find it
// in objDic and restyle the same one, so a line that goes from a false start to its text stays in
// one bubble. Returns null without a cell, a template or a content area.
std::shared_ptr<MessageListClass::NodeClass> MessageListClass::CreateNode(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_FN(MessageListClass, CreateNode, 0, cell);
    if (!cell || !nodeTemplate || !contentArea) return nullptr;
    engine::GameObject* bubble = nullptr;
    if (auto found = objDic.find(cell); found != objDic.end() && found->second) {
        bubble = found->second.get();
    } else {
        bubble = engine::Instantiate(nodeTemplate->gameObject(), contentArea.get(), false);
        bubble->transform()->SetLocalScale({1, 1, 1});
        bubble->SetActive(true);
        bubble->SetName(std::to_string(nodeClassList.size()));
        objDic[cell] = engine::Ref<engine::GameObject>(bubble);
        Message_Conversation_Node made(bubble);
        auto* line = dynamic_cast<IMessageCellClass*>(cell.get());
        // Read once and captured by value. The button is registered only when the bubble is made,
        // so later steps of the cell do not add another handler. A cell of another class gives 0.
        const uint32_t soundId = line ? line->GetSoundId() : 0;
        engine::Ref<engine::GameObject> held(bubble);
        if (made.Sound)
            Global::RegisterButtonClick(made.Sound.get(), DelegateUtils::GameObjectDelegate::Bind(this, [this, held, soundId](engine::GameObject*) {
                                            if (held) PlayVoice(held.get(), soundId);
                                        }),
                                        true);
    }
    Message_Conversation_Node node(bubble);
    float textHeight = 0;
    bool measured = false;
    const FaceTimeStorySpeakerType speaker = cell->GetSpeakType();
    // Copied now because the cell may have moved on to another step by the time a timer fires;
    // Reveal must work with the step the timer was set for.
    const StoryStatus status = cell->storyStatus;
    auto* line = dynamic_cast<IMessageCellClass*>(cell.get());
    const float pointTime = line ? line->GetPointTime() : 0.0f;
    engine::Ref<engine::GameObject> held(bubble);
    // The right side shows its text at once, without a timer. The label's layout is rebuilt
    // immediately so that LayOut finds its present size and not that of the template text.
    if (speaker == FaceTimeStorySpeakerType::WomenSpeak) {
        node.SetText(node.RightText.get(), MessageListLocalized(cell));
        if (engine::RectTransform* label = MessageListRectOf(node.RightText.get())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(label);
        measured = true;
    } else if (speaker == FaceTimeStorySpeakerType::MenSpeak) {
        // A line already seen goes straight to its final look; an unseen one waits for its point
        // time.
        const bool played = cell->IsAlreadyFinish();
        // The label first takes the typing indicator's text, so the bubble is sized to that short
        // text until the line itself is written. Without an indicator label it is blank.
        if (status == StoryStatus::Speak) {
            engine::Text* indicator = IndicatorLabel(node.PointPointPoint.get());
            node.SetText(node.LeftText.get(), indicator ? indicator->text() : std::string());
        }
        if (status == StoryStatus::Cancel) {
            if (played) {
                textHeight = MessageListHeightOf(node.Cancel.get());
                // This reaches only an entry already in the list. For a bubble just made there is
                // none yet, and the height travels in the new entry created below.
                CallbackUpdate(bubble, textHeight);
                SetMessage_Conversation_NodeActive(bubble, status, true);
            } else {
                // An unseen withdrawal leaves the bubble as it looks now, without the typing
                // indicator, until the point time has passed. The bubble is held by reference and
                // tested first, since Reset may have destroyed it while the timer ran.
                TimerManager::GetInstance()->AddTimer(pointTime, DelegateUtils::VoidDelegate::Bind(this, [this, held] {
                                                          if (!held) return;
                                                          Message_Conversation_Node later(held.get());
                                                          if (!later.Sound) return;
                                                          CallbackUpdate(held.get(), MessageListHeightOf(later.Cancel.get()));
                                                          SetMessage_Conversation_NodeActive(held.get(), StoryStatus::Cancel, true);
                                                      }),
                                                      nullptr);
            }
        } else {
            SetMessage_Conversation_NodeActive(bubble, status, true);
            if (played) {
                if (status == StoryStatus::Sound) textHeight = MessageListHeightOf(node.Sound.get());
                if (status == StoryStatus::Speak) node.SetText(node.LeftText.get(), MessageListLocalized(cell));
                // The final content is in place, so LayOut can fit the bubble on its first pass.
                measured = true;
            } else {
                // Overrides the call above: the text is scaled away, the voice and withdrawal
                // parts are off and the typing indicator is on until Reveal runs.
                SetMessage_Conversation_NodeActive(bubble, status, false);
                TimerManager::GetInstance()->AddTimer(
                    pointTime, DelegateUtils::VoidDelegate::Bind(this, [this, held, cell, status] { Reveal(held.get(), cell, status); }),
                    nullptr);
            }
        }
    }
    // Each side is tested on its own, so a speaker that is neither of the two hides both.
    if (node.Left) node.Left->SetActive(speaker == FaceTimeStorySpeakerType::MenSpeak);
    if (node.Right) node.Right->SetActive(speaker == FaceTimeStorySpeakerType::WomenSpeak);
    const bool self = speaker == FaceTimeStorySpeakerType::WomenSpeak;
    auto entry = std::make_shared<NodeClass>(static_cast<int32_t>(nodeClassList.size()), textHeight, bubble,
                                             self ? node.RightText.get() : node.LeftText.get(),
                                             self ? node.BgSelf.get() : node.BgOpponent.get(), status, measured);
    // The queue and the list share one entry, so a height stored by LayOut is at once part of the
    // height sums.
    tempNodeClassList.push_back(entry);
    // A later step replaces its bubble's entry in the same slot. Appending it would count the
    // bubble twice and push the following ones too far down.
    auto same = std::find_if(nodeClassList.begin(), nodeClassList.end(), [&](const auto& n) { return n && n->obj.get() == bubble; });
    if (same != nodeClassList.end())
        *same = entry;
    else
        nodeClassList.push_back(entry);
    return entry;
}

// Ends the wait of an unseen step. It runs from a timer, so the bubble may be gone, and status is
// the captured step, not the cell's present one.
void MessageListClass::Reveal(engine::GameObject* bubble, const std::shared_ptr<StoryCellClass>& cell, StoryStatus status) {
    HOTFIX_VOID(MessageListClass, Reveal, 0, bubble, cell, status);
    if (!engine::IsAlive(bubble)) return;
    Message_Conversation_Node node(bubble);
    if (!node.Sound) return;
    switch (status) {
        case StoryStatus::Speak:
            node.SetText(node.LeftText.get(), MessageListLocalized(cell));
            // A height of 0 keeps the stored one; the call is needed to mark the entry as measured
            // and queue it, so that the next Update fits the bubble to the new text.
            CallbackUpdate(bubble, 0);
            SetMessage_Conversation_NodeActive(bubble, status, true);
            break;
        // A false start never shows text: the typing indicator that CreateNode switched on simply
        // stays.
        case StoryStatus::Delete:
            break;
        case StoryStatus::Sound:
            CallbackUpdate(bubble, MessageListHeightOf(node.Sound.get()));
            SetMessage_Conversation_NodeActive(bubble, status, true);
            break;
        default:
            // For a status with no part of its own, this switches off the indicator and leaves the
            // text, voice and withdrawal parts hidden too.
            SetMessage_Conversation_NodeActive(bubble, status, true);
            break;
    }
}

// Shows either the part that belongs to the step or the typing indicator. With Speak and isShow
// true, the text has scale 1 and the indicator is off; with isShow false, the text has scale 0 and
// the indicator is on, while the text layout node stays active in both cases.
void MessageListClass::SetMessage_Conversation_NodeActive(engine::GameObject* obj, StoryStatus status, bool isShow) {
    HOTFIX_VOID(MessageListClass, SetMessage_Conversation_NodeActive, 0, obj, status, isShow);
    if (!engine::IsAlive(obj)) return;
    Message_Conversation_Node node(obj);
    const bool textStep = status == StoryStatus::Speak || status == StoryStatus::Delete;
    const engine::Vector3 scale = isShow && textStep ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0};
    // Scaled to 0 instead of deactivated: the rects keep their sizes, which LayOut still reads and
    // sets while the indicator is showing.
    if (node.LeftText) node.LeftText->transform()->SetLocalScale(scale);
    if (node.BgOpponent) node.BgOpponent->transform()->SetLocalScale(scale);
    if (node.Sound) node.Sound->SetActive(isShow && status == StoryStatus::Sound);
    if (node.Cancel) node.Cancel->SetActive(isShow && status == StoryStatus::Cancel);
    if (node.PointPointPoint) node.PointPointPoint->SetActive(!isShow);
    if (node.LeftTextLayout) node.LeftTextLayout->SetActive(textStep || !isShow);
}

// Marks the bubble's entry as measured and queues it for the next Update. A height above 0
// replaces the stored one; 0 leaves it. An unknown or null object changes nothing.
void MessageListClass::CallbackUpdate(engine::GameObject* obj, float height) {
    HOTFIX_VOID(MessageListClass, CallbackUpdate, 0, obj, height);
    for (auto& node : nodeClassList) {
        if (!node || node->obj.get() != obj || !obj) continue;
        if (height > 0) node->height = height;
        node->isUpdateSize = true;
        tempNodeClassList.push_back(node);
    }
}

// Each bubble counts with one gap above it: if spaceY were 10, heights of 40 and 60 would give 10
// + 40 + 10 + 60 = 120.
float MessageListClass::GetAllNodeHeight() {
    HOTFIX_FN(MessageListClass, GetAllNodeHeight, 0);
    float sum = 0;
    for (const auto& node : nodeClassList)
        if (node) sum += spaceY + node->height;
    return sum;
}

// Stops before the given bubble, so the result is the bottom edge of the one above it. With a gap
// of 10 and a first bubble of 40, the second gets 50. A null or unlisted object gives the full
// height.
float MessageListClass::GetAllNodeHeight(engine::GameObject* obj) {
    HOTFIX_FN(MessageListClass, GetAllNodeHeight, 1, obj);
    float sum = 0;
    for (const auto& node : nodeClassList) {
        if (!node) continue;
        if (node->obj.get() == obj && obj) break;
        sum += spaceY + node->height;
    }
    return sum;
}

float MessageListClass::GetViewHeight() {
    HOTFIX_FN(MessageListClass, GetViewHeight, 0);
    return viewportArea ? viewportArea->rect().height : 0.0f;
}

bool MessageListClass::IsMoveView(float h) {
    HOTFIX_FN(MessageListClass, IsMoveView, 0, h);
    // True once the bubbles end less than h above the view's bottom edge, or below it. With h 200
    // and a view of 800, bubbles of 650 give -150 > -200, true; bubbles of 550 give -250, false.
    return GetAllNodeHeight() - GetViewHeight() > -h;
}

void MessageListClass::SetViewPos(float h) {
    HOTFIX_VOID(MessageListClass, SetViewPos, 0, h);
    // The offset is taken from the recorded position and not the present one, so repeated calls do
    // not add up.
    if (viewportArea) viewportArea->SetLocalPosition({viewPos.x, viewPos.y + h, viewPos.z});
}

void MessageListClass::ResetViewPos() {
    HOTFIX_VOID(MessageListClass, ResetViewPos, 0);
    if (viewportArea) viewportArea->SetLocalPosition(viewPos);
}

void MessageListClass::ResetContentPos() {
    HOTFIX_VOID(MessageListClass, ResetContentPos, 0);
    if (contentArea) contentArea->SetLocalPosition({0, 0, 0});
}

void MessageListClass::Update() {
    HOTFIX_VOID(MessageListClass, Update, 0);
    if (tempNodeClassList.empty()) return;
    // The queue is moved out before the loop, so that an entry added while it runs would wait for
    // the next Update instead of disturbing the iteration. Entries keep their order, which matters
    // because a bubble's place depends on the heights before it.
    auto queued = std::move(tempNodeClassList);
    tempNodeClassList.clear();
    for (const auto& node : queued) {
        // A bubble destroyed by Reset since it was queued is dropped, not laid out.
        if (!node || !node->obj) continue;
        LayOut(node);
        // Runs after each bubble, because LayOut may have changed a height and with it the total
        // that Play scrolls by.
        Play();
    }
}

void MessageListClass::LayOut(const std::shared_ptr<NodeClass>& node) {
    HOTFIX_VOID(MessageListClass, LayOut, 0, node);
    engine::RectTransform* rect = MessageListRectOf(node->obj.get());
    if (!rect) return;
    // Positions go down from the content's origin, hence the minus. The sum ends at the bubble
    // above, so one more gap is added: a sum of 50 and a gap of 10 give y = -60.
    rect->SetLocalPosition({0, -(GetAllNodeHeight(node->obj.get()) + spaceY), 0});
    if (contentArea) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, contentArea->rect().width);
    engine::RectTransform* label = MessageListRectOf(node->textObj.get());
    engine::RectTransform* bg = MessageListRectOf(node->bgObj.get());
    engine::Text* text = TextOf(node->textObj.get());
    // The label's sideways offset is taken as the padding, and is applied on both sides and at top
    // and bottom.
    const float margin = label ? std::fabs(label->anchoredPosition().x) : 0.0f;
    // A rough line width that counts each 16-bit unit as one font size wide: 5 units at size 30
    // give 150. The product is formed in 64 bits.
    const int64_t lf = text ? Units(text->text()) * static_cast<int64_t>(text->fontSize()) : 0;
    const bool speak = node->storyStatus == StoryStatus::Speak;
    // A bubble not yet measured keeps its height, which is only read back for the sums. Its
    // background shrinks when the text is short: with a label 400 wide, an estimate of 150 and a
    // margin of 20, it becomes 190 wide.
    if (!node->isUpdateSize) {
        if (speak && label && bg && text && label->rect().width > static_cast<float>(lf))
            bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(lf) + 2 * margin);
        node->height = rect->rect().height;
        return;
    }
    auto* fitter = engine::IsAlive(node->textObj.get()) ? node->textObj->GetComponent<engine::ContentSizeFitter>() : nullptr;
    auto* element = engine::IsAlive(node->textObj.get()) ? node->textObj->GetComponent<engine::LayoutElement>() : nullptr;
    // Without these parts the bubble keeps the place and width set above, and its entry keeps its
    // former height.
    if (!fitter || !label || !element || !bg) return;
    // The element's minimum keeps short lines from giving a bubble that is too low: a preferred
    // height of 36, a minimum of 60 and a margin of 20 give 60 + 40 = 100.
    const float h = std::max(engine::LayoutUtility::GetPreferredHeight(label), element->minHeight()) + 2 * margin;
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    // The label is narrowed before the background is sized, because the background takes its width
    // from the label's new rect. A text whose estimate reaches the label's width leaves the label
    // as it is.
    if (speak && text && label->rect().width > static_cast<float>(lf))
        label->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(lf));
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->rect().width + 2 * margin);
    node->height = h;
}

void MessageListClass::Play() {
    HOTFIX_VOID(MessageListClass, Play, 0);
    if (nodeClassList.empty() || !contentArea) return;
    const float all = GetAllNodeHeight();
    const float view = GetViewHeight();
    // The content is never lower than the view. With 1000 of bubbles and a view of 800 it becomes
    // 1000 high and moves up by 200, so the last 800 show; with 600 it stays at 800 and its
    // position is left alone.
    contentArea->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(view, all));
    const float d = all - view;
    if (d > 0) contentArea->SetLocalPosition({0, d, 0});
}

void MessageListClass::PlayVoice(engine::GameObject* bubble, uint32_t soundId) {
    HOTFIX_VOID(MessageListClass, PlayVoice, 0, bubble, soundId);
    Message_Conversation_Node node(bubble);
    // Must be set before PlayerSound, which animates whatever icon this holds.
    soundImage = node.Sound_Image_icon;
    PlayerSound();
    AudioManager* audio = AudioManager::GetInstance();
    if (!audio) return;
    // Has to come before Play, or it would stop the new voice as well.
    audio->StopAll();
    audio->Play(SoundGroupType::Dialog, static_cast<int32_t>(soundId), 0, 0, transform(),
                OnSoundStartCallback::Method(this, &MessageListClass::OnPlaySoundCallBack));
}

// Fills the voice icon from 0 to 1 and sets a timer to run itself again after 0.5, the length of
// the tween, so the icon keeps filling until OnPlaySoundCallBack removes the timer.
void MessageListClass::PlayerSound() {
    HOTFIX_VOID(MessageListClass, PlayerSound, 0);
    const auto again = DelegateUtils::VoidDelegate::Method(this, &MessageListClass::PlayerSound);
    // One repeating timer at a time, however often the icon is tapped.
    TimerManager::GetInstance()->RemoveTimer(again);
    engine::Ref<engine::Image> icon(soundImage ? soundImage->GetComponent<engine::Image>() : nullptr);
    // With the icon gone the loop ends here, since its timer was removed above and no new one is
    // set.
    if (!icon) return;
    icon->SetFillAmount(0);
    // Both lambdas hold their own reference, so a tween that outlives the icon reads 1 and writes
    // nothing.
    engine::Tweens::Fill([icon] { return icon ? icon->fillAmount() : 1.0f; },
                         [icon](float v) {
                             if (icon) icon->SetFillAmount(v);
                         },
                         1.0f, 0.5f);
    TimerManager::GetInstance()->AddTimer(0.5f, again, nullptr);
}

// Ends the waiting animation when the sound starts: the icon is set to full and the timer removed.
// The delegate is built anew here, so it must name the same object and method as the one
// PlayerSound registered.
void MessageListClass::OnPlaySoundCallBack(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData) {
    HOTFIX_VOID(MessageListClass, OnPlaySoundCallBack, 0, handle, assetId, source, userData);
    if (engine::Image* icon = soundImage ? soundImage->GetComponent<engine::Image>() : nullptr) icon->SetFillAmount(1);
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &MessageListClass::PlayerSound));
}

// Hides bubbles that lie wholly above the visible part, where top is how far the content has moved
// up. With top at 200, a bubble at y -100 with height 60 ends at 160 and is hidden; with height
// 120 it ends at 220 and stays.
void MessageListClass::RefeshPoolList() {
    HOTFIX_VOID(MessageListClass, RefeshPoolList, 0);
    if (!contentArea) return;
    const float top = std::fabs(contentArea->localPosition().y);
    for (auto& node : nodeClassList) {
        if (!node || !node->obj) continue;
        engine::GameObject* obj = node->obj.get();
        engine::Transform* place = obj ? obj->transform() : nullptr;
        if (place && std::fabs(place->localPosition().y) + node->height < top) {
            // Only the entry's reference is dropped. The entry keeps its height, so the bubbles
            // below do not move, and objDic still holds the object for Reset to destroy or
            // CreateNode to reuse.
            node->obj = {};
            obj->SetActive(false);
        }
    }
}

HOTFIX_EXPOSE(MessageListClass, spaceY, Init, Reset, Play, IsMoveView);

}  // namespace client
