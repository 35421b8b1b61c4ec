#pragma once
// What an editor command answers its screen: whether it was carried out, why not, and what to show
// (a language text, or a fixed message of the editor's dialogs). A refused command changed nothing,
// in memory or on disk; a failed write leaves the old file and the records as they were.
#include <cstdint>
#include <string>
#include <utility>

#include "club/command_result.h"
#include "state/language.h"

enum class EditorFault {
    None,
    NoTeam,           // no such club or national team, or it was deleted
    NoPlayer,         // the slot is not a player of that team
    MissingField,     // a required box is empty or blank (Message names it)
    BadName,          // a name longer than its field, or with a character Windows-1252 lacks
    BadFileName,      // a club file name the rule refuses (Message says why)
    FileExists,       // a club file of that name is already in teams/ (text 766)
    BadValue,         // a level, country, age, position, side or characteristic out of range
    SquadFull,        // 25 players listed (text 755), or no free slot
    TooManyStarters,  // 11 starters already
    AlreadyInSquad,   // the dropped player is in his national team already
    NoNationalTeam,   // the country has no national team for the drop
    CountryTaken,     // the country has a national team already ("Esta seleção já existe ...")
    NoCountry,        // no country chosen for a new national team
    FileTaken,        // the national-team file name belongs to another file that was not loaded
    WriteFailed,      // the file could not be written (Message names it); nothing changed
};

struct EditorResult {
    bool Done = false;
    EditorFault Fault = EditorFault::None;
    int32_t Text = 0;         // a language text to show, 0 for none
    std::u16string Message;   // a fixed text to show when Text is 0; empty for none
    int32_t Club = -1;        // the club created or changed
    int32_t Slot = -1;        // the slot filled, changed or freed

    CommandResult Command() const { return {Done, Text}; }
    // What the screen shows for this result: the language text, else the fixed message; empty for none.
    std::u16string ShownText() const { return Text ? GetLanguageText(Text) : Message; }
    static EditorResult Carried() {
        EditorResult result;
        result.Done = true;
        return result;
    }
    static EditorResult Refused(EditorFault fault, int32_t text = 0, std::u16string message = {}) {
        EditorResult result;
        result.Fault = fault;
        result.Text = text;
        result.Message = std::move(message);
        return result;
    }
};
