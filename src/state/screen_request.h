#pragma once
// Which screen opens next, with what it needs to know. Routing decisions of the core (after a round,
// a load, a rollover, a command) return one; the screens layer opens it through its registry, so no
// screen builds another and the decisions can be tested without windows.
#include <cstdint>
#include <functional>
#include <string>

// Every screen the registry can open. Screens of the game that are still to come join this list
// when they are built.
enum class ScreenId : int32_t {
    None,               // nothing to open
    StartMenu,          // TForm1
    DpiWarning,         // TForm17
    LoadGame,           // TForm21
    Options,            // TForm32
    Message,            // TForm33, the one-text message box
    SaveName,           // TForm40
    OverwriteQuestion,  // TForm41
    About,              // TForm45
    NewGame,            // TForm9, the new-game settings
    ClubChoice,         // TForm56, each human coach's club and name
    WorldBuild,         // TForm12, the world build's progress window
    MainWindow,         // TForm13, a human club coach's turn (Team: his club)
    RoundScreen,        // TForm46, the day's matches
    // The match day's hand-over and the line-up screens.
    NationalTeamWindow,  // TForm75, a national-team coach's turn (Team: the national team)
    Lineup,              // TForm87 (Team: the side being set; LineupNationalMode tells the mode)
    InMatch,             // TForm88 (Slot and Side: the match and the side shown first)
    // The day cycle.
    Results,             // TForm67, the day's results after the round
    SeasonSummary,       // TForm26, the season just ended (its rollover runs as it opens)
    Auction,             // TForm23, players offered at auction to a short squad (AuctionsLeft, AuctionPlayer);
                         // with Player, the coach's own auction of him (Team: his club, Amount: the minimum)
    // The team editor.
    TeamEditorLoad,     // TForm2, the team editor's loading screen
    TeamEditor,         // TForm3, the team editor's main screen
    EditorNewClub,      // TForm7
    EditorClubHeader,   // TForm4
    EditorCrestPicker,  // Tform43
    EditorAddPlayer,    // TForm5
    EditorEditPlayer,   // TForm6
    EditorMovePlayer,   // TForm79
    EditorNationalTeam, // TForm73
    // The main window's own dialogs.

    // Between rounds and the auction.
    BuyOffer,     // TForm68, a computer club's offer for a player of the coach (Player, Team: the buyer, Amount)
    LoanRequest,  // TForm59, a computer club asks to borrow a player (Player, Team: the borrower)
    SellPlayer,   // TForm44, the coach sells, lists or auctions a player (Player, Team: his club)

    // The market.
    ClubScreen,         // TForm14, any club's page with its squad (Team)
    BidForPlayer,       // TForm60, a bid for a player (Player)
    HumanSellerAnswer,  // TForm49, the human coach of the selling club answers a bid
    BidResult,          // TForm61, the answer to a bid, a salary demand
    PlayerSearch,       // TForm27, the player search

    // The club's own affairs. Team is the club, the current club when it is -1.
    ContractRenewal,   // TForm24, a player's new contract (Player)
    ContractDemand,    // TForm25, the player's demand (Player; Kind: the length 0..2; Amount: the demand)
    Bank,              // TForm28, loans from the bank (Team)
    FinanceReport,     // TForm22, the club's finances (Team)
    TicketPrices,      // TForm8, ticket prices and the stadium (Team)
    StadiumExpansion,  // TForm10, seats ordered for the stadium (Team)
    Retirement,        // TForm48, a player retires and a youth takes his place (Player)
    VeteranNotice,     // TForm72, a veteran has left the club (Player)
    Inbox,             // TForm62, the coach's mail (Team)
    RowColours,        // TForm64, the colours of the position groups
    ClubColours,       // TForm86, the club's background and text colours (Team)
    ShirtNumber,       // TForm82, a player's shirt number (Player)
    RefereeCard,       // TForm80, the next match's referee (Kind: his number 1..42)

