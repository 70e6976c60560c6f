#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace fw {

class Window;
class Picture;
class Graphics;
class StyledTextPrinter;

struct Color {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Color&) const = default;
};

enum class ControlKind {
  PushButton,
  BevelButton,
  CheckBox,
  PopupMenu,
  TextField,
  TextArea,
  Label,
  Canvas,
  Rectangle,
  Timer
};

// Initial properties of a control. Positions are in points from the top-left
// corner of the window's content area, also for controls inside another one.
struct ControlProps {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
  bool visible = true;
  bool enabled = true;
  int64_t tabIndex = 0;
  bool tabStop = true;     // takes part in the keyboard order
  bool allowFocus = true;  // can take the keyboard focus at all
  bool lockLeft = true;
  bool lockTop = true;
  bool lockRight = false;
  bool lockBottom = false;
  std::string text{};  // caption, label text or initial text
  std::string fontName = "System";
  double fontSize = 0;  // 0: the system's default size
  bool bold = false;
  std::optional<Color> textColor{};
  std::optional<Color> fillColor{};          // background or rectangle fill
  std::optional<Color> borderTopLeft{};      // rectangles
  std::optional<Color> borderBottomRight{};  // rectangles
  int64_t borderWidth = 1;
  int64_t textAlignment = 0;  // 0 default, 1 left, 2 centre, 3 right
  bool readOnly = false;
  bool hasBorder = true;
  bool hasVerticalScrollbar = false;
  bool hideSelection = true;  // text areas: no selection painted without the focus
};

// A control on a window. The window owns it; the control's widget belongs to
// the window's widget tree.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Window& Owner() const { return owner_; }
  Control* Parent() const { return parent_; }

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  int64_t Left() const { return props_.left; }
  int64_t Top() const { return props_.top; }
  int64_t Width() const { return props_.width; }
  int64_t Height() const { return props_.height; }
  const ControlProps& Props() const { return props_; }

  virtual void Apply(const ControlProps& props);

  // Raised once, after all of the window's controls exist.
  std::function<void()> Open;

  QWidget* Widget() const { return widget_; }

 protected:
  Control(Window& owner, std::string name, ControlKind kind, Control* parent, QWidget* widget);
  ControlProps props_;

 private:
  Window& owner_;
  std::string name_;
  ControlKind kind_;
  Control* parent_;
  QWidget* widget_;
};

class PushButton : public Control {
 public:
  PushButton(Window& owner, std::string name, Control* parent);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void Apply(const ControlProps& props) override;
  std::function<void()> Action;
};

// A button that acts on the press and shows an icon.
class BevelButton : public Control {
 public:
  BevelButton(Window& owner, std::string name, Control* parent);
  void SetIcon(std::shared_ptr<Picture> icon);
  const std::shared_ptr<Picture>& Icon() const { return icon_; }
  void Apply(const ControlProps& props) override;
  // Raised once per press. The result true means handled.
  std::function<bool(int64_t x, int64_t y)> MouseDown;

 private:
  std::shared_ptr<Picture> icon_;
};

// A check box raises MouseDown before it changes; when the handler returns
// false the box toggles at once. The space key does the same as a press.
class CheckBox : public Control {
 public:
  CheckBox(Window& owner, std::string name, Control* parent);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool value);  // records nothing: no event
  void Apply(const ControlProps& props) override;
  std::function<bool(int64_t x, int64_t y)> MouseDown;
};

class PopupMenu : public Control {
 public:
  PopupMenu(Window& owner, std::string name, Control* parent);
  void AddRow(const std::string& row);  // selects nothing
  int64_t ListCount() const;
  std::string List(int64_t row) const;
  int64_t ListIndex() const;  // -1: no selection
  void SetListIndex(int64_t index);
  void Apply(const ControlProps& props) override;
  // Raised whenever the selection changes, by the user or by code.
  std::function<void()> Change;
};

class TextField : public Control {
 public:
  TextField(Window& owner, std::string name, Control* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  void Apply(const ControlProps& props) override;
  // Raised on every change of the text, by the user or by code.
  std::function<void()> TextChange;
};

// Multi-line styled text. Its line end is the carriage return. Text the
// program writes is not on the undo history; Undo undoes the user's edits.
class TextArea : public Control {
 public:
  TextArea(Window& owner, std::string name, Control* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  void AppendText(const std::string& text);
  int64_t SelStart() const;
  void SetSelStart(int64_t start);
  int64_t SelLength() const;
  void SetSelLength(int64_t length);
  void SetSelBold(bool bold);
  bool IsBoldAt(int64_t position) const;
  void Apply(const ControlProps& props) override;
  std::unique_ptr<fw::StyledTextPrinter> StyledTextPrinter(Graphics& graphics, int64_t width) const;
};

class Label : public Control {
 public:
  Label(Window& owner, std::string name, Control* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  void Apply(const ControlProps& props) override;
};

class Canvas : public Control {
 public:
  Canvas(Window& owner, std::string name, Control* parent);
  void SetBackdrop(std::shared_ptr<Picture> backdrop);
  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }

 private:
  std::shared_ptr<Picture> backdrop_;
};

class Rectangle : public Control {
 public:
  Rectangle(Window& owner, std::string name, Control* parent);
  void Apply(const ControlProps& props) override;
};

// A timer that belongs to a window. Run mode 1 fires once, Period
// milliseconds after it was set up.
class Timer : public Control {
 public:
  Timer(Window& owner, std::string name);
  ~Timer() override;
  int64_t RunMode() const { return runMode_; }
  void SetRunMode(int64_t mode);
  int64_t Period() const { return period_; }
  void SetPeriod(int64_t period);
  std::function<void()> Action;

 private:
  void Arm();
  int64_t runMode_ = 0;
  int64_t period_ = 0;
  std::shared_ptr<int64_t> generation_;
};

std::unique_ptr<Control> MakeControl(ControlKind kind, Window& owner, const std::string& name,
                                     Control* parent);

}  // namespace fw
