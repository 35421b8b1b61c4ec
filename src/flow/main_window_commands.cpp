#include "flow/main_window_commands.h"

ScreenRequest RequestForCommand(MainCommand, const MainCommandContext &) { return {}; }
MainCommandAnswer RunMainCommand(MainCommand, const MainCommandContext &) { return {}; }
std::u16string WebLinkText() { return {}; }
bool WebLinkEnabled() { return false; }
