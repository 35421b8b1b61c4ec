#pragma once
// The game's message boxes with fixed texts ("Error saving", "Invalid file", "Delete file?"): small
// forms in the game's own green, font and buttons, centred on the window they belong to, all run
// through RunModal.
#include <QString>
#include <vector>

#include "platform/game_form.h"

class GradientButton;
class QLabel;

enum class MessageIcon { None, Information, Warning, Error, Question };
// A box's buttons; the one that closed it is what RunModal returns (0 when it was closed otherwise).
enum class MessageButton { Ok = 1, Yes, No };

class GameMessageBox : public GameForm {
    Q_OBJECT
public:
    // Enter presses the button that has the focus, else the first one; Esc presses the last one.
    GameMessageBox(const QString &text, MessageIcon icon, const std::vector<MessageButton> &buttons,
                   QWidget *owner);

    QString Text() const;
    MessageIcon Icon() const { return icon_; }
    // The box's button of that kind; nullptr when it has none.
    GradientButton *Button(MessageButton button) const;

    QLabel *IconLabel = nullptr;  // empty without an icon
    QLabel *TextLabel = nullptr;

private:
    MessageIcon icon_;
    std::vector<std::pair<MessageButton, GradientButton *>> buttons_;
};

// The window a box opens over when its caller names none: the running modal form, else the active
// window; nullptr when there is neither (the box then opens in the screen's centre).
QWidget *MessageOwner();

// A notice with an OK button.
void ShowMessageBox(const QString &text, MessageIcon icon = MessageIcon::Information, QWidget *owner = nullptr);
// A question with Yes and No (the confirmation icon); true for Yes.
bool AskYesNo(const QString &text, QWidget *owner = nullptr);
