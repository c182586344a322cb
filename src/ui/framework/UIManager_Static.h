#pragma once
// Opens and closes views by name for callers that hold no view manager (scripts among them).
#include <any>
#include <string>

namespace client {

class UIManager_Static {
public:
    static void Show(const std::string& dlgName, std::any param);
    static void Close(const std::string& dlgName);
};

}  // namespace client
