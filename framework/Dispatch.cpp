/*
 * Tracks the window a running handler acts for, runs handlers so an escaping exception becomes an
 * error box rather than ending the program, and shows modal message boxes.
 */
#include "framework/Dispatch.h"

#include <exception>

#include "framework/Errors.h"
#include "framework/QtParts.h"
#include "framework/Seams.h"

namespace fw {
namespace {

Window*& Acting() {
  static Window* acting = nullptr;
  return acting;
}

void Report(const std::string& what) {
  // The keeper puts the keyboard focus back when the box closes.
  FocusKeeper keep;
  CurrentServices().messages->Error("An unexpected error occurred and the last action was stopped: " + what);
}

}  // namespace

// Saving the outer window lets nested scopes restore it in reverse order.
ActingFor::ActingFor(Window* window) : previous_(Acting()) { Acting() = window; }
ActingFor::~ActingFor() { Acting() = previous_; }
Window* ActingWindow() { return Acting(); }

bool RunGuarded(const std::function<bool()>& handler, bool fallback) {
  try {
    return handler();
  } catch (const RuntimeException& e) {
    Report(e.Kind() + ": " + e.what());
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("unknown error");
  }
  return fallback;
}

void RunGuarded(const std::function<void()>& handler) {
  RunGuarded(
      [&] {
        handler();
        return true;
      },
      false);
}

void MsgBox(const std::string& text) {
  FocusKeeper keep;
  CurrentServices().messages->Notice(text);
}

int64_t MsgBox(const std::string& text, int64_t style, const std::string& title) {
  FocusKeeper keep;
  return CurrentServices().messages->Question(text, style, title);
}

}  // namespace fw
