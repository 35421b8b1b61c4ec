#pragma once
// The scalar state of a running game: whose turn it is, the table counts, the season and the day,
// the copies of the settings a game keeps, the competition switches, every stage counter, the group
// and pot draws, the referees of the day and the texts that describe a save. A save writes it byte
// for byte, so the layout below is the save format: offsets, widths and reserved areas never move.
//
// Several 1-based lists start one slot after a scalar that the old layout treats as their element 0
// (HumanCount before HumanTeams, CurrentNationalTeam before HumanNationalTeams, CallUpChecked before
// DayReferees ...). The storage here begins at element 1 and every access is range-checked, so
// element 0 is reached only by its own name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "state/record_types.h"

// One continental group table: groups 1..8 of slots 1..4, each a team index.
using GroupTable = OneBased<OneBased<int32_t, 4>, 8>;

struct TGameState {
    int32_t Reserved0 = 0;
    int32_t FormatTag = 0;
    int32_t CurrentClub = 0;
    int32_t Reserved12 = 0;
    int32_t CurrentCoach = 0;
    OneBased<int32_t, 6> HumanCoaches;
    int32_t ClubCount = 0;
    int32_t ForeignClubCount = 0;
    int32_t NationalTeamCount = 0;
    int32_t Reserved56 = 0;
    int32_t LeagueRound = 0;
    int32_t LeagueTurn = 0;
    std::array<uint8_t, 52> Reserved68{};
    int32_t CurrentKind = 0;
    ShortString<50> SaveName;
    uint8_t Pad175 = 0;
    int32_t Season = 0;
    int32_t GameCountry = 0;

    // Copies of the settings file (offsets 184..248), taken at new game only.
    int32_t MatchSpeed = 0;
    int32_t OtherMatchSpeed = 0;
    int32_t AutoSave = 0;
    uint8_t ShowCoachChanges = 0;
    uint8_t HalfTimeBreak = 0;
    uint8_t WatchShootouts = 0;
    uint8_t ColourByPosition = 0;
    uint8_t SoundOn = 0;
    uint8_t BoldHomeEvents = 0;
    uint8_t KeepLineup = 0;
    uint8_t Pad203 = 0;
    int32_t ContractMails = 0;
    ZeroBased<Colour, 5> PositionColours;
    int32_t Reserved228 = 0;
    int32_t ContinuousMinutes = 0;
    int32_t Option42 = 0;
    int32_t Option61 = 0;
    int32_t Option62 = 0;
    uint8_t AutoRenewContracts = 0;

    uint8_t NationalCupsOn = 0;
    std::array<uint8_t, 2> Pad250{};
    int32_t CupPhase = 0;
    int32_t CupRound = 0;
    int32_t CupLeg = 0;
    ShortString<30> CupName;
    uint8_t Pad295 = 0;
    int32_t HumanCount = 0;
    OneBased<int32_t, 6> HumanTeams;
    int32_t LeagueFormat = 0;
    int32_t CurrentDay = 0;
    uint8_t StateChampionshipsOn = 0;
    uint8_t ContinentalCup1On = 0;
    uint8_t ContinentalCup2On = 0;
    std::array<uint8_t, 4> Reserved335{};
    uint8_t WorldCupOn = 0;
    uint8_t EuropeanNationsCupOn = 0;
    uint8_t AmericasNationsCupOn = 0;
    std::array<uint8_t, 2> Pad342{};
    int32_t StateTurn = 0;
    int32_t StateRound = 0;
    int32_t Reserved352 = 0;
    int32_t Cup1Turn = 0;
    int32_t Cup1Round = 0;
    int32_t Cup1Leg = 0;
    int32_t Cup2Turn = 0;
    int32_t Cup2Round = 0;
    int32_t Cup2Leg = 0;
    int32_t ClubWorldCupPhase = 0;
    // Row p = foreign-list position 0..38 (row 0 stays -1), element c = 1..20.
    ZeroBased<OneBased<int32_t, 20>, 39> ForeignClubLists;
    std::array<uint8_t, 484> Reserved3504{};
    // Element p = foreign-list position 1..44.
    OneBased<int32_t, 44> ForeignClubCounts;
    // Tables 0..3: cup 1 zone 1, cup 1 zone 2, cup 2 zone 1, cup 2 zone 2; see ContinentalGroupTable.
    ZeroBased<GroupTable, 4> ContinentalGroups;
    std::array<uint8_t, 16> Reserved4676{};
    // Groups A..H as 1..8, slots 1..4.
    OneBased<OneBased<int32_t, 4>, 8> NationalGroups;
    std::array<uint8_t, 192> Reserved4820{};
    int32_t NationalHumanCount = 0;
    int32_t CurrentNationalTeam = 0;
    OneBased<int32_t, 6> HumanNationalTeams;
    int32_t NationalPhase = 0;
    int32_t NationalGroupLeg = 0;
    int32_t WorldCupEdition = 0;
    int32_t AmericasNationsCupEdition = 0;
    int32_t EuropeanNationsCupEdition = 0;
    uint8_t NationalTournamentOver = 0;
    std::array<uint8_t, 3> Pad5065{};
    int32_t HostIndex = 0;
    // Pots 1..4, slots 1..8.
    OneBased<OneBased<int32_t, 8>, 4> NationalPots;
    uint8_t AutoContinue = 0;
    ShortString<25> SaveCoachName;
    ShortString<25> SaveTeamName;
    std::array<uint8_t, 3> Pad5253{};
    int32_t NationalTournamentStarted = 0;
    int32_t MidSeasonValuesDone = 0;
    uint8_t CallUpChecked = 0;
    uint8_t FixedWorldCupGroups = 0;
    std::array<uint8_t, 2> Pad5266{};
    // Referee numbers 1..42 of the day: 1..6 home-country, 7..12 international.
    OneBased<int32_t, 12> DayReferees;
    std::array<uint8_t, 32> Reserved5316{};
    uint8_t StateFourthDivision = 0;
    std::array<uint8_t, 3> Pad5349{};

