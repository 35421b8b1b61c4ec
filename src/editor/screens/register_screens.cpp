/*
 * Gives the screen registry one entry for each team editor form: the screen id, the form's name,
 * its mode and the function that builds it. No form is built here, as the entries only hold
 * functions for later use. Forms that work on a chosen team or player go through BuildFormFor.
 */
#include "editor/screens/register_screens.h"

#include "editor/screens/editor_load_screen.h"
#include "editor/screens/editor_main_screen.h"
#include "editor/screens/club_dialogs.h"
#include "editor/screens/crest_picker.h"
#include "editor/screens/move_player_dialog.h"
#include "editor/screens/national_team_dialog.h"
#include "editor/screens/player_dialogs.h"
#include "platform/screen_registry.h"

namespace {
// The Create of a form that takes its request.
template <typename Form>
GameForm *BuildFormFor(const ScreenRequest &request, QWidget *parent) {
    // The request goes straight into the constructor, so a form used here must accept a request
    // and a parent.
    return new Form(request, parent);
}
}  // namespace

void RegisterEditorScreens() {
    RegisterScreen({ScreenId::TeamEditorLoad, "TForm2", ScreenMode::Modal, BuildForm<TForm2>});
    // Only this form and TForm79 are modeless; the others are modal.
    RegisterScreen({ScreenId::TeamEditor, "TForm3", ScreenMode::Modeless, BuildForm<TForm3>});
    RegisterScreen({ScreenId::EditorNewClub, "TForm7", ScreenMode::Modal, BuildForm<TForm7>});
    RegisterScreen({ScreenId::EditorClubHeader, "TForm4", ScreenMode::Modal, BuildFormFor<TForm4>});
    RegisterScreen({ScreenId::EditorCrestPicker, "Tform43", ScreenMode::Modal, BuildFormFor<Tform43>});
    RegisterScreen({ScreenId::EditorAddPlayer, "TForm5", ScreenMode::Modal, BuildFormFor<TForm5>});
    RegisterScreen({ScreenId::EditorEditPlayer, "TForm6", ScreenMode::Modal, BuildFormFor<TForm6>});
    RegisterScreen({ScreenId::EditorMovePlayer, "TForm79", ScreenMode::Modeless, BuildFormFor<TForm79>});
    RegisterScreen({ScreenId::EditorNationalTeam, "TForm73", ScreenMode::Modal, BuildFormFor<TForm73>});
}
