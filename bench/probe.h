// What the benchmark's programs share: a clock, a watch for a window's first finished frame, and
// the session that opens every puzzle. The game and the hand-written floors run the same code, so
// whatever it costs is paid equally by both sides of every ratio.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: the driver reads the same clock before it starts a program.
std::int64_t NowNs();

// Calls a function once the next frame of a top-level window has been painted and flushed.
// Painting a window's dirty region (and flushing it) happens within one event; the watch sees the
// first paint event of any of the window's widgets and posts itself a note, which arrives after
// that event has been handled in full.
class PaintWatch final : public QObject {
 public:
  PaintWatch();  // needs the running QApplication
  ~PaintWatch() override;
  // `window` is a top-level widget's object name.
  void Expect(const QString& window, std::function<void()> then);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  QString window_;
  std::function<void()> then_;
  bool noted_ = false;
};

// Prints "painted <ns>" and flushes; the driver subtracts the time it started the program.
void ReportPainted();

// Opens puzzles 1 to 25 one by one from the menu (each closed with the board's Exit), then opens
// puzzle 1 and walks to puzzle 25 with Next. Prints "open <n> <ns>" and "next <n> <ns>" lines:
// from the click to the board's first frame. Both programs name their windows and buttons alike:
// FrmMain with CmdPuz01..CmdPuz25, frmQuote with CmdNext and CmdExit. Returns when done.
void RunSession(PaintWatch& watch);

}  // namespace bench
