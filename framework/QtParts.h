#pragma once
// Qt widgets behind the layer's controls and windows. Only framework/ uses this.
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace fw {

class Picture;
class Window;

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Captions show their text literally: "&" is a character, not a shortcut marker.
QString CaptionToQt(const std::string& caption);
std::string CaptionFromQt(const QString& caption);

// Keeps the keyboard focus where the user left it across a modal message box
// or dialog: the control that had it has it again afterwards.
class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  QPointer<QWidget> had_;
};

// Has the menu bar follow the keyboard focus for as long as it lives, from
// before it can take the focus itself.
void WatchFocus(QWidget& bar);
// The control with the window's keyboard focus or, while the window's menu
// bar has it (taken from the keyboard), the control that had it before;
// nullptr when there is none.
QWidget* FocusBeforeMenu(QWidget* window);

// Once a menu of the window's own bar is gone, gives the window's focus back
// to the control that had it (had, as the menu opened) where the menu left it
// on the bar or nowhere: in an active window, and in one the desktop
// activates only afterwards.
void RestoreFocusAfterMenu(QWidget* window, QWidget* had);

// A check box that asks its handler on the press and toggles at once, so the
// mark the handler records always matches the box. Every way the user can
// toggle it comes to that press; only SetFromCode changes it silently.
class CheckBoxWidget : public QCheckBox {
 public:
  explicit CheckBoxWidget(QWidget* parent);
  std::function<bool(int64_t, int64_t)> onPress;  // true: handled, do not toggle
  void SetFromCode(bool ticked);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void nextCheckState() override;  // click(), as the platform calls it

 private:
  void PressFromUser(int64_t x, int64_t y);
  void ToggledElsewhere();  // an accessibility action toggles directly
  bool own_ = false;
};

// A text area that can keep its selection unpainted while it lacks the focus.
// Every paste, drop and middle click comes to insertFromMimeData; the
// toolkit's own reads the first of the offered formats without checking that
// there is one, and an X clipboard that nobody owns offers none. Only the
// plain text is taken, and nothing when there is none.
class TextAreaWidget : public QTextEdit {
 public:
  explicit TextAreaWidget(QWidget* parent) : QTextEdit(parent) {}
  void SetHideSelection(bool hide);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// A line field holds one line. Every way the user brings in text (the paste
// keys, Edit > Paste, its own menu's Paste, a middle click, a drop) takes the
// plain text with its line breaks made spaces. With nothing to paste, Paste
// leaves the selection in place rather than replacing it with nothing. Its
// selection survives the keyboard's way to the menu bar and back.
class TextFieldWidget : public QLineEdit {
 public:
  explicit TextFieldWidget(QWidget* parent) : QLineEdit(parent) {}
  void Paste(QClipboard::Mode source = QClipboard::Clipboard);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void EndUndoStep();
};

// An icon button that acts once per press, with no auto-repeat.
class BevelWidget : public QToolButton {
 public:
  explicit BevelWidget(QWidget* parent) : QToolButton(parent) {}
  std::function<void(int64_t, int64_t)> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(QWidget* parent) : QWidget(parent) {}
  std::shared_ptr<Picture> backdrop;  // decoded when first painted

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class RectangleWidget : public QWidget {
 public:
  explicit RectangleWidget(QWidget* parent) : QWidget(parent) {}
  QColor fill{Qt::white};
  QColor topLeft{Qt::black};
  QColor bottomRight{Qt::black};
  int border = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The content area of a window: its controls lie on it.
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Window& window_;
};

class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(Window& window);
  ContentWidget* content() const { return content_; }
  QSize initialContent;
  bool fixedSize = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Window& window_;
  ContentWidget* content_;
};

}  // namespace fw
