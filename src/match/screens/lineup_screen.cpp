/*
 * Edits a team's line-up on the sheet in sheet_ and draws it twice, as shirts on the pitch and as
 * rows of the squad list. Dragging a shirt, dragging a row or choosing a formation changes the
 * sheet first, and the shirts and rows concerned are then redrawn from it. The tactic and player
 * combos do not go through the sheet's shirts but call the team's functions at once. Rows are tied
 * to the sheet by the player number in a hidden column. PlayClick hands the sheet to PlayLineup,
 * and BackClick leaves without playing.
 */
#include "match/screens/lineup_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "club/squad_goals.h"
#include "match/automatic_selection.h"
#include "match/engine_access.h"
#include "match/lineup_drops.h"
#include "match/lineup_play.h"
#include "match/position_codes.h"
#include "match/saved_lineup.h"
#include "match/shirt_labels.h"
#include "match/team_tactics.h"
#include "match/turn_handover.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/message_box_form.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/pitch_panel.h"
#include "platform/screen_cursors.h"
#include "platform/screen_registry.h"
#include "platform/text_width.h"
#include "state/codepage.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/money.h"
#include "state/text_format.h"

namespace {
constexpr int FormWidth = 905;
constexpr int FormHeight = 605;
// The dark green of the squad panel and the combos' face.
const QColor PanelGreen(71, 145, 51);
const QColor ComboText(200, 240, 90);

// The pictures of a grid column: status icons 0..88, condition marks 0..15.
PictureList NumberedPictures(const QString &folder, int last) {
    // The last number is included, so 88 loads 89 pictures, from 0 to 88.
    PictureList pictures;
    pictures.LoadNumbered(folder, 0, last, "png");
    return pictures;
}

const PictureList &StatusPictures() {
    // Loaded once and kept for the life of the program, because the grid is given a pointer to
    // this list.
    static const PictureList list = NumberedPictures(":/lists/status", 88);
    return list;
}

const PictureList &ConditionPictures() {
    static const PictureList list = NumberedPictures(":/lists/marks", 15);
    return list;
}

QString Text(const std::u16string &text) { return QString::fromStdU16String(text); }

QPoint Point(const TPitchPoint &p) { return {p.X, p.Y}; }

// Short names are measured in the number labels' font.
const TextWidth &NameWidth() {
    // Measured on first use, when the application object that Qt fonts need already exists.
    static const TextWidth width = FontTextWidth(QFont("Arial", 8));
    return width;
}

QString PlayerName(const TPlayer &p) { return Text(Cp1252ToUtf16(p.Name.view())); }

// Two equal characteristics are written once, by their long name, and the hint is left untouched.
// Two different ones give the short names in the narrow cell and the long names, joined by a
// slash, in the hint. A code outside 0 to 13 gives an empty name.
QString TraitsCell(const TPlayer &p, QString &hint) {
    auto name = [](const std::array<std::u16string, 14> &names, int32_t c) {
        return c >= 0 && c < 14 ? Text(names[static_cast<std::size_t>(c)]) : QString();
    };
    if (p.Characteristic1 == p.Characteristic2) return name(TraitLongNames, p.Characteristic1);
    hint = name(TraitLongNames, p.Characteristic1) + "/" + name(TraitLongNames, p.Characteristic2);
    return name(TraitShortNames, p.Characteristic1) + "/" + name(TraitShortNames, p.Characteristic2);
}

// The price the list shows: the asking price of a player for sale, else his market value.
int64_t PriceOf(const TPlayer &p) { return CurrencyToUnits(p.ForSale ? p.AskingPrice : p.MarketValue); }

// Both pairs of palette roles are set, because a combo box can draw its closed face and its open
// list from different ones.
HtmlComboBox *AddCombo(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *combo = new HtmlComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    combo->setFont(GameFont(8, true));
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Button, PanelGreen);
    palette.setColor(QPalette::ButtonText, ComboText);
    palette.setColor(QPalette::Base, PanelGreen);
    palette.setColor(QPalette::Text, ComboText);
    combo->setPalette(palette);
    return combo;
}
}  // namespace

TForm87::TForm87(int32_t team, bool nationalMode, QWidget *parent) : GameForm(parent) {
    setObjectName("TForm87");
    SetFixedFormSize(FormWidth, FormHeight);
    ScreenCursors::InstallDragCursors();
    // The sheet must be open before the controls are made: the combos read its team and squad
    // while they are built. The grid and the pitch are filled last, once both widgets exist.
    sheet_ = OpenLineupSheet(team, nationalMode);
    CreateControls();
    FillSquadGrid();
    RedrawShirts();
}

