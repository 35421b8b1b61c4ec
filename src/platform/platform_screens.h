#pragma once
// Registers the forms of the platform layer that every subsystem opens (the one-text message box,
// the 96-dpi warning).
void RegisterPlatformScreens();
