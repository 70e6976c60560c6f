#include "framework/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <limits>

#include "framework/Dispatch.h"
#include "framework/EventLoop.h"
#include "framework/Picture.h"
#include "framework/Printing.h"
#include "framework/QtParts.h"
#include "framework/Seams.h"
#include "framework/Window.h"

namespace fw {

QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string FromQt(const QString& text) { return text.toStdString(); }

QString CaptionToQt(const std::string& caption) {
  return ToQt(caption).replace(QChar('&'), QStringLiteral("&&"));
}
std::string CaptionFromQt(const QString& caption) {
  return FromQt(QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

namespace {

// Sizes are in points of 72 per inch, as the window layouts are; a pixel
// size keeps text fitting the controls whatever the screen's resolution.
constexpr int kDefaultFontSize = 13;

QFont MakeFont(const ControlProps& props) {
  QFont font = QApplication::font();
  if (props.fontName != "System") {
    font.setFamily(ToQt(props.fontName));
    if (props.fontName == "Courier") font.setStyleHint(QFont::TypeWriter);
  }
  font.setPixelSize(props.fontSize > 0 ? static_cast<int>(props.fontSize) : kDefaultFontSize);
  font.setBold(props.bold);
  return font;
}

QColor ToQColor(const Color& c) { return QColor(c.r, c.g, c.b); }

Qt::Alignment ToAlignment(int64_t code) {
  switch (code) {
    case 2:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The colours a control's properties give hold whatever the desktop theme:
// they are set on the widget's own palette, which a theme change leaves alone.
void SetColors(QWidget* widget, const ControlProps& props) {
  QPalette palette = widget->palette();
  if (props.textColor) {
    palette.setColor(QPalette::WindowText, ToQColor(*props.textColor));
    palette.setColor(QPalette::Text, ToQColor(*props.textColor));
    palette.setColor(QPalette::ButtonText, ToQColor(*props.textColor));
  }
  if (props.fillColor) palette.setColor(QPalette::Base, ToQColor(*props.fillColor));
  widget->setPalette(palette);
}

// The widget's parent: the containing control's widget, else the content area.
QWidget* ParentWidget(Window& owner, Control* parent) {
  if (parent != nullptr) return parent->Widget();
  return static_cast<WindowWidget*>(owner.Widget())->content();
}

// Text areas use the carriage return as line end; Qt's plain text uses LF.
QString AreaToQt(const std::string& text) {
  QString out = ToQt(text);
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QChar('\r'), QChar('\n'));
  return out;
}

std::string AreaFromQt(QString text) {
  text.replace(QChar::ParagraphSeparator, QChar('\r'));
  text.replace(QChar('\n'), QChar('\r'));
  return FromQt(text);
}

}  // namespace

// ---- Control ----

Control::Control(Window& owner, std::string name, ControlKind kind, Control* parent, QWidget* widget)
    : owner_(owner), name_(std::move(name)), kind_(kind), parent_(parent), widget_(widget) {}

Control::~Control() = default;

bool Control::Visible() const { return widget_ != nullptr && !widget_->isHidden(); }

void Control::SetVisible(bool visible) {
  props_.visible = visible;
  if (widget_ != nullptr) widget_->setVisible(visible);
}

bool Control::Enabled() const { return widget_ == nullptr ? props_.enabled : widget_->isEnabled(); }

void Control::SetEnabled(bool enabled) {
  props_.enabled = enabled;
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void Control::Apply(const ControlProps& props) {
  props_ = props;
  if (widget_ == nullptr) return;
  int64_t left = props.left;
  int64_t top = props.top;
  if (parent_ != nullptr) {  // Qt places children relative to their parent
    left -= parent_->Left();
    top -= parent_->Top();
  }
  widget_->setGeometry(static_cast<int>(left), static_cast<int>(top), static_cast<int>(props.width),
                       static_cast<int>(props.height));
  widget_->setFont(MakeFont(props));
  SetColors(widget_, props);
  widget_->setEnabled(props.enabled);
  widget_->setVisible(props.visible);
  if (!props.allowFocus)
    widget_->setFocusPolicy(Qt::NoFocus);
  else if (!props.tabStop)
    widget_->setFocusPolicy(Qt::ClickFocus);
}

// ---- PushButton ----

PushButton::PushButton(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::PushButton, parent,
              new QPushButton(ParentWidget(owner, parent))) {
  auto* button = static_cast<QPushButton*>(Widget());
  button->setAutoDefault(false);  // Return presses no push button
  QObject::connect(button, &QPushButton::clicked, [this] {
    if (!Action || HandlerYielding()) return;
    ActingFor acting(&Owner());
    RunGuarded(Action);
  });
}

std::string PushButton::Caption() const { return CaptionFromQt(static_cast<QPushButton*>(Widget())->text()); }
void PushButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(Widget())->setText(CaptionToQt(caption));
}
void PushButton::Apply(const ControlProps& props) {
  Control::Apply(props);
  SetCaption(props.text);
}

// ---- BevelButton ----

BevelButton::BevelButton(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::BevelButton, parent,
              new BevelWidget(ParentWidget(owner, parent))) {
  static_cast<BevelWidget*>(Widget())->onPress = [this](int64_t x, int64_t y) {
    if (MouseDown) RunGuarded([&] { return MouseDown(x, y); }, true);
  };
}

void BevelButton::SetIcon(std::shared_ptr<Picture> icon) {
  icon_ = std::move(icon);
  auto* button = static_cast<BevelWidget*>(Widget());
  if (icon_) {
    button->setIcon(QIcon(icon_->Pixmap()));
    button->setIconSize(icon_->Pixmap().size());
  } else {
    button->setIcon(QIcon());
  }
}

void BevelButton::Apply(const ControlProps& props) {
  Control::Apply(props);
  static_cast<BevelWidget*>(Widget())->setText(CaptionToQt(props.text));
}

// ---- CheckBox ----

CheckBox::CheckBox(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::CheckBox, parent,
              new CheckBoxWidget(ParentWidget(owner, parent))) {
  static_cast<CheckBoxWidget*>(Widget())->onPress = [this](int64_t x, int64_t y) {
    if (!MouseDown) return false;
    // A failed handler recorded nothing, so the box must not change either.
    return RunGuarded([&] { return MouseDown(x, y); }, true);
  };
}

std::string CheckBox::Caption() const { return CaptionFromQt(static_cast<QCheckBox*>(Widget())->text()); }
void CheckBox::SetCaption(const std::string& caption) {
  static_cast<QCheckBox*>(Widget())->setText(CaptionToQt(caption));
}
bool CheckBox::Value() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }
void CheckBox::SetValue(bool value) { static_cast<CheckBoxWidget*>(Widget())->SetFromCode(value); }
void CheckBox::Apply(const ControlProps& props) {
  Control::Apply(props);
  SetCaption(props.text);
}

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {
  QObject::connect(this, &QAbstractButton::toggled, this, [this] { ToggledElsewhere(); });
}

void CheckBoxWidget::SetFromCode(bool ticked) {
  own_ = true;
  setChecked(ticked);
  own_ = false;
}

void CheckBoxWidget::PressFromUser(int64_t x, int64_t y) {
  bool handled = onPress ? onPress(x, y) : false;
  if (!handled) SetFromCode(!isChecked());
}

void CheckBoxWidget::ToggledElsewhere() {
  if (own_) return;
  // Undo the change, then make it the way a press does, handler first.
  SetFromCode(!isChecked());
  PressFromUser(0, 0);
}

void CheckBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QCheckBox::mousePressEvent(event);
  event->accept();
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
  PressFromUser(static_cast<int64_t>(event->position().x()), static_cast<int64_t>(event->position().y()));
}

// The press already did the work: release and drag change nothing.
void CheckBoxWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CheckBoxWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

namespace {
bool IsToggleKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
}
}  // namespace

void CheckBoxWidget::keyPressEvent(QKeyEvent* event) {
  if (IsToggleKey(event)) {
    event->accept();
    if (!event->isAutoRepeat()) PressFromUser(0, 0);
    return;
  }
  QCheckBox::keyPressEvent(event);
}

void CheckBoxWidget::keyReleaseEvent(QKeyEvent* event) {
  if (IsToggleKey(event)) {
    event->accept();
    return;
  }
  QCheckBox::keyReleaseEvent(event);
}

void CheckBoxWidget::nextCheckState() { PressFromUser(0, 0); }

// ---- BevelWidget ----

void BevelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QToolButton::mousePressEvent(event);
  event->accept();
  setDown(true);
  if (onPress)
    onPress(static_cast<int64_t>(event->position().x()), static_cast<int64_t>(event->position().y()));
}

void BevelWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  setDown(false);
}

// ---- PopupMenu ----

PopupMenu::PopupMenu(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::PopupMenu, parent,
              new QComboBox(ParentWidget(owner, parent))) {
  auto* combo = static_cast<QComboBox*>(Widget());
  combo->setCurrentIndex(-1);
  QObject::connect(combo, &QComboBox::currentIndexChanged, [this](int) {
    if (Change) RunGuarded(Change);
  });
}

void PopupMenu::AddRow(const std::string& row) {
  auto* combo = static_cast<QComboBox*>(Widget());
  int selected = combo->currentIndex();
  QSignalBlocker block(combo);  // adding a row is no change of the selection
  combo->addItem(ToQt(row));
  combo->setCurrentIndex(selected);
}

int64_t PopupMenu::ListCount() const { return static_cast<QComboBox*>(Widget())->count(); }
std::string PopupMenu::List(int64_t row) const {
  return FromQt(static_cast<QComboBox*>(Widget())->itemText(static_cast<int>(row)));
}
int64_t PopupMenu::ListIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }
void PopupMenu::SetListIndex(int64_t index) {
  auto* combo = static_cast<QComboBox*>(Widget());
  combo->setCurrentIndex(index < 0 || index >= combo->count() ? -1 : static_cast<int>(index));
}
void PopupMenu::Apply(const ControlProps& props) { Control::Apply(props); }

