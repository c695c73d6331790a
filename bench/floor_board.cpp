// Floor 3: the board written directly against Qt, opened from the hand-written menu. Its window
// holds the board's controls (7 clues, 56 boxes with 56 number labels, 63 squares with 63 number
// labels, 2 panels, 5 buttons, the question mark) in their places, fonts and first captions. Each
// puzzle shows its own boxes and squares, as on the game's board, with every caption and every
// name a screen reader reads written afresh.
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

#include "catalogue/catalogue.h"
#include "floor_menu.h"
#include "probe.h"

namespace {

// Builds a fresh board for the given puzzle and returns once Exit, or Next after puzzle 25, ends
// its own event loop. The controls are created with placeholder text, then fill writes the puzzle
// into them before the window is shown.
void OpenBoard(int puzzle) {
  const QColor lightBlue(128, 128, 255);
  const QColor pink(255, 128, 255);
  auto* window = new QWidget;
  window->setObjectName("frmQuote");
  window->resize(519, 375);
  window->move(33, 10);
  window->setFont(bench::DialogFont());
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, lightBlue);
  window->setPalette(colours);
  window->setAutoFillBackground(true);

  const QFont serif = bench::FormFont("Times New Roman", 12);
  const QFont boxFont = bench::FormFont("Times New Roman", 9.75);
  const QFont letterFont = bench::FormFont("Times New Roman", 14.25, true);

  auto* clues = new QWidget(window);
  clues->setGeometry(0, 0, 521, 225);
  QPalette pinkColours = clues->palette();
  pinkColours.setColor(QPalette::Window, pink);
  clues->setPalette(pinkColours);
  // Without this a child widget leaves its background to its parent, and the pink would not show.
  clues->setAutoFillBackground(true);