void TForm87::CreateControls() {
    Panel1 = new PitchPanel(this);
    Panel1->move(2, 2);
    // An empty shirt gives 0. The sheet is read at each call, so the answer follows the latest
    // change.
    Panel1->DragCursor = [this](int shirt) { return ShirtHolds(sheet_, shirt) ? DragCursorOfShirt(shirt) : 0; };
    Panel1->ShowsOverlay = [](int shirt) { return ShirtMovesOnPitch(shirt); };
    Panel1->Dropped = [this](int shirt, const PitchDropTarget &target) { ShirtDropped(shirt, target); };
    Label2 = AddLabel(this, "Label2", {476, 4, 420, 20}, {}, {TitleYellow(), 9, true, Qt::AlignRight | Qt::AlignVCenter});
    CreateSquadGrid();
    CreateCombos();
    ckescalacao = new QCheckBox(this);
    ckescalacao->setObjectName("ckescalacao");
    ckescalacao->setGeometry(476, 578, 18, 18);
    // Set before the signal is connected, so opening the screen does not write the option back.
    ckescalacao->setChecked(GameState.KeepLineup != 0);
    connect(ckescalacao, &QCheckBox::toggled, this, [](bool on) { SetKeepLineup(on); });
    label32 = new HtmlLabel("<shad>" + LanguageString(281) + "</shad>", this);
    label32->setObjectName("label32");
    label32->setGeometry(498, 578, 190, 18);
    label32->setFont(GameFont(9, true));
    label32->SetTextColour(Qt::white);
    label32->SetShadow(Qt::black, 1);
    bt_voltar = AddButton(this, "bt_voltar", {700, 570, 96, 30}, LanguageString(298));
    bt_jogar = AddButton(this, "bt_jogar", {804, 570, 96, 30}, LanguageString(299));
    connect(bt_voltar, &GradientButton::clicked, this, &TForm87::BackClick);
    connect(bt_jogar, &GradientButton::clicked, this, &TForm87::PlayClick);
}

// Builds the squad list from one table of columns. Columns of width 0 are hidden but still hold
// values, such as the id by which rows are found again.
void TForm87::CreateSquadGrid() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(476, 26, 421, 429);
    Panel2->setAutoFillBackground(true);
    QPalette palette = Panel2->palette();
    palette.setColor(QPalette::Window, PanelGreen);
    Panel2->setPalette(palette);
    gridview1 = new NxGrid(Panel2);
    gridview1->setObjectName("gridview1");
    gridview1->setGeometry(10, 10, 401, 409);
    gridview1->SetRowHeight(19);
    gridview1->SetSelectionColours(Qt::white, QColor(20, 90, 40));
    // The header enforces a minimum width of its own, which could stop columns such as condicao
    // from being as narrow as 20 pixels.
    gridview1->horizontalHeader()->setMinimumSectionSize(16);
    gridview1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    struct Column {
        const char *name;
        GridColumnKind kind;
        int header;  // language text, 0 for none
        int width;   // 0: hidden
    };
    // In language 57 the position column grows from 40 to 70 pixels and the name column shrinks
    // from 76 to 70.
    const bool wide = LanguageId == 57;
    const Column columns[] = {
        {"id", GridColumnKind::Number, 0, 0},           {"status", GridColumnKind::Image, 0, 26},
        {"posicaojog", GridColumnKind::Text, 128, wide ? 70 : 40}, {"condicao", GridColumnKind::Image, 0, 20},
        {"nome", GridColumnKind::Text, 129, wide ? 70 : 76}, {"funcaojog", GridColumnKind::Text, 0, 0},
        {"forca", GridColumnKind::Number, 131, 28},      {"energia", GridColumnKind::Progress, 132, 52},
        {"lado", GridColumnKind::Text, 130, 36},         {"passe", GridColumnKind::Text, 0, 0},
        {"gols", GridColumnKind::Number, 135, 28},       {"habilidades", GridColumnKind::Text, 136, 48},
        {"idade", GridColumnKind::Number, 137, 28},      {"moral", GridColumnKind::Number, 0, 0},
        {"passet", GridColumnKind::Number, 0, 0},        {"salariot", GridColumnKind::Number, 0, 0},
        {"nxstatus", GridColumnKind::Number, 0, 0},
    };
    for (const Column &c : columns) {
        gridview1->AddColumn(c.name, c.kind, c.header ? LanguageString(c.header) : QString());
        if (c.width > 0) gridview1->SetColumnWidth(c.name, c.width);
        else gridview1->SetColumnVisible(c.name, false);
    }
    gridview1->SetPictures("status", &StatusPictures());
    gridview1->SetPictures("condicao", &ConditionPictures());
    gridview1->SetProgressBar("energia", QColor(60, 170, 60));
    // The status picture's hint is also shown as text above the list when a row is selected.
    connect(gridview1, &NxGrid::rowSelected, this, [this](int row) {
        Label2->setText(gridview1->Hint("status", row));
    });
    // In Qt's item views the mouse events go to the viewport, so a filter on the grid itself would
    // not see the drag.
    gridview1->viewport()->installEventFilter(this);
}