// ---- TextField ----

TextField::TextField(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::TextField, parent,
              new TextFieldWidget(ParentWidget(owner, parent))) {
  static_cast<QLineEdit*>(Widget())->setMaxLength(std::numeric_limits<int>::max());  // no limit
  QObject::connect(static_cast<QLineEdit*>(Widget()), &QLineEdit::textChanged, [this](const QString&) {
    if (TextChange) RunGuarded(TextChange);
  });
}

std::string TextField::Text() const { return FromQt(static_cast<QLineEdit*>(Widget())->text()); }
void TextField::SetText(const std::string& text) { static_cast<QLineEdit*>(Widget())->setText(ToQt(text)); }
void TextField::Apply(const ControlProps& props) {
  Control::Apply(props);
  auto* edit = static_cast<QLineEdit*>(Widget());
  edit->setReadOnly(props.readOnly);
  edit->setFrame(props.hasBorder);
  edit->setAlignment(ToAlignment(props.textAlignment));
  SetText(props.text);
}

namespace {

// Every character that ends a line: LF, VT, FF, CR, NEL and the two
// Unicode separators. A field would show NEL as a box.
bool IsLineBreak(QChar c) {
  switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
      return true;
    default:
      return false;
  }
}

// Outside text as one line: each line break (CR LF being one) becomes a
// space, except one at the very end, which text copied from a terminal
// carries and which would otherwise leave a stray trailing space.
QString OneLine(QString text) {
  if (text.endsWith(QStringLiteral("\r\n")))
    text.chop(2);
  else if (!text.isEmpty() && IsLineBreak(text.back()))
    text.chop(1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : text)
    if (IsLineBreak(c)) c = u' ';
  return text;
}

}  // namespace