    // The group table of continental cup 1 or 2 in zone 1 or 2; throws outside those ranges.
    GroupTable &ContinentalGroupTable(int cup, int zone);
    const GroupTable &ContinentalGroupTable(int cup, int zone) const;
};

RECORD_SIZE(TGameState, 5352);
static_assert(std::is_standard_layout_v<TGameState> && std::is_trivially_copyable_v<TGameState>,
              "the game state is saved and loaded as raw bytes");

RECORD_FIELD(TGameState, Reserved0, 0);
RECORD_FIELD(TGameState, FormatTag, 4);
RECORD_FIELD(TGameState, CurrentClub, 8);
RECORD_FIELD(TGameState, Reserved12, 12);
RECORD_FIELD(TGameState, CurrentCoach, 16);
RECORD_FIELD(TGameState, HumanCoaches, 20);
RECORD_FIELD(TGameState, ClubCount, 44);
RECORD_FIELD(TGameState, ForeignClubCount, 48);
RECORD_FIELD(TGameState, NationalTeamCount, 52);
RECORD_FIELD(TGameState, Reserved56, 56);
RECORD_FIELD(TGameState, LeagueRound, 60);
RECORD_FIELD(TGameState, LeagueTurn, 64);
RECORD_FIELD(TGameState, Reserved68, 68);
RECORD_FIELD(TGameState, CurrentKind, 120);
RECORD_FIELD(TGameState, SaveName, 124);
RECORD_FIELD(TGameState, Pad175, 175);
RECORD_FIELD(TGameState, Season, 176);
RECORD_FIELD(TGameState, GameCountry, 180);
RECORD_FIELD(TGameState, MatchSpeed, 184);
RECORD_FIELD(TGameState, OtherMatchSpeed, 188);
RECORD_FIELD(TGameState, AutoSave, 192);
RECORD_FIELD(TGameState, ShowCoachChanges, 196);
RECORD_FIELD(TGameState, HalfTimeBreak, 197);
RECORD_FIELD(TGameState, WatchShootouts, 198);
RECORD_FIELD(TGameState, ColourByPosition, 199);
RECORD_FIELD(TGameState, SoundOn, 200);
RECORD_FIELD(TGameState, BoldHomeEvents, 201);
RECORD_FIELD(TGameState, KeepLineup, 202);
RECORD_FIELD(TGameState, Pad203, 203);
RECORD_FIELD(TGameState, ContractMails, 204);
RECORD_FIELD(TGameState, PositionColours, 208);
RECORD_FIELD(TGameState, Reserved228, 228);
RECORD_FIELD(TGameState, ContinuousMinutes, 232);
RECORD_FIELD(TGameState, Option42, 236);
RECORD_FIELD(TGameState, Option61, 240);
RECORD_FIELD(TGameState, Option62, 244);
RECORD_FIELD(TGameState, AutoRenewContracts, 248);
RECORD_FIELD(TGameState, NationalCupsOn, 249);
RECORD_FIELD(TGameState, Pad250, 250);
RECORD_FIELD(TGameState, CupPhase, 252);
RECORD_FIELD(TGameState, CupRound, 256);
RECORD_FIELD(TGameState, CupLeg, 260);
RECORD_FIELD(TGameState, CupName, 264);
RECORD_FIELD(TGameState, Pad295, 295);
RECORD_FIELD(TGameState, HumanCount, 296);
RECORD_FIELD(TGameState, HumanTeams, 300);
RECORD_FIELD(TGameState, LeagueFormat, 324);
RECORD_FIELD(TGameState, CurrentDay, 328);
RECORD_FIELD(TGameState, StateChampionshipsOn, 332);
RECORD_FIELD(TGameState, ContinentalCup1On, 333);
RECORD_FIELD(TGameState, ContinentalCup2On, 334);
RECORD_FIELD(TGameState, Reserved335, 335);
RECORD_FIELD(TGameState, WorldCupOn, 339);
RECORD_FIELD(TGameState, EuropeanNationsCupOn, 340);
RECORD_FIELD(TGameState, AmericasNationsCupOn, 341);
RECORD_FIELD(TGameState, Pad342, 342);
RECORD_FIELD(TGameState, StateTurn, 344);
RECORD_FIELD(TGameState, StateRound, 348);
RECORD_FIELD(TGameState, Reserved352, 352);
RECORD_FIELD(TGameState, Cup1Turn, 356);
RECORD_FIELD(TGameState, Cup1Round, 360);
RECORD_FIELD(TGameState, Cup1Leg, 364);
RECORD_FIELD(TGameState, Cup2Turn, 368);
RECORD_FIELD(TGameState, Cup2Round, 372);
RECORD_FIELD(TGameState, Cup2Leg, 376);
RECORD_FIELD(TGameState, ClubWorldCupPhase, 380);
RECORD_FIELD(TGameState, ForeignClubLists, 384);
RECORD_FIELD(TGameState, Reserved3504, 3504);
RECORD_FIELD(TGameState, ForeignClubCounts, 3988);
RECORD_FIELD(TGameState, ContinentalGroups, 4164);
RECORD_FIELD(TGameState, Reserved4676, 4676);
RECORD_FIELD(TGameState, NationalGroups, 4692);
RECORD_FIELD(TGameState, Reserved4820, 4820);
RECORD_FIELD(TGameState, NationalHumanCount, 5012);
RECORD_FIELD(TGameState, CurrentNationalTeam, 5016);
RECORD_FIELD(TGameState, HumanNationalTeams, 5020);
RECORD_FIELD(TGameState, NationalPhase, 5044);
RECORD_FIELD(TGameState, NationalGroupLeg, 5048);
RECORD_FIELD(TGameState, WorldCupEdition, 5052);
RECORD_FIELD(TGameState, AmericasNationsCupEdition, 5056);
RECORD_FIELD(TGameState, EuropeanNationsCupEdition, 5060);
RECORD_FIELD(TGameState, NationalTournamentOver, 5064);
RECORD_FIELD(TGameState, Pad5065, 5065);
RECORD_FIELD(TGameState, HostIndex, 5068);
RECORD_FIELD(TGameState, NationalPots, 5072);
RECORD_FIELD(TGameState, AutoContinue, 5200);
RECORD_FIELD(TGameState, SaveCoachName, 5201);
RECORD_FIELD(TGameState, SaveTeamName, 5227);
RECORD_FIELD(TGameState, Pad5253, 5253);
RECORD_FIELD(TGameState, NationalTournamentStarted, 5256);
RECORD_FIELD(TGameState, MidSeasonValuesDone, 5260);
RECORD_FIELD(TGameState, CallUpChecked, 5264);
RECORD_FIELD(TGameState, FixedWorldCupGroups, 5265);
RECORD_FIELD(TGameState, Pad5266, 5266);
RECORD_FIELD(TGameState, DayReferees, 5268);
RECORD_FIELD(TGameState, Reserved5316, 5316);
RECORD_FIELD(TGameState, StateFourthDivision, 5348);
RECORD_FIELD(TGameState, Pad5349, 5349);

// The one game state of the running game.
extern TGameState GameState;

// Zeroes the whole game state, reserved bytes included (new game, tests).
void ResetGameState();