// Builds the captions and the six combos. Each combo gets its items and opening value first and
// its handler last, so that filling it does not count as a choice by the coach.
void TForm87::CreateCombos() {
    struct Caption {
        QLabel **label;
        const char *name;
        QRect geometry;
        int text;
    };
    const Caption captions[] = {
        {&lab1, "lab1", {476, 460, 200, 14}, 282}, {&lab2, "lab2", {476, 496, 200, 14}, 283},
        {&lab4, "lab4", {476, 532, 200, 14}, 284}, {&lab5, "lab5", {690, 460, 200, 14}, 285},
        {&lab3, "lab3", {690, 496, 200, 14}, 286}, {&lab6, "lab6", {690, 532, 200, 14}, 287},
    };
    for (const Caption &c : captions)
        *c.label = AddLabel(this, c.name, c.geometry, LanguageString(c.text), {Qt::white, 8, true});
    combtat = AddCombo(this, "combtat", {476, 475, 200, 20});
    comboej = AddCombo(this, "comboej", {476, 511, 200, 20});
    combomarc = AddCombo(this, "combomarc", {476, 547, 200, 20});
    combo_cataq = AddCombo(this, "combo_cataq", {690, 475, 207, 20});
    combo2 = AddCombo(this, "combo2", {690, 511, 207, 20});
    combo1 = AddCombo(this, "combo1", {690, 547, 207, 20});
    // Formation names are read from 1, so item 0 is formation 1; FormationChosen adds the 1 back.
    for (int n = 1; n <= FormationCount; ++n) combtat->AddHtmlItem(QString::fromUtf8(FormationNames[n].data(), FormationNames[n].size()));
    // The screen opens with formation 4 placed and no formation shown: only a choice selects.
    combtat->setCurrentIndex(-1);
    // If this were connected earlier, filling the list would start an automatic selection and
    // overwrite the line-up the sheet was opened with.
    connect(combtat, &QComboBox::currentIndexChanged, this, &TForm87::FormationChosen);
    struct Tactic {
        HtmlComboBox *combo;
        TacticOption option;
    };
    for (const Tactic &t : {Tactic{comboej, TacticOption::PlayStyle}, Tactic{combomarc, TacticOption::Marking},
                            Tactic{combo_cataq, TacticOption::CounterAttack}}) {
        for (int v = 0; v < TacticValueCount(t.option); ++v)
            t.combo->AddHtmlItem(LanguageString(TacticOptionText(t.option, v)));
        t.combo->setCurrentIndex(TacticValue(sheet_.Team, t.option));
        // The handler needs its own copy, since t refers to an element that is gone once the loop
        // ends.
        const TacticOption option = t.option;
        connect(t.combo, &QComboBox::currentIndexChanged, this,
                [this, option](int index) { ChooseTactic(sheet_.Team, option, index); });
    }
    FillPlayerCombos();
}

