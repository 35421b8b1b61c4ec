/*
 * Dresses a match dialog and builds the parts placed on it at fixed rectangles. The form gets its
 * look and its closing rules first; title, crests and list are then added under the given parent,
 * each with an object name.
 */
#include "platform/dialog_parts.h"

#include <QHeaderView>
#include <QLabel>

#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/game_form.h"
#include "platform/html_captions.h"
#include "platform/nx_grid.h"

void StyleMatchDialog(GameForm &form, int width, int height) {
    StyleForm(form, width, height, DialogGreen());
    // Changing a window flag hides a window that is already shown, so style the dialog before
    // showing it.
    form.SetStayOnTop(true);
    form.SetSwallowAltF4(true);
}

HtmlLabel *AddDialogTitle(QWidget *parent, const QString &name, const QRect &geometry, const QString &text) {
    return AddHtmlLabel(parent, name, geometry, CentredShadowed(text), 13, TitleYellow());
}

QLabel *AddPictureBox(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &picture) {
    auto *box = new QLabel(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // The picture is stretched without keeping its proportions, so a box of another shape distorts
    // it.
    box->setScaledContents(true);
    box->setPixmap(picture);
    return box;
}

NxGrid *AddListGrid(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *grid = new NxGrid(parent);
    grid->setObjectName(name);
    grid->setGeometry(geometry);
    grid->setFont(GameFont(9));
    grid->SetHeaderVisible(false);
    grid->SetRowHeight(19);
    grid->SetRowColours(EvenRowColour(), OddRowColour());
    grid->SetSelectionColours(Qt::white, QColor(20, 90, 40));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

void StretchListColumn(NxGrid *grid, const QString &column) {
    // The resize mode may be set only on a section that exists, hence the check for a negative
    // index.
    if (int c = grid->ColumnIndex(column); c >= 0) grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
}

QString EnergyText(int energy) { return QString::number(energy) + "%"; }
