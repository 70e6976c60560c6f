#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace fw {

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
