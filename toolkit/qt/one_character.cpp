/*
 * Counts and cuts text at Qt's grapheme boundaries, with a new finder for each call.
 */
#include "one_character.h"

#include <QTextBoundaryFinder>

namespace toolkit::qt {

qsizetype GraphemeCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  // At the end toNextBoundary returns -1, so an empty text counts 0.
  qsizetype count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

QString FirstGrapheme(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  const qsizetype end = finder.toNextBoundary();
  return end > 0 ? text.left(end) : QString();
}

}  // namespace toolkit::qt
