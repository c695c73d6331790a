// A control that runs a handler when it is clicked.
#pragma once

#include <functional>

namespace toolkit::qt {

class Clickable {
 public:
  virtual void SetClickHandler(std::function<void()> handler) = 0;

 protected:
  ~Clickable() = default;
};

}  // namespace toolkit::qt
