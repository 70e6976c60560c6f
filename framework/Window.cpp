#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/EventLoop.h"
#include "framework/Menus.h"
#include "framework/QtParts.h"

namespace fw {
namespace {

struct RegistryState {
  std::map<std::type_index, Window*> instances;  // open windows by class
  std::vector<Window*> order;                    // open windows, front first
  std::vector<std::unique_ptr<Window>> owned;    // open windows
  std::vector<std::unique_ptr<Window>> closed;   // waiting to be deleted
  Window* active = nullptr;
};

// Never destroyed: a lost display makes the toolkit call exit(), and windows
// must not be deleted after the toolkit's own globals are gone. Shut-down
// empties it.
RegistryState& State() {
  static auto* state = new RegistryState;
  return *state;
}

// Brings the menus up to date before a shortcut is matched against them.
// Keys pressed in an open menu come here too; the pass then serves the window
// that menu is for, so Return chooses the item the user sees.
class ShortcutWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) RefreshMenus();
    return QObject::eventFilter(watched, event);
  }
};

void WatchShortcuts() {
  static ShortcutWatcher* watcher = nullptr;
  if (watcher != nullptr || qApp == nullptr) return;
  watcher = new ShortcutWatcher;
  watcher->setParent(qApp);
  qApp->installEventFilter(watcher);
}

// Titles show their text literally: "[*]" is no placeholder for a mark.
QString TitleToQt(const std::string& title) {
  return ToQt(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

std::string KeyText(QKeyEvent* event) {
  QString text = event->text();
  if (!text.isEmpty()) return FromQt(text);
  return FromQt(QKeySequence(event->key()).toString());
}

}  // namespace

// ---- WindowWidget ----

WindowWidget::WindowWidget(Window& window) : window_(window), content_(new ContentWidget(window, this)) {
  setCentralWidget(content_);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The layer closes windows itself; a window without a close button stays.
  event->ignore();
  if (!window_.Props().HasCloseButton || HandlerYielding()) return;
  RunGuarded([this] { window_.Close(); });
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  bool handled = RunGuarded([&] { return window_.Event_KeyDown(KeyText(event)); }, true);
  if (!handled) QMainWindow::keyPressEvent(event);
}

void WindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && window_.IsOpen()) window_.Activate();
  // A window of fixed size is never maximised or made full screen.
  constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() == QEvent::WindowStateChange && fixedSize && (windowState() & kEnlarged))
    setWindowState(windowState() & ~kEnlarged);
}

void ContentWidget::mousePressEvent(QMouseEvent* event) {
  auto x = static_cast<int64_t>(event->position().x());
  auto y = static_cast<int64_t>(event->position().y());
  bool handled = RunGuarded([&] { return window_.Event_MouseDown(x, y); }, true);
  if (!handled) QWidget::mousePressEvent(event);
}

void ContentWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  auto* top = static_cast<WindowWidget*>(window());
  if (!top->initialContent.isValid()) return;
  const int dx = width() - top->initialContent.width();
  const int dy = height() - top->initialContent.height();
  // Locked edges keep their distance to the window's edges.
  for (const auto& control : window_.Controls()) {
    if (control->Parent() != nullptr || control->Widget() == nullptr) continue;
    const ControlProps& p = control->Props();
    int left = static_cast<int>(p.left);
    int topEdge = static_cast<int>(p.top);
    int w = static_cast<int>(p.width);
    int h = static_cast<int>(p.height);
    if (p.lockRight && p.lockLeft) w += dx;
    if (p.lockRight && !p.lockLeft) left += dx;
    if (p.lockBottom && p.lockTop) h += dy;
    if (p.lockBottom && !p.lockTop) topEdge += dy;
    control->Widget()->setGeometry(left, topEdge, std::max(w, 0), std::max(h, 0));
  }
}

// ---- Window ----

Window::Window() : widget_(std::make_unique<WindowWidget>(*this)) { WatchShortcuts(); }

Window::~Window() {
  // Tearing the widgets down must raise no event of the program.
  for (const auto& control : controls_)
    if (control->Widget() != nullptr) control->Widget()->blockSignals(true);
  widget_.reset();
  controls_.clear();
}

QWidget* Window::Widget() const { return widget_.get(); }

bool Window::Event_KeyDown(const std::string&) { return false; }
bool Window::Event_MouseDown(int64_t, int64_t) { return false; }