void TextFieldWidget::Paste(QClipboard::Mode source) {
  if (isReadOnly()) return;
  const QString text = OneLine(QGuiApplication::clipboard()->text(source));
  if (text.isEmpty()) return;
  EndUndoStep();
  insert(text);
  EndUndoStep();
}

// Keeps an insertion one step of the user's undo history, as the toolkit's
// own paste is: without this, the typing before and after it would undo
// together with it. The field closes a step whenever its cursor moves, and
// offers no other public way, so the cursor steps away and back. Replacing a
// selection closes a step by itself, and a move would drop the selection.
void TextFieldWidget::EndUndoStep() {
  if (hasSelectedText()) return;
  const int at = cursorPosition();
  const int away = at > 0 ? at - 1 : at + 1;
  if (away > text().size()) return;  // an empty field has nothing to keep apart
  setCursorPosition(away);
  setCursorPosition(at);
}

void TextFieldWidget::focusOutEvent(QFocusEvent* event) {
  // The toolkit keeps the selection only for a popup, but the bar taken from
  // the keyboard (Alt, or Alt and a letter) is the way to one: its Copy and
  // Cut must find the selection, and Escape give the field back with it.
  if (event->reason() == Qt::MenuBarFocusReason) {
    QFocusEvent toMenu(event->type(), Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&toMenu);
    return;
  }
  QLineEdit::focusOutEvent(event);
}

void TextFieldWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    event->accept();
    // Where there is an X selection, Ctrl+Shift+Insert pastes it.
    const bool selection =
        event->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Insert) &&
        QGuiApplication::clipboard()->supportsSelection();
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextFieldWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The toolkit's middle click would insert the X selection as it is; the
  // press has already put the cursor where the user clicked.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    event->accept();
    deselect();
    Paste(QClipboard::Selection);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TextFieldWidget::dropEvent(QDropEvent* event) {
  // The toolkit places and selects the dropped text; it is handed one line,
  // or no text at all when nothing is left of it.
  QMimeData line;
  const QString text = event->mimeData() != nullptr ? OneLine(event->mimeData()->text()) : QString();
  if (!text.isEmpty()) line.setText(text);
  QDropEvent converted(event->position(), event->possibleActions(), &line, event->buttons(),
                       event->modifiers());
  // A drop at the cursor moves it nowhere, so the toolkit would add the text
  // to the typing just before it.
  if (!text.isEmpty() && !isReadOnly()) EndUndoStep();
  QLineEdit::dropEvent(&converted);
  event->setDropAction(converted.dropAction());
  event->setAccepted(converted.isAccepted());
  if (converted.isAccepted()) EndUndoStep();
}

void TextFieldWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Its Paste is the toolkit's, which keeps line breaks. The item has no
  // name to find it by, only the toolkit's own caption.
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(u'\t', 0, 0) != paste) continue;
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { Paste(); });
  }
  menu->popup(event->globalPos());
}

// ---- TextArea ----

namespace {

// Runs a change the program makes to the text. It does not go on the undo
// history, which then holds the user's edits only: Undo can never take away
// text the program wrote.
template <typename F>
void ProgramEdit(QTextEdit* edit, const F& change) {
  QTextDocument* document = edit->document();
  document->setUndoRedoEnabled(false);  // also empties the history
  change();
  document->setUndoRedoEnabled(true);
}

}  // namespace

void TextAreaWidget::SetHideSelection(bool hide) {
  // Without the focus a text area paints its selection in the inactive
  // colours; a transparent highlight there paints none.
  QPalette colors = palette();
  if (hide) {
    colors.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    colors.color(QPalette::Inactive, QPalette::Text));
  } else {
    const QPalette standard = QApplication::palette(this);
    colors.setColor(QPalette::Inactive, QPalette::Highlight,
                    standard.color(QPalette::Inactive, QPalette::Highlight));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    standard.color(QPalette::Inactive, QPalette::HighlightedText));
  }
  setPalette(colors);
}

