/*
 * Shows one live match and lets a coach change it, reading the match records again by slot and
 * side for each redraw instead of keeping a copy. The constructor builds the controls, fills the
 * header and statistics once, and ShowSide then draws a whole side. Later drags and combo choices
 * must pass CoachMayChange. They call a match function, and after a drag the touched shirts and
 * texts are redrawn by the small Show methods. side_ decides whose line-up each read and write
 * concerns, and showingSide_ stops a redraw of the combos from counting as a choice.
 */
#include "match/screens/in_match_screen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "match/engine_access.h"
#include "match/in_match_report.h"
#include "match/lineup_drops.h"
#include "match/match_substitutions_by_coach.h"
#include "match/position_codes.h"
#include "match/shirt_labels.h"
#include "match/team_tactics.h"
#include "match/zone_strengths.h"
#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/message_box_form.h"
#include "platform/picture_list.h"
#include "platform/shared_pictures.h"
#include "platform/pitch_panel.h"
#include "platform/screen_cursors.h"
#include "platform/text_width.h"
#include "state/codepage.h"
#include "state/crest_paths.h"
#include "state/language.h"
#include "state/text_format.h"

namespace {
constexpr int FormWidth = 862;
constexpr int FormHeight = 625;
// Shirts 1 to 10 can be dropped on a free spot of the pitch; shirt 11 can only trade places with
// another shirt.
constexpr int LastOutfieldShirt = 10;
// Doubles as the offset between a bench shirt and its bench place: shirt 14 minus 11 is place 3.
constexpr int KeeperShirt = 11;
const char *const Gold = "#C1C100";

QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

QPoint Point(const TPitchPoint &p) { return {p.X, p.Y}; }

// Short names are measured in the number labels' font.
const TextWidth &NameWidth() {
    // Built on the first call and shared by later ones; at namespace scope it would be built
    // before the application object that Qt fonts need.
    static const TextWidth width = FontTextWidth(QFont("Arial", 8));
    return width;
}
QString Digits(int64_t n) { return QString::number(n); }
// The text goes into markup as it stands, so names must be HTML-escaped before they are passed in.
QString Gilded(const QString &text) { return "<SHAD><FONT color=\"" + QString(Gold) + "\">" + text + "</font></shad>"; }

HtmlLabel *AddHtml(QWidget *parent, const QString &name, const QRect &geometry, int points, bool bold = false) {
    auto *label = new HtmlLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(GameFont(points, bold));
    label->SetTextColour(Qt::white);
    label->SetShadow(Qt::black, 1);
    // Mouse events pass through to the widget beneath, so a click on a team's name or goals
    // reaches the block that eventFilter watches. Labels that need the mouse themselves, lb_pub
    // and label7, switch this off again.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFrame *AddFrame(QWidget *parent, const QString &name, const QRect &geometry, const QColor &colour) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    // A child frame paints its palette's Window colour only with this set; without it the parent
    // would show through.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

// A shirt of the in-match pitch stands for a line-up slot: 1..10 outfield, 11 the keeper, 12..18
// the bench places 1..7.
constexpr bool IsStarterSlotShirt(int shirt) { return shirt >= 1 && shirt <= KeeperShirt; }
constexpr bool IsBenchShirt(int shirt) { return shirt > KeeperShirt && shirt <= PitchPanel::Shirts; }
}  // namespace

// The request is copied because its hooks are called long after the constructor returns. Any side
// but AwaySide becomes HomeSide, so side_ holds one of the two from the start.
TForm88::TForm88(const ScreenRequest &request, QWidget *parent)
    : GameForm(parent), request_(request), slot_(request.Slot), side_(request.Side == AwaySide ? AwaySide : HomeSide) {
    setObjectName("TForm88");
    StyleForm(*this, FormWidth, FormHeight, DarkGreen());
    SetPlacement(Placement::OwnerCentre);
    SetSwallowAltF4(true);
    SetEscapeAction([this] { close(); });
    SetEnterAction([this] { close(); });
    ScreenCursors::InstallDragCursors();
    Panel1 = new PitchPanel(this);
    Panel1->move(8, 12);
    // Chooses the drag cursor from the line-up at the moment of asking. A missing row or an empty
    // place gives 0; the keeper's shirt gives 2, a bench shirt 3 and an outfield shirt 1. Shirt
    // 14, for example, reads Bench[3] and gives 3 if somebody sits there.
    Panel1->DragCursor = [this](int shirt) {
        const TLineup *lineup = SideLineupRow(slot_, side_);
        if (!lineup) return 0;
        const int32_t player = IsBenchShirt(shirt) ? lineup->Bench[shirt - KeeperShirt] : lineup->Players[shirt];
        if (player <= 0) return 0;
        return shirt == KeeperShirt ? 2 : (IsBenchShirt(shirt) ? 3 : 1);
    };
    // The same shirts that ShirtDropped lets move to another spot on the pitch.
    Panel1->ShowsOverlay = [](int shirt) { return shirt >= 1 && shirt <= LastOutfieldShirt; };
    Panel1->Dropped = [this](int shirt, const PitchDropTarget &target) { ShirtDropped(shirt, target); };
    info1 = AddHtml(Panel1, "info1", {8, 2, 360, 18}, 9, true);
    lb_tat1 = AddHtml(Panel1, "lb_tat1", {6, 546, 150, 16}, 8, true);
    lb_tat2 = AddHtml(Panel1, "lb_tat2", {6, 562, 150, 16}, 8, true);
    lb_tat3 = AddHtml(Panel1, "lb_tat3", {6, 578, 150, 16}, 8, true);
    CreateHeader();
    CreateTactics();
    CreateEventPanel();
    // From here on the labels, combos and panels are written through the member pointers, which
    // are null until the Create methods above have run.
    FillHeader();
    ShowEvents();
    ShowSide(side_);
    statistics->SetHtml(Text(InMatchStatistics(slot_)));
    // Closing gives the round screen its clock back; during the half-time break it restarts the
    // clock itself.
    connect(this, &QDialog::finished, this, [this] {
        // The finished signal comes however the dialog ends, so the clock goes back for the button
        // and the keys alike. A hook that was not given is skipped.
        if (!request_.HalfTimeBreak && request_.GiveClockBack) request_.GiveClockBack();
    });
}

void TForm88::CreateHeader() {
    CreateSideBlock(HomeSide);
    CreateSideBlock(AwaySide);
    l_tec1 = AddHtml(this, "l_tec1", {482, 98, 182, 16}, 8, true);
    l_tec2 = AddHtml(this, "l_tec2", {672, 98, 182, 16}, 8, true);
    lb_tempo = AddHtml(this, "lb_tempo", {482, 118, 372, 24}, 14, true);
    lb_tempo2 = AddHtml(this, "lb_tempo2", {482, 142, 372, 18}, 9, true);
    lb_estadio = AddHtml(this, "lb_estadio", {482, 164, 372, 16}, 8, true);
    lb_pub = AddHtml(this, "lb_pub", {482, 182, 182, 16}, 8, true);
    // A tooltip needs mouse events, and FillHeader puts the attendance by sector in this label's
    // tooltip.
    lb_pub->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    lb_renda = AddHtml(this, "lb_renda", {672, 182, 182, 16}, 8, true);
    lb_jogo1 = AddHtml(this, "lb_jogo1", {482, 202, 372, 48}, 8, true);
}

// Builds one team's block, at x 482 for the home side and 672 for the away side. The yellow frame
// is created first, so it lies under the block, and it is 3 pixels larger on each side (188 by 90
// around 182 by 84). While ShowSide keeps it visible it therefore appears as a border.
void TForm88::CreateSideBlock(int32_t side) {
    const bool home = side == HomeSide;
    const int left = home ? 482 : 672;
    QFrame *frame = AddFrame(this, home ? "sh1" : "sh2", {left - 3, 5, 188, 90}, TitleYellow());
    QFrame *block = AddFrame(this, home ? "bck1" : "bck2", {left, 8, 182, 84}, QColor(20, 60, 30));
    // A plain QFrame has no click signal; eventFilter turns a left-button release here into a
    // change of side.
    block->installEventFilter(this);
    auto *crest = new QLabel(block);
    crest->setObjectName(home ? "esc1" : "esc2");
    crest->setGeometry(6, 6, 44, 44);
    crest->setScaledContents(true);
    crest->setAttribute(Qt::WA_TransparentForMouseEvents);
    HtmlLabel *name = AddHtml(block, home ? "nometime1" : "nometime2", {54, 6, 124, 40}, 9, true);
    name->SetWordWrap(true);
    HtmlLabel *goals = AddHtml(block, home ? "p1" : "p2", {54, 46, 124, 34}, 20, true);
    (home ? sh1 : sh2) = frame;
    (home ? bck1 : bck2) = block;
    (home ? esc1 : esc2) = crest;
    (home ? nometime1 : nometime2) = name;
    (home ? p1 : p2) = goals;
}

// Builds the three tactic combos from one table, so a single handler serves them all. Item order
// is value order: the item's index is the value passed to ChooseTactic.
void TForm88::CreateTactics() {
    struct Tactic {
        HtmlComboBox **combo;
        const char *name;
        int left;
        TacticOption option;
    };
    const Tactic tactics[] = {{&comboej, "comboej", 482, TacticOption::PlayStyle},
                              {&combomarc, "combomarc", 606, TacticOption::Marking},
                              {&combo_cataq, "combo_cataq", 730, TacticOption::CounterAttack}};
    for (const Tactic &t : tactics) {
        auto *combo = new HtmlComboBox(this);
        combo->setObjectName(t.name);
        combo->setGeometry(t.left, 254, 122, 20);
        combo->setFont(GameFont(8, true));
        for (int v = 0; v < TacticValueCount(t.option); ++v) combo->AddHtmlItem(LanguageString(TacticOptionText(t.option, v)));
        // Copied to a local because the handler outlives the table that t refers to.
        const TacticOption option = t.option;
        // Connected after the items are in, because a combo box selects its first item as it is
        // filled and that would be written as a choice. Later, showingSide_ holds back the changes
        // ShowTactics makes itself.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, option](int index) {
            if (!showingSide_ && CoachMayChange(slot_, side_)) ChooseTactic(ShownTeam(), option, index);
        });
        *t.combo = combo;
    }
}

