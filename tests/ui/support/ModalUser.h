// A user who waits for a modal window: the action runs once the window is open and active,
// from the event loop that the window's own exec runs.
#pragma once

#include <functional>

class QWidget;

namespace zr::test {

// Acts on the next modal window once it is open and active.
void WhenModal(std::function<void(QWidget&)> act);

// A mouse click on the window's OK button ("CommandOK").
void ClickOk(QWidget& dialog);

}  // namespace zr::test
