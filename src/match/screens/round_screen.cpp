/*
 * Plays the day's matches section by section and shows them as rows of scores and events. A
 * single-shot clock drives it: ClockTick lets day_ play one tick, PlayTick shows the report, and
 * RestartClock arms the next tick. day_ holds the match state, and the widgets are refreshed from
 * it. busy_ counts the work in progress and left_ marks a screen that is leaving; both hold back
 * the clock and the input. At full time EndSection either builds the next section or hands over to
 * the results screen.
 */
#include "match/screens/round_screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

#include "match/engine_access.h"
#include "match/match_speeds.h"
#include "platform/colours.h"
#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/game_timers.h"
#include "platform/html_label.h"
#include "platform/modal_runner.h"
#include "platform/picture_list.h"
#include "platform/record_display.h"
#include "platform/screen_registry.h"
#include "platform/sound_aliases.h"
#include "state/game_state.h"
#include "state/language.h"
#include "state/tables.h"
#include "state/text_lookups.h"

namespace {
// Colours as the game stores them ($00BBGGRR).
constexpr Colour FormColour = 3172912;
constexpr Colour PanelColour = 2719744;
constexpr Colour VenueColour = 52428;
const QColor ClockYellow(255, 255, 0);

constexpr int PanelLeft = 32, PanelWidth = 730;
constexpr int RowSpacing = 20;
constexpr int HalfTimeText = 506, NormalTimeOverText = 507, FullTimeText = 508, ShootoutText = 479;

// F1..F6: the intervals of the human matches' speed table, its 1,500 ms entry left out.
struct SpeedKey {
    int key;
    int speedIndex;
};
constexpr SpeedKey SpeedKeys[] = {{Qt::Key_F1, 0}, {Qt::Key_F2, 1}, {Qt::Key_F3, 3},
                                  {Qt::Key_F4, 4}, {Qt::Key_F5, 5}, {Qt::Key_F6, 6}};

const char *const EventIcons[] = {"i_gol", "i_golv", "i_ca", "i_cv", "i_ct", "i_cacv", "i_sub"};

bool IsLeague(RoundLayout kind) { return kind == RoundLayout::League20 || kind == RoundLayout::League10; }

// The top of a line of rows inside its panel, in design pixels.
int LineTop(RoundLayout kind, int32_t line) {
    const bool grouped = kind == RoundLayout::Groups || kind == RoundLayout::Final;
    int top = IsLeague(kind) ? 8 : (grouped ? 30 : 20);
    top += (line - 1) * RowSpacing;
    if (kind == RoundLayout::Groups) top += ((line - 1) / 2) * RowSpacing;  // a gap under every pair
    if (kind == RoundLayout::Final && line > 1) top += RowSpacing;
    return top;
}

QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

void SetOpaqueColours(QWidget *widget, int32_t back, int32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(static_cast<Colour>(back)));
    palette.setColor(QPalette::WindowText, ToQColor(static_cast<Colour>(text)));
    widget->setPalette(palette);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
    // Qt fills the widget with the palette's Window colour only when this is on; without it the
    // back colour set above would not show.
    widget->setAutoFillBackground(true);
}
}  // namespace

TForm46::TForm46(QWidget *parent) : GameForm(parent) {
    const QSize screen = PrimaryScreenSize();
    ratio_ = LargeScreenScale(screen.width(), screen.height());
    SetBackgroundColour(ToQColor(FormColour));
    SetPlacement(Placement::AsPlaced);
    setGeometry(QRect(QPoint(0, 0), screen));
    SetSwallowAltF4(true);
    SetKeyPreview(true);
    for (const char *name : EventIcons) {
        QPixmap icon(QString(":/icons/") + name + ".png");
        // The application's own icon file comes first; a name without a loadable one falls back to
        // the resource picture.
        icons_[name] = icon.isNull() ? ResourcePicture(name) : icon;
    }
    CreateControls();

    MatchClock = new GameTimer(this);
    MatchClock->setObjectName("ralt1");
    MatchClock->SetSingleShot(true);  // each tick restarts it at its end
    MatchClock->OnTick([this] { ClockTick(); });
    leaveTimer_ = new GameTimer(this);
    leaveTimer_->SetSingleShot(true);
    leaveTimer_->OnTick([this] { LeaveRoundScreen(); });

    day_.StartDay();
    if (day_.DayOver()) {
        // Nothing of today is left for the clock: the screen leaves once it is up.
        leaveTimer_->Start(0);
        return;
    }
    ShowSection();
    RestartClock();
}

