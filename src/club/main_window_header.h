#pragma once
// The main window's header for the club whose turn it is: its colours (window, text, the
// background gradient's end, the energy bars, the grid's selection), the confidence gauges, the
// club morale picture, the coach, the date, the division line, the cash and the unread-mail
// counter, as values and label markup a screen lays out.
#include <cstdint>
#include <string>

#include "state/record_types.h"

struct SelectionColours {
    Colour Text = 0;
    Colour Back = 0;
};

struct MainWindowHeader {
    int32_t Club = -1;
    Colour Back = 0;          // TTeam.BackColour: the window colour and the gradient's start
    Colour Text = 0;          // TTeam.TextColour: nearly every text
    Colour GradientEnd = 0;   // the radial gradient's end (from the bottom left)
    Colour EnergyBar = 0;     // the energia column's bars
    int32_t BoardConfidence = 0;  // bar1, 0..100 (below 1 shows 0)
    int32_t FansConfidence = 0;   // bar2
    int32_t MoralePicture = 0;    // imgmoral: picture (club morale + 7) of the morale pictures
    std::u16string ClubName;      // nometime and its shadow
    std::u16string Coach;         // lb_tec: "<shad><u>" + name + "</u></shad>"
    int32_t CoachIndex = -1;
    DateValue Date = 0;
    std::u16string DateText;      // lab_data
    std::u16string Division;      // lb_infot
    int64_t CashUnits = 0;
    std::u16string Cash;          // labmoney
    std::string CrestPath;        // empty: the crest shown before stays
    int32_t UnreadMails = 0;
    std::u16string Mail;          // label32
};

// The header of the club. Mails of the club unread for more than 14 days are marked read here.
MainWindowHeader RefreshHeader(int32_t club);

// The gradient's end: with m the mean of the components, (r - 35, g - 35, b - 65) when m > 127, else
// (r + 35, g + 35, b + 55), each held within 0..255.
Colour GradientEndColour(Colour back);
// The energy bars: the back colour when any component is 230 or less, else (a nearly white club
// colour) the text colour.
Colour EnergyBarColour(Colour back, Colour text);
// The grid's selection, taken from the club current when the window opens: white on the back colour
// when the text colour is white, else the back colour on the text colour.
SelectionColours GridSelectionColours(int32_t club);
// The morale picture from the window's opening until the turn's morale step: club morale - 1 of the
// second set of morale pictures.
int32_t OpeningMoralePicture(int32_t club);
// labmoney: "<shad>" + FormatNumberWide(cash in units) + "</shad>".
std::u16string CashText(int32_t club);
// The count of the club's unread mails not older than 14 days, marking the older ones read.
int32_t CountUnreadMails(int32_t club);
// label32 for a count: text 72 for 0, text 70 for 1, count + " " + text 71 for more, shadowed.
std::u16string MailCounterText(int32_t unread);
