// The main menu written directly against Qt: the floor the game's menu is measured against.
#pragma once

class QWidget;

namespace bench {

// Sets up the application the way any program with these forms would (the serif stand-in, and
// no quitting when a window closes).
void PrepareApplication();

// The menu's window with its 27 buttons and the credit label, hidden. `onPuzzle` runs for a
// puzzle button with its number; Exit quits the application.
QWidget* BuildMenu(void (*onPuzzle)(int puzzle));

}  // namespace bench
