// The main window's controls and their places, laid out for a screen 800 pixels wide and scaled to
// the screen; the captions of the language in use.
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <algorithm>

#include "club/screens/main_window.h"
#include "club/squad_grid.h"
#include "platform/colours.h"
#include "platform/cylinder_gauge.h"
#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/gradient_panel.h"
#include "platform/gradient_text_label.h"
#include "platform/html_captions.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_label.h"
#include "platform/picture_list.h"
#include "platform/screen_cursors.h"
#include "platform/screen_metrics.h"
#include "state/language.h"
#include "state/tables.h"

namespace {
// The constructor gives the form this same height as a plain 600, so the two must change together.
constexpr int DesignHeight = 600;
constexpr int BarHeight = 65;
// The left column (player, head-to-head and next-match panels) and the squad grid beside it.
constexpr int LeftColumn = 5, LeftWidth = 290;
// The grid starts 5 pixels right of the left column (5 + 290 = 295) and ends at 795, 5 short of
// the design width. Its foot at 146 + 390 = 536 leaves 8 pixels above CountersTop.
const QRect GridPlace{300, 146, 495, 390};
constexpr int CountersTop = 544;
// The clickable labels' cursor, made from the "cursor5" picture.
constexpr int HandCursor = 10;

QPixmap Icon(const QString &name) { return QPixmap(":/icons/" + name + ".png"); }

// White is only the starting colour: RefreshHeader gives the club's text colour to the labels
// listed in TextColourLabels, so a new panel label must be added there or it stays white. With
// word wrap off, a line ends only where its HTML breaks it.
HtmlLabel *PanelLabel(QWidget *parent, const QString &name, const QRect &geometry, int pointSize = 8) {
    HtmlLabel *label = AddHtmlLabel(parent, name, geometry, {}, pointSize, Qt::white, false);
    label->SetWordWrap(false);
    return label;
}

// A picture that can be clicked. It takes the hand cursor as it is made, so the constructor
// installs that cursor before it calls CreateControls.
PictureLabel *Picture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &picture) {
    auto *label = new PictureLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(picture);
    label->setCursor(ScreenCursors::Cursor(HandCursor));
    return label;
}

// A picture that fills its label: with scaled contents it is stretched to whatever size
// ScaleToScreen later gives the label.
QLabel *PlainPicture(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    return label;
}

// The plain shadow makes Qt draw the line in the palette's WindowText colour, which RefreshHeader
// sets to the club's text colour.
QFrame *Rule(QWidget *parent, const QString &name, const QRect &geometry, QFrame::Shape shape) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// The squad grid's columns: name, kind, header text (0 none) and width at 800 pixels (0 hidden).
struct SquadColumn {
    // The key by which the grid's other calls address the column; the widths in ScaleToScreen and
    // the sorting list below repeat these strings and must match them.
    const char *name;
    GridColumnKind kind;
    // The number handed to LanguageString; with 0 ApplyLanguageTexts sets no header.
    int header;
    int width;
};
// The visible widths add up to 471 of the grid's 495 pixels, which leaves 24 over, so widening one
// column at the design size soon uses up the room. The columns of width 0 (id, passet, salariot,
// nxstatus) are in the grid but not shown.
constexpr SquadColumn SquadColumns[] = {
    {"id", GridColumnKind::Number, 0, 0},           {"status", GridColumnKind::Image, 0, 20},
    {"posicaojog", GridColumnKind::Text, 128, 50},  {"condicao", GridColumnKind::Image, 0, 18},
    {"nome", GridColumnKind::Text, 129, 78},        {"funcaojog", GridColumnKind::Text, 130, 30},
    {"forca", GridColumnKind::Number, 131, 24},     {"energia", GridColumnKind::Progress, 132, 36},
    {"salario", GridColumnKind::Text, 133, 55},     {"passe", GridColumnKind::Text, 134, 60},
    {"gols", GridColumnKind::Text, 135, 22},        {"habilidades", GridColumnKind::Text, 136, 36},
    {"idade", GridColumnKind::Text, 137, 22},       {"moral", GridColumnKind::Image, 138, 20},
    {"passet", GridColumnKind::Number, 0, 0},       {"salariot", GridColumnKind::Number, 0, 0},
    {"nxstatus", GridColumnKind::Number, 0, 0},
};
// The columns whose header click the grid sorts on its own; the window handles posicaojog,
// salario and passe itself.
constexpr const char *GridSortedColumns[] = {"status", "condicao", "nome", "funcaojog", "forca",
                                             "energia", "gols", "habilidades", "idade", "moral"};

