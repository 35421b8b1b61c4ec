// The scan, the settings, the club choice and the failures of a new game, on small worlds written
// into a test's own data root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "season/calendar.h"
#include "season/new_game.h"
#include "season/new_game_lists.h"
#include "state/codepage.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "support/club_files.h"
#include "support/temp_data_root.h"

namespace {
constexpr int Home = 29, Other = 97;

// The other fields keep their defaults, so a test changes just what it is about.
NewGameSettings OneCountry(int country, int format = TenClubDivisions) {
    NewGameSettings settings;
    settings.Countries = {country};
    settings.LeagueFormat = format;
    return settings;
}

std::vector<int32_t> OfferedIds(const ClubFileScan &scan) {
    std::vector<int32_t> ids;
    for (const OfferedCountry &offered : scan.Offered) ids.push_back(offered.Country);
    return ids;
}

// Covers the scan's working lists as well as the game tables, because a failed start must leave
// neither behind.
bool GameIsEmpty() {
    return Teams.empty() && Players.empty() && Leagues.empty() && Coaches.empty() && Fixtures.empty() &&
           Competitions.empty() && GameState.ClubCount == 0 && GameState.HumanCount == 0 &&
           ScannedClubHeaders.empty() && ClubFileNames.empty();
}
}  // namespace

TEST(ClubFileScan, OffersCountriesWithTwentyTwoUsableFilesAndSkipsDamagedOnes) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    WriteTestCountry("other", Other, 21);
    // This brings the country to 22 files, but an unusable one does not count towards the 22 it
    // needs.
    WriteTestClubFile("other_unusable", Other, 5, 18, false);
    root.WriteFile("teams/broken.tmz", "too short to be a club");
    WriteTestClubFile("Zulu", 3, 5);
    // The extension in capitals must still be recognised as a club file.
    std::filesystem::rename(DataPath("teams/Zulu.tmz"), DataPath("teams/Zulu.TMZ"));
    const ClubFileScan scan = ScanClubFiles();
    EXPECT_EQ(OfferedIds(scan), std::vector<int32_t>{Home});
    EXPECT_EQ(scan.Offered.at(0).ValidClubs, 22);
    EXPECT_EQ(scan.Skipped, 1);
    // 22 + 21 sound files, the unusable one and Zulu make 45; the broken file is counted in
    // Skipped instead.
    EXPECT_EQ(ScannedClubHeaders.size(), 45u) << "an unusable but sound file stays in the scan";
    // The listing is sorted by name, case aside, and each header names its own file.
    EXPECT_EQ(ScannedClubFiles.front(), "home00.tmz");
    // In plain byte order a capital Z comes before a small h, and this file would be first.
    EXPECT_EQ(ScannedClubFiles.back(), "Zulu.TMZ");
    EXPECT_EQ(ScannedClubHeaders.front().FileName.str(), "home00.tmz");
}

TEST(NewGameSettingsConfirm, RefusesWhatTheScreensCannotOffer) {
    TempDataRoot root;
    // Starts with no teams, so the check at the end shows that none of the refused settings
    // created clubs.
    ResetGame();
    WriteTestCountry("home", Home, 22);
    WriteTestCountry("other", Other, 21);
    // The confirmation judges a country by the files of the last scan, so the scan has to come
    // first.
    ScanClubFiles();
    NewGameSettings none = OneCountry(Home);
    none.Countries.clear();
    EXPECT_EQ(ConfirmNewGameSettings(none), SettingsOutcome::NoCountry);
    NewGameSettings twice = OneCountry(Home);
    twice.Countries.push_back(Home);
    EXPECT_EQ(ConfirmNewGameSettings(twice), SettingsOutcome::BadSettings);
    EXPECT_EQ(ConfirmNewGameSettings(OneCountry(Other)), SettingsOutcome::BadSettings) << "only 21 files";
    EXPECT_EQ(ConfirmNewGameSettings(OneCountry(Home, 3)), SettingsOutcome::BadSettings);
    NewGameSettings crowd = OneCountry(Home);
    crowd.HumanCount = 7;
    EXPECT_EQ(ConfirmNewGameSettings(crowd), SettingsOutcome::BadSettings);
    EXPECT_TRUE(Teams.empty());
}

