// Form.cpp: the form on a top-level QWidget. Key preview watches the key and
// input-method events of every widget in this window through an application
// event filter, since Qt sends them straight to the focused widget.
#include "Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

#include "Application.h"

namespace {
// The character code a typed character has for the game: Latin-1 where it
// fits, '?' where it does not, as an 8-bit character set would give it.
char ToKeyChar(QChar character) {
  return character.unicode() < 256 ? static_cast<char>(character.unicode()) : '?';
}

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
  qApp->installNativeEventFilter(&CloseWhileBlocked);
}

TForm::~TForm() {
  qApp->removeNativeEventFilter(&CloseWhileBlocked);
  qApp->removeEventFilter(this);
}

TForm::TCloseWhileBlocked::TCloseWhileBlocked(QWidget& window) : Window(window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;  // not on X11
  static constexpr char name[] = "WM_DELETE_WINDOW";
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
  if (reply) DeleteWindowAtom = reply->atom;
  free(reply);
}

bool TForm::TCloseWhileBlocked::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (DeleteWindowAtom == 0 || eventType != "xcb_generic_event_t" || !QGuiApplication::modalWindow()) return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  auto* client = reinterpret_cast<xcb_client_message_event_t*>(event);
  if (client->format != 32 || client->data.data32[0] != DeleteWindowAtom || !Window.windowHandle() ||
      client->window != Window.windowHandle()->winId())
    return false;
  // Every event loop ends, the box's among them; the handler that opened it
  // finishes, then the game exits as after any close.
  QCoreApplication::exit(0);
  return true;
}

void TForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TForm::SetBounds(int left, int top, int clientWidth, int clientHeight) {
  move(left, top);
  resize(clientWidth, clientHeight);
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
  if (OnActivate) Application->Dispatch([this] { OnActivate(this); });
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ActivateOnce();
  if (event->type() == QEvent::Show && windowHandle()) windowHandle()->installEventFilter(this);
  return QWidget::event(event);
}

bool TForm::PreviewCharacters(const QString& text) {
  bool allConsumed = true;
  for (QChar character : text) {
    char key = ToKeyChar(character);
    if (OnKeyPress) Application->Dispatch([&] { OnKeyPress(this, key); });
    if (key != '\0') allConsumed = false;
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
    if (MakesNoCharacter(*key) || !PreviewCharacters(key->text())) return false;
    // A button acts on the key, not on its character: Space still presses it.
    if (qobject_cast<QAbstractButton*>(widget)) {
      QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), QString(), key->isAutoRepeat(), key->count());
      QCoreApplication::sendEvent(widget, &withoutText);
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
