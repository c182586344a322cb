#pragma once
// What the voice and video call players share: a line typed into its label, a tap that finishes
// the typing first, the answers of an option line in the option pop-up, and the model's notices
// of a reset (the call from its start) and of a completion (the reset button).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"

namespace client {
class FaceTimeStoryRoot;
class StoryTemplateBase;
}  // namespace client

namespace client::phonecall {

// The call id a player view is opened with; false for another parameter.
bool CallId(const std::any& param, uint32_t& id);

// Types the text into the label through the typewriter; `done` runs once it is typed, at once
// for an empty text. The typewriter still typing, or none.
engine::Behaviour* TypeLine(engine::GameObject* label, const std::string& text, std::function<void()> done);

// A tap while a line is typing shows the whole line and is used up: true then, the typing cleared.
bool CompleteTyping(engine::Ref<engine::Behaviour>& typing);

// The option pop-up with the line's answers; the one picked plays on in the call.
void ShowOptions(const StoryTemplateBase& row, const std::shared_ptr<FaceTimeStoryRoot>& player);

// The conversation model's notice: a reset gives the call's id to `reset`, a completion calls
// `completed`; others are not the call's.
void OnCallModelNotice(int32_t type, const std::any& obj, const std::function<void(uint32_t id)>& reset,
                       const std::function<void()>& completed);

}  // namespace client::phonecall
