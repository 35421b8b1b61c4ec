#pragma once
// The one way a screen is opened: each screens folder registers its forms here at start, and every
// caller, screen or app, hands a ScreenRequest to OpenScreen. A screen never builds another itself.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "state/screen_request.h"

class GameForm;
class QWidget;

enum class ScreenMode {
    Modal,     // runs through RunModal; the caller goes on when it closes
    Modeless,  // shown and left open; it frees itself when closed
};

struct ScreenEntry {
    ScreenId Screen = ScreenId::None;
    const char *FormClass = "";  // "TForm21": the name in tests and in the architecture notes
    ScreenMode Mode = ScreenMode::Modal;
    // Builds the form for a request; it is not shown yet.
    std::function<GameForm *(const ScreenRequest &, QWidget *parent)> Create;
};

// What a screen answered: the dialog's result code (QDialog::Accepted or Rejected, 0 for a modeless
// screen or one that is not registered) and the text it hands back (the chosen save name).
struct ScreenOutcome {
    int Result = QDialog::Rejected;
    std::string Text;
};

// The Create of a form that needs nothing of its request but the parent.
template <typename Form>
GameForm *BuildForm(const ScreenRequest &, QWidget *parent) {
    return new Form(parent);
}

// The Create of a form built from its request and the parent.
template <typename Form>
GameForm *BuildFormFromRequest(const ScreenRequest &request, QWidget *parent) {
    return new Form(request, parent);
}

// Registers a form; a second entry for the same screen replaces the first.
void RegisterScreen(ScreenEntry entry);
// Forgets a screen's entry (a test that stands in a form of its own puts the old entry back).
void UnregisterScreen(ScreenId screen);
// The entry of a screen, or nullptr when nobody registered it.
const ScreenEntry *FindScreenEntry(ScreenId screen);
// Every registered screen, in the order of ScreenId.
std::vector<const ScreenEntry *> RegisteredScreens();

// Builds the form of a request with the request's cursor and size rules applied, not shown; nullptr
// when the screen is not registered. OpenScreen uses it; tests use it to look at a form.
GameForm *CreateScreen(const ScreenRequest &request, QWidget *parent);
// Opens a request: a modal screen runs and is freed before this returns, a modeless one is shown
// and stays. An unregistered screen opens nothing.
ScreenOutcome OpenScreen(const ScreenRequest &request, QWidget *parent = nullptr);
// Hands the game over from one screen to the next: the next screen opens first, over the same
// owner, so that the game never stands without a window (the program would end), then `from`
// closes. While the next screen is still to come (not registered), the owner's window (the start
// menu) comes back instead, with the game kept in the tables.
void HandOverScreen(GameForm &from, const ScreenRequest &next);
