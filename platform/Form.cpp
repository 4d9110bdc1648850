// SPDX-License-Identifier: MIT
// Form.cpp: the form on a top-level QWidget. Key preview watches the key and
// input-method events of every widget in this window through an application
// event filter, since Qt sends them straight to the focused widget.
#include "Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>
#include <memory>
#include <utility>

#include "Application.h"

namespace {
// The character code a typed character has for the game: Latin-1 where it
// fits, '?' where it does not, as an 8-bit character set would give it.
char ToKeyChar(QChar character) {
  return character.unicode() < 256 ? static_cast<char>(character.unicode()) : '?';
}

// Alt and the Super key make no character, nor does Ctrl with a key whose
// character is printable; Ctrl with a letter makes a control character.
bool TypesWithModifiers(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
  if (!(key.modifiers() & Qt::ControlModifier)) return true;
  for (QChar character : key.text())
    if (character.isPrint()) return false;
  return true;
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Keys that act without producing a character keep their ordinary effect.
bool MakesNoCharacter(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return true;
    default:
      return key.text().isEmpty();
  }
}
}  // namespace

TForm::TForm() {
  qApp->installEventFilter(this);
  setAttribute(Qt::WA_InputMethodEnabled);
  WindowSystem.OnDestroyed = [this](WId window) {
    if (window == winId()) EndTheGame();
  };
}

TForm::~TForm() { qApp->removeEventFilter(this); }

void TForm::SetWindowFont(const QFont& font) {
  std::vector<std::pair<const char*, QFont>> desktops;
  for (const char* kind : {"QMessageBox", "QMenu", "QMdiSubWindowTitleBar"})
    desktops.emplace_back(kind, QApplication::font(kind));
  // Qt forgets the fonts of the kinds of widget when the application's
  // changes, and before its event loop runs it tells no window made already.
  QApplication::setFont(font);
  for (const auto& [kind, desktop] : desktops) QApplication::setFont(desktop, kind);
  setFont(font);
}

void TForm::ShowControls() {
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->focusPolicy() != Qt::NoFocus) control->setAttribute(Qt::WA_InputMethodEnabled);
    control->show();
  }
}

void TForm::AlignToBottom(QWidget* control) {
  BottomControls.push_back(control);
  LayOutBottomControls();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutBottomControls();
}

void TForm::LayOutBottomControls() {
  int bottom = height();
  for (QWidget* control : BottomControls) {
    bottom -= control->height();
    control->setGeometry(0, bottom, width(), control->height());
  }
}

void TForm::ActivateOnce() {
  if (ActivateDone) return;
  ActivateDone = true;
  Application->Raise(OnActivate, this);
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ActivateOnce();
  if (event->type() == QEvent::Show && windowHandle()) windowHandle()->installEventFilter(this);
  return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) EndTheGame();
}

// Qt ends the program on its last window closed by posting a quit, which
// any window shown before it is delivered takes back: a right-click queued
// behind the close opens a menu, and the game ran on with no window. The
// end is posted here as a call, which nothing takes back; like Qt's quit,
// it comes once the event at hand has been handled through, window and all.
void TForm::EndTheGame() {
  QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool TForm::PreviewCharacters(const QString& text) {
  bool allConsumed = true;
  for (QChar character : text) {
    auto key = std::make_shared<char>(ToKeyChar(character));
    // A character held for later is the handler's: the control never sees it.
    const bool handledNow = Application->Dispatch([this, key] {
      if (OnKeyPress) OnKeyPress(this, *key);
    });
    if (handledNow && *key != '\0') allConsumed = false;
  }
  return allConsumed;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) ActivateOnce();
    return false;
  }
  if (!KeyPreview) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (MakesNoCharacter(*key)) return false;
    if (!TypesWithModifiers(*key)) return true;  // no character, and nothing for the control either
    if (!PreviewCharacters(key->text())) return false;
    // A button acts on the key before its character is made: Enter clicks
    // it, Space presses it (and the release clicks).
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (IsEnter(*key)) {
        button->click();
      } else {
        QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), QString(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(widget, &withoutText);
      }
    }
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (input->commitString().isEmpty() || !PreviewCharacters(input->commitString())) return false;
    // Keep the composition display in step, but commit nothing.
    QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
    QCoreApplication::sendEvent(watched, &withoutCommit);
    return true;
  }
  return false;
}
