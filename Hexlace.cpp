// Hexlace.cpp: the program entry: create the application and the main window
// and run until the window is closed. The game takes no command line.
#include <memory>

#include "Application.h"
#include "U_Hexlace.h"
#include "icons/HexlaceIcon.xpm"

int main(int, char** argv) {
  TApplication application(argv[0]);
  application.SetIcon(HexlaceIcon);
  auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  Form1->show();
  return application.Run();
}
