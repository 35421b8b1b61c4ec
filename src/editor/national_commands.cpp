/*
 * Creates a country's national team, edits its dialog fields or replaces its crest. Each command
 * finds the record by country id, checks its input, and only then passes a small change function
 * to ChangeAndWriteNationalTeam, which carries out the change and the write. Creation needs a
 * country that ListedNationalTeam does not report; the other two need one that it does.
 */
#include "editor/national_commands.h"

#include "editor/club_file_names.h"
#include "editor/team_writes.h"
#include "editor/typed_names.h"
#include <string>

#include "state/codepage.h"

namespace {
constexpr int32_t LowestNationalLevel = 1, HighestNationalLevel = 25;

// The coach box of the dialog: required, at most 30 characters that Windows-1252 holds.
bool CheckCoach(const std::u16string &typed, TypedName &coach, EditorResult &refusal) {
    // The checked name goes out through coach, and its Bytes are what StoreDialogFields later puts
    // in the record; refusal is filled only when the answer is false.
    coach = CheckTypedName(typed, MaxNationalCoachName);
    switch (coach.Check) {
        case TypedNameCheck::Accepted:
            return true;
        case TypedNameCheck::Empty:
            refusal = EditorResult::Refused(EditorFault::MissingField, 0,
                                            u"Nome do técnico não inserido");
            return false;
        case TypedNameCheck::TooLong:
            refusal = EditorResult::Refused(EditorFault::BadName, 0, u"The coach's name is too long");
            return false;
        case TypedNameCheck::BadCharacter:
            refusal = EditorResult::Refused(EditorFault::BadName, 0,
                                            u"The coach's name holds a character that cannot be stored");
            return false;
    }
    return false;
}

bool IsNationalLevel(int32_t level) {
    return level >= LowestNationalLevel && level <= HighestNationalLevel;
}

void StoreDialogFields(TNationalSquad &squad, const TypedName &coach, const NationalTeamFields &f) {
    // Country, crest and player count stay out of this shared step: an edit must leave them alone,
    // and AddNationalTeam sets them itself.
    squad.CoachName.assign(coach.Bytes);
    squad.Level = f.Level;
    squad.BackColour = f.BackColour;
    squad.TextColour = f.TextColour;
}
}  // namespace

EditorResult AddNationalTeam(EditorTables &tables, const NationalTeamFields &fields) {
    if (!IsCountryId(fields.Country))
        return EditorResult::Refused(EditorFault::NoCountry, 0, u"Choose a country");
    if (ListedNationalTeam(tables, fields.Country))
        return EditorResult::Refused(EditorFault::CountryTaken, 0,
                                     u"Esta seleção já existe, você pode edita-la clicando em editar");
    TypedName coach;
    EditorResult refusal;
    if (!CheckCoach(fields.Coach, coach, refusal)) return refusal;
    if (!IsNationalLevel(fields.Level) || !IsStorableCrestName(fields.CrestName, 30))
        return EditorResult::Refused(EditorFault::BadValue);
    // The record may already hold data: one loaded with an empty coach name or another format tag
    // is not listed, so it gets here with its FileName set and skips the test for a foreign file.
    EditorNationalTeam &team = tables.NationalTeams[static_cast<std::size_t>(fields.Country)];
    if (team.FileName.empty()) {
        // A file of that name that was not loaded (damaged, or a second file of another country)
        // is not ours to replace.
        const std::string file = std::to_string(fields.Country) + ".s10";
        // For country 7 the name is 7.s10. The folder itself is asked, because the tables know
        // nothing of a file that was skipped.
        if (FolderHoldsName(tables.NationalFolder, file))
            return EditorResult::Refused(EditorFault::FileTaken, 0,
                                         u"The file selecoes/" + Utf8ToUtf16(file) +
                                             u" is not this national team's; it is left alone");
    }
    return ChangeAndWriteNationalTeam(tables, team, [&](TNationalSquad &squad) {
        StoreDialogFields(squad, coach, fields);
        // A country without a file has an all-zero record until now, so its id must be stored with
        // the rest.
        squad.Country = fields.Country;
        squad.PlayerCount = 0;
        squad.CrestName.assign(fields.CrestName);
    });
}

EditorResult EditNationalTeam(EditorTables &tables, int32_t country,
                              const NationalTeamFields &fields) {
    EditorNationalTeam *team = ListedNationalTeam(tables, country);
    if (!team) return EditorResult::Refused(EditorFault::NoTeam);
    TypedName coach;
    EditorResult refusal;
    if (!CheckCoach(fields.Coach, coach, refusal)) return refusal;
    if (!IsNationalLevel(fields.Level)) return EditorResult::Refused(EditorFault::BadValue);
    // The team is chosen by the country argument alone; fields.Country and fields.CrestName are
    // not read here.
    return ChangeAndWriteNationalTeam(
        tables, *team, [&](TNationalSquad &squad) { StoreDialogFields(squad, coach, fields); });
}

EditorResult SetNationalCrest(EditorTables &tables, int32_t country, const std::string &crestName) {
    EditorNationalTeam *team = ListedNationalTeam(tables, country);
    if (!team) return EditorResult::Refused(EditorFault::NoTeam);
    if (!IsStorableCrestName(crestName, 30)) return EditorResult::Refused(EditorFault::BadName);
    return ChangeAndWriteNationalTeam(
        tables, *team, [&](TNationalSquad &squad) { squad.CrestName.assign(crestName); });
}