// Builds the event panel and the statistics box in the same corner, (482, 282). The box starts
// hidden and covers the upper part of the events when it is called up.
void TForm88::CreateEventPanel() {
    teste = AddFrame(this, "teste", {482, 282, 372, 292}, QColor(16, 48, 24));
    events = AddHtml(teste, "events", {6, 6, 360, 280}, 8);
    events->SetPictures(&EventIcons());
    dlg_st = AddFrame(this, "dlg_st", {482, 282, 372, 110}, QColor(30, 80, 40));
    dlg_st->installEventFilter(this);
    dlg_st->hide();
    statistics = AddHtml(dlg_st, "statistics", {10, 8, 352, 96}, 9, true);
    Image4 = new QLabel(this);
    Image4->setObjectName("Image4");
    Image4->setGeometry(482, 588, 24, 24);
    Image4->setPixmap(QPixmap(":/icons/stats.png"));
    Image4->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the picture is handled in eventFilter, while the caption
    // beside it uses its own signal for the same action.
    Image4->installEventFilter(this);
    label7 = AddHtml(this, "label7", {510, 590, 180, 20}, 9, true);
    label7->SetHtml("<shad>" + LanguageString(711) + "</shad>");
    label7->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    label7->setCursor(Qt::PointingHandCursor);
    connect(label7, &HtmlLabel::clicked, dlg_st, &QWidget::show);
    // Runs after the show connected above, bringing the box in front of the event panel.
    connect(label7, &HtmlLabel::clicked, dlg_st, &QWidget::raise);
    bt_irprojogo = AddButton(this, "bt_irprojogo", {704, 584, 150, 32}, LanguageString(710));
    connect(bt_irprojogo, &GradientButton::clicked, this, &QWidget::close);
}

