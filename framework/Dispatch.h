#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace fw {

class Window;

// The window a running handler acts for: the window of the button pressed or
// of the menu whose item was chosen. A printout takes its title.
class ActingFor {
 public:
  explicit ActingFor(Window* window);
  ~ActingFor();
  ActingFor(const ActingFor&) = delete;
  ActingFor& operator=(const ActingFor&) = delete;

 private:
  Window* previous_;
};
// The innermost window a running handler acts for, or nullptr.
Window* ActingWindow();

// Runs a handler of the program. An exception that escapes it ends the
// handler, is shown in an error message box, and the program goes on.
void RunGuarded(const std::function<void()>& handler);
// As RunGuarded for a handler with a result; returns fallback when it failed.
bool RunGuarded(const std::function<bool()>& handler, bool fallback);

// Modal message boxes. A question with style kYesNoQuestion (Yes and No
// buttons with a question icon) answers kYes or kNo.
constexpr int64_t kYesNoQuestion = 36;
constexpr int64_t kYes = 6;
constexpr int64_t kNo = 7;
void MsgBox(const std::string& text);
int64_t MsgBox(const std::string& text, int64_t style, const std::string& title);

}  // namespace fw
