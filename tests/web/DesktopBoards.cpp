// SPDX-License-Identifier: MIT
// DesktopBoards.cpp: the desktop's board, as its window draws it, for the
// page's comparison: written as PPM files into the folder named, at scale 1
// on Qt's offscreen platform: empty.ppm after the start, played.ppm after
// a 5 into circle 2, a 1 into circle 4 and a click on circle 6.
#include <QDir>
#include <cstdio>

#include "Application.h"
#include "FormHarness.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argv[0]);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  TFormHarness h;
  if (!h.Form().Image1->Picture().save(folder.filePath("empty.ppm"))) return 1;
  h.ClickCircle(2);
  h.Type("5");
  h.ClickCircle(4);
  h.Type("1");
  h.ClickCircle(6);
  return h.Form().Image1->Picture().save(folder.filePath("played.ppm")) ? 0 : 1;
}