bool TextAreaWidget::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !source->text().isEmpty();
}

void TextAreaWidget::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !canInsertFromMimeData(source)) return;
  insertPlainText(source->text());
  ensureCursorVisible();
}

TextArea::TextArea(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::TextArea, parent,
              new TextAreaWidget(ParentWidget(owner, parent))) {
  static_cast<QTextEdit*>(Widget())->setAcceptRichText(false);
}

std::string TextArea::Text() const { return AreaFromQt(static_cast<QTextEdit*>(Widget())->toPlainText()); }
void TextArea::SetText(const std::string& text) {
  auto* edit = static_cast<QTextEdit*>(Widget());
  ProgramEdit(edit, [&] { edit->setPlainText(AreaToQt(text)); });
}
void TextArea::AppendText(const std::string& text) {
  auto* edit = static_cast<QTextEdit*>(Widget());
  ProgramEdit(edit, [&] {
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(AreaToQt(text));
  });
}

int64_t TextArea::SelStart() const {
  return static_cast<QTextEdit*>(Widget())->textCursor().selectionStart();
}
void TextArea::SetSelStart(int64_t start) {
  auto* edit = static_cast<QTextEdit*>(Widget());
  QTextCursor cursor = edit->textCursor();
  int end = static_cast<int>(std::min<int64_t>(start, edit->document()->characterCount() - 1));
  cursor.setPosition(std::max(0, end));
  edit->setTextCursor(cursor);
}
int64_t TextArea::SelLength() const {
  QTextCursor cursor = static_cast<QTextEdit*>(Widget())->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}
void TextArea::SetSelLength(int64_t length) {
  auto* edit = static_cast<QTextEdit*>(Widget());
  QTextCursor cursor = edit->textCursor();
  int start = cursor.selectionStart();
  int last = edit->document()->characterCount() - 1;
  cursor.setPosition(start);
  cursor.setPosition(static_cast<int>(std::min<int64_t>(start + std::max<int64_t>(length, 0), last)),
                     QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}
void TextArea::SetSelBold(bool bold) {
  auto* edit = static_cast<QTextEdit*>(Widget());
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  ProgramEdit(edit, [&] {
    QTextCursor cursor = edit->textCursor();
    cursor.mergeCharFormat(format);
    edit->setTextCursor(cursor);
  });
}
bool TextArea::IsBoldAt(int64_t position) const {
  QTextCursor cursor(static_cast<QTextEdit*>(Widget())->document());
  cursor.setPosition(static_cast<int>(position) + 1);  // the format left of the cursor
  return cursor.charFormat().fontWeight() >= QFont::Bold;
}
void TextArea::Apply(const ControlProps& props) {
  Control::Apply(props);
  auto* edit = static_cast<TextAreaWidget*>(Widget());
  edit->document()->setDefaultFont(MakeFont(props));
  edit->setReadOnly(props.readOnly);
  edit->setTabChangesFocus(true);
  edit->setVerticalScrollBarPolicy(props.hasVerticalScrollbar ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setFrameShape(props.hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
  edit->SetHideSelection(props.hideSelection);
  SetText(props.text);
}

std::unique_ptr<fw::StyledTextPrinter> TextArea::StyledTextPrinter(Graphics& graphics, int64_t width) const {
  // On paper the text keeps the colour its properties give, else black,
  // whatever the screen's theme.
  const Color ink = props_.textColor.value_or(Color{0, 0, 0});
  return std::make_unique<fw::StyledTextPrinter>(graphics, *static_cast<QTextEdit*>(Widget())->document(),
                                                 width, ink);
}

// ---- Label ----

Label::Label(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::Label, parent, new QLabel(ParentWidget(owner, parent))) {}

std::string Label::Text() const { return FromQt(static_cast<QLabel*>(Widget())->text()); }
void Label::SetText(const std::string& text) { static_cast<QLabel*>(Widget())->setText(ToQt(text)); }
void Label::Apply(const ControlProps& props) {
  Control::Apply(props);
  auto* label = static_cast<QLabel*>(Widget());
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(ToAlignment(props.textAlignment));
  SetText(props.text);
}

// ---- Canvas ----

Canvas::Canvas(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::Canvas, parent,
              new CanvasWidget(ParentWidget(owner, parent))) {}

void Canvas::SetBackdrop(std::shared_ptr<Picture> backdrop) {
  backdrop_ = std::move(backdrop);
  auto* canvas = static_cast<CanvasWidget*>(Widget());
  canvas->backdrop = backdrop_;
  canvas->update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  if (!backdrop) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, backdrop->Pixmap());
}

// ---- Rectangle ----

Rectangle::Rectangle(Window& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), ControlKind::Rectangle, parent,
              new RectangleWidget(ParentWidget(owner, parent))) {}

void Rectangle::Apply(const ControlProps& props) {
  Control::Apply(props);
  auto* rect = static_cast<RectangleWidget*>(Widget());
  if (props.fillColor) rect->fill = ToQColor(*props.fillColor);
  if (props.borderTopLeft) rect->topLeft = ToQColor(*props.borderTopLeft);
  if (props.borderBottomRight) rect->bottomRight = ToQColor(*props.borderBottomRight);
  rect->border = static_cast<int>(props.borderWidth);
  rect->update();
}

void RectangleWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  painter.fillRect(rect(), fill);
  painter.fillRect(0, 0, w, border, topLeft);
  painter.fillRect(0, 0, border, h, topLeft);
  painter.fillRect(0, h - border, w, border, bottomRight);
  painter.fillRect(w - border, 0, border, h, bottomRight);
}