TEST(NewGameSettingsConfirm, CopiesTheChoicesAndCreatesTheClubs) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 25);
    ScanClubFiles();
    NewGameSettings settings = OneCountry(Home, TwentyClubDivisions);
    settings.ContinentalCup1 = false;  // the second cup is never played without the first
    settings.FixedWorldCupGroups = false;
    settings.HumanCount = 2;
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    EXPECT_EQ(GameState.LeagueFormat, 2);
    EXPECT_EQ(GameState.ContinentalCup1On, 0);
    EXPECT_EQ(GameState.ContinentalCup2On, 0);
    EXPECT_EQ(GameState.NationalCupsOn, 1);
    EXPECT_EQ(GameState.FixedWorldCupGroups, 0);
    EXPECT_EQ(GameState.WorldCupOn, 1);
    EXPECT_EQ(GameState.HumanCount, 2);
    // A coach's slot holds -1 until that coach has chosen, since 0 is a real club.
    EXPECT_EQ(GameState.HumanTeams[1], -1);
    EXPECT_EQ(GameState.ClubCount, 25);
    ASSERT_EQ(Leagues.size(), 1u);
    EXPECT_EQ(Leagues[0].Country, Home);
    // 25 clubs fill one division of 20. The five left over make no second division, whose places
    // stay -1, yet they remain in the club count.
    EXPECT_EQ(Leagues[0].DivisionCount, 1);
    EXPECT_EQ(Leagues[0].Composition(2, 1), -1);
}

TEST(ClubChoice, EachCoachTakesAClubNobodyElseHas) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    ScanClubFiles();
    NewGameSettings settings = OneCountry(Home);
    settings.HumanCount = 2;
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    // Refused attempts must not reserve anything: club 5 is still free when coach 1 finally takes
    // it with a usable name.
    EXPECT_EQ(ChooseHumanClub(1, 5, u""), ClubChoiceOutcome::NoName);
    EXPECT_EQ(ChooseHumanClub(1, 5, u"   "), ClubChoiceOutcome::NoName);
    EXPECT_EQ(ChooseHumanClub(1, 5, u"Li \u4e2d"), ClubChoiceOutcome::NoName) << "not a Windows-1252 name";
    // Coaches count from 1 to HumanCount, so 0 and 3 are both outside; clubs count from 0, so with
    // 22 of them the number 22 is one too many.
    EXPECT_EQ(ChooseHumanClub(0, 5, u"Ana"), ClubChoiceOutcome::BadChoice);
    EXPECT_EQ(ChooseHumanClub(3, 5, u"Ana"), ClubChoiceOutcome::BadChoice);
    EXPECT_EQ(ChooseHumanClub(1, 22, u"Ana"), ClubChoiceOutcome::BadChoice);
    EXPECT_EQ(ChooseHumanClub(1, 5, u"Ana Lu\u00eds de Oliveira e Souza Braga"), ClubChoiceOutcome::Chosen);
    EXPECT_EQ(HumanCoachNames[1], Utf16ToCp1252(u"Ana Lu\u00eds de Oliveira e So")) << "cut to 25 characters";
    // A choice is final: a second one for the same coach is refused and does not move him to club
    // 6.
    EXPECT_EQ(ChooseHumanClub(1, 6, u"Ana"), ClubChoiceOutcome::BadChoice) << "coach 1 has chosen";
    EXPECT_EQ(ChooseHumanClub(2, 5, u"Rui"), ClubChoiceOutcome::AlreadyTaken);
    EXPECT_EQ(GameState.HumanTeams[2], -1);
    // Coach 2 was refused a taken club but keeps the turn, and can choose again.
    EXPECT_EQ(ChooseHumanClub(2, 1, u"Rui"), ClubChoiceOutcome::Chosen);
    EXPECT_EQ(GameState.HumanTeams[1], 5);
    EXPECT_EQ(GameState.HumanTeams[2], 1);
    EXPECT_EQ(GameState.CurrentClub, 1);
    EXPECT_EQ(Leagues[0].HasHumanClub, 1);
}

TEST(ClubChoice, DivisionsListTheirClubsByName) {
    TempDataRoot root;
    WriteTestCountry("Zeta", Home, 11);
    WriteTestCountry("alpha", Home, 11);
    ScanClubFiles();
    ASSERT_EQ(ConfirmNewGameSettings(OneCountry(Home)), SettingsOutcome::Confirmed);
    for (int division = 1; division <= 2; ++division) {
        const std::vector<int32_t> clubs = DivisionClubsByName(0, division);
        ASSERT_EQ(clubs.size(), 10u) << "division " << division;
        // The names are compared byte by byte, where a capital Z comes before a small a. The
        // strict comparison also fails if a club is listed twice.
        for (std::size_t i = 1; i < clubs.size(); ++i)
            EXPECT_LT(Teams[static_cast<std::size_t>(clubs[i - 1])].Name.str(), Teams[static_cast<std::size_t>(clubs[i])].Name.str());
    }
    // A division or league that does not exist gives an empty list instead of reading outside the
    // tables.
    EXPECT_TRUE(DivisionClubsByName(0, 3).empty());
    EXPECT_TRUE(DivisionClubsByName(1, 1).empty());
}