PictureList NumberedPictures(const QString &folder, int first, int last) {
    PictureList pictures;
    pictures.LoadNumbered(folder, first, last, "png");
    return pictures;
}
// The picture lists of the grid: shirt numbers, availability marks and morale faces.
const PictureList &MainWindowShirtNumbers() {
    // Loaded at the first call and kept until the program ends, as are the two lists below. The
    // grid is handed a plain pointer to each, which therefore stays valid when one main window
    // closes and another opens.
    static const PictureList list = NumberedPictures(":/lists/shirtnumbers", 0, 28);
    return list;
}
const PictureList &MainWindowMarks() {
    static const PictureList list = NumberedPictures(":/lists/marks", 0, 15);
    return list;
}
const PictureList &MainWindowMoraleFaces() {
    static const PictureList list = NumberedPictures(":/lists/morale", 0, 10);
    return list;
}
}  // namespace

// Gives the controls their design places; most captions follow in ApplyLanguageTexts, and
// ScaleToScreen then fits the places to the screen. The menus, the command connections and both of
// those steps use the pointers set here, so this has to come first.
void TForm13::CreateControls() {
    // The background is created before its siblings because Qt stacks later children on top; made
    // last, it would cover the controls.
    Gradient1 = new GradientPanel(this);
    Gradient1->setObjectName("Gradient1");
    Gradient1->setGeometry(0, 0, DesignWidth, DesignHeight);
    Gradient1->SetStyle(GradientStyle::Radial);
    Gradient1->SetRadialOrigin({0, 1});
    nova_barra = PlainPicture(this, "nova_barra", {0, 0, DesignWidth, BarHeight});
    nova_barra->setPixmap(QPixmap(":/pictures/nova_barra.png"));
    // Without tracking, Qt reports mouse moves only while a button is held. With it, plain moves
    // over the bar reach the window's eventFilter as well.
    nova_barra->setMouseTracking(true);
    nova_barra->installEventFilter(this);
    CreateHeader();
    CreateSquadGrid();
    CreatePlayerPanel();
    CreateHeadToHeadPanel();
    CreateNextMatchBlock();
    CreateCounters();
}

void TForm13::CreateHeader() {
    escudo = PlainPicture(this, "escudo", {10, 70, 66, 66});
    nometime = new GradientTextLabel(this);
    nometime->setObjectName("nometime");
    nometime->setGeometry(86, 68, 370, 36);
    nometime->setFont(GameFont(20, true));
    // The x of 460 lasts only until the first RefreshHeader, which puts the picture after the
    // club's name and keeps the y.
    imgmoral = PlainPicture(this, "imgmoral", {460, 78, 16, 16});
    lb_tec = PanelLabel(this, "lb_tec", {86, 104, 300, 18}, 9);
    lb_infot = PanelLabel(this, "lb_infot", {86, 122, 360, 18}, 9);
    lab_data = PanelLabel(this, "lab_data", {630, 70, 160, 18}, 10);
    // Each caption has the x and width of the gauge beneath it: lb_cd ends at 96 + 14 = 110 and
    // bar1 begins at 112. Move the two together.
    lb_cd = PanelLabel(this, "lb_cd", {480, 96, 150, 14});
    lb_ct = PanelLabel(this, "lb_ct", {640, 96, 150, 14});
    bar1 = new CylinderGauge(this);
    bar1->setObjectName("bar1");
    bar1->setGeometry(480, 112, 150, 22);
    bar2 = new CylinderGauge(this);
    bar2->setObjectName("bar2");
    bar2->setGeometry(640, 112, 150, 22);
}

