#include "club/screens/main_window.h"
#include "club/screens/register_screens.h"
#include "platform/screen_registry.h"

namespace {
// The day's first coach gets a new window; a later coach's turn (his request comes from the line-up
// screen's Play or a resignation, while the window is open) is shown in the open window, which all
// turns of the day share.
GameForm *BuildMainWindow(const ScreenRequest &request, QWidget *parent) {
    if (TForm13 *open = TForm13::Open()) {
        open->ShowTurn();
        return nullptr;
    }
    return new TForm13(request, parent);
}
}  // namespace

void RegisterMainWindowScreens() {
    RegisterScreen({ScreenId::MainWindow, "TForm13", ScreenMode::Modeless, BuildMainWindow});
}
