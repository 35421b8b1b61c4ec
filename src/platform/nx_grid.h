#pragma once
// The game's grid: columns addressed by name ("nome", "forca", "nxstatus"), cells by column name
// and row, whole-row selection, alternating row colours, per-cell colours and hints, sorting by
// a header click where a column allows it (stable: equal rows keep their order).
// A name the grid does not have, or a row beyond the last, is ignored and reads as empty.
#include <QTableView>

#include "platform/nx_grid_model.h"
#include "state/record_types.h"

class NxGrid : public QTableView {
    Q_OBJECT
public:
    explicit NxGrid(QWidget *parent = nullptr);

    // Appends a column; returns its index.
    int AddColumn(const QString &name, GridColumnKind kind, const QString &header = {});
    int ColumnIndex(const QString &name) const { return model_.ColumnIndex(name); }
    void SetHeader(const QString &column, const QString &text);
    void SetColumnWidth(const QString &column, int width);
    void SetColumnVisible(const QString &column, bool visible);
    // Whether a click on the column's header sorts the grid by it.
    void SetSortable(const QString &column, bool sortable);
    void SetAlignment(const QString &column, Qt::Alignment alignment);
    // The pictures of an image column (picture number = the cell's number); must outlive the grid.
    void SetPictures(const QString &column, const PictureList *pictures);
    // The choices of a combo column.
    void SetComboItems(const QString &column, const QStringList &items);
    // The bar colour and full value of a progress column.
    void SetProgressBar(const QString &column, const QColor &colour, double maximum = 100);

    // Appends a row (or a child row of a tree row) and returns its index.
    int AddRow(int parentRow = -1);
    void RemoveRow(int row);
    void ClearRows();
    // A long list filled at once: the rows and cells set between the two reach the view at the end.
    void BeginFill(int expectedRows = 0) { model_.BeginFill(expectedRows); }
    void EndFill();
    int RowCount() const { return model_.RowCount(); }

    // A cell's text; number, date, picture and progress cells also take the value it stands for.
    void SetCell(const QString &column, int row, const QString &text);
    // A value shown as its plain digits.
    void SetNumber(const QString &column, int row, double value);
    // The same by column index, for lists of thousands of rows that look their columns up once.
    void SetCell(int column, int row, const QString &text);
    void SetNumber(int column, int row, double value);
    // A date shown in the short date format and sorted as a date.
    void SetDate(const QString &column, int row, DateValue date);
    QString CellText(const QString &column, int row) const;
    // The cell's value (NaN when it has none).
    double CellNumber(const QString &column, int row) const;
    // The cell's value as a whole number (0 when it has none).
    int CellInt(const QString &column, int row) const;
    void SetHint(const QString &column, int row, const QString &hint);
    QString Hint(const QString &column, int row) const;
    // Invalid colours give the cell back the grid's colours. A selected row shows the selection
    // colours unless the text colour is asked for there too.
    void SetCellBackground(const QString &column, int row, const QColor &colour);
    void SetCellTextColour(const QString &column, int row, const QColor &colour,
                           bool whenSelected = false);
    // Text drawn bold (the inbox's unread mails).
    void SetCellBold(const QString &column, int row, bool bold);
    bool CellBold(const QString &column, int row) const;
    QColor CellBackground(const QString &column, int row) const;
    QColor CellTextColour(const QString &column, int row) const;
    void SetRowBackground(int row, const QColor &colour);

    // Unselected rows: even (from 0) and odd colours.
    void SetRowColours(const QColor &even, const QColor &odd);
    void SetSelectionColours(const QColor &text, const QColor &background);
    void SetRowHeight(int height);
    void SetHeaderVisible(bool visible);

    // The selected row; -1 when none.
    int SelectedRow() const;
    void SelectRow(int row);
    // Sorts by a column in the given direction.
    void SortByColumn(const QString &column, Qt::SortOrder order);
    // Sorts by a column in the direction opposite to its last sort (ascending the first time).
    void ToggleSortByColumn(const QString &column);

    // Tree rows start collapsed; their children are hidden until expanded.
    void SetExpanded(int row, bool expanded);
    bool IsExpanded(int row) const;

    GridModel &Model() { return model_; }

signals:
    // A row became the selected one: by a click, a key or SelectRow.
    void rowSelected(int row);
    void cellClicked(const QString &column, int row);
    void rowDoubleClicked(int row);
    void headerClicked(const QString &column);
    // A combo cell was changed by the user.
    void cellEdited(const QString &column, int row);

private:
    GridCell *CellAt(const QString &column, int row);
    const GridCell *CellAt(const QString &column, int row) const;
    void Changed(const QString &column, int row);
    void OnHeaderClicked(int section);
    void OnClicked(const QModelIndex &index);
    void ReportSelectedRow();
    void ShowTreeRows();
    void ShowSortIndicator();

    GridModel model_;
    QPersistentModelIndex reportedRow_;  // follows its row through sorts and removals
    int sortedColumn_ = -1;
    Qt::SortOrder sortedOrder_ = Qt::AscendingOrder;
};