// ---- Timer ----

Timer::Timer(Window& owner, std::string name)
    : Control(owner, std::move(name), ControlKind::Timer, nullptr, nullptr),
      generation_(std::make_shared<int64_t>(0)) {}

Timer::~Timer() { ++*generation_; }  // a pending shot finds the timer gone

void Timer::SetRunMode(int64_t mode) {
  runMode_ = mode;
  Arm();
}

void Timer::SetPeriod(int64_t period) {
  period_ = period;
  Arm();
}

void Timer::Arm() {
  int64_t mine = ++*generation_;
  if (runMode_ != 1 || period_ <= 0) return;
  std::weak_ptr<int64_t> token = generation_;
  CurrentServices().clock->StartSingleShot(period_, [this, token, mine] {
    auto alive = token.lock();
    if (!alive || *alive != mine) return;  // re-armed, stopped or gone
    runMode_ = 0;                          // a single shot stays off afterwards
    if (Action) RunGuarded(Action);
  });
}

// ---- factory ----

std::unique_ptr<Control> MakeControl(ControlKind kind, Window& owner, const std::string& name,
                                     Control* parent) {
  switch (kind) {
    case ControlKind::PushButton:
      return std::make_unique<PushButton>(owner, name, parent);
    case ControlKind::BevelButton:
      return std::make_unique<BevelButton>(owner, name, parent);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(owner, name, parent);
    case ControlKind::PopupMenu:
      return std::make_unique<PopupMenu>(owner, name, parent);
    case ControlKind::TextField:
      return std::make_unique<TextField>(owner, name, parent);
    case ControlKind::TextArea:
      return std::make_unique<TextArea>(owner, name, parent);
    case ControlKind::Label:
      return std::make_unique<Label>(owner, name, parent);
    case ControlKind::Canvas:
      return std::make_unique<Canvas>(owner, name, parent);
    case ControlKind::Rectangle:
      return std::make_unique<Rectangle>(owner, name, parent);
    case ControlKind::Timer:
      return std::make_unique<Timer>(owner, name);
  }
  throw IllegalCastException("unknown control kind");
}

}  // namespace fw