void TForm13::CreateSquadGrid() {
    gridview1 = new NxGrid(this);
    gridview1->setObjectName("gridview1");
    gridview1->setGeometry(GridPlace);
    gridview1->SetRowHeight(20);
    // A header widens any section below its minimum size, and Qt's default minimum depends on the
    // style. At 14 the narrow columns, such as condicao with 18, keep the width they are given.
    gridview1->horizontalHeader()->setMinimumSectionSize(14);
    // A right click now only emits a signal from the grid, and the window has to open the squad
    // menu itself.
    gridview1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const SquadColumn &c : SquadColumns) {
        gridview1->AddColumn(c.name, c.kind);
        // Sorting is switched off for each column first, then on for those in GridSortedColumns,
        // so a new column stays unsortable until it is named there.
        gridview1->SetSortable(c.name, false);
        if (c.width > 0) gridview1->SetColumnWidth(c.name, c.width);
        else gridview1->SetColumnVisible(c.name, false);
    }
    for (const char *column : GridSortedColumns) gridview1->SetSortable(column, true);
    gridview1->SetPictures("status", &MainWindowShirtNumbers());
    gridview1->SetPictures("condicao", &MainWindowMarks());
    gridview1->SetPictures("moral", &MainWindowMoraleFaces());
    gridview1->SetRowColours(ToQColor(WindowsWhite), ToQColor(SquadGridOddRowColour));
}

void TForm13::CreatePlayerPanel() {
    Shape2 = Rule(this, "Shape2", {LeftColumn, 146, LeftWidth, 198}, QFrame::Box);
    lb_infojogn = PanelLabel(this, "lb_infojogn", {LeftColumn + 6, 150, 240, 20}, 10);
    Image4 = Picture(this, "Image4", {LeftColumn + LeftWidth - 30, 148, 24, 24}, Icon("history"));
    Shape1 = Rule(this, "Shape1", {LeftColumn + 6, 173, LeftWidth - 12, 1}, QFrame::HLine);
    // The flag spans x 239 to 259 and so lies over the last 12 pixels of lb_infojogn, which ends
    // at 251. Being created later, it is painted on top.
    Image1 = PlainPicture(this, "Image1", {LeftColumn + LeftWidth - 56, 152, 20, 14});
    lb_infojog = PanelLabel(this, "lb_infojog", {LeftColumn + 6, 178, LeftWidth - 12, 162});
    // Three buttons of 94 pixels with two gaps of 4 fill the column exactly: 282 + 8 = 290.
    btvender = AddButton(this, "btvender", {LeftColumn, 348, 94, 24}, {});
    btalterasal = AddButton(this, "btalterasal", {LeftColumn + 98, 348, 94, 24}, {});
    btaposenta = AddButton(this, "btaposenta", {LeftColumn + 196, 348, 94, 24}, {});
    // The fourth button has its own row under the three and starts hidden.
    Button4 = AddButton(this, "Button4", {LeftColumn, 376, LeftWidth, 22}, {});
    Button4->hide();
}

void TForm13::CreateHeadToHeadPanel() {
    // This frame covers the player panel and its buttons: it runs from 146 to 404, past the foot
    // of Button4 at 398 and short of the next-match block at 408. Its labels and pictures are its
    // children, so their places count from its corner and one hide or show acts on all of them.
    p_conf = new QFrame(this);
    p_conf->setObjectName("p_conf");
    p_conf->setGeometry(LeftColumn, 146, LeftWidth, 258);
    p_conf->setFrameShape(QFrame::Box);
    lb_conf1 = PanelLabel(p_conf, "lb_conf1", {6, 4, LeftWidth - 12, 18});
    Shape5 = Rule(p_conf, "Shape5", {6, 24, LeftWidth - 12, 1}, QFrame::HLine);
    lb_conf2 = PanelLabel(p_conf, "lb_conf2", {6, 28, LeftWidth - 12, 50});
    lb_conf3 = PanelLabel(p_conf, "lb_conf3", {6, 108, LeftWidth - 12, 60});
    lb_conf4 = PanelLabel(p_conf, "lb_conf4", {6, 183, LeftWidth - 12, 18});
    pimg = PlainPicture(p_conf, "pimg", {6, 203, 24, 24});
    pimg2 = PlainPicture(p_conf, "pimg2", {6, 233, 24, 24});
    lb_conft1 = PanelLabel(p_conf, "lb_conft1", {46, 203, LeftWidth - 52, 20});
    lb_conft2 = PanelLabel(p_conf, "lb_conft2", {46, 233, LeftWidth - 52, 20});
    for (HtmlLabel *label : {lb_conf3, lb_conft1, lb_conft2}) label->setCursor(ScreenCursors::Cursor(HandCursor));
    p_conf->hide();
}