TForm46::~TForm46() = default;

QRect TForm46::Scaled(const QRect &design) const {
    return {ScaleValue(design.x(), ratio_), ScaleValue(design.y(), ratio_), ScaleValue(design.width(), ratio_),
            ScaleValue(design.height(), ratio_)};
}

QFont TForm46::Font(int pointSize, bool bold) const {
    QFont font = GameFont(pointSize, bold);
    // The size may be fractional: at a ratio of 3/2 a 9-point font becomes 13.5 points, which
    // integer arithmetic would cut to 13.
    font.setPointSizeF(pointSize * double(ratio_.numerator) / ratio_.denominator);
    return font;
}

namespace {
QLabel *PlacedLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
                    const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel *label = AddLabel(parent, name, geometry, {}, {colour, 9, font.bold(), alignment});
    // Replaces the font that AddLabel chose for size 9, so the scaled one counts.
    label->setFont(font);
    return label;
}
}  // namespace

void TForm46::CreateControls() {
    lcamp = PlacedLabel(this, "lcamp", Scaled({16, 8, 497, 20}), Font(10, true), ClockYellow, Qt::AlignCenter);
    label1 = PlacedLabel(this, "label1", Scaled({400, 11, 137, 16}), Font(9, true), ClockYellow,
                         Qt::AlignRight | Qt::AlignVCenter);
    labtempo = PlacedLabel(this, "labtempo", Scaled({656, 11, 137, 16}), Font(9, true), ClockYellow);
    labtempo->setText(Text(GetHalfText(1)));
    g1 = new CylinderGauge(this);
    g1->setObjectName("g1");
    g1->setGeometry(Scaled({544, 8, 105, 17}));
    g1->SetMaximum(45);
    g1->SetShowText(false);
    // Index k stands for division k + 2, so the three tabs are divisions 2 to 4. They are made
    // once and outlive the sections; BuildMatchRows only moves them.
    for (int k = 0; k < 3; ++k) {
        labv[static_cast<std::size_t>(k)] = new HtmlLabel(this);
        HtmlLabel *tab = labv[static_cast<std::size_t>(k)];
        tab->setObjectName(QString("labv%1").arg(k + 2));
        tab->setFont(Font(8));
        tab->SetTextColour(Qt::white);
        tab->hide();
        connect(tab, &HtmlLabel::clicked, this, [this, k] { DivisionTabClick(k + 2); });
    }
}

// Null when the slot has no row in this section. The pointer leads into rows_, so it must not be
// kept across BuildMatchRows.
const TForm46::MatchRowControls *TForm46::RowOfSlot(int32_t slot) const {
    for (const Row &row : rows_)
        if (row.slot == slot) return &row.controls;
    return nullptr;
}

void TForm46::ShowSection() {
    const RoundSectionInfo &section = day_.Section();
    // Each section brings its own clock interval; a key press in FormKeyDown replaces it until the
    // next section.
    interval_ = section.ClockInterval;
    lcamp->setText(Text(section.Title));
    labtempo->setText(Text(GetHalfText(1)));
    label1->clear();
    g1->SetValue(0);
    BuildMatchRows();
}

