#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Errors.h"
#include "framework/EventLoop.h"
#include "tests/support/Scripted.h"

namespace {

int RunProgram(const std::function<void()>& early, const std::function<void()>& late, bool& tornDown) {
  char name[] = "ovra";
  char* argv[] = {name, nullptr};
  int status = fw::RunApplication(1, argv, early, late, [&] { tornDown = true; });
  testing_support::InstallScriptedServices();  // the run put the desktop ones in
  return status;
}

}  // namespace

TEST(RunApplication, AStartUpErrorIsPrintedAndGivesStatusOne) {
  bool tornDown = false;
  bool lateRan = false;
  testing::internal::CaptureStderr();
  int status = RunProgram([] { throw std::runtime_error("no tables"); }, [&] { lateRan = true; }, tornDown);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(lateRan);
  EXPECT_TRUE(tornDown);
  EXPECT_NE(printed.find("start-up failed"), std::string::npos);
  EXPECT_NE(printed.find("no tables"), std::string::npos);

  testing::internal::CaptureStderr();
  status = RunProgram([] {}, [] { throw fw::NilObjectException("no window"); }, tornDown);
  printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(printed.find("NilObjectException: no window"), std::string::npos);
}