// Fills the header once, at opening. Names, venue and coaches are escaped because they are set
// inside markup. Without a match in the slot the labels stay blank.
void TForm88::FillHeader() {
    const jogos *match = MatchSlot(slot_);
    if (!match) return;
    for (int32_t side : {HomeSide, AwaySide}) {
        const bool home = side == HomeSide;
        const int32_t team = SideTeam(*match, side);
        const TTeam *t = TeamRecord(team);
        (home ? nometime1 : nometime2)
            ->SetHtml("<shad>" + (t ? Text(Cp1252ToUtf16(t->Name.view())).toHtmlEscaped() : QString()) + "</shad>");
        (home ? p1 : p2)->SetHtml("<shad>" + Digits(SideGoals(*match, side)) + "</shad>");
        (home ? l_tec1 : l_tec2)->SetHtml(Gilded(Text(InMatchCoachName(team)).toHtmlEscaped()));
        const std::string crest = GetCrestPath(team);
        // With no crest path the label is left without a picture.
        if (!crest.empty()) (home ? esc1 : esc2)->setPixmap(QPixmap(QString::fromStdString(crest)));
    }
    lb_estadio->SetHtml(Gilded(Text(Cp1252ToUtf16(match->Venue.view())).toHtmlEscaped()));
    const int32_t kind = GameState.CurrentKind;
    // For kind 5 and for kinds from 7 up, the attendance and its tooltip stay empty, though the
    // income below is still shown.
    if (kind < 7 && kind != 5) {
        lb_pub->SetHtml(Gilded(QString::fromStdString(GroupThousands(match->Attendance))));
        QStringList sectors;
        const char *names[] = {"G:", "A:", "Cd:", "Cm:"};
        // The sector counts are read from index 1 and the captions from 0, so "G:" goes with
        // SectorAttendance[1] and "Cm:" with SectorAttendance[4].
        for (int s = 1; s <= 4; ++s)
            sectors << names[s - 1] + QString::fromStdString(GroupThousands(match->SectorAttendance[s]));
        lb_pub->setToolTip("(" + sectors.join(" ") + ")");
    }
    lb_renda->SetHtml(Gilded("$" + QString::fromStdString(GroupThousands(match->Income))));
    if (request_.HalfTimeBreak) {
        // The break shows a fixed "I" in place of the running clock, and the line with the half's
        // number is not needed.
        lb_tempo->SetHtml("<SHAD><P align=\"center\">I</p></shad>");
        lb_tempo2->hide();
    } else {
        lb_tempo->SetHtml("<SHAD><P align=\"center\">" + Text(InMatchClockCaption(slot_, false)) + "</p></SHAD>");
        lb_tempo2->SetHtml("<SHAD><P align=\"center\">" + Digits(InMatchHalf(slot_)) + "º</P></SHAD>");
    }
    // The block stays hidden when the match has no first leg to report.
    const std::optional<FirstLegScore> first = InMatchFirstLeg(slot_);
    lb_jogo1->setVisible(first.has_value());
    if (first) {
        auto name = [](int32_t team) {
            const TTeam *t = TeamRecord(team);
            return t ? Text(Cp1252ToUtf16(t->Name.view())).toHtmlEscaped() : QString();
        };
        // Both rows are keyed by today's sides, with today's away team on top. If that team won
        // the first leg 2-1, its name stands beside 2 and today's home team beside 1. The indent
        // to x 120 lines the goals up in a column.
        lb_jogo1->SetHtml("<SHAD>" + LanguageString(712) + "</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" +
                          name(match->AwayTeam) + "</FONT></SHAD><IND x=\"120\"><SHAD>" + Digits(first->AwaySideGoals) +
                          "</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" + name(match->HomeTeam) +
                          "</FONT></SHAD><IND x=\"120\"><SHAD>" + Digits(first->HomeSideGoals) + "</SHAD><BR>");
    }
}