TEST(WorldBuild, HumanCoachSlotsFollowTheClubOrderAndFileCoachesWait) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 60);
    ScanClubFiles();
    NewGameSettings settings = OneCountry(Home, TwentyClubDivisions);
    settings.HumanCount = 2;
    ASSERT_EQ(ConfirmNewGameSettings(settings), SettingsOutcome::Confirmed);
    // The first coach deliberately takes the higher club number, so that the order of choosing and
    // the order of the clubs differ.
    ASSERT_EQ(ChooseHumanClub(1, 50, u"Ana"), ClubChoiceOutcome::Chosen);
    ASSERT_EQ(ChooseHumanClub(2, 10, u"Rui"), ClubChoiceOutcome::Chosen);
    const std::string coach10 = "Coach of " + Teams[10].Name.str(), coach50 = "Coach of " + Teams[50].Name.str();
    ASSERT_TRUE(BuildWorld().Built);
    EXPECT_EQ(GameState.HumanTeams[1], 50);
    EXPECT_EQ(GameState.HumanTeams[2], 10);
    // HumanTeams keeps the order of choosing, while HumanCoaches is in club order. Index 1 is club
    // 50 in the first and the coach of club 10 in the second, so the same index in both need not
    // mean the same person.
    EXPECT_EQ(GameState.HumanCoaches[1], 10);
    EXPECT_EQ(GameState.HumanCoaches[2], 50);
    EXPECT_EQ(GameState.HumanCoaches[3], -1);
    // A club's coach has the club's own index in Coaches, and the human takes over that entry.
    EXPECT_EQ(Coaches[50].Name.str(), "Ana");
    EXPECT_EQ(Coaches[10].Name.str(), "Rui");
    const std::size_t clubs = static_cast<std::size_t>(GameState.ClubCount + GameState.ForeignClubCount);
    // One coach for each club, foreign ones included, is followed by six more. The first two are
    // the file coaches whose places the humans took, again in club order: club 10 before club 50.
    ASSERT_EQ(Coaches.size(), clubs + 6);
    EXPECT_EQ(Coaches[clubs].Name.str(), coach10);
    EXPECT_EQ(Coaches[clubs + 1].Name.str(), coach50);
    for (std::size_t c = clubs; c < clubs + 6; ++c) {
        EXPECT_EQ(Coaches[c].Team, -1) << "a waiting or spare coach is no coach of club 0";
        EXPECT_EQ(Coaches[c].PreviousTeam, -1);
        EXPECT_EQ(Coaches[c].Employed, 0);
    }
    EXPECT_EQ(Coaches[clubs].Country, Home);
    // The game begins with the human first in club order, not with the one who chose first.
    EXPECT_EQ(GameState.CurrentCoach, 10);
}

TEST(WorldBuild, ProgressPointsAndTheSettingsStepComeInOrder) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    std::vector<int32_t> points;
    WorldBuildHooks hooks;
    hooks.Progress = [&points](int32_t point) { points.push_back(point); };
    // The other hooks add negative marks to the same list as the progress points, so a single
    // comparison checks the order of all three.
    hooks.ReadSettings = [&points] { points.push_back(-1); };
    hooks.DrawDayReferees = [&points] { points.push_back(-2); };
    NewGameSettings settings = OneCountry(Home);
    settings.Coaches = {HumanCoachChoice{3, u"Ana", ""}};
    // No scan or confirmation is needed beforehand; StartNewGame does these steps itself.
    const WorldBuildResult result = StartNewGame(settings, hooks);
    ASSERT_TRUE(result.Built);
    // The settings are read between 40 and 60, and the day's referees are drawn after 80, before
    // the build reports 100.
    EXPECT_EQ(points, (std::vector<int32_t>{10, 20, 30, 40, -1, 60, 70, 80, -2, 100}));
    EXPECT_TRUE(ScannedClubHeaders.empty() && ClubFileNames.empty()) << "the working lists are emptied";
}

