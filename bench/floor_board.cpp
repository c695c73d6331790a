// Floor 3: the board written directly against Qt, opened from the hand-written menu. Its window
// holds the board's controls (7 clues, 56 boxes with 56 number labels, 63 squares with 63 number
// labels, 2 panels, 5 buttons, the question mark) in their places and fonts. Every control is
// shown and every caption is written, so it paints at least as much as any puzzle of the game.
// `session` runs the same session as the game's benchmark program.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

#include "floor_menu.h"
#include "probe.h"

namespace {

void OpenBoard(int puzzle) {
  const QColor lightBlue(128, 128, 255);
  const QColor pink(255, 128, 255);
  auto* window = new QWidget;
  window->setObjectName("frmQuote");
  window->resize(519, 375);
  window->move(33, 10);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, lightBlue);
  window->setPalette(colours);
  window->setAutoFillBackground(true);

  QFont serif("Times New Roman");
  serif.setPointSizeF(12);
  QFont boxFont("Times New Roman");
  boxFont.setPointSizeF(9.75);
  QFont letterFont("Times New Roman");
  letterFont.setPointSizeF(14.25);
  letterFont.setBold(true);

  auto* clues = new QWidget(window);
  clues->setGeometry(0, 0, 521, 225);
  QPalette pinkColours = clues->palette();
  pinkColours.setColor(QPalette::Window, pink);
  clues->setPalette(pinkColours);
  clues->setAutoFillBackground(true);

  constexpr int kCapacity[7] = {8, 9, 8, 8, 8, 8, 7};
  QLabel* clueLabels[7];
  QLabel* boxNumbers[56];
  QLineEdit* boxes[56];
  int box = 0;
  for (int row = 0; row < 7; ++row) {
    const int top = 32 * row;
    auto* clue = new QLabel(clues);
    clue->setGeometry(8, top, 177, 29);
    clue->setFont(serif);
    clue->setTextFormat(Qt::PlainText);
    clue->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    clue->setWordWrap(true);
    clueLabels[row] = clue;
    for (int column = 0; column < kCapacity[row]; ++column, ++box) {
      const int left = 192 + 24 * column;
      auto* number = new QLabel(clues);
      number->setGeometry(left, top + 16, 17, 17);
      number->setFont(serif);
      number->setTextFormat(Qt::PlainText);
      number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
      boxNumbers[box] = number;
      auto* edit = new QLineEdit(clues);
      edit->setGeometry(left, top, 17, 19);
      edit->setFont(boxFont);
      edit->setAlignment(Qt::AlignCenter);
      edit->setMaxLength(1);
      boxes[box] = edit;
    }
  }

  struct Button {
    const char* name;
    int left, top, width;
    const char* caption;
  };
  constexpr Button kButtons[] = {{"cmdUpdate", 440, 8, 49, "&Update"},
                                 {"CmdAnswer", 416, 56, 97, "Get the &Answers"},
                                 {"cmdStartOver", 416, 96, 97, "&Start this Wordloom Over"},
                                 {"CmdNext", 416, 136, 97, "&Next Wordloom"},
                                 {"CmdExit", 464, 184, 49, "E&xit"}};
  QPushButton* buttons[5];
  for (int i = 0; i < 5; ++i) {
    buttons[i] = new QPushButton(kButtons[i].caption, clues);
    buttons[i]->setObjectName(kButtons[i].name);
    buttons[i]->setGeometry(kButtons[i].left, kButtons[i].top, kButtons[i].width, 33);
    buttons[i]->setAutoDefault(false);
  }

  constexpr const char* kMark[14] = {"..........", "...####...", "..##..##..", "..##..##..",
                                     "......##..", ".....##...", "....##....", "....##....",
                                     "....##....", "..........", "....##....", "....##....",
                                     "..........", ".........."};
  QImage mark(10, 14, QImage::Format_RGB32);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 10; ++x)
      mark.setPixelColor(x, y, kMark[y][x] == '#' ? QColor(255, 255, 255) : QColor(0, 0, 255));
  auto* questionMark = new QLabel(clues);
  questionMark->setGeometry(424, 192, 12, 16);
  questionMark->setScaledContents(true);
  questionMark->setPixmap(QPixmap::fromImage(mark));

  auto* grid = new QWidget(window);
  grid->setGeometry(0, 224, 521, 153);
  grid->setPalette(colours);
  grid->setAutoFillBackground(true);
  QLabel* squareNumbers[63];
  QLabel* letters[63];
  for (int square = 0; square < 63; ++square) {
    auto* number = new QLabel(grid);
    number->setGeometry(8 + 24 * (square % 21), 8 + 48 * (square / 21), 25, 17);
    number->setFont(serif);
    number->setTextFormat(Qt::PlainText);
    number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    number->setWordWrap(true);
    squareNumbers[square] = number;
  }
  for (int square = 0; square < 63; ++square) {
    auto* letter = new QLabel(grid);
    letter->setGeometry(8 + 24 * (square % 21), 24 + 48 * (square / 21), 25, 25);
    letter->setFont(letterFont);
    letter->setTextFormat(Qt::PlainText);
    letter->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    letter->setWordWrap(true);
    letters[square] = letter;
  }

  // What a puzzle writes into the board: title, clues, box numbers, square numbers and borders.
  const auto fill = [=](int shown) {
    window->setWindowTitle(QString("Velmora's Wordloom #%1").arg(shown));
    for (int row = 0; row < 7; ++row)
      clueLabels[row]->setText(QString("Clue %1 of wordloom %2").arg(row + 1).arg(shown));
    for (int i = 0; i < 56; ++i) {
      boxes[i]->clear();
      boxNumbers[i]->setText(QString("%1").arg((i + shown) % 50 + 1, 2));
    }
    for (int square = 0; square < 63; ++square) {
      const bool isLetter = (square + shown) % 6 != 0;
      squareNumbers[square]->setText(isLetter ? QString::number(square + 1) : QString());
      letters[square]->setText(isLetter ? QString() : QString("'"));
      letters[square]->setFrameStyle(isLetter ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    }
  };
  fill(puzzle);

  QEventLoop loop;
  int shown = puzzle;
  QObject::connect(buttons[3], &QPushButton::clicked, [&] {
    if (++shown <= 25)
      fill(shown);
    else
      loop.quit();
  });
  QObject::connect(buttons[4], &QPushButton::clicked, [&] { loop.quit(); });
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  loop.exec(QEventLoop::DialogExec);
  window->hide();
  window->deleteLater();
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "session";
  QApplication application(argc, argv);
  bench::PrepareApplication();
  bench::PaintWatch watch;
  const std::unique_ptr<QWidget> menu(bench::BuildMenu(OpenBoard));
  watch.Expect("FrmMain", [&] {
    if (std::strcmp(mode, "session") == 0)
      bench::RunSession(watch);
    else if (std::strcmp(mode, "startup") == 0)
      bench::ReportPainted();
    QApplication::quit();
  });
  menu->show();
  return QApplication::exec();
}
