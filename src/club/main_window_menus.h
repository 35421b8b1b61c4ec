#pragma once
// The main window's commands as data: every command a coach can give from the window, the picture
// bar's eleven hot zones at their pixel bounds, the six menus with their items and enabling rules,
// and the keys. Which screen each command opens, and the commands the window carries out itself,
// are flow/main_window_commands.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class MainCommand : int32_t {
    None,
    // The picture bar's menus.
    GameMenu,
    MatchesMenu,
    MoneyMenu,
    CoachesMenu,
    ClubsMenu,
    // The game menu.
    Save,
    Options,
    Resign,
    QuitGame,
    About,
    // The coaches menu.
    CoachRanking,
    HumanCoaches,
    CoachHiringLog,
    // The clubs menu.
    ClubRankings,
    TransferLog,
    HeadToHead,
    // The matches menu.
    OwnFixtures,
    RoundResults,
    CupBracket,
    ContinentalBracket,
    Friendlies,
    // The money menu.
    FinanceReport,
    Bank,
    // The squad menu (the grid's popup) and the player panel's buttons.
    ContractOffer,
    SellPlayer,
    RetirePlayer,
    ShirtNumber,
    PlayerHistory,
    EndLoan,
    BuyLoanedPlayer,
    OfferForLoan,
    TakeOffLoanList,
    TakeOffTransferList,
    // The picture bar's screens.
    Standings,
    Stadium,
    OwnClubScreen,
    PlayerSearch,
    ChampionsHistory,
    TopScorers,
    // Labels and pictures of the window.
    Inbox,
    ClubColours,
    CoachCareer,      // the coach's name: the coaches ranking with him chosen
    ClubRecord,       // a club of the head-to-head panel
    HeadToHeadPanel,  // the head-to-head icon: the panel in place of the player panel (window only)
    RefereeCard,
    WebLink,
    Play,
};

// The menus: the picture bar's five, the squad grid's popup.
enum class MainMenu : int32_t { Game, Coaches, Clubs, Matches, Money, Squad };

struct MenuItem {
    MainCommand Command = MainCommand::None;
    int32_t Text = 0;  // caption: language text
    const char *Name = "";  // the item's control name
};

// The items of a menu in their order (separators between every two items).
const std::vector<MenuItem> &MenuItems(MainMenu menu);

// One hot zone of the picture bar `nova_barra`, in the picture's own pixels, bounds included. The
// hint and the click bounds differ only in the height of zones 1 and 2.
struct HotZone {
    int32_t Zone = 0;  // 1..11
    int32_t Left = 0, Right = 0;
    int32_t HintTop = 0, HintBottom = 0;
    int32_t ClickTop = 0, ClickBottom = 0;
    int32_t HintText = 0;
    MainCommand Command = MainCommand::None;
    // Where a menu zone pops its menu up (screen point); 0, 0 for the others.
    int32_t MenuX = 0, MenuY = 0;
};

const std::array<HotZone, 11> &TopBarZones();
// The zone under a point of the bar for a hover (hint bounds) or a click (click bounds); nullptr
// outside every zone.
const HotZone *HotZoneAt(int32_t x, int32_t y, bool click);
// The hint a zone shows: its text, or empty for the languages that show no hints.
std::u16string HotZoneHint(const HotZone &zone);

struct MenuItemState {
    bool Visible = true;
    bool Enabled = true;
};

// The squad menu for the selected player at the club, each time it opens.
struct SquadMenuState {
    MenuItemState ContractOffer, SellPlayer, RetirePlayer, ShirtNumber, PlayerHistory, EndLoan,
        BuyLoanedPlayer, OfferForLoan, TakeOffLoanList;
};
SquadMenuState SquadMenu(int32_t club, int32_t player);
// The matches menu: the cup bracket hidden without national cups; the continental bracket hidden
// without continental cup 1 and disabled while both continental cups are in their group stage. The
// window keeps an item hidden or disabled once it was so (MergeMatchesMenu).
struct MatchesMenuState {
    MenuItemState CupBracket, ContinentalBracket;
};
MatchesMenuState MatchesMenu();
MatchesMenuState MergeMatchesMenu(const MatchesMenuState &before, const MatchesMenuState &now);

// The whole amount buying the loaned player charges (his market value): the buy item is enabled only
// when the club's cash covers it, and the command checks it again before paying.
int64_t LoanedPlayerPriceUnits(int32_t player);
// True when the club can offer another player for loan: fewer than two lent or offered.
bool CanOfferAnotherForLoan(int32_t club);

// A key as the window sees it: a function key 1..12 (0 none) or a letter 'A'..'Z', with the
// modifiers held.
struct MainKey {
    int32_t FunctionKey = 0;
    char16_t Letter = 0;
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
};
// The command of a key: F2 save, F3 options, F4 and Ctrl+J own fixtures, F5 standings, F6 stadium,
// F7 inbox, F8 own club, F9 friendlies, Ctrl+T round results, Ctrl+F finance report. Function keys
// ignore the modifiers; the Ctrl letters need Ctrl alone.
MainCommand CommandForKey(const MainKey &key);
// Alt+F4 (Alt alone) is swallowed: the window does not close.
bool SwallowsKey(const MainKey &key);
