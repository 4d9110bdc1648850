// SPDX-License-Identifier: MIT
// U_Hexlace.cpp: the main window's controls, looks and event bindings, and the
// handlers that hand each event to the puzzle rules.
#include "U_Hexlace.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "Application.h"
#include "Dialogs.h"
#include "FormTexts.h"
#include "HitTest.h"
#include "HomePage.h"
#include "Shell.h"
#include "X11Events.h"
#include "icons/HexlaceIcon.xpm"

namespace {
// The icon's id in the desktop's theme, which also names the desktop entry.
const QString GameId = QStringLiteral("org.hexlace.Hexlace");

// Once the window's first frame is out, the installed icon at every size (16
// to 256 px, for docks and task switchers) replaces the built-in 32 px
// picture, which stays where the theme has none (the game run from its build
// tree). Finding it in the theme takes longer than the whole first frame, so
// it waits for that frame: the turn of the event loop after the paint sends
// the frame to the display, and the lookup comes a turn later, after
// whatever else that paint had queued.
class TThemeIconAfterFirstFrame : public QObject {
 public:
  explicit TThemeIconAfterFirstFrame(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        SendQueuedRequests();
        QTimer::singleShot(0, this, [this] {
          QApplication::setWindowIcon(QIcon::fromTheme(GameId, QApplication::windowIcon()));
          deleteLater();
        });
      });
    }
    return false;
  }
};
}  // namespace

std::unique_ptr<TForm1> CreateMainWindow(TRandomSource& random) {
  QApplication::setWindowIcon(QIcon(QPixmap(HexlaceIcon)));
  // Desktops (Wayland's app id among them) find the icon and name by it.
  QGuiApplication::setDesktopFileName(GameId);
  auto form = std::make_unique<TForm1>(random);
  new TThemeIconAfterFirstFrame(*form);
  return form;
}

namespace {
constexpr QColor PaleYellow{255, 255, 221};

// Liberation Sans, which has Arial's metrics, or else Arial, at a height in
// pixels. Naming the face itself spares the search for what "Arial" stands for.
QFont ArialFont(int pixelHeight) {
  QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(pixelHeight);
  return font;
}

// For the fixed texts, whose every character the face has: no other face is
// looked up for characters it might lack, and the Latin text of one face is
// laid out without shaping (the pixels are the same). The memos, which take
// any text, keep both.
QFont FixedTextFont(int pixelHeight) {
  QFont font = ArialFont(pixelHeight);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
  return font;
}
}  // namespace

TForm1::TForm1(TRandomSource& random, TBoardView::TPauseFunction pause)
    : HomePage(GameHomePage()) {
  setWindowTitle(QString::fromLatin1(FormCaption));
  move(192, 107);
  resize(784, 564);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, colors.color(QPalette::Button));
  setPalette(colors);
  setAutoFillBackground(true);
  SetWindowFont(ArialFont(13));
  KeyPreview = true;
  // Mapped before the controls are made, so that the window manager's round
  // trip overlaps the loading of their fonts.
  show();

  Image1 = new TImage(this);
  Image1->setGeometry(24, 56, 401, 401);

  Label1 = new TLabel(this, Label1Caption, 472, 368);
  Label1->setFont(FixedTextFont(16));

  Label2 = new TLabel(this, Label2Caption, 8, 24);
  Label2->setFont(FixedTextFont(16));

  Label3 = new TLabel(this, Label3Caption, 472, 352);

  Memo1 = new TMemo(this);
  Memo1->setGeometry(456, 24, 297, 313);
  Memo1->SetColor(PaleYellow);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->SetLines(InstructionLines);

  SolutionMemo = new TMemo(this);
  SolutionMemo->setGeometry(464, 392, 281, 57);
  SolutionMemo->MakeReadOnly();

  ResetBtn = new TButton(this, ResetCaption);
  ResetBtn->setGeometry(24, 472, 75, 25);

  StaticText1 = new TStaticText(this, CreditLine(CreditSetting, HomePage));
  StaticText1->setGeometry(0, 544, 784, 20);
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText1->setCursor(Qt::PointingHandCursor);
  QFont creditFont = FixedTextFont(13);
  creditFont.setBold(true);
  creditFont.setUnderline(true);
  StaticText1->setFont(creditFont);
  QPalette creditColors = StaticText1->palette();
  creditColors.setColor(QPalette::WindowText, Qt::blue);
  StaticText1->setPalette(creditColors);
  AlignToBottom(StaticText1);

  Image1->setAccessibleName(QStringLiteral("Board"));
  Memo1->setAccessibleName(QStringLiteral("Instructions"));
  SolutionMemo->setAccessibleName(QStringLiteral("Solutions"));
  ResetBtn->setAccessibleName(QStringLiteral("Reset"));
  for (QLabel* text : std::initializer_list<QLabel*>{Label1, Label2, Label3, StaticText1})
    text->setAccessibleName(text->text().trimmed());
  setTabOrder(Memo1, SolutionMemo);
  setTabOrder(SolutionMemo, ResetBtn);

  Board = std::make_unique<TBoardView>(*Image1, *SolutionMemo, std::move(pause));
  Puzzle = std::make_unique<TPuzzle>(*Board, random);
  // A screen reader's press on a circle selects it as a click would.
  Board->DescribeForScreenReaders(Puzzle->State(), [this](int circle) {
    Application->Dispatch([this, circle] {
      Puzzle->SelectCircle(circle);
      Board->AnnounceChanges();
    });
  });

  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnKeyPress = [this](TObject* sender, char& key) { KeyPress(sender, key); };
  Image1->OnClick = [this](TObject* sender) { Image1Click(sender); };
  SolutionMemo->OnClick = [this](TObject* sender) { SolutionMemoClick(sender); };
  ResetBtn->OnClick = [this](TObject* sender) { ResetBtnClick(sender); };
  StaticText1->OnClick = [this](TObject* sender) { StaticText1Click(sender); };
  ShowControls();
}

void TForm1::FormActivate(TObject*) {
  Puzzle->FormActivate();
  Board->AnnounceChanges();
}

void TForm1::ResetBtnClick(TObject*) {
  Puzzle->ResetBtnClick();
  Board->AnnounceChanges();
}

// The position is the click's own, not the cursor's when the handler runs: a
// click queued during a hint pause still selects the circle it was made on.
void TForm1::Image1Click(TObject*) {
  const QPoint click = Image1->ClickPos();
  const TPoint point{click.x(), click.y()};
  for (int i = 1; i <= CircleCount; ++i)
    if (InsideCircle(Board->Geometry().Centers[i], CircleRadius, point)) Puzzle->SelectCircle(i);
  Board->AnnounceChanges();
}

void TForm1::KeyPress(TObject*, char& Key) {
  Puzzle->KeyPress(Key);
  Board->AnnounceChanges();
}

void TForm1::SolutionMemoClick(TObject*) { Puzzle->SolutionMemoClick(SolutionMemo->CaretLine()); }

void TForm1::StaticText1Click(TObject*) {
  OpenUrl(HomePage, [page = HomePage] { ShowMessage(UnopenedPageMessage(page)); });
}
