#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Menus.h"
#include "framework/Window.h"
#include "tests/support/Scripted.h"

class QMenu;

namespace testing_support {

// Runs the program's start-up (without the event loop) with scripted
// services, and shuts it down afterwards.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ScriptedServices& services() { return Scripted(); }
};

// Lets queued window events and deferred deletions run.
void ProcessEvents();

// Input as a user gives it, through the widgets. Each fails the test when
// the user could not do it (the control hidden or disabled).
void PressButton(fw::Window& window, const std::string& control);
void ClickCheckBox(fw::Window& window, const std::string& control);
void ToggleCheckBoxByKey(fw::Window& window, const std::string& control);
void PressBevelButton(fw::Window& window, const std::string& control);
void PickRow(fw::Window& window, const std::string& control, int64_t row);
void TypeText(fw::Window& window, const std::string& control, const std::string& text);
void ClearText(fw::Window& window, const std::string& control);
void PressKeyIn(fw::Window& window, char key);
void ClickIn(fw::Window& window, int x, int y);
void CloseByTitleBar(fw::Window& window);
// Makes the window the active one, as a click on it would.
void ActivateByUser(fw::Window& window);

// The menus as the user opens them (the enabling pass runs first).
bool MenuEnabled(const std::string& itemName);
// Chooses the item; fails the test when it is disabled.
void ChooseMenu(const std::string& itemName);
// Presses the item's shortcut in the frontmost window (e.g. 'Q').
void PressShortcut(char key);

void AdvanceClock(int64_t ms);

// Opens the named menu from the window's own menu bar with the mouse, then
// dismisses it with Esc, as a user who changed their mind does.
void OpenMenuAndDismiss(fw::Window& window, const std::string& title);

// Opens the named menu from the window's own menu bar with the mouse and
// leaves it open; nullptr (and a failure) when it did not open. Nothing
// activates the window first, as when the desktop's activation is late.
QMenu* OpenMenuInBar(fw::Window& window, const std::string& title);
// Whether the open menu shows the item with this caption enabled; false
// (and a failure) when it has no such item.
bool EnabledInMenu(QMenu& menu, const std::string& caption);
// Chooses the item of the open menu: a click on it, or the arrow keys down
// to it and Return. Fails the test when the user could not reach it.
enum class By { Mouse, Keys };
void ChooseInMenu(QMenu& menu, const std::string& caption, By by);

// The menus from the keyboard, the keys going where the window's keyboard
// goes. Each returns the menu that opened, or nullptr (and a failure).
// Alt and the letter:
QMenu* OpenMenuByAccessKey(fw::Window& window, char letter);
// Alt pressed and released alone, Right along the bar to the title, Down:
QMenu* OpenMenuByArrows(fw::Window& window, const std::string& title);
// The title the open menu shows in its bar.
std::string MenuTitle(const QMenu& menu);
// What the window's bar holds: per menu its title, then its items ("-" for a
// separator), as the toolkit gets them: "&" before an access key, "&&" for a
// literal "&".
std::vector<std::vector<std::string>> MenuBarTexts(fw::Window& window);
// Presses the letter in the open menu, as a user picks an item by its access
// key; fails the test when the menu stays open.
void ChooseByAccessKey(QMenu& menu, char letter);

// A dark desktop theme for the life of the object.
class DarkTheme {
 public:
  DarkTheme();
  ~DarkTheme();
  DarkTheme(const DarkTheme&) = delete;
  DarkTheme& operator=(const DarkTheme&) = delete;
};

// What the control looks like on screen: its most frequent colour (its
// ground) and whether any of it is near black or near white.
struct Look {
  int groundLightness = 0;
  bool hasDark = false;
  bool hasLight = false;
};
Look LookOf(const fw::Control& control);

}  // namespace testing_support
