/*
 * Enters the transfer market's modal screens in the screen registry. Forms that depend on the
 * request, such as the bid and its result, go through BuildWithRequest, and the player search
 * through the shared BuildForm.
 */
#include "club/screens/register_screens.h"

#include "club/screens/bid_result_box.h"
#include "club/screens/bid_screen.h"
#include "club/screens/club_screen.h"
#include "club/screens/human_seller_dialog.h"
#include "club/screens/player_search_screen.h"
#include "platform/screen_registry.h"

namespace {
// One builder per form type; the form picks the fields it needs from the request itself.
template <typename Form>
GameForm *BuildWithRequest(const ScreenRequest &request, QWidget *parent) {
    return new Form(request, parent);
}
}  // namespace

void RegisterMarketScreens() {
    RegisterScreen({ScreenId::ClubScreen, "TForm14", ScreenMode::Modal, BuildWithRequest<TForm14>});
    RegisterScreen({ScreenId::BidForPlayer, "TForm60", ScreenMode::Modal, BuildWithRequest<TForm60>});
    RegisterScreen({ScreenId::HumanSellerAnswer, "TForm49", ScreenMode::Modal, BuildWithRequest<TForm49>});
    RegisterScreen({ScreenId::BidResult, "TForm61", ScreenMode::Modal, BuildWithRequest<TForm61>});
    RegisterScreen({ScreenId::PlayerSearch, "TForm27", ScreenMode::Modal, BuildForm<TForm27>});
}
