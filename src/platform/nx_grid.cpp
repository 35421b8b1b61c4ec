/*
 * Shows a table whose columns are found by name and whose cells live in model_. Most setters look
 * up the column, change the stored cell or column and then have the view refreshed; an unknown
 * name gives a negative index and changes nothing. The model sorts the rows, while the grid
 * remembers which column and direction the header arrow shows. Which tree rows are hidden is state
 * of the view, so it is worked out again when child rows arrive or a row expands.
 */
#include "platform/nx_grid.h"

#include <QHeaderView>
#include <cmath>

#include "platform/nx_grid_delegate.h"
#include "platform/short_date.h"

NxGrid::NxGrid(QWidget *parent) : QTableView(parent), model_(this) {
    // The model must be set before the connections below, because setModel creates the selection
    // model that two of them listen to. Setting another model later would leave those connections
    // on the old one.
    setModel(&model_);
    setItemDelegate(new GridDelegate(&model_, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    SetRowHeight(19);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &NxGrid::OnHeaderClicked);
    connect(this, &QTableView::clicked, this, &NxGrid::OnClicked);
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(index.row()); });
    // A mouse press moves the current row before the selection, so the row is reported once it is
    // both current and selected, whichever signal comes last.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &NxGrid::ReportSelectedRow);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &NxGrid::ReportSelectedRow);
    connect(&model_, &GridModel::cellEdited, this,
            [this](int column, int row) { emit cellEdited(model_.Column(column).name, row); });
}

int NxGrid::AddColumn(const QString &name, GridColumnKind kind, const QString &header) {
    return model_.AddColumn(name, kind, header);
}

void NxGrid::SetHeader(const QString &column, const QString &text) {
    int c = ColumnIndex(column);
    if (c < 0) return;
    model_.Column(c).header = text;
    // The text was written straight into the column, so the header view has to be told about it.
    emit model_.headerDataChanged(Qt::Horizontal, c, c);
}

void NxGrid::SetColumnWidth(const QString &column, int width) {
    if (int c = ColumnIndex(column); c >= 0) setColumnWidth(c, width);
}

void NxGrid::SetColumnVisible(const QString &column, bool visible) {
    if (int c = ColumnIndex(column); c >= 0) setColumnHidden(c, !visible);
}

void NxGrid::SetSortable(const QString &column, bool sortable) {
    if (int c = ColumnIndex(column); c >= 0) model_.Column(c).sortable = sortable;
}

void NxGrid::SetAlignment(const QString &column, Qt::Alignment alignment) {
    if (int c = ColumnIndex(column); c >= 0) model_.Column(c).alignment = alignment;
}

void NxGrid::SetPictures(const QString &column, const PictureList *pictures) {
    if (int c = ColumnIndex(column); c >= 0) model_.Column(c).pictures = pictures;
    // Replacing the pointer sends no model signal, so the repaint is requested here.
    viewport()->update();
}

void NxGrid::SetComboItems(const QString &column, const QStringList &items) {
    if (int c = ColumnIndex(column); c >= 0) model_.Column(c).items = items;
}

void NxGrid::SetProgressBar(const QString &column, const QColor &colour, double maximum) {
    int c = ColumnIndex(column);
    if (c < 0) return;
    model_.Column(c).barColour = colour;
    model_.Column(c).maximum = maximum;
    viewport()->update();
}

int NxGrid::AddRow(int parentRow) {
    int row = model_.AddRow(parentRow);
    // A child row may have to start hidden; a top-level row does not, so flat lists skip the pass
    // over all rows.
    if (model_.Row(row).level > 0) ShowTreeRows();
    return row;
}

void NxGrid::RemoveRow(int row) { model_.RemoveRow(row); }

void NxGrid::EndFill() {
    model_.EndFill();
    // One pass settles every row, so the search stops at the first child row found. A grid without
    // any keeps its rows' visibility as it is.
    for (int r = 0; r < model_.RowCount(); ++r)
        if (model_.Row(r).level > 0) return ShowTreeRows();
}

void NxGrid::ClearRows() {
    model_.ClearRows();
    sortedColumn_ = -1;  // a refilled grid is in the order it was filled in
    ShowSortIndicator();
}

