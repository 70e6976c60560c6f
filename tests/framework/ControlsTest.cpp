/*
 * Drives framework windows and controls over the scripted services. SampleWnd holds one control of
 * each kind and logs what its handlers see; OtherWnd counts its activations. The tests cover how
 * an implicit instance is built and rebuilt, activation through Show, Hide and Close, how a check
 * box records presses and can refuse to change, how a failing handler is reported, the popup,
 * field and bevel events, and the single-shot timer. TearDown destroys every window and drains
 * pending events, so each test starts with no windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextDocument>
#include <filesystem>
#include <stdexcept>

#include "framework/Dispatch.h"
#include "framework/Printing.h"
#include "framework/Window.h"
#include "tests/support/Driver.h"
#include "tests/support/Pdf.h"

using namespace testing_support;

namespace {

// A window with one control of each kind the program uses.
class SampleWnd : public fw::Window {
 public:
  SampleWnd() = default;
  std::vector<std::string> log;
  bool refuse = false;  // the check box handler asks to keep the box as it is
  bool fail = false;    // handlers throw

  void Event_Open() override { log.push_back("open"); }
  void Event_Activate() override { log.push_back("activate"); }
  void Event_Close() override { log.push_back("close"); }

 protected:
  // Gives the window a fixed 300×200 size and its title.
  void Layout() override {
    fw::WindowProps props;
    props.Width = 300;
    props.Height = 200;
    props.Title = "Sample";
    ApplyProperties(props);
  }
  void CreateControls() override {
    // Every control shares the same left edge, width and height, and differs only in top, so the
    // controls stack 30 pixels apart.
    auto place = [](int64_t top) {
      fw::ControlProps props;
      props.left = 10;
      props.top = top;
      props.width = 150;
      props.height = 22;
      return props;
    };
    AddControl(fw::ControlKind::CheckBox, "Box").Apply(place(10));
    AddControl(fw::ControlKind::PopupMenu, "Pop").Apply(place(40));
    AddControl(fw::ControlKind::TextField, "Field").Apply(place(70));
    AddControl(fw::ControlKind::BevelButton, "Bevel").Apply(place(100));
    // The timer gets no placement; only the visible controls are positioned.
    AddControl(fw::ControlKind::Timer, "Clock");
    auto& box = ControlAs<fw::CheckBox>("Box");
    // MouseDown runs before the box toggles, so Value() still shows the old state, and returning
    // true keeps the box as it was.
    box.MouseDown = [this, &box](int64_t, int64_t) {
      if (fail) throw std::runtime_error("handler failed");
      log.push_back(box.Value() ? "press on ticked" : "press on clear");
      return refuse;
    };
    auto& pop = ControlAs<fw::PopupMenu>("Pop");
    // Rows are added when the popup opens, so it already has two rows when the window is built,
    // with none selected.
    pop.Open = [&pop] {
      pop.AddRow("One");
      pop.AddRow("Two");
    };
    pop.Change = [this, &pop] { log.push_back("change " + std::to_string(pop.ListIndex())); };
    auto& field = ControlAs<fw::TextField>("Field");
    field.TextChange = [this, &field] { log.push_back("text " + field.Text()); };
    ControlAs<fw::BevelButton>("Bevel").MouseDown = [this](int64_t, int64_t) {
      log.push_back("bevel");
      return false;
    };
    ControlAs<fw::Timer>("Clock").Action = [this] { log.push_back("tick"); };
  }
};

class OtherWnd : public fw::Window {
 public:
  OtherWnd() = default;
  void Event_Activate() override { ++activations; }
  int activations = 0;

 protected:
  void Layout() override { ApplyProperties(fw::WindowProps{}); }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallScriptedServices(); }
  void TearDown() override {
    fw::WindowRegistry::DestroyAll();
    ProcessEvents();
  }
  // Returns the open SampleWnd if there is one; otherwise it builds one, which logs "open" and
  // then "activate".
  SampleWnd& window() { return fw::ImplicitInstance<SampleWnd>(); }
  fw::CheckBox& box() { return window().ControlAs<fw::CheckBox>("Box"); }
};

}  // namespace

TEST_F(ControlsTest, OneImplicitInstanceBuiltOnceAndReplacedAfterClose) {
  SampleWnd& first = window();
  EXPECT_EQ(&window(), &first);
  EXPECT_EQ(first.log, (std::vector<std::string>{"open", "activate"}));
  // Asking for a control of the wrong kind throws IllegalCastException; asking for an unknown name
  // throws NilObjectException.
  EXPECT_THROW(first.ControlAs<fw::TextField>("Box"), fw::IllegalCastException);
  EXPECT_THROW(first.ControlAs<fw::TextField>("Nothing"), fw::NilObjectException);
  first.Close();
  // After Close, OpenInstance is null at once. ProcessEvents lets the old window be destroyed, so
  // the next window() builds a fresh one with a new log.
  EXPECT_EQ(fw::OpenInstance<SampleWnd>(), nullptr);
  ProcessEvents();
  EXPECT_EQ(window().log, (std::vector<std::string>{"open", "activate"}));
}

TEST_F(ControlsTest, ActivationFollowsShowHideAndClose) {
  SampleWnd& sample = window();
  OtherWnd& other = fw::ImplicitInstance<OtherWnd>();
  EXPECT_EQ(other.activations, 1);
  // The window opened last comes to the front with one activation.
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), &other);
  sample.Show();
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), &sample);
  sample.Show();  // already active: no second activation
  // Two activations: one when the window was built and one from the first Show.
  EXPECT_EQ(std::count(sample.log.begin(), sample.log.end(), "activate"), 2);
  sample.Hide();
  // Hiding the front window activates the window behind it again.
  EXPECT_EQ(other.activations, 2);
  other.Close();
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), nullptr);  // the sample window is hidden
}

TEST_F(ControlsTest, CheckBoxRecordsOnThePressAndToggles) {
  window();
  ClickCheckBox(window(), "Box");
  EXPECT_TRUE(box().Value());
  ToggleCheckBoxByKey(window(), "Box");
  EXPECT_FALSE(box().Value());
  // The last press saw the box ticked, because the handler runs before the toggle.
  EXPECT_EQ(window().log.back(), "press on ticked");
  window().refuse = true;
  ClickCheckBox(window(), "Box");
  EXPECT_FALSE(box().Value());  // a handler that returns true keeps the box
  box().SetValue(true);         // from code: no event
  // Three presses are logged, from the click, the key and the refused click; SetValue adds none.
  EXPECT_EQ(std::count_if(window().log.begin(), window().log.end(),
                          [](const std::string& s) { return s.rfind("press", 0) == 0; }),
            3);
}

TEST_F(ControlsTest, AFailingHandlerIsReportedAndChangesNothing) {
  window().fail = true;
  ClickCheckBox(window(), "Box");
  // The handler threw, so the box stays clear and exactly one error message is shown.
  EXPECT_FALSE(box().Value());
  ASSERT_EQ(Scripted().messages->shown.size(), 1u);
  EXPECT_EQ(Scripted().messages->shown[0].kind, "error");
  EXPECT_NE(Scripted().messages->shown[0].text.find("handler failed"), std::string::npos);
}

TEST_F(ControlsTest, PopupFieldAndBevelRaiseTheirEvents) {
  auto& pop = window().ControlAs<fw::PopupMenu>("Pop");
  EXPECT_EQ(pop.ListCount(), 2);
  EXPECT_EQ(pop.ListIndex(), -1);  // adding rows selects nothing
  PickRow(window(), "Pop", 1);
  pop.SetListIndex(-1);
  auto& field = window().ControlAs<fw::TextField>("Field");
  TypeText(window(), "Field", "ab");
  field.SetText("");
  PressBevelButton(window(), "Bevel");
  // Unlike SetValue on the check box, SetListIndex and SetText called from code still raise Change
  // and TextChange, and typing raises one TextChange per character.
  EXPECT_EQ(window().log, (std::vector<std::string>{"open", "activate", "change 1", "change -1", "text a",
                                                    "text ab", "text ", "bevel"}));
}

TEST_F(ControlsTest, SingleShotTimerFiresOnceAndNotForAGoneWindow) {
  auto& timer = window().ControlAs<fw::Timer>("Clock");
  // Run mode 1 makes the timer fire once, 100 ms after its period is set: it has not fired at 99
  // ms and has fired at 100 ms.
  timer.SetRunMode(1);
  timer.SetPeriod(100);
  AdvanceClock(99);
  EXPECT_NE(window().log.back(), "tick");
  AdvanceClock(1);
  EXPECT_EQ(window().log.back(), "tick");
  AdvanceClock(1000);
  EXPECT_EQ(std::count(window().log.begin(), window().log.end(), "tick"), 1);
  // Setting the period arms the single-shot timer again.
  timer.SetPeriod(50);  // armed again
  window().Close();
  ProcessEvents();
  AdvanceClock(1000);  // the window and its timer are gone: nothing runs
  // An empty message list shows that the re-armed timer never ran against the destroyed window.
  EXPECT_TRUE(Scripted().messages->shown.empty());
}
