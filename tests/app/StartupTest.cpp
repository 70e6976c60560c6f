/*
 * Checks the program's state right after start-up under ProgramTest. Only the about window is
 * open, the App singleton holds its version fields and empty arrays, and two file types are
 * registered. Every App array accepts index 0 and its last index, and throws OutOfBoundsException
 * at last+1 and at -1. An error inside a guarded handler is shown as an error message and the
 * program keeps running. Without an application object, App::Instance throws NilObjectException.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "info/AboutWnd.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"

using namespace testing_support;

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, AboutWindowOpensAloneOverAnEmptyApplicationObject) {
  auto windows = fw::WindowRegistry::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(dynamic_cast<ovra::AboutWnd*>(windows[0]), nullptr);
  EXPECT_TRUE(windows[0]->Visible());
  // OpenInstance only finds an open window; unlike ImplicitInstance, it never builds one.
  EXPECT_EQ(fw::OpenInstance<ovra::ControlWnd>(), nullptr);

  ovra::App& app = ovra::App::Instance();
  EXPECT_EQ(&app, &ovra::App::Instance());
  EXPECT_EQ(app.menuBar, &ovra::Menu::Instance());
  EXPECT_EQ(app.ShortVersion, "2.0");
  EXPECT_EQ(app.PackageInfo, "OVRA Zorevodav");
  EXPECT_EQ(app.MajorVersion, 2);
  EXPECT_EQ(app.StageCode, 3);
  EXPECT_FALSE(app.LongVersion.empty());
  // Nothing is filled before the rating window exists.
  EXPECT_EQ(app.factor(0), "");
  EXPECT_EQ(app.factor(156), "");
  EXPECT_EQ(app.score(156), 0);
  // Even the last cells, such as row 22 and column 6 of gArray, read zero before anything is
  // filled.
  EXPECT_EQ(app.gArray(22, 6), 0);
  EXPECT_EQ(app.ovr(53, 2), "");
  EXPECT_EQ(app.sex, 0);
  EXPECT_EQ(app.age, 0);
  EXPECT_EQ(app.p, 0);
  EXPECT_EQ(app.name, "");
  EXPECT_EQ(app.dirty, "");

  const auto& types = ovra::FileTypes::AllFileTypes();
  ASSERT_EQ(types.size(), 2u);
  // Text and UntitledType are compared by pointer, so AllFileTypes must hand out the same objects
  // that the accessors return.
  EXPECT_EQ(types[0], ovra::FileTypes::Text());
  EXPECT_EQ(types[1], ovra::FileTypes::UntitledType());
  EXPECT_EQ(types[0]->Name, "text");
  EXPECT_EQ(types[0]->MacType, "TEXT");
  // Only the length of MacCreator is fixed here: four characters.
  EXPECT_EQ(types[0]->MacCreator.size(), 4u);
  EXPECT_EQ(types[1]->Name, "");
  EXPECT_EQ(types[1]->MacType, "");
  EXPECT_EQ(fw::RegisteredFileTypes().size(), 2u);
}

TEST_F(StartupTest, ArraysHaveTheirFixedBounds) {
  ovra::App& app = ovra::App::Instance();
  struct Bound {
    const char* name;
    std::function<void(int64_t)> touch;
    int64_t last;
  };
  // Index 0 is always accepted, so score, for example, spans 157 slots, 0..156. Two-dimensional
  // arrays are probed one dimension at a time, with the other index held at 1, or at 0 for the
  // norm columns.
  const std::vector<Bound> bounds = {
      {"ovra", [&](int64_t i) { (void)app.ovra(i); }, 156},
      {"score", [&](int64_t i) { (void)app.score(i); }, 156},
      {"q", [&](int64_t i) { (void)app.q(i); }, 29},
      {"sit", [&](int64_t i) { (void)app.sit(i); }, 6},
      {"sitpoint", [&](int64_t i) { (void)app.sitpoint(i); }, 29},
      {"factor", [&](int64_t i) { (void)app.factor(i); }, 156},
      {"gTitle", [&](int64_t i) { (void)app.gTitle(i); }, 22},
      {"typemean", [&](int64_t i) { (void)app.typemean(i); }, 22},
      {"situpeers", [&](int64_t i) { (void)app.situpeers(i); }, 155},
      {"situacad", [&](int64_t i) { (void)app.situacad(i); }, 158},
      {"situteach", [&](int64_t i) { (void)app.situteach(i); }, 96},
      {"ovr rows", [&](int64_t i) { (void)app.ovr(i, 1); }, 53},
      {"unr rows", [&](int64_t i) { (void)app.unr(i, 1); }, 23},
      {"adh rows", [&](int64_t i) { (void)app.adh(i, 1); }, 19},
      {"sap rows", [&](int64_t i) { (void)app.sap(i, 1); }, 13},
      {"sai rows", [&](int64_t i) { (void)app.sai(i, 1); }, 13},
      {"opd rows", [&](int64_t i) { (void)app.opd(i, 1); }, 12},
      {"dif rows", [&](int64_t i) { (void)app.dif(i, 1); }, 13},
      {"avo rows", [&](int64_t i) { (void)app.avo(i, 1); }, 10},
      {"del rows", [&](int64_t i) { (void)app.del(i, 1); }, 10},
      {"leh rows", [&](int64_t i) { (void)app.leh(i, 1); }, 11},
      {"norm columns", [&](int64_t i) { (void)app.ovr(0, i); }, 2},
      {"qpoint rows", [&](int64_t i) { (void)app.qpoint(i, 1); }, 29},
      {"qpoint columns", [&](int64_t i) { (void)app.qpoint(1, i); }, 2},
      {"gArray rows", [&](int64_t i) { (void)app.gArray(i, 1); }, 22},
      {"gArray columns", [&](int64_t i) { (void)app.gArray(1, i); }, 6},
  };
  for (const auto& bound : bounds) {
    SCOPED_TRACE(bound.name);
    EXPECT_NO_THROW(bound.touch(0));
    EXPECT_NO_THROW(bound.touch(bound.last));
    EXPECT_THROW(bound.touch(bound.last + 1), fw::OutOfBoundsException);
    EXPECT_THROW(bound.touch(-1), fw::OutOfBoundsException);
  }
}

TEST_F(StartupTest, ErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  // A handler that reads past a table's end.
  fw::RunGuarded([] { (void)ovra::App::Instance().ovr(54, 1); });
  ASSERT_FALSE(services().messages->shown.empty());
  EXPECT_EQ(services().messages->shown.back().kind, "error");
  EXPECT_NE(services().messages->shown.back().text.find("OutOfBoundsException"), std::string::npos);
  // The program still answers the user.
  PressKeyIn(ovra::AboutWnd::Instance(), 'x');
  // The key press in the about window still opens a ControlWnd, which shows that handlers keep
  // running after the error.
  EXPECT_NE(fw::OpenInstance<ovra::ControlWnd>(), nullptr);
}

// A plain TEST with no ProgramTest, so no application object is ever created.
TEST(StartupFailure, NoApplicationObjectMeansNilObject) {
  EXPECT_THROW(ovra::App::Instance(), fw::NilObjectException);
}
