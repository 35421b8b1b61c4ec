/*
 * Puts the four prepared texts of a notice and the crest of its club on one fixed dialog. The
 * wording arrives finished, so nothing about the change of coach is decided here. The constructor
 * copies the texts into labels and keeps no reference to the notice.
 */
#include "club/screens/coach_change_notice.h"

#include <QLabel>

#include "platform/dialog_parts.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/record_display.h"

TForm57::TForm57(const CoachChangeNotice &notice, QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 460, 280, DialogGreen());
    SetSwallowAltF4(true);
    const auto q = [](const std::u16string &text) { return QString::fromStdU16String(text); };
    AddPictureBox(this, "escudo", {16, 16, 72, 72}, TeamCrest(notice.Club));
    label2 = AddLabel(this, "label2", {100, 16, 344, 24}, q(notice.Heading), {TitleYellow(), 12, true});
    Label3 = AddLabel(this, "Label3", {100, 46, 344, 22}, q(notice.Coaches), {Qt::white, 11, true});
    label4 = AddLabel(this, "label4", {16, 100, 428, 60}, q(notice.ReasonLine), {Qt::white, 10, false, Qt::AlignLeft, true});
    label5 = AddLabel(this, "label5", {16, 164, 428, 50}, q(notice.ReplacementLine),
                      {Qt::white, 10, true, Qt::AlignLeft, true});
    XiButton2 = AddButton(this, "XiButton2", {170, 230, 120, 34}, "OK");
    connect(XiButton2, &GradientButton::clicked, this, &QDialog::accept);
    // Enter and Esc end in accept() like the button, so the caller gets the same result whichever
    // way is used.
    SetEnterAction([this] { accept(); });
    SetEscapeAction([this] { accept(); });
}
