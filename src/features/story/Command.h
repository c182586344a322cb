#pragma once
// One instruction of a story row's command text: "name,arg,arg;name,arg". No quoting, no blanks
// removed, names compared case-sensitively. ToStoryAction hands each known name to the action
// generator, which checks the arguments.
#include <memory>
#include <string>
#include <vector>

namespace client::Story {

class StoryAction;
class StoryView;
class UniformStoryData;

class Command {
public:
    static constexpr const char* SwitchScene = "SwitchScene";
    static constexpr const char* InverseBgColor = "InverseBgColor";
    static constexpr const char* CancelInverseBgColor = "CancelInverseBgColor";
    static constexpr const char* TimePass = "TimePass";
    static constexpr const char* LoadCafeScene = "LoadCafeScene";
    static constexpr const char* UnloadCafeScene = "UnloadCafeScene";
    static constexpr const char* ChangeCafeTVImage = "ChangeCafeTVImage";
    static constexpr const char* ChangeCafeTVText = "ChangeCafeTVText";

    Command(const std::vector<std::string>& parts, StoryView* view, std::shared_ptr<UniformStoryData> cur,
            std::shared_ptr<UniformStoryData> prev);

    // None for a row without commands; empty pieces give commands with an empty name.
    static std::unique_ptr<std::vector<Command>> ParseCommands(StoryView* view, const std::shared_ptr<UniformStoryData>& cur,
                                                               const std::shared_ptr<UniformStoryData>& prev);
    static std::shared_ptr<StoryAction> ToStoryAction(const Command* cmd);
    // A plain substring test on the row's command text.
    static bool Contains(const UniformStoryData* data, const std::string& cmdName);

    std::vector<std::string> args;
    std::shared_ptr<UniformStoryData> current;
    std::string name;
    std::shared_ptr<UniformStoryData> previous;
    StoryView* storyView = nullptr;
};

}  // namespace client::Story
