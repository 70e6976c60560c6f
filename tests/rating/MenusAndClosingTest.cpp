/*
 * Covers the menu bar and the closing of the rating window. It checks that the Window menu opens
 * the description and About windows, that Alt plus a letter opens a menu without typing into the
 * focused field, and that Edit menu commands chosen from the keyboard act on the widget that had
 * the focus. The kKeyWays table runs each Edit menu check twice, once by arrows and Return and
 * once by access keys. SelectionTest adds a fixture that leaves "Smith" selected in the name field
 * before each case.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <functional>

#include "info/AboutWnd.h"
#include "info/DescriptionWnd.h"
#include "results/ResultsWnd.h"
#include "tests/rating/RatingFixture.h"
#include "tests/support/Case.h"

using namespace testing_support;

namespace {

class MenusAndClosingTest : public RatingTest {};

// The Edit menu from the keyboard, and an item of it chosen by keys.
struct KeyWay {
  const char* how;
  std::function<QMenu*(fw::Window&)> open;
  std::function<void(QMenu&, const char* item, char accessKey)> choose;
};
// The first way chooses an item by its title and ignores the letter. The second ignores the title
// and uses only the access key, so callers pass both.
const KeyWay kKeyWays[] = {
    {"Alt, arrows, Return", [](fw::Window& w) { return OpenMenuByArrows(w, "Edit"); },
     [](QMenu& menu, const char* item, char) { ChooseInMenu(menu, item, By::Keys); }},
    {"Alt+E and the item's letter", [](fw::Window& w) { return OpenMenuByAccessKey(w, 'E'); },
     [](QMenu& menu, const char*, char accessKey) { ChooseByAccessKey(menu, accessKey); }},
};

TEST_F(MenusAndClosingTest, WindowMenuOpensTheDescriptionAndAboutWindows) {
  // The menu item named ControlMenuItem is expected to be disabled here, while the other three are
  // enabled.
  EXPECT_FALSE(MenuEnabled("ControlMenuItem"));
  EXPECT_TRUE(MenuEnabled("DescriptionMenuItem"));
  EXPECT_TRUE(MenuEnabled("AboutMenuItem"));
  EXPECT_TRUE(MenuEnabled("AboutKEZ"));

  ChooseMenu("DescriptionMenuItem");
  auto* description = fw::OpenInstance<ovra::DescriptionWnd>();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), description);
  ActivateByUser(window());
  // While the description window is open, "PCbtn" brings the same instance to the front instead of
  // opening a second one.
  PressButton(window(), "PCbtn");
  EXPECT_EQ(fw::OpenInstance<ovra::DescriptionWnd>(), description);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), description);
  CloseByTitleBar(*description);
  // After the window is closed by its title bar, the same button opens a description window again
  // and makes it frontmost.
  PressButton(window(), "PCbtn");
  EXPECT_NE(fw::OpenInstance<ovra::DescriptionWnd>(), nullptr);
  EXPECT_EQ(fw::WindowRegistry::Frontmost(), fw::OpenInstance<ovra::DescriptionWnd>());

  // Both About menu items show the single AboutWnd instance. The test reactivates the rating
  // window first so that each item starts from a hidden About window.
  for (const char* item : {"AboutMenuItem", "AboutKEZ"}) {
    SCOPED_TRACE(item);
    ActivateByUser(window());
    EXPECT_FALSE(ovra::AboutWnd::Instance().Visible());
    ChooseMenu(item);
    EXPECT_TRUE(ovra::AboutWnd::Instance().Visible());
    EXPECT_EQ(fw::WindowRegistry::Frontmost(), &ovra::AboutWnd::Instance());
  }
  // None of these menu actions may raise a message box.
  EXPECT_TRUE(services().messages->shown.empty());
}

TEST_F(MenusAndClosingTest, AltAndALetterOpensItsMenuAndTypesNothing) {
  PressButton(window(), "EnterBtn");
  TypeText(window(), "NameFld", "Kim");
  QWidget* field = window().NameFld().Widget();
  const std::pair<char, const char*> keys[] = {
      {'O', "OVRA Zorevodav"}, {'F', "File"}, {'E', "Edit"}, {'W', "Window"}};
  for (const auto& [letter, title] : keys) {
    SCOPED_TRACE(title);
    QMenu* menu = OpenMenuByAccessKey(window(), letter);
    // The name field still reads "Kim", which proves the letter went to the menu bar and was not
    // typed.
    EXPECT_EQ(window().NameFld().Text(), "Kim");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuTitle(*menu), title);
    QTest::keyClick(menu, Qt::Key_Escape);
    ProcessEvents();
    // Escape closes the menu and returns the focus to the name field.
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
  // An item's own letter chooses it.
  QMenu* windows = OpenMenuByAccessKey(window(), 'W');
  ASSERT_NE(windows, nullptr);
  // The 'd' access key in the Window menu opens the description window, and the name field stays
  // untouched.
  ChooseByAccessKey(*windows, 'd');
  EXPECT_NE(fw::OpenInstance<ovra::DescriptionWnd>(), nullptr);
  EXPECT_EQ(window().NameFld().Text(), "Kim");
}

TEST_F(MenusAndClosingTest, TheEditMenuFromTheKeyboardPastesIntoTheFieldThatHadTheFocus) {
  PressButton(window(), "EnterBtn");
  QWidget* field = window().NameFld().Widget();
  for (const KeyWay& way : kKeyWays) {
    SCOPED_TRACE(way.how);
    // The field is cleared on each pass so that the second way also starts from "Kim" with the
    // cursor at its end.
    ClearText(window(), "NameFld");
    TypeText(window(), "NameFld", "Kim");
    QApplication::clipboard()->setText(QStringLiteral("Lee"));
    QMenu* edit = way.open(window());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(MenuTitle(*edit), "Edit");
    EXPECT_TRUE(EnabledInMenu(*edit, "Undo"));
    EXPECT_TRUE(EnabledInMenu(*edit, "Paste"));
    // Copy is expected to be disabled when nothing is selected, while Paste is enabled because the
    // clipboard holds "Lee".
    EXPECT_FALSE(EnabledInMenu(*edit, "Copy"));  // nothing is selected
    way.choose(*edit, "Paste", 'p');
    // "Lee" is inserted at the cursor after "Kim", which gives "KimLee".
    EXPECT_EQ(window().NameFld().Text(), "KimLee");
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
}

TEST_F(MenusAndClosingTest, TheEditMenuFromTheKeyboardCopiesTheReportsSelection) {
  std::string report = RunCase({0, 12, "Alex Every", {1, 2, 3}});
  // The copied text has '\n' where the report has '\r', so the expected string is converted the
  // same way before comparing.
  std::replace(report.begin(), report.end(), '\r', '\n');
  auto& results = *fw::OpenInstance<ovra::ResultsWnd>();
  QWidget* area = results.ResultsFld().Widget();
  for (const KeyWay& way : kKeyWays) {
    SCOPED_TRACE(way.how);
    ActivateByUser(results);
    area->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the whole report. The clipboard is then emptied so that only the Copy command
    // can fill it.
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    QMenu* edit = way.open(results);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(EnabledInMenu(*edit, "Copy"));
    way.choose(*edit, "Copy", 'o');
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), report);
    EXPECT_EQ(QApplication::focusWidget(), area);
  }
}

// "Smith" selected in the name field, the cursor at its start, as a user
// selects it with Shift and the arrows; "Jones" on the clipboard.
class SelectionTest : public MenusAndClosingTest {
 protected:
  // "Alice Smith" has 11 characters, so five Shift+Left presses from the end select positions 6 to
  // 11. That selection is "Smith", with the cursor left at 6.
  QLineEdit& SelectSmith() {
    PressButton(window(), "EnterBtn");
    ActivateByUser(window());
    ClearText(window(), "NameFld");
    TypeText(window(), "NameFld", "Alice Smith");
    auto* field = qobject_cast<QLineEdit*>(window().NameFld().Widget());
    for (int i = 0; i < 5; ++i) QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QStringLiteral("Jones"));
    EXPECT_EQ(field->selectedText().toStdString(), "Smith");
    return *field;
  }
};

// Keys as the user presses them: to the open menu, or else to the focus.
void Press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

TEST_F(SelectionTest, TheEditMenuFromTheKeyboardActsOnTheFieldsSelection) {
  struct Case {
    const char* how;
    std::function<void(fw::Window&)> keys;
    const char* text;
    const char* clipboard;
    const char* afterUndo;  // nullptr: nothing to undo
  };
  // Cut removes the selection and puts it on the clipboard, Copy changes only the clipboard, and
  // Paste replaces "Smith" with "Jones". Each case gets a fresh selection from SelectSmith.
  const Case cases[] = {
      {"Alt+E, C cuts",
       [](fw::Window& w) {
         if (QMenu* edit = OpenMenuByAccessKey(w, 'E')) ChooseByAccessKey(*edit, 'c');
       },
       "Alice ", "Smith", "Alice Smith"},
      {"Alt, arrows, Down, O copies",
       [](fw::Window& w) {
         if (QMenu* edit = OpenMenuByArrows(w, "Edit")) ChooseByAccessKey(*edit, 'o');
       },
       "Alice Smith", "Smith", nullptr},
      {"Alt+E, P pastes over it",
       [](fw::Window& w) {
         if (QMenu* edit = OpenMenuByAccessKey(w, 'E')) ChooseByAccessKey(*edit, 'p');
       },
       "Alice Jones", "Jones", "Alice Smith"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QLineEdit& field = SelectSmith();
    c.keys(window());
    EXPECT_EQ(window().NameFld().Text(), c.text);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard);
    // Choosing an item must close the menu, so no popup remains active.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &field);
    // Copy changes no text, so its case skips the undo check.
    if (c.afterUndo == nullptr) continue;
    // The change is one step of the field's undo history.
    if (QMenu* edit = OpenMenuByAccessKey(window(), 'E')) ChooseByAccessKey(*edit, 'u');
    EXPECT_EQ(window().NameFld().Text(), c.afterUndo);
  }
}

TEST_F(SelectionTest, OnlyTheWayToTheMenusKeepsTheSelection) {
  struct Case {
    const char* how;
    std::function<void(fw::Window&)> leave;
    bool kept;  // and the field has the focus back; else it lost both
  };
  // Only the ways that open and leave the menus keep the selection and the focus. Tab and a button
  // click take the focus away, and the selection goes with it.
  const Case cases[] = {
      {"Alt, Escape",
       [](fw::Window&) {
         Press(Qt::Key_Alt);
         // After a bare Alt, the menu bar holds the focus until Escape gives it back.
         EXPECT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr);  // the bar took it
         Press(Qt::Key_Escape);
       },
       true},
      {"Alt+E, Escape",
       [](fw::Window& w) {
         if (QMenu* edit = OpenMenuByAccessKey(w, 'E')) QTest::keyClick(edit, Qt::Key_Escape);
       },
       true},
      {"Tab to the next control", [](fw::Window&) { Press(Qt::Key_Tab); }, false},
      {"a click on a button", [](fw::Window& w) { PressButton(w, "EnterBtn"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QLineEdit& field = SelectSmith();
    c.leave(window());
    ProcessEvents();
    EXPECT_EQ(field.text().toStdString(), "Alice Smith");
    // Compares booleans, so a case either keeps the focus in the field or must lose it.
    EXPECT_EQ(QApplication::focusWidget() == &field, c.kept);
    EXPECT_EQ(field.selectedText().toStdString(), c.kept ? "Smith" : "");
    if (c.kept) {
      EXPECT_EQ(field.cursorPosition(), 6);  // where the user left it
    }
  }
}

// A fully entered case with calculated results must not stop the quit. Closing by the title bar
// records a single quit status of 0 and shows no message.
TEST_F(MenusAndClosingTest, ClosingQuitsWithoutAQuestionWhateverIsEntered) {
  ShowSituation(3);
  PickRow(window(), "SexPopupMenu", 1);
  PickRow(window(), "AgePopupMenu", 2);
  ClickCheckBox(window(), "CheckBox1");
  PressButton(window(), "CalculateBtn");
  CloseByTitleBar(window());
  EXPECT_EQ(services().quit->statuses, (std::vector<int64_t>{0}));
  EXPECT_TRUE(services().messages->shown.empty());
}

TEST_F(MenusAndClosingTest, TablesAreLoadedOncePerRun) {
  ovra::ControlWnd* built = fw::OpenInstance<ovra::ControlWnd>();
  // Copies the whole App state so the tables can be compared after the window is hidden, shown and
  // reactivated.
  const ovra::App loaded = app();  // as the window's opening left it
  // The title is changed on purpose. If the tables were loaded again, this value would be
  // overwritten.
  app().gTitle(1) = "changed since";
  window().Hide();
  ovra::ControlWnd::Instance().Show();
  ChooseMenu("DescriptionMenuItem");
  CloseByTitleBar(ovra::DescriptionWnd::Instance());
  ActivateByUser(window());
  // The same ControlWnd instance must survive the hide and show.
  EXPECT_EQ(&ovra::ControlWnd::Instance(), built);
  EXPECT_EQ(app().gTitle(1), "changed since");  // the loader did not run again
  // Checks every loaded table against the copy: the 29 situations, 22 types with 6 columns each,
  // 156 factors, and rows 0 to 53 of ovr.
  for (int64_t s = 1; s <= 29; ++s) {
    EXPECT_EQ(app().qpoint(s, 1), loaded.qpoint(s, 1));
    EXPECT_EQ(app().qpoint(s, 2), loaded.qpoint(s, 2));
    EXPECT_EQ(app().sitpoint(s), loaded.sitpoint(s));
  }
  for (int64_t t = 1; t <= 22; ++t) {
    EXPECT_EQ(app().typemean(t), loaded.typemean(t));
    for (int64_t k = 1; k <= 6; ++k) EXPECT_EQ(app().gArray(t, k), loaded.gArray(t, k));
  }
  for (int64_t i = 1; i <= 156; ++i) EXPECT_EQ(app().factor(i), loaded.factor(i));
  for (int64_t r = 0; r <= 53; ++r) EXPECT_EQ(app().ovr(r, 1), loaded.ovr(r, 1));
  // With no sex chosen, sex still holds 99, the same value the "New with nothing chosen" test
  // expects.
  EXPECT_EQ(app().sex, 99);
}

}  // namespace