// Turns the shown side into a team number, or -1 when the slot holds no match.
int32_t TForm88::ShownTeam() const {
    const jogos *match = MatchSlot(slot_);
    return match ? SideTeam(*match, side_) : -1;
}

// Redraws everything that depends on the side. side_ is set first because the Show methods read
// it. The same eighteen shirts serve both teams, so all are blanked before any is drawn; without
// that, a place empty in this team could keep the other team's player.
void TForm88::ShowSide(int32_t side) {
    side_ = side == AwaySide ? AwaySide : HomeSide;
    const bool home = side_ == HomeSide;
    sh1->setVisible(home);
    sh2->setVisible(!home);
    // The pointing hand marks the block whose click does something; eventFilter ignores a click on
    // the side already shown.
    bck1->setCursor(home ? Qt::ArrowCursor : Qt::PointingHandCursor);
    bck2->setCursor(home ? Qt::PointingHandCursor : Qt::ArrowCursor);
    for (int shirt = 1; shirt <= PitchPanel::Shirts; ++shirt) {
        Panel1->SetPicture(shirt, ShirtPicture::Empty);
        Panel1->ClearLabels(shirt);
        // Starters are visible even when empty; bench shirts stay hidden until ShowBench finds
        // somebody for them.
        Panel1->SetShirtVisible(shirt, IsStarterSlotShirt(shirt));
    }
    for (int shirt = 1; shirt <= KeeperShirt; ++shirt) ShowShirt(shirt);
    ShowBench();
    ShowTactics();
    ShowTitle();
}