// Fills both player combos with the same items in the same order and records each item's player in
// comboPlayers_, which turns an index back into a player number. It runs once, from CreateCombos:
// a second run would append the items again and connect the handlers twice.
void TForm87::FillPlayerCombos() {
    comboPlayers_.clear();
    for (const SquadRow &row : sheet_.Squad) {
        const TPlayer *p = PlayerRecord(row.Player);
        // Skipped before anything is added, so both combos and comboPlayers_ keep the same
        // indexes.
        if (!p) continue;
        const QString group = p->Position >= 0 && p->Position < 5 ? Text(PositionNames[static_cast<std::size_t>(p->Position)]) : QString();
        const QString item = Text(MarkupName(row.Player)) + " - " + group;
        combo1->AddHtmlItem(item);
        combo2->AddHtmlItem(item);
        comboPlayers_.push_back(row.Player);
    }
    const TTeam *team = TeamRecord(sheet_.Team);
    auto indexOf = [this](int32_t player) {
        for (std::size_t i = 0; i < comboPlayers_.size(); ++i)
            if (comboPlayers_[i] == player) return static_cast<int>(i);
        // A player who is not in the squad list shows the first item. The handlers are not
        // connected yet, so this does not change the team's choice.
        return 0;
    };
    if (team && !comboPlayers_.empty()) {
        combo2->setCurrentIndex(indexOf(team->SetPieceTaker));
        combo1->setCurrentIndex(indexOf(team->DesignatedPlayer));
    }
    // The range check also covers -1, the index of a combo with nothing selected.
    connect(combo2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < comboPlayers_.size()) ChooseSetPieceTaker(sheet_.Team, comboPlayers_[i]);
    });
    connect(combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < comboPlayers_.size())
            ChooseDesignatedPlayer(sheet_.Team, comboPlayers_[i]);
    });
}

// Rebuilds the list from the sheet's squad. Players without a record get no row, so the row number
// comes from AddRow and not from the place in the squad.
void TForm87::FillSquadGrid() {
    gridview1->ClearRows();
    for (const SquadRow &row : sheet_.Squad) {
        const TPlayer *p = PlayerRecord(row.Player);
        if (!p) continue;
        const int r = gridview1->AddRow();
        // Must be set before RefreshRow is called at the end of the loop, because that method
        // finds the row by this number.
        gridview1->SetNumber("id", r, row.Player);
        const int group = p->Position;
        // The group is checked for RoleNames as well, which is indexed by group first and role
        // second.
        if (group >= 0 && group < 5) {
            gridview1->SetCell("posicaojog", r, Text(PositionNames[static_cast<std::size_t>(group)]));
            if (p->Role >= 0 && p->Role < 5)
                gridview1->SetCell("funcaojog", r, Text(Cp1252ToUtf16(RoleNames[group][p->Role])));
        }
        gridview1->SetNumber("condicao", r, row.ConditionIcon);
        gridview1->SetCell("nome", r, PlayerName(*p));
        gridview1->SetNumber("forca", r, p->Strength);
        gridview1->SetNumber("energia", r, p->Energy);
        // Side 1 takes text 155 and side 0 text 153; other values leave the cell empty.
        gridview1->SetCell("lado", r, p->Side == 1 ? LanguageString(155) : (p->Side == 0 ? LanguageString(153) : QString()));
        // One price goes to three places: shortened to thousands in the cell, in full in its hint,
        // and as a plain number in the passet column.
        const int64_t price = PriceOf(*p);
        gridview1->SetCell("passe", r, QString::fromStdString(FormatInThousands(price)));
        gridview1->SetHint("passe", r, Text(FormatNumberWide(price)));
        gridview1->SetNumber("passet", r, static_cast<double>(price));
        // In national mode the goals cell is left unset.
        if (!sheet_.NationalMode) gridview1->SetNumber("gols", r, CountPlayerGoals(row.Player));
        QString traitsHint;
        gridview1->SetCell("habilidades", r, TraitsCell(*p, traitsHint));
        gridview1->SetHint("habilidades", r, traitsHint);
        gridview1->SetNumber("idade", r, p->Age);
        gridview1->SetNumber("moral", r, p->Morale + 7);
        RefreshRow(row.Player);
    }
}

// Updates the cells that follow the sheet: status picture, hint and state. Callers may pass the
// number from an empty shirt; a number that is not in the squad is ignored.
void TForm87::RefreshRow(int32_t player) {
    const SquadRow *row = FindSquadRow(sheet_, player);
    if (!row) return;
    // The row is searched for by id because a squad member without a record has no row, so grid
    // rows and squad places need not match.
    for (int r = 0; r < gridview1->RowCount(); ++r) {
        if (gridview1->CellInt("id", r) != player) continue;
        gridview1->SetNumber("status", r, StatusIcon(*row));
        gridview1->SetHint("status", r, Text(row->StatusHint));
        gridview1->SetNumber("nxstatus", r, row->State);
        return;
    }
}

