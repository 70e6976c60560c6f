#pragma once
// Qt widgets behind the layer's controls and windows. Only framework/ uses this.
#include <QCheckBox>
#include <QMainWindow>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace fw {

class Window;

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// A check box that asks its handler on the press and toggles at once, so the
// mark the handler records always matches the box.
class CheckBoxWidget : public QCheckBox {
 public:
  explicit CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {}
  std::function<bool(int64_t, int64_t)> onPress;  // true: handled, do not toggle

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void PressFromUser(int64_t x, int64_t y);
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
  QPixmap backdrop;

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Window& window_;
  ContentWidget* content_;
};

}  // namespace fw
