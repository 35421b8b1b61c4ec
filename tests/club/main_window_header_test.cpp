// The main window's header: the colours drawn from the club's two colours, the confidence gauges,
// the division line and the unread-mail counter.
#include <gtest/gtest.h>

#include <string>

#include "club/main_window_header.h"
#include "club/player_panel.h"
#include "state/codepage.h"
#include "state/language.h"
#include "state/money.h"
#include "state/text_format.h"
#include "state/tables.h"
#include "support/club_world.h"

namespace {
// Red sits in the lowest byte: Rgb(10, 20, 30) is 10 + 5,120 + 1,966,080 = 1,971,210.
constexpr Colour Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
std::u16string T(int n) { return u"T" + Cp1252ToUtf16(std::to_string(n)); }

// Replaces each language text with its number, so that an expected string names the text used. The
// derived tables must be applied again afterwards.
void NumberedTexts() {
    LanguageTexts.clear();
    for (int n = 0; n < 700; ++n) LanguageTexts.push_back({n, T(n)});
    ApplyLanguageTables();
}

// Age is in days before the world's date.
void AddMail(int club, double age, bool read) {
    TMail mail{};
    mail.Team = club;
    mail.Date = WorldDate - age;
    mail.Read = read;
    Mails.push_back(mail);
}
}  // namespace

// The gradient end depends on the mean of the three components. Above 127 it takes 35, 35 and 65
// away, so 200, 200, 200 gives 165, 165, 135; otherwise it adds 35, 35 and 55, so a blue of 250
// would reach 305 and stops at 255. The energy bar takes the text colour when all three components
// are above 230, so a single 230 keeps the club colour.
TEST(MainWindowHeader, TheGradientEndAndTheEnergyBarsFollowTheClubColours) {
    struct Case {
        Colour back, text;
        Colour gradientEnd, energyBar;
    };
    const Case cases[] = {
        {Rgb(200, 200, 200), Rgb(0, 0, 0), Rgb(165, 165, 135), Rgb(200, 200, 200)},  // mean 200: darker
        {Rgb(10, 20, 250), Rgb(255, 255, 255), Rgb(45, 55, 255), Rgb(10, 20, 250)},  // mean 93: lighter, held at 255
        {Rgb(255, 255, 255), Rgb(0, 0, 128), Rgb(220, 220, 190), Rgb(0, 0, 128)},    // nearly white: text colour
        {Rgb(231, 231, 230), Rgb(9, 9, 9), Rgb(196, 196, 165), Rgb(231, 231, 230)},  // one component at 230
        {Rgb(20, 0, 30), Rgb(1, 1, 1), Rgb(55, 35, 85), Rgb(20, 0, 30)},             // held at 0
        {Rgb(128, 127, 127), Rgb(1, 1, 1), Rgb(93, 92, 62), Rgb(128, 127, 127)},     // mean 127.3: darker
        {Rgb(127, 127, 127), Rgb(1, 1, 1), Rgb(162, 162, 182), Rgb(127, 127, 127)},  // mean 127: lighter
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EnergyBarColour(c.back, c.text), c.energyBar) << std::hex << c.back;
        EXPECT_EQ(GradientEndColour(c.back), c.gradientEnd) << std::hex << c.back;
    }
}

