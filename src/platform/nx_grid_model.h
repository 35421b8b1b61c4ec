#pragma once
// The rows and named columns behind a grid (NxGrid): cells hold a text, an optional number (the
// value of number, date, picture and progress cells), a hint and their own colours. Sorting
// moves whole rows, so a cell's colours and hint stay with it.
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <limits>
#include <memory>
#include <vector>

class PictureList;

enum class GridColumnKind { Text, Number, Image, Progress, Date, Combo, Tree, Increment };

// What few cells have: a hint and their own colours or weight. A cell without them holds none,
// so that a grid of tens of thousands of rows stays small.
struct GridCellStyle {
    QString hint;
    QColor background;   // invalid: the row colour
    QColor textColour;   // invalid: the grid's
    bool textColourWhenSelected = false;  // the text colour also over the selection colour
    bool bold = false;
};

struct GridCell {
    // A cell given only a number leaves this null: its text is the number's plain digits, made
    // when it is read (Text()).
    QString text;
    double number = std::numeric_limits<double>::quiet_NaN();  // NaN: no value
    std::unique_ptr<GridCellStyle> style;

    QString Text() const;
    const GridCellStyle &Style() const;
    // The cell's own style, made on first use.
    GridCellStyle &OwnStyle();
};

// The plain digits of a value: whole numbers without a decimal point.
QString PlainNumberText(double value);

struct GridColumn {
    QString name;
    GridColumnKind kind = GridColumnKind::Text;
    QString header;
    bool sortable = false;
    Qt::SortOrder lastOrder = Qt::DescendingOrder;  // so that the first click sorts ascending
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const PictureList *pictures = nullptr;  // image cells: picture number = the cell's number
    QStringList items;                      // combo cells: the choices
    QColor barColour;                       // progress cells
    double maximum = 100;                   // progress cells: a full bar
};

struct GridRow {
    int level = 0;          // tree depth, 0 for a root row
    bool expanded = false;  // tree rows start collapsed
};

// Orders two cells of a column kind: numbers, dates, pictures and bars by value (a cell without
// one first), texts without regard to case. Negative, 0 or positive.
int CompareGridCells(const GridCell &a, const GridCell &b, GridColumnKind kind);
// The value a text stands for in a column of that kind (a number without its thousand blanks, a
// "dd/mm/yyyy" date); NaN for text columns and texts that are no value.
double CellValueOfText(const QString &text, GridColumnKind kind);

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int AddColumn(const QString &name, GridColumnKind kind, const QString &header);
    // The index of a column; -1 for a name the grid does not have.
    int ColumnIndex(const QString &name) const;
    GridColumn &Column(int column) { return columns_[column]; }
    const GridColumn &Column(int column) const { return columns_[column]; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }

    // Appends a row, or inserts it after the last descendant of a parent row; returns its index.
    int AddRow(int parentRow);
    // Between the two, added rows and changed cells reach the views once, as a reset at the end.
    // The number of rows to come, when known, saves growing the storage on the way.
    void BeginFill(int expectedRows = 0);
    void EndFill();
    void RemoveRow(int row);
    void ClearRows();
    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    const GridRow &Row(int row) const { return rows_[row]; }
    GridCell *Cell(int column, int row);
    const GridCell *Cell(int column, int row) const;
    // Tells the views that a cell changed.
    void CellChanged(int column, int row);

    bool HasChildren(int row) const;
    void SetExpanded(int row, bool expanded);
    // A row is shown when every ancestor is expanded.
    bool IsRowShown(int row) const;

    // Stable sort of the rows by one column; selections follow their rows.
    void SortRows(int column, Qt::SortOrder order);
    void SetRowColours(const QColor &even, const QColor &odd);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A combo cell was changed by the user.
    void cellEdited(int column, int row);

private:
    bool filling_ = false;
    int LastDescendant(int row) const;
    std::size_t FirstCell(int row) const { return static_cast<std::size_t>(row) * columns_.size(); }

    std::vector<GridColumn> columns_;
    QHash<QString, int> columnOfName_;  // grids are filled cell by cell, each addressed by name
    std::vector<GridRow> rows_;
    // Every row's cells one after another, a row's at row x ColumnCount(): one block however long the list.
    std::vector<GridCell> cells_;
    QColor evenColour_, oddColour_;
};
