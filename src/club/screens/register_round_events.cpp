#include "club/screens/auction_screen.h"
#include "club/screens/buy_offer_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/register_screens.h"
#include "club/screens/sell_player_dialog.h"
#include "platform/screen_registry.h"

void RegisterRoundEventScreens() {
    RegisterScreen({ScreenId::BuyOffer, "TForm68", ScreenMode::Modal, BuildFormFromRequest<TForm68>});
    RegisterScreen({ScreenId::LoanRequest, "TForm59", ScreenMode::Modal, BuildFormFromRequest<TForm59>});
    RegisterScreen({ScreenId::SellPlayer, "TForm44", ScreenMode::Modal, BuildFormFromRequest<TForm44>});
    // Modeless: a series hands over to the main window; the coach's own auction makes itself modal.
    RegisterScreen({ScreenId::Auction, "TForm23", ScreenMode::Modeless, BuildFormFromRequest<TForm23>});
}