void TForm46::BuildMatchRows() {
    // Deleting a panel also deletes the labels inside it, so the row list, the click map and the
    // panel pointers, which still refer to them, are cleared before anything new is built.
    for (QWidget *widget : sectionWidgets_) delete widget;
    sectionWidgets_.clear();
    rows_.clear();
    clickableSlots_.clear();
    panels.fill(nullptr);
    const RoundSectionLayout &layout = day_.Section().Layout;
    std::array<int, 5> panelTop{};
    int top = IsLeague(layout.Kind) ? 48 : 56;
    for (int p = 1; p <= std::min(layout.PanelCount, 4); ++p) {
        // In the 20-club league the third and fourth divisions take the second one's place.
        panelTop[static_cast<std::size_t>(p)] = layout.Kind == RoundLayout::League20 && p >= 3 ? panelTop[2] : top;
        auto *panel = new QWidget(this);
        panel->setObjectName(QString("panel%1").arg(p));
        panel->setGeometry(Scaled({PanelLeft, panelTop[static_cast<std::size_t>(p)], PanelWidth, layout.PanelHeight}));
        SetOpaqueColours(panel, PanelColour, PanelColour);
        panels[static_cast<std::size_t>(p - 1)] = panel;
        sectionWidgets_.push_back(panel);
        // With League20 panels 200 high, the first is at 48 and the second at 48 + 200 + 20 = 268;
        // the third and fourth are put at 268 as well.
        top = panelTop[static_cast<std::size_t>(p)] + layout.PanelHeight + 20;
    }
    for (const RoundMatchRow &match : day_.Rows())
        if (match.Panel >= 1 && match.Panel <= 4 && panels[static_cast<std::size_t>(match.Panel - 1)])
            AddRow(panels[static_cast<std::size_t>(match.Panel - 1)], match.Line, match);
    for (const RoundCaptionLabel &caption : layout.Captions) {
        QWidget *panel = caption.Panel >= 1 && caption.Panel <= 4 ? panels[static_cast<std::size_t>(caption.Panel - 1)] : nullptr;
        if (!panel) continue;
        QLabel *label;
        // Row 0 is the caption of the whole panel and stands above it on the screen itself; any
        // other row's caption lies inside the panel, 15 design pixels above its line.
        if (caption.Row == 0) {
            label = PlacedLabel(this, QString("caption%1").arg(caption.Panel),
                                Scaled({PanelLeft, panelTop[static_cast<std::size_t>(caption.Panel)] - 15, 300, 14}), Font(8),
                                Qt::white);
        } else {
            label = PlacedLabel(panel, QString("caption_row%1").arg(caption.Row),
                                Scaled({15, LineTop(layout.Kind, caption.Row) - 15, 300, 14}), Font(8, true), Qt::white);
        }
        label->setProperty("panel", caption.Panel);
        label->setProperty("row", caption.Row);
        label->setText(Text(caption.Text));
        // Only the captions placed on the screen need listing, since those inside a panel are
        // deleted with it. Listing them too would delete them twice.
        if (caption.Row == 0) sectionWidgets_.push_back(label);
    }
    // The tabs stand on the second panel's caption line, from its right edge leftwards.
    for (int k = 0; k < 3; ++k) {
        // With a left edge of 32 and a width of 730, the tabs for divisions 2, 3 and 4 start at
        // 422, 537 and 652.
        const int left = PanelLeft + PanelWidth - 110 - (2 - k) * 115;
        labv[static_cast<std::size_t>(k)]->setGeometry(Scaled({left, panelTop[2] - 15, 110, 14}));
    }
    ApplyLayout();
}

