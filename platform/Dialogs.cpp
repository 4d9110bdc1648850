// SPDX-License-Identifier: MIT
// Dialogs.cpp: message boxes on QMessageBox, looking as the platform's do: no
// icon on the button, a title bar with a close button only, wide enough for
// its title, and the whole frame centred on the screen. A box cannot be lost:
// iconified, it comes back at a click on the window it blocks.
#include "Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "Application.h"
#include "X11Events.h"

namespace {
// What a title bar holds beside its title: the window icon, the close button
// and the frame's padding.
constexpr int TitleBarReserve = 100;

// How this desktop frames windows, from a window of the game's that it has
// framed already; a box not yet shown has no frame to measure.
QMargins DesktopFrame(const QWidget& box) {
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible() && window != box.windowHandle()) return window->frameMargins();
  return {};
}

// The window a box belongs to: the active one, or else the first on screen.
QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return window;
  return nullptr;
}

class TCentredBox : public QMessageBox {
 public:
  // Owned by the window it blocks, so that it is transient for that window
  // and window managers keep the two together.
  TCentredBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
      : QMessageBox(icon, title, text, Ok, owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setTextFormat(Qt::PlainText);
    button(Ok)->setIcon(QIcon());
    // A spacer across the box's grid keeps it as wide as its title needs.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addItem(new QSpacerItem(titleFont.horizontalAdvance(title) + TitleBarReserve, 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }

 protected:
  // The box has its final size here and is not yet on screen. Its frame
  // will most likely be the one the desktop put around the game's window;
  // the box itself is placed inside that, since Qt cannot yet place a frame
  // it has not seen.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QMargins margins = DesktopFrame(*this);
    setGeometry(QRect(CentredFrame(size().grownBy(margins)) + QPoint(margins.left(), margins.top()), size()));
  }
  // Once framed, the box becomes active; a frame unlike the window's (a
  // fixed-size box may get thinner borders) moves it to the exact centre.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && !Placed) {
      Placed = true;
      const QPoint centred = CentredFrame(frameGeometry().size());
      if (frameGeometry().topLeft() != centred) move(centred);
    }
    return QMessageBox::event(event);
  }

 private:
  QPoint CentredFrame(QSize frame) const {
    const QRect area = screen()->geometry();
    return {area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2};
  }
  bool Placed = false;
};

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QString message = QString::fromStdString(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  TCentredBox box(icon, QString::fromStdString(Application->Title()), message, OwnerWindow());
  TX11EventWatch events;
  // Destroyed by another client, the box counts as closed.
  events.OnDestroyed = [&box](WId window) {
    if (window == box.winId()) box.reject();
  };
  // A window manager may iconify the box all the same; a click on the window
  // it blocks, which takes no input, brings it back.
  events.OnButtonPress = [&box](WId window) {
    if (window == box.winId()) return;
    MapAgain(box);
    box.raise();
    box.activateWindow();
  };
  box.exec();
}
}  // namespace

void ShowMessage(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowBox(QMessageBox::Critical, text); }