// Setters rely on the null that comes back for an unknown column or row to ignore such a call.
GridCell *NxGrid::CellAt(const QString &column, int row) { return model_.Cell(ColumnIndex(column), row); }

const GridCell *NxGrid::CellAt(const QString &column, int row) const {
    return model_.Cell(ColumnIndex(column), row);
}

void NxGrid::Changed(const QString &column, int row) { model_.CellChanged(ColumnIndex(column), row); }

void NxGrid::SetCell(const QString &column, int row, const QString &text) {
    SetCell(ColumnIndex(column), row, text);
}

void NxGrid::SetCell(int column, int row, const QString &text) {
    GridCell *cell = model_.Cell(column, row);
    if (!cell) return;
    cell->text = text;
    // The number is derived from the text by the column's kind, so a number stored earlier never
    // outlives the text it belonged to.
    cell->number = CellValueOfText(text, model_.Column(column).kind);
    model_.CellChanged(column, row);
}

void NxGrid::SetNumber(const QString &column, int row, double value) {
    SetNumber(ColumnIndex(column), row, value);
}

void NxGrid::SetNumber(int column, int row, double value) {
    GridCell *cell = model_.Cell(column, row);
    if (!cell) return;
    cell->number = value;
    cell->text = QString();  // shown as the number's digits
    model_.CellChanged(column, row);
}

// Writes number and text itself instead of using SetCell, which would derive the number from the
// formatted text again.
void NxGrid::SetDate(const QString &column, int row, DateValue date) {
    GridCell *cell = CellAt(column, row);
    if (!cell) return;
    cell->number = date;
    cell->text = FormatShortDate(date);
    Changed(column, row);
}

QString NxGrid::CellText(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell ? cell->Text() : QString();
}

double NxGrid::CellNumber(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell ? cell->number : std::numeric_limits<double>::quiet_NaN();
}

int NxGrid::CellInt(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    if (!cell) return 0;
    // A cell without a number has its text read as one. Halves round away from zero, so 2.5 gives
    // 3 and -2.5 gives -3; a text that yields no value gives 0.
    double value = std::isnan(cell->number) ? CellValueOfText(cell->text, GridColumnKind::Number)
                                            : cell->number;
    return std::isnan(value) ? 0 : static_cast<int>(std::lround(value));
}

void NxGrid::SetHint(const QString &column, int row, const QString &hint) {
    if (GridCell *cell = CellAt(column, row)) cell->OwnStyle().hint = hint;
}

QString NxGrid::Hint(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell ? cell->Style().hint : QString();
}

void NxGrid::SetCellBackground(const QString &column, int row, const QColor &colour) {
    GridCell *cell = CellAt(column, row);
    if (!cell) return;
    // A cell without a style of its own has no background to clear, so it gets neither a style nor
    // a change signal.
    if (!colour.isValid() && !cell->style) return;
    cell->OwnStyle().background = colour;
    Changed(column, row);
}

// Both the colour and the flag are written each time, so a later call that leaves out whenSelected
// gives selected rows their selection colours again.
void NxGrid::SetCellTextColour(const QString &column, int row, const QColor &colour, bool whenSelected) {
    GridCell *cell = CellAt(column, row);
    if (!cell) return;
    GridCellStyle &style = cell->OwnStyle();
    style.textColour = colour;
    style.textColourWhenSelected = whenSelected;
    Changed(column, row);
}

void NxGrid::SetCellBold(const QString &column, int row, bool bold) {
    GridCell *cell = CellAt(column, row);
    if (!cell) return;
    cell->OwnStyle().bold = bold;
    Changed(column, row);
}

bool NxGrid::CellBold(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell && cell->Style().bold;
}

QColor NxGrid::CellBackground(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell ? cell->Style().background : QColor();
}

QColor NxGrid::CellTextColour(const QString &column, int row) const {
    const GridCell *cell = CellAt(column, row);
    return cell ? cell->Style().textColour : QColor();
}

void NxGrid::SetRowBackground(int row, const QColor &colour) {
    for (int c = 0; c < model_.ColumnCount(); ++c) SetCellBackground(model_.Column(c).name, row, colour);
}

void NxGrid::SetRowColours(const QColor &even, const QColor &odd) { model_.SetRowColours(even, odd); }

