/*
 * Shows one archived match, given by a report number that stays fixed for the life of the form.
 * The constructor builds the club blocks, fills the event list and the statistics once, and then
 * lets DrawSide put the eleven of the current side on the pitch. A mouse release on a club block
 * reaches the form through an event filter, which reads the side from a widget property and passes
 * it to ShowSide. Only the pitch, the frames, the cursors and the formation and tactics lines
 * depend on the side; the rest is left alone after construction.
 */
#include "tables/screens/match_viewer_screen.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "match/match_viewer_view.h"
#include "match/position_codes.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_label.h"
#include "platform/pitch_panel.h"
#include "platform/record_display.h"
#include "platform/shared_pictures.h"
#include "platform/table_screen.h"
#include "platform/text_width.h"
#include "platform/wide_text.h"

namespace {
constexpr int FormWidth = 823, FormHeight = 602, Right = 475;
const char *const Gold = "#C1C100";

// The text goes in as markup, so plain text has to be escaped by the caller first, as DrawSide
// does with the tactics.
QString Shadowed(const QString &text) { return "<shad>" + text + "</shad>"; }
// Escapes its text itself, unlike Shadowed: callers pass plain text, and text escaped beforehand
// would show its entities.
QString Gilded(const QString &text) {
    return "<SHAD><FONT color=\"" + QString(Gold) + "\">" + text.toHtmlEscaped() + "</font></shad>";
}

HtmlLabel *Html(QWidget *parent, const QString &name, const QRect &at, int points, bool bold = true) {
    auto *label = new HtmlLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setFont(GameFont(points, bold));
    label->SetTextColour(Qt::white);
    label->SetShadow(Qt::black, 1);
    return label;
}

// A plain child widget does not paint its palette's Window colour by itself, so autoFillBackground
// is what makes the box visible.
QWidget *Box(QWidget *parent, const QString &name, const QRect &at, const QColor &colour) {
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setGeometry(at);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    return box;
}

// The measuring function is made on the first call and then kept, so the font is set up once and
// not before the application object exists. ViewerLineup uses it to measure names.
const std::function<int(const std::u16string &)> &NameWidth() {
    static const auto width = FontTextWidth(QFont("Arial", 8));
    return width;
}
}  // namespace

// Any side but 2 becomes 1, so side_ holds only 1 or 2 from the start. DrawSide has to come last
// because it uses the pitch, the info labels and the widgets made in BuildBlocks.
TForm52::TForm52(int report, int side, QWidget *parent)
    : GameForm(parent), report_(report), side_(side == 2 ? 2 : 1) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    Panel1 = new PitchPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->move(4, 0);
    info1 = Html(Panel1, "info1", {0, 4, PitchPanel::Width, 20}, 9);
    // The three tactics lines are stacked 18 pixels apart in the bottom right corner: tops at 62,
    // 44 and 26 above the lower edge, so the last one ends 8 pixels above it.
    lb_tat1 = Html(Panel1, "lb_tat1", {PitchPanel::Width - 170, PitchPanel::Height - 62, 165, 18}, 8);
    lb_tat2 = Html(Panel1, "lb_tat2", {PitchPanel::Width - 170, PitchPanel::Height - 44, 165, 18}, 8);
    lb_tat3 = Html(Panel1, "lb_tat3", {PitchPanel::Width - 170, PitchPanel::Height - 26, 165, 18}, 8);
    BuildBlocks();
    FillEvents();
    FillStatistics();
    DrawSide();
}

