// StartupGame.cpp: the game's window, built exactly as the program entry
// builds it, reporting its first board painted after the start-up routine.
#include <memory>

#include "Application.h"
#include "StartupProbe.h"
#include "U_Hexlace.h"
#include "icons/HexlaceIcon.xpm"

int main(int, char** argv) {
  TApplication application(argv[0]);
  application.SetIcon(HexlaceIcon);
  auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  ReportFirstPaint(Form1->Image1, [] { return Form1->Image1->HasPicture(); });
  Form1->show();
  return application.Run();
}
