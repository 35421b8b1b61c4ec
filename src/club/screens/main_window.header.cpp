// The main window's header and counters in the colours of the club whose turn it is.
#include <QFontMetrics>
#include <QLabel>

#include "club/main_window_header.h"
#include "club/screens/main_window.h"
#include "match/manager_turn.h"
#include "platform/colours.h"
#include "platform/cylinder_gauge.h"
#include "platform/gradient_panel.h"
#include "platform/gradient_text_label.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "state/tables.h"

namespace {
QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

// The labels drawn in the club's text colour.
std::vector<HtmlLabel *> TextColourLabels(TForm13 &w) {
    return {w.lb_infonext, w.lb_infojog, w.lb_infojogn, w.lb_cd,    w.lb_ct,     w.lb_tec,
            w.lb_infot,    w.lb_conf1,   w.lb_conf2,    w.lb_conf3, w.lb_conf4,  w.lb_conft1,
            w.lb_conft2,   w.lb_cores,   w.label32,     w.labmoney, w.lb_total,  w.Label23,
            w.lab_data,    w.TntLabel1};
}
}  // namespace

void TForm13::RefreshHeader() {
    // The leading :: picks the free function that gathers the current club's texts, colours and
    // values. Without it the name would find this method, which takes no argument.
    const MainWindowHeader header = ::RefreshHeader(GameState.CurrentClub);
    const QColor back = ToQColor(header.Back);
    const QColor text = ToQColor(header.Text);
    gridview1->SetProgressBar("energia", ToQColor(header.EnergyBar));
    // The labels are coloured anew at each call because the next coach's club takes over the same
    // window. Their pointers are read here, so CreateControls must have run before.
    for (HtmlLabel *label : TextColourLabels(*this)) {
        label->SetTextColour(text);
        label->SetShadow(Qt::black, 0);
    }
    for (CylinderGauge *bar : {bar1, bar2}) {
        bar->SetColour(back);
        bar->SetTextColour(text);
    }
    // A confidence below zero is drawn as an empty gauge: -5 becomes 0. No upper limit is set
    // here.
    bar1->SetValue(std::max(0, header.BoardConfidence));
    bar2->SetValue(std::max(0, header.FansConfidence));
    const QString name = Text(header.ClubName);
    nometime->SetText(name);
    nometime->SetColours(back, text);
    // The picture follows the end of the name by 8 pixels but never goes past the label. At the
    // design place (x 86, width 370) a name 120 pixels wide puts it at 86 + 128 = 214, and one 400
    // pixels wide at 86 + 370 = 456. The name is measured in the label's present font, so the sum
    // also holds after scaling.
    imgmoral->move(nometime->x() + std::min(nometime->width(), QFontMetrics(nometime->font()).horizontalAdvance(name) + 8),
                   imgmoral->y());
    // Until the turn's morale step has run, the picture of the window's opening stays.
    imgmoral->setPixmap(TurnStartEventsRan() ? QPixmap(QString(":/lists/morale/%1.png").arg(header.MoralePicture))
                                             : QPixmap(QString(":/lists/morale2/%1.png").arg(openingMorale_)));
    Gradient1->SetColours(back, ToQColor(header.GradientEnd));
    SetBackgroundColour(back);
    // Child widgets inherit the palette colours they have not set themselves, so this one change
    // recolours the plain frames and rules, which Qt draws in WindowText.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, text);
    setPalette(palette);
    lb_tec->SetHtml(Text(header.Coach));
    lab_data->SetHtml(Text(header.DateText));
    lb_infot->SetHtml(Text(header.Division));
    labmoney->SetHtml(Text(header.Cash));
    if (!header.CrestPath.empty()) escudo->setPixmap(QPixmap(QString::fromStdString(header.CrestPath)));
    label32->SetHtml(Text(header.Mail));
}

// Fetches the cash text alone, for callers that changed nothing else in the header.
void TForm13::ShowCash() { labmoney->SetHtml(Text(CashText(GameState.CurrentClub))); }
