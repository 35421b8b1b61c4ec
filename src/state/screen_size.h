#pragma once
// Tests of the screen size that the scaling screens make; the platform layer passes the size of the
// primary screen.

// 0 for 640 x 480, 1 for 800 x 600, 2 for 1024 x 768, 3 for 1152 x 864, 4 for 1280 x 720,
// 5 for 1280 x 960, 6 for 1280 x 1024, 7 for any other size.
int GetScreenSizeClass(int width, int height);
bool IsWideScreen(int width, int height);
bool IsStandardScreen(int width, int height);
