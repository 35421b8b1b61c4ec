#pragma once
// The game's message boxes with fixed texts ("Error saving", "Invalid file", "Delete file?"),
// all run through RunModal.
#include <QString>

enum class MessageIcon { None, Information, Warning, Error, Question };

// A notice with an OK button.
void ShowMessageBox(const QString &text, MessageIcon icon = MessageIcon::Information);
// A question with Yes and No (the confirmation icon); true for Yes.
bool AskYesNo(const QString &text);