void NxGrid::SetSelectionColours(const QColor &text, const QColor &background) {
    QPalette p = palette();
    // The inactive group is set as well, so the selection keeps its colours while another window
    // is active.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, background);
        p.setColor(group, QPalette::HighlightedText, text);
    }
    setPalette(p);
}

void NxGrid::SetRowHeight(int height) { verticalHeader()->setDefaultSectionSize(height); }

void NxGrid::SetHeaderVisible(bool visible) { horizontalHeader()->setVisible(visible); }

// The current index can stay on a row that is no longer selected, so both conditions are checked
// and a current but unselected row gives -1.
int NxGrid::SelectedRow() const {
    QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() && selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
}

// Runs on both selection signals and reports once. Clicking row 5 while row 2 is selected first
// makes 5 current but unselected, which clears reportedRow_; the selection signal then finds 5 and
// emits it. A sort that only moves the selected row is not reported, since the persistent index
// moves along.
void NxGrid::ReportSelectedRow() {
    int row = SelectedRow();
    QModelIndex selected = row >= 0 ? model_.index(row, 0) : QModelIndex();
    if (selected == reportedRow_) return;  // a key moves both, and both signal
    // Stored before the signal goes out, so a slot that changes the selection comes back in here
    // with up-to-date state.
    reportedRow_ = selected;
    if (row >= 0) emit rowSelected(row);
}

// Makes the row current and selected in one call. Choosing the row that is already selected emits
// no rowSelected.
void NxGrid::SelectRow(int row) {
    if (!model_.HasRow(row)) return;
    selectionModel()->setCurrentIndex(model_.index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void NxGrid::SortByColumn(const QString &column, Qt::SortOrder order) {
    int c = ColumnIndex(column);
    if (c < 0) return;
    // The direction is kept per column for ToggleSortByColumn, apart from sortedOrder_, which
    // serves the header arrow alone.
    model_.Column(c).lastOrder = order;
    model_.SortRows(c, order);
    sortedColumn_ = c;
    sortedOrder_ = order;
    ShowSortIndicator();
}

void NxGrid::ToggleSortByColumn(const QString &column) {
    int c = ColumnIndex(column);
    if (c < 0) return;
    // Toggling column A, then B, then A again gives ascending, ascending and descending, as each
    // column remembers its own last direction.
    bool wasAscending = model_.Column(c).lastOrder == Qt::AscendingOrder;
    SortByColumn(column, wasAscending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void NxGrid::OnHeaderClicked(int section) {
    const GridColumn &column = model_.Column(section);
    // The column is a reference into the model, so a copy keeps the name valid for the signal even
    // if sorting or a slot changes the columns.
    QString name = column.name;
    if (column.sortable) ToggleSortByColumn(name);
    else ShowSortIndicator();  // the header flips its indicator on any click; put it back
    emit headerClicked(name);
}

// The constructor leaves the view's own sorting off, so moving the arrow here does not start
// another sort.
void NxGrid::ShowSortIndicator() {
    horizontalHeader()->setSortIndicatorShown(sortedColumn_ >= 0);
    if (sortedColumn_ >= 0) horizontalHeader()->setSortIndicator(sortedColumn_, sortedOrder_);
}

void NxGrid::OnClicked(const QModelIndex &index) {
    if (!index.isValid()) return;
    const GridColumn &column = model_.Column(index.column());
    // A click anywhere in the tree cell toggles the row, and cellClicked follows, so its slots
    // already see the new state. Rows without children do not toggle.
    if (column.kind == GridColumnKind::Tree && model_.HasChildren(index.row()))
        SetExpanded(index.row(), !IsExpanded(index.row()));
    emit cellClicked(column.name, index.row());
}

void NxGrid::SetExpanded(int row, bool expanded) {
    model_.SetExpanded(row, expanded);
    ShowTreeRows();
}

// The range check must come first, since Row is read only for a row that exists; a missing row
// counts as collapsed.
bool NxGrid::IsExpanded(int row) const { return model_.HasRow(row) && model_.Row(row).expanded; }

// Visits every row rather than only direct children, and sets the hidden state both ways, so one
// call serves expanding and collapsing alike.
void NxGrid::ShowTreeRows() {
    for (int r = 0; r < model_.RowCount(); ++r) setRowHidden(r, !model_.IsRowShown(r));
}