    // Careers and national teams.
    JobOffers,             // TForm30, the clubs that offer the coach a job (Coach; the clubs of JobOffers)
    DismissalNotice,       // TForm31, the coach lost his club (Team; Coach the successor; Kind the reason)
    CoachChangeNotice,     // TForm57, a club changes coach (Team; Coach the new one; OtherTeam his club)
    ResignQuestion,        // TForm65, the question whether the coach resigns
    AddCoach,              // TForm50, the human coaches: one joins, or one without a club leaves
    RemoveCoach,           // TForm51, the name of the coach who joins (opened by TForm50)
    NationalInvitation,    // TForm76, a national team invites the coach (Coach, Round the pot, Kind)
    CallUp,                // TForm77, a human national team's call-up (Team)
    FriendliesQuestion,    // TForm85, whether to arrange pre-season friendlies
    Friendlies,            // TForm81, the friendly planner of a club (Team; Kind 1 pre-season)
    FriendlyConfirmation,  // TForm84, one friendly with its fee (OtherTeam, Amount)

    // The season's tables.
    // Each reads the game as it stands; the request fields it reads are named.
    Standings,           // TForm36, the league and continental group tables (none: today's kind decides the tab)
    MatchViewer,         // TForm52, one finished match (Report; Side: 1 home, 2 away, the side shown first)
    NationalTournament,  // TForm78, the national-team tournament of the season (none: today's kind)
    RoundResults,        // TForm63, the matches of one round of a competition (none: the season's round)
    CupBracket,          // TForm35, a national cup's tree (Country: the cup shown first; -1 the default)
    ContinentalBracket,  // TForm69, a continental cup's knock-out tree (Kind: 4 or 6, the cup shown first)

    // Histories and rankings.
    ClubRankings,   // TForm71, the all-time table and the ranking points (reads no field)
    CoachRankings,  // TForm47, the coaches and a coach's career (Coach: the one to select, -1 none)
    CoachTitles,    // TForm19, every title of one coach (Coach)
    Champions,      // TForm29, the champions of a competition (reads no field)
    TrophyRoom,     // TForm74, a club's trophies (Team: the club)
    ClubRecord,     // TForm55, a club's seasons (Team)
    HeadToHead,     // TForm15, two clubs' meetings (Team, OtherTeam; -1 the player picks)
    FixtureList,    // TForm18, a club's fixtures (Team)
    PlayerHistory,  // TForm16, a player's career and this season's matches (Player)
    TopScorers,     // TForm20, scorers of a competition and of all time (none)
    TransferLog,    // TForm58, the transfer and loan logs (Kind: 1 all, 2 coaches, 3 Team's)

};

// What the team editor's crest picker is opened for (its request's Kind): a crest for the club or the
// national team being added (kept by its dialog and written with the new team), or for the one shown
// (stored and written at once).
enum CrestPickerMode : int32_t { CrestForNewClub, CrestForClubEdit, CrestForNewNationalTeam, CrestForNationalEdit };

// The mouse cursor while a screen opens: the hourglass while it is being built, or until it closes.
enum class ScreenCursor : int32_t { Default, HourglassWhileCreated, HourglassUntilClosed };

struct ScreenRequest {
    ScreenId Screen = ScreenId::None;
    // What the screen is about; -1 where it does not apply.
    int32_t Team = -1;
    int32_t Player = -1;
    int32_t Kind = -1;
    int32_t Side = -1;  // 1 home, 2 away: the side of a match slot the screen works on
    int32_t Slot = -1;  // a match slot of RoundMatches
    // The text a message screen shows.
    std::u16string Text{};
    ScreenCursor Cursor = ScreenCursor::Default;
    // On a screen of 640 x 480 or 800 x 600 the screen fills its owner's window.
    bool FullScreenOnSmallScreens = false;
    // The in-match screen's ties to the round screen that opens it: the half-time break is running
    // (the round screen restarts its clock itself then), an event the screen recorded (a
    // substitution) to show in the match's row, and the clock to give back when it closes.
    bool HalfTimeBreak = false;
    std::function<void(int32_t dayEvent)> ShowMatchEvent{};
    std::function<void()> GiveClockBack{};
    // What the club, table and history screens are opened on; -1 where it does not apply.
    int32_t Country = -1;
    int32_t Coach = -1;
    int32_t OtherTeam = -1;    // the second club of a comparison or a deal
    int32_t Competition = -1;  // an index of Competitions
    int32_t Round = -1;
    int64_t Amount = 0;        // money a dialog is opened with (fixed-point, x 10,000)
    int32_t Report = -1;       // a row of MatchReports
    // What the screen that opened this one redraws once it is done with it: its cash label, its
    // squad rows (the main window after a sale or a listing from its dialogs).
    std::function<void(bool cash, bool squad)> RedrawOpener{};
};