void Window::ApplyProperties(const WindowProps& props) {
  props_ = props;
  Qt::WindowFlags flags = Qt::Window;
  if (props.Type == 2) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (props.HasCloseButton) flags |= Qt::WindowCloseButtonHint;
    if (props.HasMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (props.HasMaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  widget_->setWindowFlags(flags);
  widget_->setWindowTitle(TitleToQt(props.Title));
  ContentWidget* content = widget_->content();
  const QSize size(static_cast<int>(props.Width), static_cast<int>(props.Height));
  widget_->initialContent = size;
  if (props.Resizeable) {
    content->setMinimumSize(static_cast<int>(props.MinimumWidth), static_cast<int>(props.MinimumHeight));
    // The maximum bounds the user's resizing only, never the initial size.
    content->setMaximumSize(std::max(static_cast<int>(props.MaximumWidth), size.width()),
                            std::max(static_cast<int>(props.MaximumHeight), size.height()));
  } else {
    // The whole window keeps its size, menu bar included, and offers no maximise.
    content->setFixedSize(size);
    widget_->fixedSize = true;
    widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
  content->resize(size);
  if (props.HasBackgroundColor) {
    // The window's own background holds under any desktop theme, and text
    // without a colour of its own stays readable on it.
    const QColor background(props.BackgroundColor.r, props.BackgroundColor.g, props.BackgroundColor.b);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, background.lightness() >= 128 ? Qt::black : Qt::white);
    content->setPalette(palette);
    content->setAutoFillBackground(true);
  }
  if (props.MenuBarVisible) {
    Application* app = CurrentApplication();
    InstallMenuBar(*widget_, app != nullptr ? app->PackageInfo : std::string());
  }
  const int barHeight = widget_->menuWidget() != nullptr ? widget_->menuWidget()->sizeHint().height() : 0;
  widget_->resize(size.width(), size.height() + barHeight);
}

Control& Window::AddControl(ControlKind kind, const std::string& name, const std::string& parentName) {
  Control* parent = parentName.empty() ? nullptr : &ControlAs<Control>(parentName);
  controls_.push_back(MakeControl(kind, *this, name, parent));
  return ControlAs<Control>(name);
}

Control* Window::ControlByName(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

void Window::AddMenuHandler(const std::string& itemName, MenuHandler handler) {
  menuHandlers_[itemName] = std::move(handler);
}

const Window::MenuHandler* Window::FindMenuHandler(const std::string& itemName) const {
  auto found = menuHandlers_.find(itemName);
  return found == menuHandlers_.end() ? nullptr : &found->second;
}

std::string Window::Title() const { return props_.Title; }
int64_t Window::Width() const { return widget_->content()->width(); }
int64_t Window::Height() const { return widget_->content()->height(); }
bool Window::Visible() const { return open_ && widget_->isVisible(); }

void Window::FinishTabOrder() {
  // Keyboard order follows TabIndex among the controls of one parent; the
  // children of a control come where their parent stands.
  std::vector<std::pair<std::vector<int64_t>, QWidget*>> stops;
  for (const auto& control : controls_) {
    if (control->Widget() == nullptr || control->Widget()->focusPolicy() == Qt::NoFocus) continue;
    std::vector<int64_t> path;
    for (const Control* c = control.get(); c != nullptr; c = c->Parent())
      path.insert(path.begin(), c->Props().tabIndex);
    stops.emplace_back(std::move(path), control->Widget());
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
}

void Window::Build() {
  Layout();
  CreateControls();
  AddMenuHandlers(*this);
  FinishTabOrder();
  open_ = true;
  for (const auto& control : controls_)
    if (control->Open) control->Open();
  Event_Open();
  if (props_.Visible) Show();
}

void Window::Show() {
  if (!open_) return;
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
  WindowRegistry::BringToFront(this);
  Activate();
}

void Window::Activate() {
  auto& state = State();
  if (state.active == this) return;
  state.active = this;
  WindowRegistry::BringToFront(this);
  RunGuarded([this] { Event_Activate(); });
  RefreshMenus();
}

void Window::Hide() {
  widget_->hide();
  if (State().active == this) {
    State().active = nullptr;
    WindowRegistry::ActivateFrontmost();
  }
}

void Window::Close() {
  if (!open_) return;
  Event_Close();
  open_ = false;
  widget_->hide();
  WindowRegistry::Forget(this);
}

// ---- WindowRegistry ----

Window* WindowRegistry::Find(std::type_index type) {
  auto found = State().instances.find(type);
  return found == State().instances.end() ? nullptr : found->second;
}

Window& WindowRegistry::Make(std::type_index type, const std::function<Window*()>& create) {
  if (Window* open = Find(type)) return *open;
  auto& state = State();
  std::unique_ptr<Window> made(create());
  Window* window = made.get();
  state.instances[type] = window;
  state.owned.push_back(std::move(made));
  state.order.push_back(window);
  try {
    window->Build();
  } catch (...) {
    // A window that could not be built is dropped; the error goes on.
    window->open_ = false;
    window->widget_->hide();
    if (state.active == window) state.active = nullptr;
    Remove(window);
    throw;
  }
  return *window;
}

Window* WindowRegistry::Frontmost() {
  for (Window* window : State().order)
    if (window->Visible()) return window;
  return nullptr;
}

std::vector<Window*> WindowRegistry::OpenWindows() { return State().order; }

void WindowRegistry::BringToFront(Window* window) {
  auto& order = State().order;
  auto found = std::find(order.begin(), order.end(), window);
  if (found == order.end()) return;
  order.erase(found);
  order.insert(order.begin(), window);
}

void WindowRegistry::ActivateFrontmost() {
  if (Window* front = Frontmost()) {
    front->widget_->activateWindow();
    front->Activate();
  } else {
    RefreshMenus();
  }
}

void WindowRegistry::Remove(Window* window) {
  auto& state = State();
  for (auto it = state.instances.begin(); it != state.instances.end();)
    it = it->second == window ? state.instances.erase(it) : std::next(it);
  state.order.erase(std::remove(state.order.begin(), state.order.end(), window), state.order.end());
  for (auto it = state.owned.begin(); it != state.owned.end(); ++it) {
    if (it->get() != window) continue;
    state.closed.push_back(std::move(*it));
    state.owned.erase(it);
    break;
  }
  // Deleted from the event loop, once the handler that closed it and the
  // widget event it came from are over.
  QTimer::singleShot(0, qApp, [] { CollectClosed(); });
}

void WindowRegistry::Forget(Window* window) {
  bool wasActive = State().active == window;
  Remove(window);
  if (wasActive) {
    State().active = nullptr;
    ActivateFrontmost();
  }
}

void WindowRegistry::CollectClosed() { State().closed.clear(); }

void WindowRegistry::DestroyAll() {
  auto& state = State();
  state.active = nullptr;
  state.instances.clear();
  state.order.clear();
  state.closed.clear();
  // Newest first, the way they were stacked.
  while (!state.owned.empty()) state.owned.pop_back();
}

}  // namespace fw
