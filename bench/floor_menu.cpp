/*
 * Builds a menu window from plain Qt widgets and prepares the application it runs in.
 * PrepareApplication sets process-wide state (font substitution, quit rule, icon), so the program
 * calls it before BuildMenu. BuildMenu places its widgets by hand in pixels, with fonts from
 * FormFont and buttons that paint themselves through PlainButton. Clicks go out through onPuzzle
 * or end the event loop.
 */
#include "floor_menu.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace bench {

void PrepareApplication() {
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  // Closing the window leaves the event loop running; the Exit button ends it with quit().
  QApplication::setQuitOnLastWindowClosed(false);
  QIcon icon;
  for (const QFileInfo& file : QDir(":/application-icon").entryInfoList(QDir::Files))
    icon.addFile(file.filePath());
  QApplication::setWindowIcon(icon);
}

QFont FormFont(const char* family, double points, bool bold, bool italic) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

QFont DialogFont() {
  return FormFont("Liberation Sans", 8);
}

// Replaces the style's button painting: the base paintEvent is not called, and style() draws just
// the focus frame. The face is filled first, since it would cover a caption or frame drawn before
// it.
void PlainButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QBrush face = palette().button();
  qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect().adjusted(2, 2, -2, -2),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QWidget* BuildMenu(void (*onPuzzle)(int puzzle)) {
  const QColor lightBlue(128, 128, 255);
  const QColor pink(255, 128, 255);
  // No parent is given, so the caller owns the window; the widgets below are its children and are
  // deleted with it.
  auto* window = new QWidget;
  window->setObjectName("FrmMain");
  window->setWindowTitle("Velmora's Wordlooms");
  window->resize(455, 327);
  window->move(33, 33);
  window->setFont(DialogFont());
  QPalette windowColours = window->palette();
  windowColours.setColor(QPalette::Window, lightBlue);
  window->setPalette(windowColours);
  window->setAutoFillBackground(true);

  const QFont heading = FormFont("Times New Roman", 11.25, true);
  auto* instructions = new PlainButton("&Instructions on How to Solve Wordlooms", window);
  instructions->setObjectName("CmdInstructions");
  instructions->setGeometry(8, 8, 137, 57);
  instructions->setFont(heading);
  QPalette buttonColours = instructions->palette();
  buttonColours.setColor(QPalette::Button, pink);
  instructions->setPalette(buttonColours);
  instructions->setAutoDefault(false);

  for (int puzzle = 1; puzzle <= 25; ++puzzle) {
    // Three columns, filled downwards 32 pixels apart. Puzzles 1 to 8 start at 72 to clear the
    // instructions button, which ends at 65; the other columns start at 8. Puzzle 10 lands at left
    // 160, top 8 + 32 * 1 = 40.
    const int left = puzzle <= 8 ? 8 : puzzle <= 18 ? 160 : 312;
    const int top = puzzle <= 8    ? 72 + 32 * (puzzle - 1)
                    : puzzle <= 18 ? 8 + 32 * (puzzle - 9)
                                   : 8 + 32 * (puzzle - 19);
    auto* button = new PlainButton(QString("Wordloom #%1").arg(puzzle), window);
    // Pads to two digits, so puzzle 7 becomes CmdPuz07; RunSession finds the buttons by these
    // names.
    button->setObjectName(QString("CmdPuz%1").arg(puzzle, 2, 10, QChar('0')));
    button->setGeometry(left, top, 137, 25);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [onPuzzle, puzzle] { onPuzzle(puzzle); });
  }

  auto* exit = new PlainButton("E&xit", window);
  exit->setObjectName("CmdExit");
  exit->setGeometry(392, 288, 57, 33);
  exit->setAutoDefault(false);
  QObject::connect(exit, &QPushButton::clicked, [] { QApplication::quit(); });

  const QFont creditFont = FormFont("Times New Roman", 12, true, true);
  auto* credit = new QLabel("Designed & created by Velmora Brindlecott", window);
  credit->setObjectName("lblMe");
  credit->setGeometry(312, 232, 137, 41);
  credit->setFont(creditFont);
  credit->setTextFormat(Qt::PlainText);
  credit->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  credit->setWordWrap(true);
  QPalette creditColours = credit->palette();
  creditColours.setColor(QPalette::Window, pink);
  credit->setPalette(creditColours);
  // A child label leaves its background unpainted by default, so the pink needs this.
  credit->setAutoFillBackground(true);
  credit->setFocusPolicy(Qt::NoFocus);
  return window;
}

}  // namespace bench
