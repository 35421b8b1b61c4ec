#pragma once
// The grids of the history and log screens: columns by name with their widths and header texts,
// hidden columns for the row's own numbers, rows alternately white and pale yellow, whole rows
// selected.
#include <QRect>
#include <QString>
#include <initializer_list>

#include "platform/nx_grid_model.h"

class NxGrid;
class QWidget;

struct TableGridColumn {
    const char *Name;
    int Width;            // 0: a hidden column
    int HeaderText = 0;   // a language text; 0 none
    GridColumnKind Kind = GridColumnKind::Text;
};
NxGrid *AddTableGrid(QWidget *parent, const QString &name, const QRect &geometry,
                     std::initializer_list<TableGridColumn> columns);
