/*
 * Gathers one club's table row into a plain header value: colours derived by arithmetic, clamped
 * gauges, marked-up label texts and the mail count. RefreshHeader drives the smaller functions and
 * reads the tables anew on each call. A colour is one whole number with red in the low byte, then
 * green, then blue. Building the header also writes: counting the mails marks old ones in Mails as
 * read.
 */
#include "club/main_window_header.h"

#include <algorithm>

#include "club/main_window_texts.h"
#include "state/calendar_date.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/language.h"
#include "state/money.h"
#include "state/table_rows.h"
#include "state/tables.h"
#include "state/text_format.h"

namespace {
constexpr Colour White = 0xFFFFFF;
constexpr int32_t NearlyWhite = 230;
constexpr double OldMailDays = 14;
constexpr int32_t MoralePictureOffset = 7;

int32_t Red(Colour c) { return c & 0xFF; }
int32_t Green(Colour c) { return (c >> 8) & 0xFF; }
int32_t Blue(Colour c) { return (c >> 16) & 0xFF; }
int32_t Clamp(int32_t component) { return std::clamp(component, 0, 255); }
// Each component is held within 0..255 before packing; an unclamped red of -25 would borrow from
// green, and one of 290 would carry into it.
Colour MakeColour(int32_t r, int32_t g, int32_t b) { return Clamp(r) + 256 * Clamp(g) + 65536 * Clamp(b); }

std::u16string CoachName(int32_t coach) {
    const TCoach *c = RowAt(Coaches, coach);
    return c ? Cp1252ToUtf16(c->Name.view()) : std::u16string();
}

// Division 1 reads text 35 and place 1 reads text 184. A current kind outside the table counts as
// place 0, which leaves the division name alone.
std::u16string DivisionLine(const TTeam &team) {
    std::u16string line = GetLanguageText(34 + team.Division);
    const int32_t kind = GameState.CurrentKind;
    const int32_t place = kind >= 0 && kind < KindCount ? team.TablePosition[kind] : 0;
    if (place >= 1) line += u" - " + GetLanguageText(183 + place) + u" " + GetLanguageText(204);
    return Shadowed(line);
}
}  // namespace

MainWindowHeader RefreshHeader(int32_t club) {
    MainWindowHeader header;
    header.Club = club;
    const TTeam *team = RowAt(Teams, club);
    // For an unknown club, Club still holds the number asked for while the other fields keep their
    // defaults.
    if (!team) return header;
    header.Back = team->BackColour;
    header.Text = team->TextColour;
    header.GradientEnd = GradientEndColour(team->BackColour);
    header.EnergyBar = EnergyBarColour(team->BackColour, team->TextColour);
    header.BoardConfidence = std::clamp(team->BoardConfidence, 0, 100);
    header.FansConfidence = std::clamp(team->FansConfidence, 0, 100);
    header.MoralePicture = team->Morale + MoralePictureOffset;
    header.ClubName = Cp1252ToUtf16(team->Name.view());
    header.CoachIndex = team->Coach;
    header.Coach = u"<shad><u>" + CoachName(team->Coach) + u"</u></shad>";
    header.Date = CurrentDate();
    header.DateText = Shadowed(ShortDateText(header.Date));
    header.Division = DivisionLine(*team);
    header.CashUnits = CurrencyToUnits(team->Cash);
    header.Cash = CashText(club);
    header.CrestPath = GetCrestPath(club);
    // The label below is built from this same count, so the number and its text agree on which
    // mails were too old.
    header.UnreadMails = CountUnreadMails(club);
    header.Mail = MailCounterText(header.UnreadMails);
    return header;
}

// For example, (200, 100, 90) sums to 390, above 381, and gives (165, 65, 25); black gives (35,
// 35, 55).
Colour GradientEndColour(Colour back) {
    const int32_t r = Red(back), g = Green(back), b = Blue(back);
    // The mean is compared whole, not cut to a whole number: a mean of 127.3 is above 127.
    if (r + g + b > 3 * 127) return MakeColour(r - 35, g - 35, b - 65);
    return MakeColour(r + 35, g + 35, b + 55);
}

Colour EnergyBarColour(Colour back, Colour text) {
    const bool nearlyWhite = Red(back) > NearlyWhite && Green(back) > NearlyWhite && Blue(back) > NearlyWhite;
    return nearlyWhite ? text : back;
}

SelectionColours GridSelectionColours(int32_t club) {
    const TTeam *team = RowAt(Teams, club);
    if (!team) return {};
    // Only exact white counts here, unlike the looser test for the energy bars: 0xFFFFFE takes the
    // last line.
    if (team->TextColour == White) return {White, team->BackColour};
    return {team->BackColour, team->TextColour};
}

int32_t OpeningMoralePicture(int32_t club) {
    const TTeam *team = RowAt(Teams, club);
    return team ? team->Morale - 1 : 0;
}

std::u16string CashText(int32_t club) {
    const TTeam *team = RowAt(Teams, club);
    return Shadowed(FormatNumberWide(team ? CurrencyToUnits(team->Cash) : 0));
}

int32_t CountUnreadMails(int32_t club) {
    const DateValue today = CurrentDate();
    int32_t unread = 0;
    for (TMail &mail : Mails) {
        if (mail.Team != club || mail.Read) continue;
        // A mail exactly 14 days old still counts. One marked here is skipped by the Read test on
        // the next call.
        if (today - mail.Date > OldMailDays) mail.Read = 1;
        else ++unread;
    }
    return unread;
}

std::u16string MailCounterText(int32_t unread) {
    if (unread == 0) return Shadowed(GetLanguageText(72));
    if (unread == 1) return Shadowed(GetLanguageText(70));
    return Shadowed(NumberText(unread) + u" " + GetLanguageText(71));
}