void TForm46::AddRow(QWidget *panel, int32_t line, const RoundMatchRow &match) {
    const RoundLayout kind = day_.Section().Layout.Kind;
    const int top = LineTop(kind, line);
    Row row;
    row.slot = match.Slot;
    MatchRowControls &c = row.controls;
    // Makes a label that opens its match on a click: the event filter sends the click to this
    // screen, and clickableSlots_ gives the slot for the label.
    auto label = [&](const char *prefix, const QRect &design, const QFont &font, const QColor &colour,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        QLabel *l = PlacedLabel(panel, QString("%1%2").arg(prefix).arg(match.Slot), Scaled(design), font, colour, alignment);
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty("row", match.Slot);
        l->installEventFilter(this);
        clickableSlots_[l] = match.Slot;
        return l;
    };
    auto picture = [&](const char *prefix, const QRect &design) {
        auto *p = new QLabel(panel);
        p->setObjectName(QString("%1%2").arg(prefix).arg(match.Slot));
        p->setGeometry(Scaled(design));
        p->setScaledContents(true);
        p->setCursor(Qt::PointingHandCursor);
        return p;
    };
    c.est = label("est", {8, top, 118, 16}, Font(8), ToQColor(VenueColour));
    c.esc1 = picture("esc1", {120, top, 16, 16});
    c.labt1 = label("labt1", {138, top, 105, 16}, Font(8), Qt::white);
    c.labp1 = label("labp1", {252, top - 1, 14, 18}, Font(9, true), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    c.labx = label("labx", {274, top - 1, 12, 18}, Font(8), Qt::white, Qt::AlignCenter);
    c.labp2 = label("labp2", {290, top - 1, 14, 18}, Font(9, true), Qt::white);
    c.labt2 = label("labt2", {314, top, 105, 16}, Font(8), Qt::white);
    c.esc2 = picture("esc2", {422, top, 16, 16});
    c.imgeven = picture("imgeven", {445, top, 14, 15});
    // The event icon keeps its own size, unlike the crests, which are stretched to their box.
    c.imgeven->setScaledContents(false);
    c.labeven = new HtmlLabel(panel);
    c.labeven->setObjectName(QString("labeven_n%1").arg(match.Slot));
    c.labeven->setGeometry(Scaled({462, top, 215, 16}));
    c.labeven->setFont(Font(8));
    c.labeven->SetShadow(Qt::black, 1);
    c.labeven->setCursor(Qt::PointingHandCursor);
    c.labeven->installEventFilter(this);
    clickableSlots_[c.labeven] = match.Slot;
    c.labpub = label("labpub", {680, top, 48, 16}, Font(8), QColor(192, 192, 192));
    c.labx->setText("X");
    // The row is copied into the list, and the copy holds the same widget pointers, so it can be
    // filled there.
    rows_.push_back(row);
    FillRow(rows_.back(), match);
}

void TForm46::FillRow(Row &row, const RoundMatchRow &match) {
    MatchRowControls &c = row.controls;
    c.est->setText(Text(match.Venue));
    c.esc1->setPixmap(PictureAt(match.HomeCrest));
    c.esc2->setPixmap(PictureAt(match.AwayCrest));
    c.labt1->setText(Text(match.HomeName));
    c.labt2->setText(Text(match.AwayName));
    SetOpaqueColours(c.labt1, match.HomeBackColour, match.HomeTextColour);
    SetOpaqueColours(c.labt2, match.AwayBackColour, match.AwayTextColour);
    c.labp1->setText(QString::number(match.HomeGoals));
    c.labp2->setText(QString::number(match.AwayGoals));
    c.labpub->setText(match.ShowsAttendance ? QString::number(match.Attendance) : QString());
    // Lets the label follow the length of the number, which may need more than the 48 design
    // pixels it was given.
    c.labpub->adjustSize();
    c.labeven->SetHtml({});
    c.imgeven->clear();
}

// Applies visibility, captions and tabs from the day's current layout without rebuilding a row.
// That is why DivisionTabClick can change the view in mid-section and leave scores and event texts
// in place.
void TForm46::ApplyLayout() {
    const RoundSectionLayout &layout = day_.Section().Layout;
    for (int p = 0; p < 4; ++p)
        if (panels[static_cast<std::size_t>(p)])
            panels[static_cast<std::size_t>(p)]->setVisible(p < static_cast<int>(layout.PanelVisible.size()) &&
                                                            layout.PanelVisible[static_cast<std::size_t>(p)]);
    // The search goes through the panels too, so it finds both kinds of caption; the panel and row
    // properties set in BuildMatchRows tie each to its entry in the layout.
    for (QLabel *caption : findChildren<QLabel *>(QRegularExpression("^caption")))
        for (const RoundCaptionLabel &c : layout.Captions)
            if (caption->property("panel").toInt() == c.Panel && caption->property("row").toInt() == c.Row) {
                caption->setText(Text(c.Text));
                caption->setVisible(c.Visible);
            }
    for (int k = 0; k < 3; ++k) {
        HtmlLabel *tab = labv[static_cast<std::size_t>(k)];
        const DivisionTab *found = nullptr;
        for (const DivisionTab &t : layout.Tabs)
            if (t.Division == k + 2) found = &t;
        // A tab is hidden both when the layout has no entry for its division and when the entry is
        // marked invisible.
        if (!found || !found->Visible) {
            tab->hide();
            continue;
        }
        // The division shown is plain; the others are links.
        tab->SetHtml(found->Selected ? Text(found->Text) : "<u>" + Text(found->Text) + "</u>");
        tab->setCursor(found->Selected ? Qt::ArrowCursor : Qt::PointingHandCursor);
        tab->show();
    }
}

void TForm46::ShowGoals(int32_t slot) {
    const MatchRowControls *c = RowOfSlot(slot);
    if (!c) return;
    // The goals are read afresh from the day rather than counted here, so calling this twice does
    // no harm.
    const RoundMatchRow match = day_.Row(slot);
    c->labp1->setText(QString::number(match.HomeGoals));
    c->labp2->setText(QString::number(match.AwayGoals));
}

void TForm46::ShowMatchEvent(int32_t dayEvent) {
    const RoundEventLine line = day_.DescribeEvent(dayEvent);
    const MatchRowControls *c = RowOfSlot(line.Slot);
    // An event of a match without a row here is dropped whole, its sound and its in-match screen
    // included.
    if (!c) return;
    if (!line.Sound.empty()) PlaySoundAlias(QString::fromStdString(line.Sound), GameState.SoundOn != 0);
    ShowGoals(line.Slot);
    c->labeven->SetHtml(Text(line.Html));
    auto icon = icons_.find(line.Icon);
    if (icon != icons_.end()) c->imgeven->setPixmap(icon->second);
    else c->imgeven->clear();
    // Comes last because OpenInMatchScreen returns only when the coach is done; the score, text
    // and icon are already in the row by then.
    if (line.OpensInMatchScreen) {
        PlaySoundAlias("expulsao", GameState.SoundOn != 0);
        OpenInMatchScreen(line.Slot, line.Side);
    }
}

void TForm46::ClearRowEvents() {
    for (Row &row : rows_) {
        row.controls.labeven->SetHtml({});
        row.controls.imgeven->clear();
    }
}

void TForm46::EventRecorded(int32_t dayEvent) { ShowMatchEvent(dayEvent); }

void TForm46::ShootoutsDecided() { labtempo->setText(LanguageString(ShootoutText)); }

namespace {
// Counts a running tick, section end or in-match screen for as long as it runs.
class BusyScope {
public:
    // A counter rather than a flag, because the scopes nest: a tick makes it 1, an in-match screen
    // opened from that tick makes it 2, and closing the screen leaves 1, so the tick still counts
    // as running.
    explicit BusyScope(int &busy) : busy_(busy) { ++busy_; }
    ~BusyScope() { --busy_; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    int &busy_;
};
}  // namespace

void TForm46::ClockTick() {
    MatchClock->Stop();
    // A tick that arrives too late, after leaving or during other work, ends here without starting
    // the clock again.
    if (left_ || busy_ > 0 || !day_.CanTick()) return;
    {
        // This scope has to end before RestartClock, which does nothing while busy_ is above 0.
        BusyScope busy(busy_);
        PlayTick();
    }
    RestartClock();
}

void TForm46::PlayTick() {
    const RoundTickReport report = day_.Tick(this);
    // A tick that played nothing leaves the display alone.
    if (!report.Played) return;
    if (report.FirstTick) {
        labtempo->setText(Text(GetHalfText(1)));
        label1->setText("1'");
    }
    // A negative minute or gauge means no new value, so the label or gauge keeps what it shows.
    if (report.Minute >= 0) label1->setText(QString::number(report.Minute) + "'");
    if (report.Gauge >= 0) g1->SetValue(report.Gauge);
    if (report.HalfTime) HalfTime();
    if (report.NormalTimeOver) label1->setText(LanguageString(NormalTimeOverText));
    // Handled last: EndSection may build the next section's rows or leave the screen, so nothing
    // of this report may be shown after it.
    if (report.FullTime) {
        label1->setText(LanguageString(FullTimeText));
        EndSection();
    }
}

void TForm46::HalfTime() {
    label1->setText(LanguageString(HalfTimeText));
    PlaySoundAlias("intervalo", GameState.SoundOn != 0);
    // The coaches' screens open one after another, each waiting for the one before, and before
    // ResumeAfterHalfTime, because OpenInMatchScreen passes the day's half-time state on in its
    // request.
    if (GameState.HalfTimeBreak && GameState.HumanCount > 0)
        for (int32_t slot : day_.Section().HumanSlots) OpenInMatchScreen(slot, 1);
    day_.ResumeAfterHalfTime();
    ClearRowEvents();
    labtempo->setText(Text(GetHalfText(2)));
    // The gauge covers one half of 45, so it starts from empty again.
    g1->SetValue(0);
}

void TForm46::EndSection() {
    day_.FinishSection(this);
    // Asked only after FinishSection, which completes the section that has just been played.
    if (day_.DayOver()) {
        LeaveRoundScreen();
        return;
    }
    // The clock is not started here: this runs inside the tick's BusyScope, and ClockTick restarts
    // it afterwards with the new section's interval.
    ShowSection();
}

void TForm46::RestartClock() {
    if (!left_ && busy_ == 0 && day_.CanTick()) MatchClock->Start(interval_);
}

void TForm46::LeaveRoundScreen() {
    if (left_) return;
    // Set before the hand-over, so that no tick, click or key that comes in meanwhile can act, and
    // a second call returns at once.
    left_ = true;
    MatchClock->Stop();
    HandOverScreen(*this, {.Screen = ScreenId::Results});
}

bool TForm46::Busy() const {
    // A day that takes no tick also counts as busy, so rows, tabs and keys are dead between the
    // end of play and the hand-over.
    return left_ || busy_ > 0 || ModalDepth() > 0 || IsBlockingPauseRunning() || !day_.CanTick();
}

int32_t TForm46::SideToOpen(int32_t slot) const {
    const RoundMatchRow match = day_.Row(slot);
    // Side 2 only when the away team alone is human; with two human teams, or none, the home side
    // opens.
    return IsHumanTeam(match.AwayTeam) && !IsHumanTeam(match.HomeTeam) ? 2 : 1;
}

void TForm46::OpenInMatchScreen(int32_t slot, int32_t side) {
    if (!FindScreenEntry(ScreenId::InMatch)) return;
    // Noted before the scope below raises busy_. Inside a tick it is false, and ClockTick restarts
    // the clock itself; after a click or key it is true, and this method has to do it.
    const bool betweenTicks = busy_ == 0;
    MatchClock->Stop();
    // Paired with EndPause below; the clock may restart only after that, since RestartClock asks
    // the day whether it takes a tick.
    day_.BeginPause();
    {
        BusyScope busy(busy_);
        CurrentMatchSlot = slot;
        ScreenRequest request{.Screen = ScreenId::InMatch, .Side = side, .Slot = slot};
        request.HalfTimeBreak = day_.InHalfTime();
        // What the coach does there (his substitutions) shows in the match's row at once.
        request.ShowMatchEvent = [this](int32_t dayEvent) { ShowMatchEvent(dayEvent); };
        // No clock is handed over: this screen restarts its own once the in-match screen has
        // returned, and only when the day takes a tick again.
        OpenScreen(request, this);
        // Brings the row's score up to date with whatever was played while the in-match screen was
        // open.
        ShowGoals(slot);
    }
    day_.EndPause();
    if (betweenTicks) RestartClock();
}

void TForm46::MatchRowClick(int32_t slot) {
    if (Busy() || slot <= 0) return;
    OpenInMatchScreen(slot, SideToOpen(slot));
}

void TForm46::DivisionTabClick(int32_t division) {
    if (Busy()) return;
    day_.SelectDivisionView(division);
    ApplyLayout();
}

bool TForm46::FormKeyDown(QKeyEvent *event) {
    // Whatever runs keeps the keyboard: no key acts during a tick, a dialog, a pause or the
    // bookkeeping, so none can start the clock of a finished section again.
    if (Busy()) return true;
    bool used = false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        const std::vector<int32_t> &humans = day_.Section().HumanSlots;
        // With several human matches, Enter and Space open the first one; the others are reached
        // by clicking their rows.
        if (!humans.empty()) OpenInMatchScreen(humans.front(), SideToOpen(humans.front()));
        used = true;
    }
    for (const SpeedKey &speed : SpeedKeys)
        if (key == speed.key && event->modifiers() == Qt::NoModifier) {
            GameState.MatchSpeed = SpeedFromIndex(SpeedTable::HumanMatches, speed.speedIndex);
            used = true;
        }
    // After any key the clock runs at the coach's speed, also in a section begun at the other one.
    interval_ = GameState.MatchSpeed;
    // The running timer gets the new interval here, while interval_ keeps it for the coming
    // restarts.
    MatchClock->SetInterval(interval_);
    return used;
}

bool TForm46::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto clicked = clickableSlots_.find(watched);
        if (clicked != clickableSlots_.end()) {
            MatchRowClick(clicked->second);
            // The click is used up here, so neither the label nor the base form handles it again.
            return true;
        }
    }
    return GameForm::eventFilter(watched, event);
}

void TForm46::closeEvent(QCloseEvent *event) {
    GameForm::closeEvent(event);
    // The base form may refuse to close; the screen then stays in play and its clock must go on.
    if (!event->isAccepted()) return;
    left_ = true;
    MatchClock->Stop();
}