void TForm52::BuildBlocks() {
    const ViewerHeading h = DescribeViewedMatch(report_);
    // Builds one club's block and stores its widgets in the members for side n. The frame and the
    // back are siblings: the 336 x 70 back lies 2 pixels inside the 340 x 74 frame and is created
    // after it, so it covers all but a 2 pixel border. DrawSide can therefore hide the frame as a
    // selection mark while the club stays visible.
    const auto block = [&](int n, int top, const std::u16string &name, const std::string &crest,
                           const std::u16string &goals) {
        QWidget *frame = Box(this, QString("sh%1").arg(n), {Right, top, 340, 74}, QColor(220, 220, 0));
        QWidget *back = Box(this, QString("bck%1").arg(n), {Right + 2, top + 2, 336, 70}, QColor(20, 70, 30));
        auto *crestLabel = new QLabel(back);
        crestLabel->setObjectName(QString("esc%1").arg(n));
        crestLabel->setGeometry(4, 3, 64, 64);
        crestLabel->setScaledContents(false);
        const QPixmap picture = PictureAt(crest);
        // A missing crest leaves the label blank. Scaling keeps the proportions, so a 100 x 50
        // picture becomes 64 x 32.
        if (!picture.isNull()) crestLabel->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        QLabel *nameLabel = AddLabel(back, QString("nometime%1").arg(n), {74, 8, 200, 54}, Q(name),
                                     {Qt::white, 12, true, Qt::AlignLeft | Qt::AlignVCenter, true});
        HtmlLabel *score = Html(back, QString("p%1").arg(n), {280, 10, 52, 50}, 26);
        score->SetHtml(Shadowed(Q(goals)));
        // A mouse event goes first to the child under the cursor, so the back and each widget on
        // it get the filter and the side number. The whole block then reacts as one button.
        for (QWidget *w : std::initializer_list<QWidget *>{back, crestLabel, nameLabel, score}) {
            w->installEventFilter(this);
            w->setProperty("side", n);
        }
        (n == 1 ? sh1 : sh2) = frame;
        (n == 1 ? bck1 : bck2) = back;
        (n == 1 ? esc1 : esc2) = crestLabel;
        (n == 1 ? nometime1 : nometime2) = nameLabel;
        (n == 1 ? p1 : p2) = score;
    };
    block(1, 10, h.HomeName, h.HomeCrest, h.HomeGoals);
    block(2, 92, h.AwayName, h.AwayCrest, h.AwayGoals);
    lb_estadio = Html(this, "lb_estadio", {Right, 174, 340, 18}, 9);
    lb_estadio->SetHtml(Gilded(Q(h.Stadium)));
    lb_renda = Html(this, "lb_renda", {Right, 194, 160, 18}, 9);
    lb_renda->SetHtml(Gilded(Q(h.Income)));
    lb_pub = Html(this, "lb_pub", {Right + 170, 194, 170, 18}, 9);
    // The label is emptied when the attendance is not to be shown, while the hint below is set
    // either way.
    lb_pub->SetHtml(h.ShowsAttendance ? Gilded(Q(h.Attendance)) : QString());
    lb_pub->setToolTip(Q(h.AttendanceHint));
    label7 = Html(this, "label7", {Right, 216, 200, 18}, 9);
    label7->SetHtml("<u>" + LanguageString(711).toHtmlEscaped() + "</u>");
    label7->setCursor(Qt::PointingHandCursor);
    teste = Html(this, "teste", {Right, 240, 340, 310}, 8);
    teste->SetPictures(&EventIcons());
    // The statistics box has the same top left corner as the event list and covers its upper 130
    // pixels, so it stays hidden until label7 is clicked.
    dlg_st = Box(this, "dlg_st", {Right, 240, 340, 130}, QColor(30, 80, 40));
    statistics = Html(dlg_st, "statistics", {8, 6, 324, 96}, 9);
    GradientButton *ok = AddButton(dlg_st, "dlg_st_ok", {130, 102, 80, 22}, "Ok");
    connect(ok, &GradientButton::clicked, dlg_st, &QWidget::hide);
    dlg_st->hide();
    // Both slots hang on the same signal and run in the order they were connected: the box is
    // shown, then raised above its siblings.
    connect(label7, &HtmlLabel::clicked, dlg_st, &QWidget::show);
    connect(label7, &HtmlLabel::clicked, dlg_st, &QWidget::raise);
    bt_irprojogo = AddButton(this, "bt_irprojogo", {Right + 190, FormHeight - 40, 150, 30}, "OK");
    connect(bt_irprojogo, &GradientButton::clicked, this, &QWidget::close);
}

// Each event becomes one paragraph, home events on the left and away events on the right. The icon
// goes before the text for home and after it for away, so it sits at the outer edge on both sides.
void TForm52::FillEvents() {
    const ViewerEvents events = ViewerEventRows(report_);
    QString html;
    for (const ViewerEvent &e : events.Rows) {
        const QString icon = e.Icon.empty() ? QString() : "<IMG src=\"" + Q(e.Icon) + "\">";
        html += QString("<P align=\"%1\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>").arg(e.Home ? "left" : "right");
        if (e.Home) html += icon;
        html += "<shad>" + Q(e.Text).toHtmlEscaped() + " </shad>";
        if (!e.Home) html += icon;
        html += "</b></font></p>";
    }
    if (events.More) html += "<FONT color=\"#DFDF00\">...</font>";
    teste->SetHtml(html);
}

