/*
 * Builds a read-only grid from a list of column descriptions, then gives it the font, row colours
 * and row height its screens share.
 */
#include "platform/table_grid.h"

#include "platform/colours.h"
#include "platform/form_style.h"
#include "platform/nx_grid.h"

NxGrid *AddTableGrid(QWidget *parent, const QString &name, const QRect &geometry,
                     std::initializer_list<TableGridColumn> columns) {
    auto *grid = new NxGrid(parent);
    grid->setObjectName(name);
    grid->setGeometry(geometry);
    grid->setFont(GameFont(8));
    for (const TableGridColumn &c : columns) {
        grid->AddColumn(c.Name, c.Kind, c.HeaderText ? LanguageString(c.HeaderText) : QString());
        grid->SetColumnWidth(c.Name, c.Width);
        // A column of width 0 is still added under its name, so the row can carry a value there
        // that the user does not see.
        if (c.Width == 0) grid->SetColumnVisible(c.Name, false);
    }
    grid->SetRowColours(EvenRowColour(), OddRowColour());
    grid->SetSelectionColours(Qt::white, QColor(0, 0, 128));
    grid->SetRowHeight(18);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}