  // Boxes in each of the seven rows; they add up to 56, the size of the two box arrays. The index
  // box runs on across rows, so row 1 begins at 8 and row 2 at 17.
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
    clue->setText("xxxxxxxxxxxxxxx");  // the design's placeholders, until the puzzle's own
    clueLabels[row] = clue;
    for (int column = 0; column < kCapacity[row]; ++column, ++box) {
      const int left = 192 + 24 * column;
      auto* number = new QLabel(clues);
      number->setGeometry(left, top + 16, 17, 17);
      number->setFont(serif);
      number->setTextFormat(Qt::PlainText);
      number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
      // Placeholder numbers run from 1 to 50 and start again; the width of 2 pads single digits
      // with a space on the left.
      number->setText(QString("%1").arg(box % 50 + 1, 2));
      boxNumbers[box] = number;
      auto* edit = new QLineEdit(clues);
      edit->setGeometry(left, top, 17, 19);
      edit->setFont(boxFont);
      edit->setAlignment(Qt::AlignCenter);
      edit->setMaxLength(1);
      edit->setText(" ");
      boxes[box] = edit;
    }
  }

  struct Button {
    const char* name;
    int left, top, width;
    const char* caption;
  };
  // The order matters: the click handlers below take Next as index 3 and Exit as index 4.
  constexpr Button kButtons[] = {{"cmdUpdate", 440, 8, 49, "&Update"},
                                 {"CmdAnswer", 416, 56, 97, "Get the &Answers"},
                                 {"cmdStartOver", 416, 96, 97, "&Start this Wordloom Over"},
                                 {"CmdNext", 416, 136, 97, "&Next Wordloom"},
                                 {"CmdExit", 464, 184, 49, "E&xit"}};
  QPushButton* buttons[5];
  for (int i = 0; i < 5; ++i) {
    buttons[i] = new bench::PlainButton(kButtons[i].caption, clues);
    buttons[i]->setObjectName(kButtons[i].name);
    buttons[i]->setGeometry(kButtons[i].left, kButtons[i].top, kButtons[i].width, 33);
    buttons[i]->setAutoDefault(false);
  }

  // A hash becomes a white pixel and a dot a blue one. The label is 12 by 16, so the 10 by 14
  // picture is stretched to fit.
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
  // Three rows of 21 squares. Square 25 has column 25 % 21 = 4 and row 25 / 21 = 1, so its number
  // goes at left 8 + 96 = 104 and top 8 + 48 = 56.
  for (int square = 0; square < 63; ++square) {
    auto* number = new QLabel(grid);
    number->setGeometry(8 + 24 * (square % 21), 8 + 48 * (square / 21), 25, 17);
    number->setFont(serif);
    number->setTextFormat(Qt::PlainText);
    number->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    number->setWordWrap(true);
    number->setText(QString::number(square + 1));
    squareNumbers[square] = number;
  }
  // The letters are made after all the numbers and so lie above them where the two overlap by a
  // pixel. Squares are 25 wide at steps of 24, so neighbouring frames share one line of pixels.
  for (int square = 0; square < 63; ++square) {
    auto* letter = new QLabel(grid);
    letter->setGeometry(8 + 24 * (square % 21), 24 + 48 * (square / 21), 25, 25);
    letter->setFont(letterFont);
    letter->setTextFormat(Qt::PlainText);
    letter->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    letter->setWordWrap(true);
    letter->setText(QString(QChar('A' + square % 26)));
    letters[square] = letter;
  }

  // What a puzzle writes into the board: title, clues, its own boxes with their numbers, its
  // letter squares framed and numbered, its marks. What the board shows is the puzzle's own shape
  // from the catalogue, so the floor shows and hides the controls that the game does.
  const auto fill = [=](int shown) {
    // The pointer is dereferenced at once, so shown must be a number that the catalogue holds.
    // Rows, cells and columns in the catalogue count from 1, the arrays here from 0.
    const catalogue::Puzzle& wordloom = *catalogue::FindPuzzle(std::int16_t(shown));
    window->setWindowTitle(QString::fromUtf8(wordloom.Title().data(), wordloom.Title().size()));
    int box = 0;
    for (int row = 0; row < 7; ++row) {
      const catalogue::ClueRow& clueRow = wordloom.Row(row + 1);
      clueLabels[row]->setText(
          QString::fromUtf8(clueRow.ClueText.data(), qsizetype(clueRow.ClueText.size())));
      clueLabels[row]->setVisible(!clueRow.Boxes().empty());
      clueLabels[row]->setAccessibleDescription(QString("clue %1").arg(row + 1));
      // Nine places fit the longest row. Column 3 of the second row, whose boxes begin at 8, sets
      // used[2] and writes to box 8 + 3 - 1 = 10.
      bool used[9] = {};
      for (const catalogue::ClueBox& clueBox : clueRow.Boxes()) {
        used[clueBox.Column - 1] = true;
        boxNumbers[box + clueBox.Column - 1]->setText(QString("%1").arg(clueBox.Number, 2));
        // What a screen reader says of each box, as the game names them.
        boxes[box + clueBox.Column - 1]->setAccessibleName(
            QString("clue %1, '%2', letter %3 of %4, square %5")
                .arg(row + 1)
                .arg(clueLabels[row]->text())
                .arg(clueBox.Column)
                .arg(clueRow.Boxes().size())
                .arg(clueBox.Number));
      }
      // Goes through the full capacity, not just the puzzle's boxes, so that boxes left from the
      // previous puzzle are hidden. The index moves on here and not in the loop above, which needs
      // it at the row's start.
      for (int column = 0; column < kCapacity[row]; ++column, ++box) {
        boxes[box]->clear();
        boxes[box]->setVisible(used[column]);
        boxNumbers[box]->setVisible(used[column]);
      }
    }
    for (int square = 0; square < 63; ++square) {
      const catalogue::QuoteCell& cell = wordloom.Cell(square + 1);
      const bool isLetter = cell.Kind == catalogue::CellKind::Letter;
      squareNumbers[square]->setText(isLetter ? QString::number(cell.Number) : QString());
      squareNumbers[square]->setVisible(isLetter);
      // Punctuation is shown from the start, while a letter square gets its frame and number but
      // stays blank.
      letters[square]->setText(
          cell.Kind == catalogue::CellKind::Punctuation ? QString(QChar(cell.Mark)) : QString());
      letters[square]->setFrameStyle(isLetter ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      letters[square]->setAccessibleDescription(isLetter ? QString("square %1").arg(cell.Number)
                                                         : QString("space"));
    }
  };
  fill(puzzle);

  QEventLoop loop;
  int shown = puzzle;
  // Opened on puzzle 1, the board reaches 25 after 24 clicks, and the next click takes shown to 26
  // and ends the loop.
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
  // The window has no parent to free it. Deletion is left to an event loop that runs after this
  // function returns.
  window->deleteLater();
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the program runs a session; "startup" reports the first frame and quits.
  const char* mode = argc > 1 ? argv[1] : "session";
  QApplication application(argc, argv);
  bench::PrepareApplication();
  bench::PaintWatch watch;
  // Declared after the application, so the menu is destroyed before it, as Qt requires of widgets.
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
