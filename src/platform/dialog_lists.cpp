/*
 * Sets up a player list and its stretching column: the grid comes first, the caller adds the
 * columns, and one of them can then be stretched by name.
 */
#include "platform/dialog_lists.h"

#include <QHeaderView>

#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/nx_grid.h"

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
    // A negative index counts as no such column and changes nothing, so call this after the
    // columns are in.
    if (int c = grid->ColumnIndex(column); c >= 0) grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
}

QString EnergyText(int energy) { return QString::number(energy) + "%"; }