void TForm13::CreateNextMatchBlock() {
    Image12 = PlainPicture(this, "Image12", {LeftColumn, 408, LeftWidth, 20});
    Image12->setFrameShape(QFrame::HLine);
    TntLabel1 = PanelLabel(this, "TntLabel1", {LeftColumn + 6, 408, 200, 18}, 10);
    esc1 = PlainPicture(this, "esc1", {15, 428, 48, 48});
    // The width is what remains of the left column from x 72: 5 + 290 - 72 = 223, so the text ends
    // at 295 with the panels above.
    lb_infonext = PanelLabel(this, "lb_infonext", {72, 443, LeftColumn + LeftWidth - 72, 50});
    btjogar = AddButton(this, "btjogar", {15, 498, 150, 34}, {});
    btjogar->setFont(GameFont(12, true));
    Image13 = Picture(this, "Image13", {196, 504, 24, 24}, Icon("headtohead"));
    Image13->setToolTip(QString::fromUtf8("Histórico confrontos"));
    icon_arbitro = Picture(this, "icon_arbitro", {236, 504, 24, 24}, Icon("referee"));
}

// Each counter is a picture with its text beside it. ScaleToScreen repeats the gaps of labmoney,
// label32 and lb_total, and FitToScreen lists the controls made here by name, so a counter added
// or moved here may need a change in both.
void TForm13::CreateCounters() {
    Image10 = Picture(this, "Image10", {LeftColumn, CountersTop + 4, 16, 16}, Icon("colours"));
    lb_cores = PanelLabel(this, "lb_cores", {LeftColumn + 16, CountersTop + 4, 150, 18}, 9);
    Image9 = Picture(this, "Image9", {300, CountersTop, 24, 24}, Icon("money"));
    labmoney = PanelLabel(this, "labmoney", {330, CountersTop + 3, 150, 18}, 10);
    imgj = Picture(this, "imgj", {480, CountersTop, 24, 24}, Icon("mail"));
    imgj->setToolTip("Abrir caixa de emails (F7)");
    label32 = PanelLabel(this, "label32", {510, CountersTop + 3, 150, 18}, 9);
    Image5 = PlainPicture(this, "Image5", {670, CountersTop, 24, 24});
    Image5->setPixmap(Icon("stats"));
    lb_total = PanelLabel(this, "lb_total", {705, CountersTop + 3, 90, 18}, 9);
    Label23 = PanelLabel(this, "Label23", {LeftColumn, 580, 500, 16}, 7);
    for (HtmlLabel *label : {lb_tec, lb_cores, label32, labmoney}) label->setCursor(ScreenCursors::Cursor(HandCursor));
}

void TForm13::ApplyLanguageTexts() {
    TntLabel1->SetHtml(Shadowed("<b>" + LanguageString(67) + "</b>"));
    // Moves the title to 408 + 6 = 414, just below the top of the strip. The 6 is in design
    // pixels, so this must run before ScaleToScreen.
    TntLabel1->move(TntLabel1->x(), Image12->y() + 6);
    btvender->setText(LanguageString(63));
    btalterasal->setText(LanguageString(64));
    btaposenta->setText(LanguageString(65));
    Button4->setText(LanguageString(66));
    btjogar->setText(LanguageString(68));
    // This caption stands only until the first RefreshHeader writes the club's cash over it;
    // label32 likewise gets the mail text.
    labmoney->SetHtml(LanguageString(69));
    lb_cores->SetHtml(Shadowed(LanguageString(69)));
    lb_cd->SetHtml(LanguageString(47));
    lb_ct->SetHtml(LanguageString(48));
    label32->SetHtml(Shadowed(LanguageString(72)));
    for (const SquadColumn &c : SquadColumns)
        if (c.header) gridview1->SetHeader(c.name, LanguageString(c.header));
}