// Redraws one starter's shirt from the line-up. It is placed before the player is looked up, so an
// empty slot still stands on its square.
void TForm88::ShowShirt(int shirt) {
    const TLineup *lineup = SideLineupRow(slot_, side_);
    if (!lineup) return;
    const int32_t code = lineup->Positions[shirt];
    // The check guards the index into PositionPoints; with any other code the shirt stays where it
    // was.
    if (IsPositionCode(code)) Panel1->PlaceShirt(shirt, Point(PositionPoints[code]));
    const int32_t player = lineup->Players[shirt];
    const TPlayer *p = PlayerRecord(player);
    if (!p) {
        Panel1->SetPicture(shirt, ShirtPicture::Empty);
        Panel1->ClearLabels(shirt);
        return;
    }
    // The label depends on the position as well as the player, so a move or a swap needs this
    // redraw too.
    const ShirtNameLabel name = StarterNameLabel(player, lineup->Positions[shirt], NameWidth(), ShirtScreen::InMatch);
    Panel1->SetLabels(shirt, Text(name.Html), Text(name.Hint), Text(EnergyText(player)),
                      Text(InMatchEnergyHint(player, false)), Text(ShirtNumberText(player)));
    // The picture follows the shirt, not the player's own position: whoever wears 11 is drawn as
    // the keeper.
    Panel1->SetPicture(shirt, shirt == KeeperShirt ? ShirtPicture::Goalkeeper : ShirtPicture::Starter);
    // A player sent off is not on the pitch any more.
    Panel1->SetShirtVisible(shirt, p->OnPitch == 1);
}

// Draws the occupied bench places and hides the others.
void TForm88::ShowBench() {
    const TLineup *lineup = SideLineupRow(slot_, side_);
    if (!lineup) return;
    int shown = 0;
    for (int shirt = KeeperShirt + 1; shirt <= PitchPanel::Shirts; ++shirt) {
        const int32_t player = lineup->Bench[shirt - KeeperShirt];
        if (player < 1) {
            Panel1->SetShirtVisible(shirt, false);
            continue;
        }
        const ShirtNameLabel name = SubstituteNameLabel(player, NameWidth(), ShirtScreen::InMatch);
        Panel1->SetPicture(shirt, ShirtPicture::Substitute);
        Panel1->SetLabels(shirt, Text(name.Html), {}, Text(EnergyText(player)), Text(InMatchEnergyHint(player, true)),
                          Text(ShirtNumberText(player)));
        // Counting only the occupied places closes the gaps: with players in places 1 and 3,
        // shirts 12 and 14 are drawn at bench points 1 and 2.
        Panel1->PlaceBenchShirt(shirt, Point(BenchShirtPoint(++shown)));
        Panel1->SetShirtVisible(shirt, true);
    }
}

// Shows the tactics of the shown team, as combos when the coach may change them and as three plain
// lines when not.
void TForm88::ShowTactics() {
    const int32_t team = ShownTeam();
    const bool human = CoachMayChange(slot_, side_);
    // Setting an index fires the same signal as a choice. Without this flag, turning to another
    // side would call ChooseTactic for values that are only being displayed.
    showingSide_ = true;
    comboej->setCurrentIndex(TacticValue(team, TacticOption::PlayStyle));
    combomarc->setCurrentIndex(TacticValue(team, TacticOption::Marking));
    combo_cataq->setCurrentIndex(TacticValue(team, TacticOption::CounterAttack));
    showingSide_ = false;
    for (QWidget *combo : {static_cast<QWidget *>(comboej), static_cast<QWidget *>(combomarc),
                           static_cast<QWidget *>(combo_cataq)})
        combo->setVisible(human);
    auto option = [](int entry) {
        // An entry outside the nine names gives an empty line instead of reading past the table.
        return entry >= 0 && entry < 9 ? "<shad>" + Text(TacticOptionNames[static_cast<std::size_t>(entry)]) + "</shad>"
                                       : QString();
    };
    lb_tat1->SetHtml(option(TacticValue(team, TacticOption::PlayStyle)));
    // In the table of names, play style starts at 0, counter-attack at 3 and marking at 6, which
    // is not the order of the labels. A marking value of 1 therefore reads entry 7.
    lb_tat2->SetHtml(option(6 + TacticValue(team, TacticOption::Marking)));
    lb_tat3->SetHtml(option(3 + TacticValue(team, TacticOption::CounterAttack)));
    for (HtmlLabel *label : {lb_tat1, lb_tat2, lb_tat3}) label->setVisible(!human);
}

