/*
 * Builds one form out of the game's own controls, fills it with an invented club and saves its
 * picture as platform_demo.png. Small painted pixmaps go into picture lists, and grid cells and
 * HTML texts then refer to them by number, so the numbering of the lists has to agree with the
 * texts. The grid gets its columns before its rows, since cells are addressed by column name. The
 * form is grabbed only once everything is in place; the checks then cover the combo box's texts,
 * the size of the picture and one pixel of the selected row.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "platform/cylinder_gauge.h"
#include "platform/game_form.h"
#include "platform/gradient_button.h"
#include "platform/gradient_panel.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/nx_grid.h"
#include "platform/picture_list.h"
#include "platform/screenshots.h"
#include "state/dates.h"

namespace {

// The three bands are 5, 4 and 5 pixels high and fill the 14 exactly. The outline comes last so
// that it lies over them, and is given as 19 x 13 because a one-pixel pen draws a rectangle one
// pixel wider and higher than its size.
QPixmap Flag(QColor a, QColor b, QColor c) {
    QPixmap flag(20, 14);
    QPainter p(&flag);
    p.fillRect(0, 0, 20, 5, a);
    p.fillRect(0, 5, 20, 4, b);
    p.fillRect(0, 9, 20, 5, c);
    p.setPen(QColor(60, 60, 60));
    p.drawRect(0, 0, 19, 13);
    return flag;
}

// A small shirt with a number, as the squad lists show them.
QPixmap Shirt(QColor colour, int number) {
    QPixmap shirt(18, 16);
    // A new pixmap has undefined content; clearing it lets the row's colour show around the
    // shirt's outline.
    shirt.fill(Qt::transparent);
    QPainter p(&shirt);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    p.drawPolygon(QPolygon({{5, 0}, {13, 0}, {18, 4}, {15, 7}, {14, 6}, {14, 15}, {4, 15}, {4, 6}, {3, 7}, {0, 4}}));
    p.setPen(Qt::white);
    QFont font("DejaVu Sans", 5);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(4, 3, 10, 12), Qt::AlignCenter, QString::number(number));
    return shirt;
}

struct DemoPlayer {
    const char *position, *name;
    int strength, energy, age;
    CivilDate contract;
};

void FillSquad(NxGrid &grid) {
    const DemoPlayer squad[] = {
        {"Goleiro", "Ravel Ostian", 78, 100, 29, {2011, 6, 30}},
        {"Lateral", "Iker Maduén", 64, 85, 24, {2010, 12, 31}},
        {"Zagueiro", "Tomás Brevik", 71, 92, 33, {2012, 6, 30}},
        {"Meia", "Anselmo Quirt", 83, 67, 27, {2011, 1, 15}},
        {"Meia", "Lio Varanne", 58, 100, 19, {2013, 6, 30}},
        {"Atacante", "Dario Fentz", 88, 41, 31, {2010, 7, 31}},
        {"Atacante", "Nuno Pellar", 69, 77, 22, {2012, 12, 31}},
    };
    int number = 1;
    for (const DemoPlayer &p : squad) {
        int row = grid.AddRow();
        // The number doubles as an index into the shirt pictures: the first player gets 1, and
        // picture 0 is left blank by the caller.
        grid.SetNumber("status", row, number++);
        grid.SetCell("posicaojog", row, p.position);
        grid.SetCell("nome", row, p.name);
        grid.SetNumber("forca", row, p.strength);
        grid.SetNumber("energia", row, p.energy);
        grid.SetNumber("idade", row, p.age);
        // The limit itself still counts as blue: the player of 31 stays blue and the one of 33
        // turns red.
        grid.SetCellTextColour("idade", row, p.age > 31 ? QColor(Qt::red) : QColor(Qt::blue));
        grid.SetDate("contrato", row, EncodeDate(p.contract));
        grid.SetHint("nome", row, "Contrato expirado");
    }
    grid.SetCellTextColour("nome", 3, QColor(0, 128, 0), true);  // on loan here
    // Rows count from 0, so this is the third player; the pixel check at the end of the test looks
    // at the same row.
    grid.SelectRow(2);
}

// The order of the AddColumn calls fixes the column numbers: "nome" comes fourth and is column 3
// for the pixel check. The parent owns the grid. Nothing writes to column "n", whose kind is
// Increment.
NxGrid *SquadGrid(QWidget *parent, const PictureList *shirts) {
    auto *grid = new NxGrid(parent);
    grid->AddColumn("n", GridColumnKind::Increment, "#");
    grid->AddColumn("status", GridColumnKind::Image);
    grid->AddColumn("posicaojog", GridColumnKind::Text, "Posição");
    grid->AddColumn("nome", GridColumnKind::Text, "Nome");
    grid->AddColumn("forca", GridColumnKind::Number, "Força");
    grid->AddColumn("energia", GridColumnKind::Progress, "Energia");
    grid->AddColumn("idade", GridColumnKind::Number, "Idade");
    grid->AddColumn("contrato", GridColumnKind::Date, "Contrato");
    grid->SetPictures("status", shirts);
    grid->SetProgressBar("energia", QColor(30, 110, 200));
    // Only the first pair is spelled out, and its deduced type serves the rest of the list. The
    // widths add up to 574, just inside the 576 the grid is given later.
    for (auto [name, width] : {std::pair{"n", 26}, {"status", 28}, {"posicaojog", 84}, {"nome", 150},
                               {"forca", 54}, {"energia", 88}, {"idade", 54}, {"contrato", 90}})
        grid->SetColumnWidth(name, width);
    grid->SetSelectionColours(Qt::white, QColor(20, 80, 30));
    FillSquad(*grid);
    return grid;
}

// The parent deletes the label, so callers may drop the pointer. The geometry is relative to that
// parent: labels in the header count from its corner, not the form's.
HtmlLabel *Label(const QString &html, QWidget *parent, QRect geometry, int pointSize, QColor colour) {
    auto *label = new HtmlLabel(html, parent);
    label->setGeometry(geometry);
    label->setFont(QFont("DejaVu Sans", pointSize));
    label->SetTextColour(colour);
    return label;
}

}  // namespace

TEST(PlatformDemo, ScreenshotOfAFormWithEveryControl) {
    // Declared ahead of the form on purpose: locals are destroyed in reverse order, so the
    // controls holding pointers to these lists go first.
    PictureList flags, shirts;
    // Set picks the number itself, and 3 and 97 are the ones the language items name as idx:3 and
    // idx:97.
    flags.Set(3, Flag(QColor(0, 120, 60), QColor(250, 210, 0), QColor(0, 60, 160)));
    flags.Set(97, Flag(QColor(200, 20, 30), Qt::white, QColor(20, 40, 140)));
    // The blank picture takes number 0, so that shirt n ends up as picture n and idx:1 in the
    // events text shows shirt 1.
    shirts.Add(QPixmap());
    for (int n = 1; n <= 7; ++n) shirts.Add(Shirt(QColor(0, 110, 40), n));

    GameForm form;
    form.SetFixedFormSize(600, 420);
    form.SetBackgroundColour(QColor(16, 64, 32));

    auto *header = new GradientPanel(&form);
    header->setGeometry(0, 0, 600, 64);
    header->SetColours(QColor(60, 150, 70), QColor(8, 40, 20));
    header->SetStyle(GradientStyle::Radial);
    header->SetRadialOrigin({0.0, 1.0});
    auto *title = Label("<shad><b>Quorvanel FC</b></shad>", header, {14, 8, 300, 30}, 16, Qt::white);
    title->SetShadow(Qt::black, 2);
    Label("<shad><FONT color=\"#DFDF00\">Série A - 3º lugar</FONT><IND x=\"170\"><u>R. Almeida</u></shad>",
          header, {16, 38, 330, 20}, 9, Qt::white);
    Label("<p align=\"rigth\"><shad><b>$ 12 450 000</b></shad></p>", header, {380, 10, 204, 22}, 11,
          QColor(230, 255, 200));

    auto *board = new CylinderGauge(header);
    board->setGeometry(384, 38, 96, 16);
    board->SetValue(73);
    board->SetColour(QColor(40, 170, 60));
    auto *fans = new CylinderGauge(header);
    fans->setGeometry(488, 38, 96, 16);
    fans->SetValue(41);
    fans->SetColour(QColor(230, 140, 20));

    NxGrid *grid = SquadGrid(&form, &shirts);
    grid->setGeometry(12, 76, 576, 160);

    auto *events = Label(
        "<P align=\"left\"><FONT color=\"#DFDF00\" size=\"9\"><B><IMG src=\"idx:1\"> <shad>1x0 - Dario Fentz - 23' - 1º</shad></B></FONT></P>"
        "<P align=\"right\"><FONT color=\"#FFFFFF\" size=\"9\"><shad>Nuno Pellar 61' - 2º </shad><IMG src=\"idx:2\"></FONT></P>"
        "<FONT color=\"#C1C100\">Público<IND x=\"120\">38 412 pagantes &amp; 2 420 sócios</FONT>",
        &form, {12, 252, 360, 66}, 9, Qt::white);
    events->SetPictures(&shirts);

    auto *language = new HtmlComboBox(&form);
    language->SetPictures(&flags);
    language->AddHtmlItem("<img src=\"idx:97\"> English");
    language->AddHtmlItem("<img src=\"idx:3\"> Português");
    language->setGeometry(400, 256, 188, 26);
    EXPECT_EQ(language->itemText(1), "Português");  // what keyboard search sees
    // HtmlItem gives back the markup as it was added, while itemText above is stripped of it. With
    // two items, index 2 is past the end and yields an empty text.
    EXPECT_EQ(language->HtmlItem(0), "<img src=\"idx:97\"> English");
    EXPECT_EQ(language->HtmlItem(2), "");

    auto *back = new GradientButton("Voltar", &form);
    back->setGeometry(400, 370, 88, 34);
    back->SetColours(QColor(170, 60, 50), QColor(100, 20, 20));
    auto *play = new GradientButton("Jogar", &form);
    play->setGeometry(500, 370, 88, 34);
    QFont bold("DejaVu Sans", 10);
    bold.setBold(true);
    back->setFont(bold);
    play->setFont(bold);
    auto *disabled = new GradientButton("Leilão", &form);
    disabled->setGeometry(300, 370, 88, 34);
    disabled->setEnabled(false);

    auto *note = Label("<b>Ordem:</b> clique no título de uma coluna.<br>As cores e dicas seguem o jogador.",
                       &form, {12, 330, 280, 40}, 8, QColor(210, 230, 210));
    note->SetWordWrap(true);

    // grab renders the form and its children without a window being shown, so controls added after
    // this line would be missing from the picture.
    QImage shot = form.grab().toImage();
    ASSERT_TRUE(shot.save(ScreenshotFolder() + "/platform_demo.png"));
    // A grab is measured in device pixels, so this equals the form's size only at a scale factor
    // of 1.
    EXPECT_EQ(shot.size(), QSize(600, 420));
    // The selected row is drawn in the selection colour, the row under it in the odd-row cream.
    QRect selected = grid->visualRect(grid->model()->index(2, 3)).translated(grid->viewport()->mapTo(&form, QPoint()));
    // Sampled 3 pixels in from the right edge of the name cell, at half its height, to hit plain
    // background instead of letters or the border. The cell's rectangle is in viewport coordinates
    // and had to be moved into the form's first.
    EXPECT_EQ(shot.pixelColor(selected.right() - 3, selected.center().y()), QColor(20, 80, 30));
}