// The general scaling comes first and the steps after it correct its result: grid fonts, column
// widths, the gaps beside the icons and last the spare height. Running it a second time would
// scale places that are already scaled.
void TForm13::ScaleToScreen() {
    const QSize screen = PrimaryScreenSize();
    const int w = screen.width();
    ratio_ = LargeScreenScale(w, screen.height());
    ScaleWidget(this, ratio_);
    // The grid keeps its rows of 20 pixels and its text at the design size: the larger screens give
    // it room for more of each cell instead.
    gridview1->setFont(GameFont(8));
    gridview1->horizontalHeader()->setFont(GameFont(8));
    // The columns keep their share of the grid; the Part's widths override some of them.
    for (const SquadColumn &c : SquadColumns)
        if (c.width > 0) gridview1->SetColumnWidth(c.name, ScaleValue(c.width, ratio_));
    // In this language the moral column is given up, and on the larger standard screens
    // habilidades and posicaojog get more width.
    const bool wideScript = LanguageId == 57;
    if (wideScript) gridview1->SetColumnVisible("moral", false);
    struct Widths {
        int nome, gols, energia, habilidades;
    };
    // These widths are screen pixels and do not pass through ScaleValue; they replace the scaled
    // widths of the four columns, while the others keep theirs.
    auto setWidths = [this](const Widths &widths) {
        gridview1->SetColumnWidth("nome", widths.nome);
        gridview1->SetColumnWidth("gols", widths.gols);
        gridview1->SetColumnWidth("energia", widths.energia);
        gridview1->SetColumnWidth("habilidades", widths.habilidades);
    };
    const bool standard = IsStandardScreen();
    // The tests build on each other. A standard screen 800 wide keeps the scaled widths, one 1024
    // wide stops at this set (nome 100, energia 80), and one 1280 wide goes on to the next, which
    // overwrites it with 120 and 110. The posicaojog width of 65 is set only here and stays in
    // force for the wider screens too.
    if (w > DesignWidth && standard) {
        setWidths({100, 30, 80, wideScript ? 65 : 55});
        if (wideScript) gridview1->SetColumnWidth("posicaojog", 65);
    }
    if (w > 1024 && standard) setWidths({120, 30, 110, wideScript ? 100 : 60});
    // Restores the design gaps, 330 - 300 = 30 here and 705 - 670 = 35 for lb_total, measured from
    // the icon's scaled x, so the text keeps its distance from its own icon.
    labmoney->move(Image9->x() + ScaleValue(30, ratio_), labmoney->y());
    label32->move(imgj->x() + ScaleValue(30, ratio_), label32->y());
    lb_total->move(Image5->x() + ScaleValue(35, ratio_), lb_total->y());
    // Coming after the standard-screen tests, this set has the last word on a wide screen and is
    // the same for each language.
    if (IsWideScreen()) setWidths({100, 30, 80, 55});
    icon_arbitro->move(Image13->x() + ScaleValue(40, ratio_), icon_arbitro->y());
    // Must stay last: it measures what the scaled form leaves free, and then moves controls that
    // have to be in their final scaled places.
    FitToScreen();
}

// The window covers the whole screen: the height that the scaled design leaves below it (a 5:4
// screen, an unlisted size) goes to the squad grid, and the counters stay at the foot.
void TForm13::FitToScreen() {
    const QSize screen = PrimaryScreenSize();
    // Both remainders are taken before setFixedSize, after which the form is as large as the
    // screen and they would be 0. A form scaled to 1280 by 960 on a screen of 1280 by 1024 gives 0
    // and 64. A screen smaller than the form counts as 0, so the grid is not shrunk.
    const int extraWidth = std::max(0, screen.width() - width());
    const int extra = std::max(0, screen.height() - height());
    SetPlacement(Placement::AsPlaced);
    setFixedSize(screen);
    move(0, 0);
    Gradient1->setGeometry(rect());
    // Only the right and bottom edges move, so the grid keeps its place beside the left column and
    // takes the spare width as well as the height.
    gridview1->setGeometry(gridview1->geometry().adjusted(0, 0, extraWidth, extra));
    // The counters go down by as much as the grid grew, which keeps the gap between them. The
    // list's type is spelled out because its pointers are of different classes and would not
    // deduce to one.
    for (QWidget *counter : std::initializer_list<QWidget *>{Image10, lb_cores, Image9, labmoney, imgj, label32,
                                                             Image5, lb_total, Label23})
        counter->move(counter->x(), counter->y() + extra);
}