TEST(MainWindowHeader, ShowsTheClubsStandingConfidenceCashAndUnreadMail) {
    BuildClubWorld(2);
    NumberedTexts();
    TTeam &club = Club(0);
    club.Name = "Alva";
    club.BackColour = Rgb(10, 20, 30);
    club.TextColour = Rgb(255, 255, 255);
    // A confidence below zero is possible in the data, but the gauge shows it as 0.
    club.BoardConfidence = -4;
    club.FansConfidence = 77;
    club.Morale = 2;
    club.Division = 2;
    club.TablePosition[1] = 3;
    club.Cash = UnitsToCurrency(1'234'567);
    Coaches[0].Name = "Rui";
    AddMail(0, 14, false);  // 14 days: still counted
    AddMail(0, 15, false);  // more than 14 days: marked read
    AddMail(0, 1, true);
    AddMail(1, 1, false);   // another club's
    // The refresh also writes: unread mails of the club older than 14 days are marked as read
    // before the count. Of the four mails here one remains, which gives the singular text 70.
    const MainWindowHeader header = RefreshHeader(0);
    EXPECT_EQ(header.BoardConfidence, 0);
    EXPECT_EQ(header.FansConfidence, 77);
    EXPECT_EQ(header.MoralePicture, 9);
    EXPECT_EQ(OpeningMoralePicture(0), 1);
    EXPECT_EQ(header.ClubName, u"Alva");
    EXPECT_EQ(header.Coach, u"<shad><u>Rui</u></shad>");
    EXPECT_EQ(header.Division, u"<shad>" + T(36) + u" - " + T(186) + u" " + T(204) + u"</shad>");
    EXPECT_EQ(header.Cash, u"<shad>" + FormatNumberWide(1'234'567) + u"</shad>");
    EXPECT_EQ(header.CashUnits, 1'234'567);
    EXPECT_EQ(header.UnreadMails, 1);
    EXPECT_EQ(header.Mail, u"<shad>" + T(70) + u"</shad>");
    EXPECT_EQ(Mails[1].Read, 1);
    EXPECT_EQ(Mails[0].Read, 0);
    EXPECT_EQ(MailCounterText(0), u"<shad>" + T(72) + u"</shad>");
    EXPECT_EQ(MailCounterText(3), u"<shad>3 " + T(71) + u"</shad>");
    // White text: the selection is white on the club colour; otherwise the colours swap.
    EXPECT_EQ(GridSelectionColours(0).Text, Rgb(255, 255, 255));
    EXPECT_EQ(GridSelectionColours(0).Back, Rgb(10, 20, 30));
    // With any text colour other than white the selection takes the two club colours in exchange.
    club.TextColour = Rgb(1, 2, 3);
    EXPECT_EQ(GridSelectionColours(0).Text, Rgb(10, 20, 30));
    EXPECT_EQ(GridSelectionColours(0).Back, Rgb(1, 2, 3));
    // Before the league's first table the division stands alone.
    club.TablePosition[1] = 0;
    EXPECT_EQ(RefreshHeader(0).Division, u"<shad>" + T(36) + u"</shad>");
}

TEST(PlayerPanel, TheNameLineTheScreenHeightAndTheContractLine) {
    BuildClubWorld(2);
    NumberedTexts();
    struct Case {
        const char *what;
        int shirt;
        bool tall;
        int loanStatus;
        int contractDays;
        bool newArrival;
        std::u16string nameStart;
        std::u16string contract;
    };
    const Case cases[] = {
        {"no shirt number, 600 high", 0, false, 0, 10, false, u"<B><SHAD>Vell<IND x=\"150\">", T(55) + u":</b>"},
        {"shirt 9, 768 high", 9, true, 0, 10, false, u"<B><SHAD>9 - Vell<IND x=\"200\">", T(55) + u":</b>"},
        {"on loan here", 0, false, 2, 10, false, u"<B><SHAD>Vell", T(57) + u":</b>"},
        {"contract ended", 0, false, 0, -1, false, u"<B><SHAD>Vell", T(56)},
        {"arrived this round from a human club", 0, false, 2, 10, true, u"<B><SHAD>Vell", T(58)},
    };
    for (const Case &c : cases) {
        // Each case gets a new player, so nothing set for one case reaches the next.
        const int p = AddWorldPlayer(0, 25);
        TPlayer &player = PlayerAt(p);
        player.Name = "Vell";
        player.ShirtNumber = c.shirt;
        player.LoanStatus = c.loanStatus;
        // A contract that ended yesterday, -1, switches to text 56, while one with ten days left
        // keeps the usual line.
        player.ContractEnd = WorldDate + c.contractDays;
        player.NewArrival = c.newArrival;
        const PlayerPanel panel = BuildPlayerPanel(p, c.tall);
        EXPECT_EQ(panel.NameLine.find(c.nameStart), 0u) << c.what;
        // The find result must be 0, so these are comparisons of the beginning and what follows is
        // left open. In the last case the player is also on loan, which shows that the text for a
        // new arrival comes before the one for a loan.
        EXPECT_EQ(panel.Contract.find(c.contract), 0u) << c.what;
        // The tall screen has room for an extra blank line in the details, besides the wider
        // indent of 200 instead of 150 in the name line.
        EXPECT_EQ(panel.Details.find(u"<BR><br>") != std::u16string::npos, c.tall) << c.what;
    }
}
