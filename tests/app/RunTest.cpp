/*
 * Exercises fw::RunApplication the way a program other than this one would call it. A throw from
 * either start-up step prints one line, under the caller's name, to stderr and gives status 1,
 * while teardown still runs. With no display, neither step runs and teardown does not either; the
 * caller's own hint is printed and the status is 1, both for a foreign caller and for ovra::Main.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/Errors.h"
#include "framework/EventLoop.h"
#include "tests/support/Scripted.h"

namespace {

// Words of a caller that is not the program, so what is printed can only
// have come from the caller.
const fw::StartupMessages kOtherProgram{.programName = "other-program",
                                        .displayHint = "start-other --virtual"};

// Passes a one-element argv, and records through the teardown callback whether teardown ran. The
// scripted services are put back afterwards so later code does not use the desktop ones.
int RunProgram(const std::function<void()>& early, const std::function<void()>& late, bool& tornDown) {
  char name[] = "other-program";
  char* argv[] = {name, nullptr};
  int status = fw::RunApplication(1, argv, kOtherProgram, early, late, [&] { tornDown = true; });
  testing_support::InstallScriptedServices();  // the run put the desktop ones in
  return status;
}

// Takes away every sign of a display for its lifetime.
class NoDisplay {
 public:
  // Records each variable's value, or that it was absent, before unsetting it, so the toolkit
  // finds no platform setting and no display.
  NoDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
  }
  // Puts back only the variables that had a value; those that were absent before stay unset.
  ~NoDisplay() {
    for (const auto& [name, value] : saved_)
      if (value) setenv(name, value->c_str(), 1);
  }
  // Copying is disabled so that the saved values are restored exactly once.
  NoDisplay(const NoDisplay&) = delete;
  NoDisplay& operator=(const NoDisplay&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(RunApplication, AStartUpErrorIsPrintedUnderTheCallersNameAndGivesStatusOne) {
  bool tornDown = false;
  bool lateRan = false;
  testing::internal::CaptureStderr();
  // Here the early step throws, so the late step never runs, but teardown still does.
  int status = RunProgram([] { throw std::runtime_error("no tables"); }, [&] { lateRan = true; }, tornDown);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(lateRan);
  EXPECT_TRUE(tornDown);
  EXPECT_EQ(printed, "other-program: start-up failed: no tables\n");

  testing::internal::CaptureStderr();
  status = RunProgram([] {}, [] { throw fw::NilObjectException("no window"); }, tornDown);
  printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  // This message carries the exception's type name in front of its text, unlike the runtime_error
  // message above.
  EXPECT_EQ(printed, "other-program: start-up failed: NilObjectException: no window\n");
}

TEST(RunApplication, WithoutADisplayNothingStartsAndTheCallersHintIsShown) {
  struct Case {
    const char* caller;
    std::function<int()> run;
    std::string said;
  };
  bool started = false;
  bool tornDown = false;
  const std::vector<Case> cases = {
      {"another program",
       [&] { return RunProgram([&] { started = true; }, [&] { started = true; }, tornDown); },
       "other-program: no display found. Start it on a desktop session, or under a virtual display:\n"
       "  start-other --virtual\n"},
      {"this program",
       [] {
         char name[] = "ovra";
         char* argv[] = {name, nullptr};
         return ovra::Main(1, argv);
       },
       "ovra: no display found. Start it on a desktop session, or under a virtual display:\n"
       "  xvfb-run -a ./run\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    int status = 0;
    testing::internal::CaptureStderr();
    {
      // The inner scope restores the environment before the output is compared and before the next
      // case runs.
      NoDisplay none;
      status = c.run();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(status, 1);
  }
  // Both flags are still false after the two cases, which shows that no start-up step and no
  // teardown ran without a display.
  EXPECT_FALSE(started);
  EXPECT_FALSE(tornDown);
}
