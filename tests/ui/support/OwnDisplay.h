// One route by which text reaches a box exists only on a real X11 display: the primary
// selection that a middle click pastes (the offscreen platform has no selection). A test
// that drives it starts its own Xvfb server and runs its windows there, so it runs the same
// from CTest and by hand, beside other tests on the same machine.
#pragma once

namespace zr::test {

// Starts Xvfb on a display it picks itself, waits until the server says it is ready, and
// points Qt at it. Call before the QApplication exists. False, with the reason on stderr,
// when no server could be started. The server ends with the test program.
bool UseOwnDisplay();

}  // namespace zr::test
