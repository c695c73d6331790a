// The main menu written directly against Qt: the floor the game's menu is measured against.
#pragma once

#include <QFont>
#include <QPushButton>

class QWidget;

namespace bench {

// Sets up the application the way any program with these forms would: the serif stand-in, the
// program's icon (the same resource and sizes as the game's) on every window, and no quitting
// when a window closes.
void PrepareApplication();

// The forms' fonts, measured in whole pixels without kerning, and their 8-point dialog font.
QFont FormFont(const char* family, double points, bool bold = false, bool italic = false);
QFont DialogFont();

// A button drawn as the forms draw theirs: a flat face with a plain raised edge, the caption
// wrapped and centred inside it.
class PlainButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The menu's window with its 27 buttons and the credit label, hidden. `onPuzzle` runs for a
// puzzle button with its number; Exit quits the application.
QWidget* BuildMenu(void (*onPuzzle)(int puzzle));

}  // namespace bench