TEST(WorldBuild, AClubFileThatVanishedOrBrokeStopsTheBuildAndLeavesNothing) {
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "damaged");
        TempDataRoot root;
        WriteTestCountry("home", Home, 22);
        ScanClubFiles();
        ASSERT_EQ(ConfirmNewGameSettings(OneCountry(Home)), SettingsOutcome::Confirmed);
        ASSERT_EQ(ChooseHumanClub(1, 0, u"Ana"), ClubChoiceOutcome::Chosen);
        // The file goes bad after the scan and the choices have succeeded, so the build is the
        // first to notice. It belongs to club 7 and not to the human's club 0: one bad file of any
        // kind of club stops the whole build.
        const std::filesystem::path file = DataPath("teams") / ClubFileNames.at(7);
        if (removed)
            std::filesystem::remove(file);
        else
            std::filesystem::resize_file(file, 100);
        const WorldBuildResult result = BuildWorld();
        EXPECT_FALSE(result.Built);
        EXPECT_EQ(result.Error, u"Erro no jogo, reinstale os times");
        EXPECT_EQ(result.First.Screen, ScreenId::StartMenu);
        // Clubs created by the confirmation must be gone too, not just what the build had added.
        EXPECT_TRUE(GameIsEmpty());
    }
}

TEST(WorldBuild, AFailedWorldDrawLeavesNoTournamentInTheCalendarBeforeOrAfterALoad) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    // Too few national teams to fill the 32 places: the draw switches the tournament off.
    for (int country : {Home, Other, 3}) WriteTestNationalTeamFile(country, 15);
    NewGameSettings settings = OneCountry(Home);
    // With the fixed groups off, the world tournament has to be drawn from the teams that exist.
    settings.FixedWorldCupGroups = false;
    settings.Coaches = {HumanCoachChoice{0, u"Ana", ""}};
    SeedRandom(9);
    ASSERT_TRUE(StartNewGame(settings).Built);
    EXPECT_EQ(GameState.WorldCupOn, 0);
    ASSERT_EQ(NationalTeams.size(), 3u);
    for (const TNationalTeam &nation : NationalTeams)
        EXPECT_EQ(Teams[static_cast<std::size_t>(nation.Team)].InNationalTeamTournament, 0);
    // Kind 7 marks a day of the world tournament; each comparison adds 1 or 0.
    auto worldDays = [] {
        int days = 0;
        for (int day = 1; day <= CalendarDays; ++day) days += Calendar[day].Kind == 7;
        return days;
    };
    EXPECT_EQ(worldDays(), 0);
    // Copies are needed because the reset and the load below overwrite both tables.
    const auto calendar = Calendar;
    const std::vector<TTeam> teams = Teams;
    std::filesystem::create_directories(DataPath("sav"));
    ASSERT_TRUE(WriteSaveFile(DataPath("sav/game.s10")));
    ResetGame();
    ASSERT_EQ(ReadSaveFile(DataPath("sav/game.s10")), LoadOutcome::Loaded);
    // The calendar is built again from the loaded state. If the save lost the switched-off
    // tournament, its days would come back here.
    BuildSeasonCalendar();
    EXPECT_EQ(worldDays(), 0);
    for (int day = 1; day <= CalendarDays; ++day) EXPECT_EQ(Calendar[day].Kind, calendar[day].Kind) << "day " << day;
    for (std::size_t t = 0; t < teams.size(); ++t)
        EXPECT_EQ(Teams[t].InNationalTeamTournament, teams[t].InNationalTeamTournament);
}

TEST(StartNewGame, ARefusedSettingOrChoiceBuildsNothing) {
    TempDataRoot root;
    WriteTestCountry("home", Home, 22);
    NewGameSettings settings = OneCountry(Home);
    // With club number -1 the club is found by its file name, and an unknown name refuses the
    // whole start.
    settings.Coaches = {HumanCoachChoice{-1, u"Ana", "no_such_club.tmz"}};
    EXPECT_FALSE(StartNewGame(settings).Built);
    EXPECT_TRUE(GameIsEmpty());
    settings.Coaches = {HumanCoachChoice{-1, u"Ana", "home03.tmz"}, HumanCoachChoice{-1, u"Rui", "home03.tmz"}};
    EXPECT_FALSE(StartNewGame(settings).Built) << "a club taken twice";
    EXPECT_TRUE(GameIsEmpty());
    // Dropping the second coach makes the same settings valid. This shows that the repeated club
    // was the reason for the refusal, and that two failed starts leave nothing that blocks a
    // third.
    settings.Coaches.pop_back();
    ASSERT_TRUE(StartNewGame(settings).Built);
    EXPECT_EQ(Teams[static_cast<std::size_t>(GameState.HumanTeams[1])].Name.str(), "home03");
}
