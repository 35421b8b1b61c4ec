/*
 * Carries out what the club dialogs ask for, on the tables in memory and on the club files
 * together. A club is named by its index in tables.Clubs, so CreateClub appends at the end and
 * DeleteClub only sets a flag. The commands on an existing club first look it up with LiveClub,
 * then check their input, and touch the record last. Header, crest and plain save share
 * ChangeAndWriteClub and differ only in the change they pass to it. CreateClub instead builds a
 * complete club on the side, writes it and only then adds it to the tables.
 */
#include "editor/club_commands.h"

#include <system_error>

#include "editor/club_file_names.h"
#include "editor/team_writes.h"
#include "editor/typed_names.h"
#include "state/codepage.h"
#include "state/countries.h"

namespace {
constexpr int32_t ClubTextCapacity = 25, StadiumCapacity = 30, HighestClubLevel = 25;
constexpr int32_t FileExistsText = 766;

// Anything but TooLong gets the text about an unstorable character, so callers must handle Empty
// and Accepted before they come here.
std::u16string NameProblem(TypedNameCheck check, std::u16string_view what) {
    return check == TypedNameCheck::TooLong
               ? std::u16string(what) + u" is too long"
               : std::u16string(what) + u" holds a character that cannot be stored";
}

// One required box of the add dialog: refused when empty or blank (`missing`), too long or not
// storable.
struct RequiredText {
    // Refers to the string inside the caller's NewClubFields, so an entry must not outlive those
    // fields.
    const std::u16string &typed;
    int32_t capacity;
    const char16_t *missing;
    const char16_t *what;
};

// The range also keeps the later cast to the one-byte header field free of loss.
bool IsLevel(int32_t level) { return level >= 0 && level <= HighestClubLevel; }

// An optional change of one header text: empty or blank keeps the old value.
template <std::size_t N>
bool TakeText(const std::optional<std::u16string> &typed, int32_t capacity, const char16_t *what,
              ShortString<N> &field, EditorResult &refusal) {
    // True means "go on", whether or not the field was changed. Only a false return fills
    // `refusal`.
    if (!typed) return true;
    TypedName name = CheckTypedName(*typed, capacity);
    if (name.Check == TypedNameCheck::Empty) return true;
    if (name.Check != TypedNameCheck::Accepted) {
        refusal = EditorResult::Refused(EditorFault::BadName, 0, NameProblem(name.Check, what));
        return false;
    }
    field.assign(name.Bytes);
    return true;
}
}  // namespace

EditorResult CreateClub(EditorTables &tables, const NewClubFields &fields) {
    // The order of the rows is the order in which the boxes are checked, and each row's index is
    // also its place in `bytes`, which the header assignments below rely on.
    const RequiredText texts[] = {
        {fields.FullName, ClubTextCapacity, u"Enter Full Name", u"The full name"},
        {fields.ShortName, ClubTextCapacity, u"Enter Short Name", u"The short name"},
        {fields.Coach, ClubTextCapacity, u"Enter Coach", u"The coach's name"},
        {fields.Stadium, StadiumCapacity, u"Enter Stadium", u"The stadium's name"},
    };
    std::string bytes[4];
    for (int i = 0; i < 4; ++i) {
        TypedName name = CheckTypedName(texts[i].typed, texts[i].capacity);
        if (name.Check == TypedNameCheck::Empty)
            return EditorResult::Refused(EditorFault::MissingField, 0, texts[i].missing);
        if (name.Check != TypedNameCheck::Accepted)
            return EditorResult::Refused(EditorFault::BadName, 0,
                                         NameProblem(name.Check, texts[i].what));
        bytes[i] = std::move(name.Bytes);
    }
    // Tested before the name rule so that an untouched box counts as a missing field. A box
    // holding only ".tmz" passes here and is refused by the rule as a bad file name, once its
    // extension is cut off.
    if (fields.FileName.find_first_not_of(u' ') == std::u16string::npos)
        return EditorResult::Refused(EditorFault::MissingField, 0, u"Enter Filename");
    ClubFileNameCheck file = CheckTypedClubFileName(fields.FileName);
    if (!file.Accepted) return EditorResult::Refused(EditorFault::BadFileName, 0, file.Message);
    // The extension is added in lower case whatever was typed, so "CLUB.TMZ" and "CLUB" both lead
    // to "CLUB.tmz".
    const std::string fileName = file.BaseName + ".tmz";
    // Compares without ASCII case, so "Club" is refused while "CLUB.tmz" exists, also on a disk
    // that could hold both.
    if (FolderHoldsName(tables.TeamsFolder, fileName))
        return EditorResult::Refused(EditorFault::FileExists, FileExistsText);
    // Must come before the casts below, which would silently cut a larger number down to one byte:
    // a level of 256 would be stored as 0.
    if (!IsCountryId(fields.Country) || !IsLevel(fields.Level) ||
        !IsStorableCrestName(fields.CrestName, ClubTextCapacity))
        return EditorResult::Refused(EditorFault::BadValue);

    EditorClub club;
    TClubHeader &h = club.File.Header;
    // The base name is UTF-8 for the disk, while the record holds Windows-1252 text, hence the
    // conversion here but not for club.FileName.
    h.FileName.assign(Utf8ToCp1252(file.BaseName));
    h.FormatTag = TeamFormatTag;
    h.FullName.assign(bytes[0]);
    h.ShortName.assign(bytes[1]);
    h.CoachName.assign(bytes[2]);
    h.Stadium.assign(bytes[3]);
    h.Country = static_cast<uint8_t>(fields.Country);
    h.Level = static_cast<uint8_t>(fields.Level);
    h.BackColour = fields.BackColour;
    h.TextColour = fields.TextColour;
    h.State = NoClubState;
    h.CrestName.assign(fields.CrestName);
    // Squad slots count from 1. The name is what marks a slot as free, so each of them needs the
    // empty-slot name before the squad can be listed.
    for (int s = 1; s <= ClubSlotCount; ++s) club.File.Squad.Names[s].assign(EmptySlotName);
    club.FileName = fileName;
    // Writing comes before the append, so a failed write leaves no club in the list without a
    // file.
    if (!WriteEditorClub(tables, club)) return WriteFailed(fileName);
    tables.Clubs.push_back(std::move(club));
    EditorResult result = EditorResult::Carried();
    result.Club = static_cast<int32_t>(tables.Clubs.size()) - 1;
    return result;
}

