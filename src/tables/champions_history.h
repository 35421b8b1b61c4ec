#pragma once
// What the champions history and the trophy room show: the competitions a country's chooser
// offers, each finished season of a competition (newest first) with its champion, runner-up, top
// scorer and champion's coach, and the titles a club has won.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One item of the competition chooser: the competition kind, a league position (kinds 1 and 2) or a
// country whose zone picks the continental cup (4, 6), and the division of a league.
struct TChooserEntry {
    int32_t Spare = 0;
    int32_t Kind = 0;
    int32_t Value = -1;
    int32_t Division = -1;
};

struct ChooserItem {
    TChooserEntry Entry;
    std::u16string Text;
};

// The chooser's items for the league at a position: its divisions, its cup, the continental cups
// of both zones, the club world tournament and the national-team tournaments that are played.
std::vector<ChooserItem> ChampionsChooserItems(int league);

// The competition an entry names for the chosen league; -1 when the game has none.
int ChampionsCompetition(const TChooserEntry &entry, int league);

// One finished season of a competition.
struct ChampionLine {
    int32_t Season = 0;
    int32_t Champion = -1;
    int32_t RunnerUp = -1;  // -1 when no runner-up row follows the champion's
    std::u16string TopScorer;  // empty when the season has none
    int32_t ScorerTeam = -1;
    std::u16string Coach;
};

// Every season of the competition with a champion, newest first. National-team tournaments name
// the national team's own coach where the placing holds no coach of the game.
std::vector<ChampionLine> ShowChampions(int competition);
// The top scorer's text of a club competition: name, his club in brackets, the goals; the part
// before the goals is cut to fit the column.
std::u16string ClubTopScorerText(int32_t player, int32_t team, int32_t goals);

// A champion line in the list's HTML, the pictures given by their sources (empty: no picture).
std::u16string ChampionLineHtml(const ChampionLine &line, const std::u16string &championPicture,
                                const std::u16string &runnerUpPicture);

// A club's titles by kind: league (first division), national cup, continental cups, club world,
// and the lower-division league titles (counted, not shown).
struct ClubTitleCounts {
    int32_t League = 0;
    int32_t Cup = 0;
    int32_t ContinentalCup1 = 0;
    int32_t ClubWorld = 0;
    int32_t ContinentalCup2 = 0;
    int32_t LowerDivision = 0;
};

ClubTitleCounts CountTitles(int32_t club);

// The trophies of the room, left to right: which picture, its caption and count, how far right of
// the current place it is drawn and how much space it leaves after its width.
enum class Trophy : int32_t {
    ClubWorld, Libertadores, SulAmericana, ChampionsLeague, Uefa,
    LeagueBra, LeagueEng, LeagueIta, LeagueEsp, LeagueOther,
    CupBra, CupEng, CupIta, CupEsp, CupOther,
};

struct TrophyItem {
    Trophy Picture = Trophy::ClubWorld;
    std::u16string Caption;
    int32_t Count = 0;
    int32_t Shift = 0;  // drawn this far right of the place
    int32_t Gap = 15;   // the next place is the picture's width plus this
};

// The trophies the club has won, in the room's order; empty for a club without a shown title.
std::vector<TrophyItem> TrophyRoomItems(int32_t club);
