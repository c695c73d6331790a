/*
 * Times windows from a click to their first painted frame. PaintWatch filters the application's
 * events and turns a matching paint into a posted note, whose handler runs the callback given to
 * Expect. RunSession arms the watch, clicks buttons by name and lets the callbacks record samples
 * and queue the next click. It relies on a puzzle button's click blocking until the board closes,
 * as the callbacks use its locals by reference.
 */
#include "probe.h"

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace bench {

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying, so the product is computed in 64 bits: 2 s and 5 ns give
  // 2,000,000,005.
  return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

PaintWatch::PaintWatch() {
  qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
  qApp->removeEventFilter(this);
}

void PaintWatch::Expect(const QString& window, std::function<void()> then) {
  window_ = window;
  then_ = std::move(then);
  noted_ = false;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
  // Windows of the platform get paint events too; only a widget's painting counts.
  if (event->type() == QEvent::Paint && then_ && !noted_ && watched->isWidgetType()) {
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window()->objectName() == window_) {
      noted_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
  }
  return false;
}

void PaintWatch::customEvent(QEvent*) {
  // The callback is taken out and the state cleared before it runs, because it may call Expect
  // again, as RunSession's walk does; clearing afterwards would wipe the new expectation.
  auto then = std::move(then_);
  then_ = nullptr;
  noted_ = false;
  if (then) then();
}

void ReportPainted() {
  std::printf("painted %lld\n", static_cast<long long>(NowNs()));
  std::fflush(stdout);
}

namespace {

QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name && window->isVisible()) return window;
  return nullptr;
}

// Clicks the named button of the named window; a missing one is a broken benchmark, not a figure.
void Click(const QString& window, const QString& button) {
  QWidget* shown = ShownWindow(window);
  auto* found = shown ? shown->findChild<QPushButton*>(button) : nullptr;
  if (!found) {
    std::fprintf(stderr, "no button %s on a shown %s\n", qPrintable(button), qPrintable(window));
    std::exit(3);
  }
  found->click();
}

struct Sample {
  const char* what;
  int puzzle;
  std::int64_t ns;
};

}  // namespace

void RunSession(PaintWatch& watch) {
  std::vector<Sample> samples;
  std::int64_t clicked = 0;
  const QString board = "frmQuote";

  for (int puzzle = 1; puzzle <= 25; ++puzzle) {
    watch.Expect(board, [&, puzzle] {
      samples.push_back({"open", puzzle, NowNs() - clicked});
      QTimer::singleShot(0, [&] { Click(board, "CmdExit"); });
    });
    clicked = NowNs();
    // Returns once the board has closed again.
    Click("FrmMain", QString("CmdPuz%1").arg(puzzle, 2, 10, QChar('0')));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  int shown = 1;
  // Runs after a frame of the walk and registers itself again until puzzle 25, so a full walk
  // gives one "first" and 24 "next" samples.
  std::function<void()> painted = [&] {
    samples.push_back({shown == 1 ? "first" : "next", shown, NowNs() - clicked});
    if (shown == 25) {
      QTimer::singleShot(0, [&] { Click(board, "CmdExit"); });
      return;
    }
    ++shown;
    watch.Expect(board, painted);
    QTimer::singleShot(0, [&] {
      // Read here, not when the click is queued, so the wait for the timer is left out of the
      // sample.
      clicked = NowNs();
      Click(board, "CmdNext");
    });
  };
  watch.Expect(board, painted);
  clicked = NowNs();
  Click("FrmMain", "CmdPuz01");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A walk that ends below 25 exits with code 3 before any figures are printed.
  if (shown != 25) {
    std::fprintf(stderr, "the walk with Next stopped at puzzle %d\n", shown);
    std::exit(3);
  }
  for (const Sample& sample : samples)
    std::printf("%s %d %lld\n", sample.what, sample.puzzle, static_cast<long long>(sample.ns));
  std::fflush(stdout);
}

}  // namespace bench