EditorResult ChangeClubHeader(EditorTables &tables, int32_t club, const ClubHeaderChange &change) {
    EditorClub *found = LiveClub(tables, club);
    if (!found) return EditorResult::Refused(EditorFault::NoTeam);
    if ((change.Level && !IsLevel(*change.Level)) || (change.Country && !IsCountryId(*change.Country)))
        return EditorResult::Refused(EditorFault::BadValue);
    // The changes go into a copy. If the stadium's name is refused, the three names already taken
    // over are dropped with the copy and the club keeps its old header.
    TClubHeader h = found->File.Header;
    EditorResult refusal;
    // The first refused text ends the chain, so `refusal` describes the first bad box in this
    // order.
    if (!TakeText(change.FullName, ClubTextCapacity, u"The full name", h.FullName, refusal) ||
        !TakeText(change.ShortName, ClubTextCapacity, u"The short name", h.ShortName, refusal) ||
        !TakeText(change.Coach, ClubTextCapacity, u"The coach's name", h.CoachName, refusal) ||
        !TakeText(change.Stadium, StadiumCapacity, u"The stadium's name", h.Stadium, refusal))
        return refusal;
    if (change.Level) h.Level = static_cast<uint8_t>(*change.Level);
    if (change.Country) h.Country = static_cast<uint8_t>(*change.Country);
    if (change.BackColour) h.BackColour = *change.BackColour;
    if (change.TextColour) h.TextColour = *change.TextColour;
    // Replaces the header as a whole. The file name, crest and other values the dialog does not
    // offer survive because `h` began as a copy of the old header.
    EditorResult result =
        ChangeAndWriteClub(tables, *found, [&h](ClubFile &file) { file.Header = h; });
    result.Club = club;
    return result;
}

EditorResult SetClubCrest(EditorTables &tables, int32_t club, const std::string &crestName) {
    EditorClub *found = LiveClub(tables, club);
    if (!found) return EditorResult::Refused(EditorFault::NoTeam);
    // An empty name passes this check and takes the present crest away.
    if (!IsStorableCrestName(crestName, ClubTextCapacity))
        return EditorResult::Refused(EditorFault::BadName);
    EditorResult result = ChangeAndWriteClub(
        tables, *found, [&crestName](ClubFile &file) { file.Header.CrestName.assign(crestName); });
    result.Club = club;
    return result;
}

EditorResult DeleteClub(EditorTables &tables, int32_t club) {
    EditorClub *found = LiveClub(tables, club);
    if (!found) return EditorResult::Refused(EditorFault::NoTeam);
    std::error_code error;
    const std::filesystem::path path = tables.TeamsFolder / found->FileName;
    std::filesystem::remove(path, error);
    // An error alone is not enough to refuse: what counts is whether the file is still there
    // afterwards.
    if (error && std::filesystem::exists(path))
        return EditorResult::Refused(EditorFault::WriteFailed, 0,
                                     u"Error deleting " + Utf8ToUtf16(found->FileName));
    // Erasing the entry would shift the index of each later club, and with it the ids that screens
    // hold.
    found->Deleted = true;
    EditorResult result = EditorResult::Carried();
    result.Club = club;
    return result;
}

EditorResult SaveClub(EditorTables &tables, int32_t club) {
    EditorClub *found = LiveClub(tables, club);
    if (!found) return EditorResult::Refused(EditorFault::NoTeam);
    // The empty change sends the unchanged record through the same write path as the other
    // commands.
    EditorResult result = ChangeAndWriteClub(tables, *found, [](ClubFile &) {});
    result.Club = club;
    return result;
}
