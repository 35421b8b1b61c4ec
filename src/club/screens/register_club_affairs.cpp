/*
 * Enters the dialogs of the club's own affairs in the screen registry. RegisterModal joins a
 * screen id and a class name with the BuildAffairsForm instance for that form type, so the
 * registry receives an ordinary builder function. No form is created during registration.
 */
#include "club/screens/bank_dialogs.h"
#include "club/screens/colour_dialogs.h"
#include "club/screens/contract_dialogs.h"
#include "club/screens/inbox_screen.h"
#include "club/screens/referee_card.h"
#include "club/screens/register_screens.h"
#include "club/screens/retirement_dialogs.h"
#include "club/screens/shirt_number_dialog.h"
#include "club/screens/stadium_dialogs.h"
#include "platform/screen_registry.h"

namespace {
// Fits a form whose constructor takes the request and the parent, in that order; another signature
// fails to compile at its registration.
template <typename Form>
GameForm *BuildAffairsForm(const ScreenRequest &request, QWidget *parent) {
    return new Form(request, parent);
}

// Form cannot be deduced from the arguments, so a call has to name it. The string beside it is not
// checked against the type and must be kept in step by hand.
template <typename Form>
void RegisterModal(ScreenId screen, const char *formClass) {
    RegisterScreen({screen, formClass, ScreenMode::Modal, BuildAffairsForm<Form>});
}
}  // namespace

// The dialogs of the club's own affairs, all modal over the main window, which redraws from the
// tables when they close.
void RegisterClubAffairsScreens() {
    RegisterModal<TForm24>(ScreenId::ContractRenewal, "TForm24");
    RegisterModal<TForm25>(ScreenId::ContractDemand, "TForm25");
    RegisterModal<TForm28>(ScreenId::Bank, "TForm28");
    RegisterModal<TForm22>(ScreenId::FinanceReport, "TForm22");
    RegisterModal<TForm8>(ScreenId::TicketPrices, "TForm8");
    RegisterModal<TForm10>(ScreenId::StadiumExpansion, "TForm10");
    RegisterModal<TForm48>(ScreenId::Retirement, "TForm48");
    RegisterModal<TForm72>(ScreenId::VeteranNotice, "TForm72");
    RegisterModal<TForm62>(ScreenId::Inbox, "TForm62");
    RegisterModal<TForm64>(ScreenId::RowColours, "TForm64");
    RegisterModal<TForm86>(ScreenId::ClubColours, "TForm86");
    RegisterModal<TForm82>(ScreenId::ShirtNumber, "TForm82");
    RegisterModal<TForm80>(ScreenId::RefereeCard, "TForm80");
}