void TForm87::RefreshRows() {
    for (const SquadRow &row : sheet_.Squad) RefreshRow(row.Player);
}

// Puts a shirt where the sheet says. A starter goes to the point of its position code and stays
// put if the code is not valid. A bench shirt has a fixed place by its number, the first after
// LastStarterShirt taking point 1, so an empty place leaves a gap.
void TForm87::PlaceShirt(int shirt) {
    const int32_t code = sheet_.Slots[shirt].Position;
    if (IsStarterShirt(shirt) && IsPositionCode(code)) Panel1->PlaceShirt(shirt, Point(PositionPoints[code]));
    if (IsSubstituteShirt(shirt)) Panel1->PlaceBenchShirt(shirt, Point(BenchShirtPoint(shirt - LastStarterShirt)));
}

// Redraws one shirt from its slot. It is placed before the player is checked, so an emptied shirt
// still moves to its square, and old labels are cleared so that the last player's name does not
// remain.
void TForm87::RedrawShirt(int shirt) {
    const LineupSlot &slot = sheet_.Slots[shirt];
    PlaceShirt(shirt);
    if (slot.Player <= 0) {
        Panel1->SetPicture(shirt, ShirtPicture::Empty);
        Panel1->ClearLabels(shirt);
        return;
    }
    Panel1->SetPicture(shirt, shirt == GoalkeeperShirt ? ShirtPicture::Goalkeeper
                                                       : (IsStarterShirt(shirt) ? ShirtPicture::Starter : ShirtPicture::Substitute));
    // Only a starter's label takes the position into account, so a starter must be redrawn when
    // moved even if the player is the same.
    const ShirtNameLabel name = IsStarterShirt(shirt)
                                    ? StarterNameLabel(slot.Player, slot.Position, NameWidth(), ShirtScreen::Lineup)
                                    : SubstituteNameLabel(slot.Player, NameWidth(), ShirtScreen::Lineup);
    Panel1->SetLabels(shirt, Text(name.Html), Text(name.Hint), Text(EnergyText(slot.Player)), Text(EnergyHint(slot.Player)),
                      Text(ShirtNumberText(slot.Player)));
}

// Draws the shirts at opening. With the keep option on, empty shirts are drawn as empty too;
// without it they are only put in place. A formation choice redraws every shirt in full instead.
void TForm87::RedrawShirts() {
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) {
        // Until a shirt is first filled it keeps its opening "--": only the placement is drawn.
        if (sheet_.Slots[shirt].Player > 0 || GameState.KeepLineup) RedrawShirt(shirt);
        else PlaceShirt(shirt);
    }
}

void TForm87::ShirtDropped(int shirt, const PitchDropTarget &target) {
    bool changed = false;
    if (target.What == PitchDropTarget::Kind::Shirt) {
        // Both players are noted before the drop, because afterwards the slots hold the new
        // arrangement and a replaced player could no longer be found there to have his row
        // refreshed.
        const int32_t moving = sheet_.Slots[shirt].Player;
        const int32_t other = sheet_.Slots[target.Shirt].Player;
        changed = DropShirtOnShirt(sheet_, shirt, target.Shirt);
        if (changed) {
            RedrawShirt(shirt);
            RedrawShirt(target.Shirt);
            RefreshRow(moving);
            RefreshRow(other);
        }
    } else if (target.What == PitchDropTarget::Kind::Pitch) {
        // The pixel becomes a position code, and the redraw places the shirt on that code's point,
        // so it snaps to the square. A refused drop redraws nothing.
        changed = DropShirtOnPitch(sheet_, shirt, PositionAtPoint(target.PitchPoint.x(), target.PitchPoint.y()));
        if (changed) RedrawShirt(shirt);
    }
}

// Puts the dragged squad player on the shirt under the mouse. The selected row identifies him,
// which works because SquadDragEvent holds the selection still during the drag. A drop anywhere
// but on a shirt is ignored.
void TForm87::SquadRowDropped(const QPoint &globalPosition) {
    const PitchDropTarget target = Panel1->TargetAt(globalPosition);
    const int row = gridview1->SelectedRow();
    if (target.What != PitchDropTarget::Kind::Shirt || row < 0) return;
    const int32_t player = gridview1->CellInt("id", row);
    // His earlier shirt and the player now on the target are read before the drop changes the
    // sheet. Both are needed afterwards, one to redraw the shirt he left and the other to refresh
    // the row of the man he replaced.
    const int old = FindSlotOfPlayer(sheet_, player);
    const int32_t standing = sheet_.Slots[target.Shirt].Player;
    if (!DropSquadPlayer(sheet_, player, target.Shirt)) return;
    if (old > 0) RedrawShirt(old);
    RedrawShirt(target.Shirt);
    RefreshRow(player);
    RefreshRow(standing);
}

