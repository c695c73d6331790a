// A form's keys on Qt, decided by the toolkit's rule: Qt's own access keys, tab chain, button keys
// and undo never act on them.
#pragma once

#include <QObject>
#include <vector>

#include "toolkit/form_design.h"
#include "toolkit/key_rules.h"

class QKeyEvent;
class QWidget;

namespace toolkit::qt {

class QtKeys final : public QObject {
 public:
  // `controls` are the widgets made for `design`'s controls, in the order of its table; the filter
  // watches the form and those that take the focus, and belongs to the form.
  QtKeys(const FormDesign& design, std::vector<QWidget*> controls, QWidget* form);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<KeyPress> PressOf(const QKeyEvent& event) const;
  void Apply(const KeyOutcome& outcome, bool backwards);

  const FormDesign& design_;
  std::vector<QWidget*> controls_;
  QWidget* form_;
};

}  // namespace toolkit::qt