// The formation text is worked out from the line-up itself, so the title is refreshed after moves,
// swaps and substitutions.
void TForm88::ShowTitle() {
    const TLineup *lineup = SideLineupRow(slot_, side_);
    const TTeam *team = TeamRecord(ShownTeam());
    if (!lineup || !team) return;
    info1->SetHtml("<shad><P align=\"center\">" + Text(Cp1252ToUtf16(team->Name.view())).toHtmlEscaped() + " " +
                   QString::fromStdString(FormationText(*lineup)) + "</p></shad>");
}

// Replaces the whole list, so it can simply be called again after a substitution.
void TForm88::ShowEvents() { events->SetHtml(Text(InMatchEventList(slot_))); }

// Sorts a drop by where it started and ended. The right to change is checked here, so a drop on a
// side the coach may not change does nothing. A drop of one bench shirt on another matches no case
// and is ignored.
void TForm88::ShirtDropped(int shirt, const PitchDropTarget &target) {
    if (!CoachMayChange(slot_, side_)) return;
    if (target.What == PitchDropTarget::Kind::Pitch && shirt >= 1 && shirt <= LastOutfieldShirt) {
        // The drop point becomes a position code, and ShowShirt then places the shirt on that
        // code's own point, so it snaps to the square and does not stay at the exact pixel.
        if (MoveStarterInMatch(slot_, side_, shirt, PositionAtPoint(target.PitchPoint.x(), target.PitchPoint.y())))
            ShowShirt(shirt);
        ShowTitle();
        return;
    }
    if (target.What != PitchDropTarget::Kind::Shirt) return;
    const int other = target.Shirt;
    if (IsStarterSlotShirt(shirt) && IsStarterSlotShirt(other)) {
        // Both shirts are redrawn, since each may now have another player, label or visibility.
        if (SwapStartersInMatch(slot_, side_, shirt, other)) {
            ShowShirt(shirt);
            ShowShirt(other);
            ShowTitle();
        }
    } else if (IsBenchShirt(shirt) && IsStarterSlotShirt(other)) {
        // Either direction of the drag means the same change, and the starter's slot is passed
        // first in both.
        Substitute(other, shirt);
    } else if (IsStarterSlotShirt(shirt) && IsBenchShirt(other)) {
        Substitute(shirt, other);
    }
}

// Asks the match for the change and draws it only if it was made. Running out of substitutions is
// explained in a message; other refusals leave the screen as it is.
void TForm88::Substitute(int starterSlot, int benchShirt) {
    const CoachSubstitutionResult result = SubstituteInMatch(slot_, side_, starterSlot, benchShirt - KeeperShirt);
    if (result.Outcome == CoachSubstitution::NoneLeft) {
        ShowMessageForm(GetLanguageText(NoSubstitutionsLeftText), this);
        return;
    }
    if (result.Outcome != CoachSubstitution::Made) return;
    ShowShirt(starterSlot);
    // The other bench shirts keep their places, because ShowBench, which packs them, is not called
    // here.
    Panel1->SetShirtVisible(benchShirt, false);
    // Passes the event to the caller's hook, if there is one; this screen's own list is rebuilt
    // from the match just after.
    if (request_.ShowMatchEvent) request_.ShowMatchEvent(result.Event);
    ShowEvents();
    ShowTitle();
}

// Space closes the screen as Enter and Escape do through the actions set in the constructor; other
// keys go to the base form.
bool TForm88::FormKeyDown(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space) {
        close();
        return true;
    }
    return GameForm::FormKeyDown(event);
}

// Handles left-button releases on the widgets that have no click signal. The event is not
// consumed: it still goes on to the base form's filter.
bool TForm88::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == bck1 && side_ != HomeSide) ShowSide(HomeSide);
        if (watched == bck2 && side_ != AwaySide) ShowSide(AwaySide);
        if (watched == Image4) {
            dlg_st->show();
            dlg_st->raise();
        }
        // The statistics text lets the mouse through, so a click anywhere in the box closes it.
        if (watched == dlg_st) dlg_st->hide();
    }
    return GameForm::eventFilter(watched, event);
}
