// "One character" as the player sees it: a grapheme cluster, so that an emoji or a letter with
// a combining accent is never split.
#pragma once

#include <QString>

namespace toolkit::qt {

qsizetype GraphemeCount(const QString& text);
QString FirstGrapheme(const QString& text);

}  // namespace toolkit::qt
