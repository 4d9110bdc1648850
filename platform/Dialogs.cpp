// Dialogs.cpp: message boxes on QMessageBox.
#include "Dialogs.h"

#include <QMessageBox>
#include <QScreen>

#include "Application.h"

namespace {
class TCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The box has its final size here and is not yet on screen.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QRect area = screen()->geometry();
    const QSize frame = frameGeometry().size();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
  }
};

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QString message = QString::fromStdString(text);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  TCentredBox box(icon, QString::fromStdString(Application->Title()), message, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}  // namespace

void ShowMessage(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowBox(QMessageBox::Critical, text); }
