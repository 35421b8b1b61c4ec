#include "state/save_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <type_traits>

#include "state/file_io.h"
#include "state/paths.h"
#include "state/statistics_index.h"
#include "state/tables.h"

namespace {
// The tables in the order of the file. Instantiated for the live tables (saving) and for a
// snapshot of temporaries (loading), so writer and reader can never disagree on the order.
template <class Io, class T>
void TransferSaveItems(Io &io, T &t) {
    io.Word(1);
    io.Block(t.State);
    io.Table(t.Players);
    io.Table(t.Teams);
    io.Table(t.NationalTeams);
    io.Table(t.Coaches);
    io.Fixed(4, t.ReferenceTicketPrices);  // 4 is what the format stores, although five rows follow
    io.Table(t.Finances);
    io.Table(t.PastResults);
    io.Fixed(16, t.NationalKnockout);
    io.Fixed(6, t.ClubWorldCupTies);
    io.Fixed(27, t.StateChampionships);
    io.Table(t.MatchReports);
    io.Table(t.CallUpReturns);
    io.Table(t.Mails);
    io.Table(t.Friendlies);
    io.Table(t.Leagues);
    io.Table(t.Fixtures);
    io.Table(t.ArchivedEvents);
    io.Table(t.Placings);
    io.Table(t.TitleCoaches);
    io.Table(t.TopScorers);
    io.Table(t.CompetitionFinishes);
    io.Table(t.Transfers);
    io.Table(t.CoachHires);
    io.Table(t.StadiumExpansions);
    io.Table(t.Loans);
    io.Table(t.StateQualifiers);
    io.Table(t.StarterRatings);
    io.Table(t.SubstituteRatings);
    io.Table(t.PlayerSeasons);
    io.Table(t.CompetitionGoals);
    io.Table(t.CompetitionGames);
    io.Table(t.Competitions);
    io.Table(t.CoachSeasons);
    io.Table(t.SavedLineups);
}

// Every saved table by value: what a load reads into before it replaces the running game.
struct SavedGame {
    TGameState State;
    std::vector<TPlayer> Players;
    std::vector<TTeam> Teams;
    std::vector<TNationalTeam> NationalTeams;
    std::vector<TCoach> Coaches;
    TicketPriceTable ReferenceTicketPrices;
    std::vector<TFinance> Finances;
    std::vector<TPastResult> PastResults;
    OneBased<TKnockoutTie, 16> NationalKnockout;
    OneBased<TKnockoutTie, 6> ClubWorldCupTies;
    std::array<TStateChampionship, 27> StateChampionships;
    std::vector<TMatchReport> MatchReports;
    std::vector<TCallUpReturn> CallUpReturns;
    std::vector<TMail> Mails;
    std::vector<TFriendly> Friendlies;
    std::vector<TLeague> Leagues;
    std::vector<TFixture> Fixtures;
    std::vector<TMatchEvent> ArchivedEvents;
    std::vector<TPlacing> Placings;
    std::vector<TTitleCoach> TitleCoaches;
    std::vector<TTopScorer> TopScorers;
    std::vector<TCompetitionFinish> CompetitionFinishes;
    std::vector<TTransfer> Transfers;
    std::vector<TCoachHire> CoachHires;
    std::vector<TStadiumExpansion> StadiumExpansions;
    std::vector<TLoan> Loans;
    std::vector<TStateQualifier> StateQualifiers;
    std::vector<TStarterRating> StarterRatings;
    std::vector<TSubstituteRating> SubstituteRatings;
    std::vector<TPlayerSeason> PlayerSeasons;
    std::vector<TCompetitionCount> CompetitionGoals;
    std::vector<TCompetitionCount> CompetitionGames;
    std::vector<TCompetition> Competitions;
    std::vector<TCoachSeason> CoachSeasons;
    std::vector<TSavedLineup> SavedLineups;
};

// The live tables under the same member names as SavedGame.
struct LiveTables {
    TGameState &State = GameState;
    std::vector<TPlayer> &Players = ::Players;
    std::vector<TTeam> &Teams = ::Teams;
    std::vector<TNationalTeam> &NationalTeams = ::NationalTeams;
    std::vector<TCoach> &Coaches = ::Coaches;
    TicketPriceTable &ReferenceTicketPrices = ::ReferenceTicketPrices;
    std::vector<TFinance> &Finances = ::Finances;
    std::vector<TPastResult> &PastResults = ::PastResults;
    OneBased<TKnockoutTie, 16> &NationalKnockout = ::NationalKnockout;
    OneBased<TKnockoutTie, 6> &ClubWorldCupTies = ::ClubWorldCupTies;
    std::array<TStateChampionship, 27> &StateChampionships = ::StateChampionships;
    std::vector<TMatchReport> &MatchReports = ::MatchReports;
    std::vector<TCallUpReturn> &CallUpReturns = ::CallUpReturns;
    std::vector<TMail> &Mails = ::Mails;
    std::vector<TFriendly> &Friendlies = ::Friendlies;
    std::vector<TLeague> &Leagues = ::Leagues;
    std::vector<TFixture> &Fixtures = ::Fixtures;
    std::vector<TMatchEvent> &ArchivedEvents = ::ArchivedEvents;
    std::vector<TPlacing> &Placings = ::Placings;
    std::vector<TTitleCoach> &TitleCoaches = ::TitleCoaches;
    std::vector<TTopScorer> &TopScorers = ::TopScorers;
    std::vector<TCompetitionFinish> &CompetitionFinishes = ::CompetitionFinishes;
    std::vector<TTransfer> &Transfers = ::Transfers;
    std::vector<TCoachHire> &CoachHires = ::CoachHires;
    std::vector<TStadiumExpansion> &StadiumExpansions = ::StadiumExpansions;
    std::vector<TLoan> &Loans = ::Loans;
    std::vector<TStateQualifier> &StateQualifiers = ::StateQualifiers;
    std::vector<TStarterRating> &StarterRatings = ::StarterRatings;
    std::vector<TSubstituteRating> &SubstituteRatings = ::SubstituteRatings;
    std::vector<TPlayerSeason> &PlayerSeasons = ::PlayerSeasons;
    std::vector<TCompetitionCount> &CompetitionGoals = ::CompetitionGoals;
    std::vector<TCompetitionCount> &CompetitionGames = ::CompetitionGames;
    std::vector<TCompetition> &Competitions = ::Competitions;
    std::vector<TCoachSeason> &CoachSeasons = ::CoachSeasons;
    std::vector<TSavedLineup> &SavedLineups = ::SavedLineups;
};

class BufferWriter {
public:
    explicit BufferWriter(std::string &out) : out_(out) {}
    void Word(int32_t value) { Bytes(&value, 4); }
    template <class R>
    void Block(const R &record) {
        static_assert(std::is_trivially_copyable_v<R>);
        Bytes(&record, sizeof(R));
    }
    template <class R>
    void Table(const std::vector<R> &table) {
        static_assert(std::is_trivially_copyable_v<R>);
        Word(static_cast<int32_t>(table.size()));
        if (!table.empty()) Bytes(table.data(), table.size() * sizeof(R));
    }
    template <class A>
    void Fixed(int32_t storedWord, const A &array) {
        Word(storedWord);
        Block(array);
    }

private:
    void Bytes(const void *data, std::size_t size) { out_.append(static_cast<const char *>(data), size); }
    std::string &out_;
};

class BufferReader {
public:
    explicit BufferReader(const std::string &bytes) : bytes_(bytes) {}
    void Word(int32_t) {
        int32_t ignored = 0;
        Bytes(&ignored, 4);
    }
    template <class R>
    void Block(R &record) {
        Bytes(&record, sizeof(R));
    }
    template <class R>
    void Table(std::vector<R> &table) {
        int32_t count = 0;
        Bytes(&count, 4);
        // A count the rest of the file cannot hold is refused before anything is allocated.
        if (!ok_ || count < 0 || static_cast<std::size_t>(count) > Remaining() / sizeof(R)) {
            ok_ = false;
            return;
        }
        table.resize(static_cast<std::size_t>(count));
        if (count > 0) Bytes(table.data(), table.size() * sizeof(R));
    }
    template <class A>
    void Fixed(int32_t, A &array) {
        Word(0);
        Block(array);
    }
    bool ok() const { return ok_; }
    std::size_t Remaining() const { return bytes_.size() - at_; }

private:
    void Bytes(void *data, std::size_t size) {
        if (!ok_ || Remaining() < size) {
            ok_ = false;
            return;
        }
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
    }
    const std::string &bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

template <class T>
void MoveInto(T &live, T &loaded) {
    std::swap(live, loaded);
}

void ReplaceLiveGame(SavedGame &loaded) {
    LiveTables live;
    MoveInto(live.State, loaded.State);
    MoveInto(live.Players, loaded.Players);
    MoveInto(live.Teams, loaded.Teams);
    MoveInto(live.NationalTeams, loaded.NationalTeams);
    MoveInto(live.Coaches, loaded.Coaches);
    MoveInto(live.ReferenceTicketPrices, loaded.ReferenceTicketPrices);
    MoveInto(live.Finances, loaded.Finances);
    MoveInto(live.PastResults, loaded.PastResults);
    MoveInto(live.NationalKnockout, loaded.NationalKnockout);
    MoveInto(live.ClubWorldCupTies, loaded.ClubWorldCupTies);
    MoveInto(live.StateChampionships, loaded.StateChampionships);
    MoveInto(live.MatchReports, loaded.MatchReports);
    MoveInto(live.CallUpReturns, loaded.CallUpReturns);
    MoveInto(live.Mails, loaded.Mails);
    MoveInto(live.Friendlies, loaded.Friendlies);
    MoveInto(live.Leagues, loaded.Leagues);
    MoveInto(live.Fixtures, loaded.Fixtures);
    MoveInto(live.ArchivedEvents, loaded.ArchivedEvents);
    MoveInto(live.Placings, loaded.Placings);
    MoveInto(live.TitleCoaches, loaded.TitleCoaches);
    MoveInto(live.TopScorers, loaded.TopScorers);
    MoveInto(live.CompetitionFinishes, loaded.CompetitionFinishes);
    MoveInto(live.Transfers, loaded.Transfers);
    MoveInto(live.CoachHires, loaded.CoachHires);
    MoveInto(live.StadiumExpansions, loaded.StadiumExpansions);
    MoveInto(live.Loans, loaded.Loans);
    MoveInto(live.StateQualifiers, loaded.StateQualifiers);
    MoveInto(live.StarterRatings, loaded.StarterRatings);
    MoveInto(live.SubstituteRatings, loaded.SubstituteRatings);
    MoveInto(live.PlayerSeasons, loaded.PlayerSeasons);
    MoveInto(live.CompetitionGoals, loaded.CompetitionGoals);
    MoveInto(live.CompetitionGames, loaded.CompetitionGames);
    MoveInto(live.Competitions, loaded.Competitions);
    MoveInto(live.CoachSeasons, loaded.CoachSeasons);
    MoveInto(live.SavedLineups, loaded.SavedLineups);
}

constexpr int32_t SaveFormatTag = 10;
}  // namespace

std::filesystem::path SaveFilePath(const std::string &saveName) { return DataPath("sav/" + saveName); }

bool WriteSaveFile(const std::filesystem::path &path) {
    LiveTables live;
    std::string bytes;
    bytes.reserve(1 << 20);
    BufferWriter writer(bytes);
    TransferSaveItems(writer, live);
    return WriteFileReplacing(path, bytes);
}

LoadOutcome ReadSaveFile(const std::filesystem::path &path) {
    std::optional<std::string> file = ReadWholeFile(path);
    if (!file) return LoadOutcome::CannotOpen;
    const std::string &bytes = *file;
    auto loaded = std::make_unique<SavedGame>();
    BufferReader reader(bytes);
    TransferSaveItems(reader, *loaded);
    // A short file, a count the file cannot hold, bytes left over or another format: refused whole.
    if (!reader.ok() || reader.Remaining() != 0 || loaded->State.FormatTag != SaveFormatTag)
        return LoadOutcome::InvalidFile;
    ReplaceLiveGame(*loaded);
    InvalidateStatisticsIndex();
    return LoadOutcome::Loaded;
}

std::optional<TGameState> ReadSavePreview(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    int32_t leading = 0;
    TGameState preview;
    if (!in.read(reinterpret_cast<char *>(&leading), 4) ||
        !in.read(reinterpret_cast<char *>(&preview), sizeof(preview)))
        return std::nullopt;
    return preview;
}
