/*
 * Draws the referee's card after a foul and settles free kicks and penalties, reading and changing
 * shared match records. A card goes to a player picked by ChooseIncidentPlayer; a caution then
 * passes through Book, where a second one becomes a dismissal through TakeOffPitch. A kick looks
 * first for the club's stored taker, falls back on players still on the pitch, and ends in Kick.
 * BookedPlayers and the team's SetPieceTaker carry over between calls.
 */
#include "match/set_pieces.h"

#include <algorithm>

#include "match/engine_access.h"
#include "match/incident_players.h"
#include "match/zone_strengths.h"
#include "state/random.h"

namespace {
constexpr int32_t CautionDraw = 94;          // Random(100) at or above: a caution
constexpr int32_t LateMatchTick = 90;        // straight red cards come more often from here
constexpr int32_t FreeKickChanceStrong = 12;  // taker stronger than the keeper value
constexpr int32_t FreeKickChanceWeak = 2;
constexpr int32_t PenaltyChanceStrong = 85;
constexpr int32_t PenaltyChanceWeak = 75;

// Expects CardCaution to be set already and overrides it on a second caution. The player is listed
// on his first caution alone, so BookedPlayers gets no duplicate from here.
void Book(TCardDecision &card, TLineup &lineup) {
    if (IsBooked(card.Player)) {
        card.Card = CardSecondCaution;
        TakeOffPitch(lineup, card.Player);
    } else {
        BookedPlayers.push_back(card.Player);
    }
}

// The club's set-piece taker while he is on the pitch in this line-up and still of the club.
int32_t StoredTaker(const TLineup &lineup, int32_t club) {
    const TTeam *team = TeamRecord(club);
    if (!team) return -1;
    const int32_t taker = team->SetPieceTaker;
    // The on-pitch test comes first, so the record is not dereferenced for a stored taker who
    // fails it.
    if (!IsOnPitchIn(lineup, taker) || PlayerRecord(taker)->Team != club) return -1;
    return taker;
}

TKick Kick(int32_t taker, int32_t goalkeeperValue, int32_t strong, int32_t weak) {
    const TPlayer *p = PlayerRecord(taker);
    if (!p) return {};
    const int32_t chance = p->Strength > goalkeeperValue ? strong : weak;
    // The comparison includes the chance itself: draws run 0..99, so 85 scores on 86 of them and
    // 12 on 13. Equal strength counts as weak.
    return {taker, Random(100) <= chance ? KickScored : KickMissed};
}
}  // namespace

bool IsBooked(int32_t player) {
    return std::find(BookedPlayers.begin(), BookedPlayers.end(), player) != BookedPlayers.end();
}

void TakeOffPitch(TLineup &lineup, int32_t player) {
    // Slot 0 means he is not in this line-up; neither his record nor the zone strengths are then
    // touched.
    if (player <= 0 || SlotOfPlayer(lineup, player) == 0) return;
    if (TPlayer *p = PlayerRecord(player)) p->OnPitch = 0;
    ComputeZoneStrengths(lineup);
}

TCardDecision CardAfterFoul(TLineup &lineup, int32_t tick) {
    ReseedFromClock();
    TCardDecision card;
    if (Random(100) >= CautionDraw) {
        card.Player = ChooseIncidentPlayer(lineup, IncidentAnyZone);
        if (card.Player <= 0) return {};
        card.Card = CardCaution;
        Book(card, lineup);
        return card;
    }
    // Reached on draws 0..93 of the caution test, then one value in 420 sends a player off, or one
    // in 380 from tick 90.
    if (Random(tick >= LateMatchTick ? 380 : 420) != 1) return {};
    card.Player = ChooseIncidentPlayer(lineup, IncidentAnyZone);
    if (card.Player <= 0) return {};
    card.Card = CardSentOff;
    TakeOffPitch(lineup, card.Player);
    return card;
}

int32_t KickingClub(const TLineup &lineup) {
    for (int slot = StarterCount; slot >= 1; --slot) {
        const TPlayer *p = PlayerRecord(lineup.Players[slot]);
        if (p && p->Team >= 0) return p->Team;
    }
    return -1;
}

int32_t LastOutfieldOnPitch(const TLineup &lineup) {
    for (int slot = GoalkeeperSlot - 1; slot >= 1; --slot)
        if (IsOnPitch(lineup.Players[slot])) return lineup.Players[slot];
    return -1;
}

TKick FreeKick(TLineup &lineup, int32_t goalkeeperValue) {
    const int32_t club = KickingClub(lineup);
    int32_t taker = StoredTaker(lineup, club);
    if (taker <= 0) {
        // One of slots 1..10 at random; a drawn slot without a player on the pitch passes the kick
        // to the last outfield player still on it.
        const int32_t drawn = lineup.Players[Random(10) + 1];
        taker = IsOnPitch(drawn) ? drawn : LastOutfieldOnPitch(lineup);
        // The fallback taker is stored, so the club's next free kick or computer penalty starts
        // from him while StoredTaker still accepts him.
        if (TTeam *team = TeamRecord(club); team && taker > 0) team->SetPieceTaker = taker;
    }
    const TKick kick = Kick(taker, goalkeeperValue, FreeKickChanceStrong, FreeKickChanceWeak);
    // A miss is returned as an empty kick, which the caller cannot tell from having no taker.
    return kick.Result == KickScored ? kick : TKick{};
}

TKick ComputerPenalty(TLineup &lineup, int32_t goalkeeperValue, int32_t forcedTaker) {
    int32_t taker = StoredTaker(lineup, KickingClub(lineup));
    if (taker <= 0) taker = LastOutfieldOnPitch(lineup);
    // The forced taker replaces the choice for this kick and is not stored on the team.
    if (forcedTaker > 0) taker = forcedTaker;
    return Kick(taker, goalkeeperValue, PenaltyChanceStrong, PenaltyChanceWeak);
}
