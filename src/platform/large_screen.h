#pragma once
// The large screens (the new-game screens, and the main windows to come) are laid out for a screen
// 800 pixels wide and scale themselves to the primary screen when they are created.
#include "platform/screen_metrics.h"

class QWidget;

// Scales the form by LargeScreenScale of the primary screen and gives the scale back, for what the
// form sizes itself (grid columns and rows).
ScaleRatio ScaleLargeScreen(QWidget *form);
