#pragma once
// What the X server says about our windows, as opposed to what Qt believes: where a window really
// is on the screen, whether a window manager took it in, and the window manager's stacking order.
#include <QRect>
#include <vector>

class QWidget;

// Whether a window manager runs on the display (it announces itself on the root window).
bool WindowManagerRunning();
// The window's place on the screen, read from the X server.
QRect RealGeometry(const QWidget &window);
// Whether the window manager has taken the window in (put it into a frame of its own).
bool ManagedByWindowManager(const QWidget &window);
// The windows the window manager manages, bottom first.
std::vector<unsigned> StackingOrder();