// Has the whole sheet chosen again for the formation: item 3 asks for formation 4. Any shirt and
// any row's status may change, so all are redrawn. An index of -1 means nothing is chosen and is
// ignored.
void TForm87::FormationChosen(int index) {
    if (index < 0) return;
    AutoSelect(sheet_, index + 1);
    for (int shirt = 1; shirt <= SheetShirts; ++shirt) RedrawShirt(shirt);
    RefreshRows();
}

// Follows a drag of a squad row through press, move and release. Returning false lets the list
// handle the event as usual; returning true keeps it from the list.
bool TForm87::SquadDragEvent(QEvent *event) {
    // The viewport sees every kind of event; only the mouse's drive the drag.
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton) return false;
            pressed_ = true;
            draggingRow_ = false;
            pressPoint_ = mouse->position().toPoint();
            return false;  // the list selects the row under the press
        case QEvent::MouseMove:
            if (!pressed_) return false;
            // The press has already selected a row by now, and without one there is nothing to
            // drag. The distance is the horizontal plus the vertical movement, so with a start
            // distance of 10, a move of 6 right and 4 down begins the drag and a shaky click does
            // not.
            if (!draggingRow_ && gridview1->SelectedRow() >= 0 &&
                (mouse->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
                draggingRow_ = true;
                gridview1->viewport()->setCursor(ScreenCursors::Cursor(SquadRowDragCursor));
            }
            // While the button is down the selection stays on the row being dragged.
            return true;
        case QEvent::MouseButtonRelease: {
            if (!pressed_ || mouse->button() != Qt::LeftButton) return false;
            pressed_ = false;
            // A press and release without enough movement is an ordinary click and is left to the
            // list.
            if (!draggingRow_) return false;
            // The drag state and the cursor are reset before the drop is handled, so they are in
            // order whether or not the drop is accepted.
            draggingRow_ = false;
            gridview1->viewport()->unsetCursor();
            // Global coordinates are used because the target lies in the pitch panel, another
            // widget than the one that received the event.
            SquadRowDropped(mouse->globalPosition().toPoint());
            return true;
        }
        default: return false;
    }
}

// Passes on only the three mouse events the drag needs; all others, and those of other widgets, go
// to the base form.
bool TForm87::eventFilter(QObject *watched, QEvent *event) {
    if (watched == gridview1->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease))
        return SquadDragEvent(event);
    return GameForm::eventFilter(watched, event);
}

// Leaves without playing and stores the line-up first if the keep option is on. Tactics and
// players chosen in the combos were passed on when chosen, and going back does not undo them.
void TForm87::BackClick() {
    if (GameState.KeepLineup) StoreSavedLineup(sheet_);
    reject();
}

void TForm87::PlayClick() {
    const CommandResult result = PlayLineup(sheet_);
    // A refused line-up keeps the screen open for correction; a result with text number 0 is
    // refused without a message.
    if (!result.Done) {
        if (result.Text) ShowMessageForm(GetLanguageText(result.Text), this);
        return;
    }
    // Worked out only after the line-up has been accepted. This form is hidden and ended before
    // the next screen opens, and that screen gets this form's parent, not this form, as its own.
    handOver_ = HandOverAfterLineup(sheet_.NationalMode);
    hide();
    accept();
    OpenScreen(handOver_, parentWidget());
}

void TForm87::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // At a width of 905 the radius is 543, just short of the 544 or so from the centre to a
    // corner, so the yellow fades to full grey almost exactly at the corners.
    QRadialGradient gradient(rect().center(), rect().width() * 0.6);
    gradient.setColorAt(0, QColor(236, 226, 96));
    gradient.setColorAt(1, QColor(128, 128, 128));
    painter.fillRect(rect(), gradient);
    painter.setPen(QPen(FormFrameColour(), 2));
    // A pen 2 pixels wide is drawn half on either side of its line, so the rectangle is drawn in
    // by 1 to keep the whole frame inside the form.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