void TForm52::FillStatistics() {
    const ViewerStatistics s = ViewerStatisticsOf(report_);
    // The IND tags in the label give the x position of the label and of the away value, so the
    // columns line up however many digits the home value has.
    const auto line = [](const QString &home, const QString &label, const QString &away) {
        return "<shad>" + home + label + away + "</shad><BR>";
    };
    QString html = line(QString::number(s.HomePossession) + "%", "<IND x=\"40\">Posse de Bola<IND x=\"150\">",
                        QString::number(s.AwayPossession) + "%");
    // The order must match that of s.Home and s.Away, since the loop pairs label, home and away
    // value by the same index.
    const char *labels[4] = {"<IND x=\"45\">Finalizações<IND x=\"150\">", "<IND x=\"40\">Roubadas bola<IND x=\"150\">",
                             "<IND x=\"40\">Passes errados<IND x=\"150\">", "<IND x=\"40\">Faltas cometidas<IND x=\"150\">"};
    for (std::size_t i = 0; i < 4; ++i)
        html += line(QString::number(s.Home[i]), QString::fromUtf8(labels[i]), QString::number(s.Away[i]));
    statistics->SetHtml(html);
}

// Normalises like the constructor, so ShowSide(0) while the away side is shown switches to home.
// side_ must be set before DrawSide, which reads it.
void TForm52::ShowSide(int side) {
    const int requested = side == 2 ? 2 : 1;
    if (requested == side_) return;
    side_ = requested;
    DrawSide();
}

// Redraws everything that depends on side_. The visible frame marks the club shown, and the hand
// cursor marks the other one as clickable.
void TForm52::DrawSide() {
    const bool home = side_ == 1;
    sh1->setVisible(home);
    sh2->setVisible(!home);
    for (QWidget *w : std::initializer_list<QWidget *>{bck1, esc1, nometime1, p1})
        w->setCursor(home ? Qt::ArrowCursor : Qt::PointingHandCursor);
    for (QWidget *w : std::initializer_list<QWidget *>{bck2, esc2, nometime2, p2})
        w->setCursor(home ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // All slots, numbered from 1, are emptied and hidden first, because the new lineup need not
    // fill the same slots as the one before; a leftover shirt would belong to the other club.
    for (int shirt = 1; shirt <= PitchPanel::Shirts; ++shirt) {
        Panel1->SetPicture(shirt, ShirtPicture::Empty);
        Panel1->ClearLabels(shirt);
        Panel1->SetShirtVisible(shirt, false);
    }
    for (const ViewerShirt &shirt : ViewerLineup(report_, side_, NameWidth())) {
        Panel1->SetShirtVisible(shirt.Slot, true);
        const TPitchPoint &at = PositionPoints[shirt.Code];
        Panel1->PlaceShirt(shirt.Slot, {at.X, at.Y});
        // A slot without a player stays visible at its position, with the Empty picture and the
        // cleared labels from the loop above.
        if (shirt.Player <= 0) continue;
        Panel1->SetLabels(shirt.Slot, Q(shirt.Html), Q(shirt.Hint), {}, {}, {});
        // Slot 11 is the goalkeeper's and gets his picture; the other slots get the starter's
        // shirt.
        Panel1->SetPicture(shirt.Slot, shirt.Slot == 11 ? ShirtPicture::Goalkeeper : ShirtPicture::Starter);
    }
    const ViewerHeading h = DescribeViewedMatch(report_);
    info1->SetHtml("<shad><P align=\"center\">Formação inicial:" + Q(home ? h.HomeName : h.AwayName).toHtmlEscaped() +
                   " " + Q(ViewerFormation(report_, side_)) + "</p></shad>");
    const auto tactics = ViewerTactics(report_, side_);
    HtmlLabel *labels[3] = {lb_tat1, lb_tat2, lb_tat3};
    for (std::size_t i = 0; i < 3; ++i) labels[i]->SetHtml(Shadowed(Q(tactics[i]).toHtmlEscaped()));
    update();
}

// Only widgets carrying a "side" property are handled here. Returning true ends the event, so
// neither the widget nor its parent block handles the same click again. Everything else goes on to
// GameForm's own filter.
bool TForm52::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const QVariant side = watched->property("side");
        if (side.isValid()) {
            ShowSide(side.toInt());
            return true;
        }
    }
    return GameForm::eventFilter(watched, event);
}
