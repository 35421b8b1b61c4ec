/*
 * Shows the ready-made texts of a notice beside the club's crest, and changes nothing in the game.
 * The texts are copied into the labels, so the notice need not outlive the constructor.
 */
#include "club/screens/dismissal_notice.h"

#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"

TForm31::TForm31(const DismissalNotice &notice, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 460, 300, DialogGreen());
    SetSwallowAltF4(true);
    const auto q = [](const std::u16string &text) { return QString::fromStdU16String(text); };
    AddLabel(this, "label7", {16, 8, 428, 24}, q(notice.Title), {TitleYellow(), 12, true, Qt::AlignCenter});
    AddLabel(this, "label1", {100, 40, 344, 22}, q(notice.Heading), {Qt::white, 10, true});
    AddPictureBox(this, "escudo", {16, 40, 72, 72}, TeamCrest(notice.Club));
    label3 = AddLabel(this, "label3", {100, 66, 344, 22}, q(notice.CoachName), {TitleYellow(), 11, true});
    // This box runs from 122 to 192, and the next label starts at 196; making it taller means
    // moving everything below.
    label4 = AddLabel(this, "label4", {16, 122, 428, 70}, q(notice.ReasonLine), {Qt::white, 10, false, Qt::AlignLeft, true});
    label5 = AddLabel(this, "label5", {16, 196, 428, 40}, q(notice.SuccessorLine), {Qt::white, 10, true, Qt::AlignLeft, true});
    XiButton2 = AddButton(this, "XiButton2", {170, 250, 120, 34}, "OK");
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::accept);
    SetEnterAction([this] { accept(); });
    // There is no choice to report, so Esc accepts just as Enter and the button do.
    SetEscapeAction([this] { accept(); });
}
