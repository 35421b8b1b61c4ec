/*
 * Holds a grid as a flat table: the columns, one GridRow per row and one block of cells, which
 * have to change together because FirstCell computes a cell's place from the row and the column
 * count. Tree structure exists only as levels in depth-first row order, so parents and branches
 * are found by scanning neighbours. Between BeginFill and EndFill one model reset stays open, and
 * added rows and CellChanged send no signals of their own. data() turns cells, styles and column
 * settings into roles, and setData takes combo choices back.
 */
#include "platform/nx_grid_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/colours.h"
#include "platform/short_date.h"

namespace {
bool IsValueKind(GridColumnKind kind) {
    return kind == GridColumnKind::Number || kind == GridColumnKind::Date ||
           kind == GridColumnKind::Image || kind == GridColumnKind::Progress;
}
}  // namespace

QString PlainNumberText(double value) {
    // Twelve significant digits turn 0.1 + 0.2 into 0.3 but would write 2000000000000 as 2e+12, so
    // whole numbers go through qint64; the limit keeps that cast in range.
    return value == std::floor(value) && std::abs(value) < 1e15 ? QString::number(static_cast<qint64>(value))
                                                                : QString::number(value, 'g', 12);
}

QString GridCell::Text() const {
    // Null and empty differ: an empty but non-null text stays blank even when the cell has a
    // number.
    if (text.isNull() && !std::isnan(number)) return PlainNumberText(number);
    return text;
}

const GridCellStyle &GridCell::Style() const {
    static const GridCellStyle none;
    return style ? *style : none;
}

GridCellStyle &GridCell::OwnStyle() {
    if (!style) style = std::make_unique<GridCellStyle>();
    return *style;
}

int CompareGridCells(const GridCell &a, const GridCell &b, GridColumnKind kind) {
    // The number shown is the row's position, so there is nothing to compare, and a stable sort
    // leaves the rows as they are.
    if (kind == GridColumnKind::Increment) return 0;
    if (IsValueKind(kind)) {
        bool hasA = !std::isnan(a.number), hasB = !std::isnan(b.number);
        // Blanks are settled before the numbers are compared, as NaN is neither below nor equal to
        // anything and would break the ordering the sort relies on.
        if (hasA != hasB) return hasA ? 1 : -1;
        if (!hasA || a.number == b.number) return 0;
        return a.number < b.number ? -1 : 1;
    }
    return a.Text().compare(b.Text(), Qt::CaseInsensitive);
}

double CellValueOfText(const QString &text, GridColumnKind kind) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (kind == GridColumnKind::Date) {
        auto date = ParseShortDate(text);
        return date ? *date : none;
    }
    if (!IsValueKind(kind)) return none;
    QString digits = text;
    digits.remove(' ').remove(QChar(0xA0));
    bool ok = false;
    double value = digits.toDouble(&ok);
    return ok ? value : none;
}

int GridModel::AddColumn(const QString &name, GridColumnKind kind, const QString &header) {
    int column = ColumnCount();
    beginInsertColumns({}, column, column);
    GridColumn added;
    added.name = name;
    added.kind = kind;
    added.header = header;
    if (IsValueKind(kind) || kind == GridColumnKind::Increment)
        added.alignment = kind == GridColumnKind::Image ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    columns_.push_back(added);
    if (!rows_.empty()) {  // every row gets its new cell at the end of its own
        // The row stride grows, so the cells move to new places: with 2 rows and 2 columns widened
        // to 3, old cell 2 goes to 3, and places 2 and 5 stay blank.
        std::vector<GridCell> widened(rows_.size() * columns_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r)
            for (std::size_t c = 0; c + 1 < columns_.size(); ++c)
                widened[r * columns_.size() + c] = std::move(cells_[r * (columns_.size() - 1) + c]);
        cells_ = std::move(widened);
    }
    // Of two columns of one name the first is the one addressed, as a walk from the left finds it.
    if (!columnOfName_.contains(name)) columnOfName_.insert(name, column);
    endInsertColumns();
    return column;
}

int GridModel::ColumnIndex(const QString &name) const {
    return columnOfName_.value(name, -1);
}

// Levels 0, 1, 2, 1, 0 give 3 for row 0 and 2 for row 1; a row without children gives itself. The
// row must exist.
int GridModel::LastDescendant(int row) const {
    int last = row;
    while (last + 1 < RowCount() && rows_[last + 1].level > rows_[row].level) ++last;
    return last;
}

int GridModel::AddRow(int parentRow) {
    GridRow added;
    int at = RowCount();
    if (HasRow(parentRow)) {
        added.level = rows_[parentRow].level + 1;
        at = LastDescendant(parentRow) + 1;
    }
    // New cells are appended, then rotated into place. With 3 rows of 2 columns and at = 1, the
    // cells grow from 6 to 8 and the last two rotate to places 2 and 3.
    const auto insert = [&] {
        rows_.insert(rows_.begin() + at, added);
        cells_.resize(cells_.size() + columns_.size());
        if (at + 1 < RowCount())  // the new cells move from the end to their row
            std::rotate(cells_.begin() + static_cast<std::ptrdiff_t>(FirstCell(at)),
                        cells_.end() - static_cast<std::ptrdiff_t>(columns_.size()), cells_.end());
    };
    if (filling_) {
        insert();
        return at;
    }
    beginInsertRows({}, at, at);
    insert();
    endInsertRows();
    return at;
}

void GridModel::BeginFill(int expectedRows) {
    if (expectedRows > 0) {
        rows_.reserve(rows_.size() + static_cast<std::size_t>(expectedRows));
        cells_.reserve(cells_.size() + static_cast<std::size_t>(expectedRows) * columns_.size());
    }
    // Fills do not nest: a second call may reserve more room, but the first EndFill closes the
    // reset.
    if (filling_) return;
    beginResetModel();
    filling_ = true;
}

void GridModel::EndFill() {
    if (!filling_) return;
    // Cleared first, so that code reacting to the reset can already report cell changes.
    filling_ = false;
    endResetModel();
}

void GridModel::RemoveRow(int row) {
    if (!HasRow(row)) return;
    int last = LastDescendant(row);  // a tree row takes its branch with it
    beginRemoveRows({}, row, last);
    rows_.erase(rows_.begin() + row, rows_.begin() + last + 1);
    cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(FirstCell(row)),
                 cells_.begin() + static_cast<std::ptrdiff_t>(FirstCell(last + 1)));
    endRemoveRows();
}

void GridModel::ClearRows() {
    beginResetModel();
    rows_.clear();
    cells_.clear();
    endResetModel();
}

GridCell *GridModel::Cell(int column, int row) {
    // Column comes first here, unlike Qt's index(row, column). An invalid index has -1 for both
    // and gives null. The pointer holds only until rows or columns are added, removed or sorted.
    if (!HasRow(row) || column < 0 || column >= ColumnCount()) return nullptr;
    return &cells_[FirstCell(row) + static_cast<std::size_t>(column)];
}

const GridCell *GridModel::Cell(int column, int row) const {
    return const_cast<GridModel *>(this)->Cell(column, row);
}

void GridModel::CellChanged(int column, int row) {
    if (filling_) return;
    QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
}

bool GridModel::HasChildren(int row) const {
    return HasRow(row) && row + 1 < RowCount() && rows_[row + 1].level > rows_[row].level;
}

void GridModel::SetExpanded(int row, bool expanded) {
    if (!HasRow(row)) return;
    rows_[row].expanded = expanded;
    emit dataChanged(index(row, 0), index(row, ColumnCount() - 1));
}

bool GridModel::IsRowShown(int row) const {
    if (!HasRow(row)) return false;
    int level = rows_[row].level;
    // Rows at the same or a deeper level are skipped, so the next shallower row is the parent, and
    // the search goes on from its level. For levels 0, 1, 2, 2, row 3 checks rows 1 and 0.
    for (int r = row - 1; r >= 0 && level > 0; --r) {
        if (rows_[r].level >= level) continue;
        if (!rows_[r].expanded) return false;
        level = rows_[r].level;
    }
    return true;
}

void GridModel::SortRows(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount()) return;
    // A tree keeps the order it was built in: its branches cannot be sorted as flat rows.
    if (std::any_of(rows_.begin(), rows_.end(), [](const GridRow &r) { return r.level > 0; })) return;
    std::vector<int> permutation(rows_.size());
    std::iota(permutation.begin(), permutation.end(), 0);
    GridColumnKind kind = columns_[column].kind;
    std::stable_sort(permutation.begin(), permutation.end(), [&](int a, int b) {
        int c = CompareGridCells(*Cell(column, a), *Cell(column, b), kind);
        // Descending flips the comparison instead of reversing the result, so equal rows keep
        // their order both ways.
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<GridRow> sorted;
    sorted.reserve(rows_.size());
    std::vector<GridCell> sortedCells;
    sortedCells.reserve(cells_.size());
    // The inverse of the permutation: {2, 0, 1} gives {1, 2, 0}, so old row 2 is found at new row
    // 0.
    std::vector<int> newRowOf(rows_.size());
    for (size_t i = 0; i < permutation.size(); ++i) {
        const int from = permutation[i];
        sorted.push_back(rows_[from]);
        for (std::size_t c = 0; c < columns_.size(); ++c) sortedCells.push_back(std::move(cells_[FirstCell(from) + c]));
        newRowOf[from] = static_cast<int>(i);
    }
    rows_ = std::move(sorted);
    cells_ = std::move(sortedCells);
    // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer to
    // it.
    QModelIndexList from = persistentIndexList(), to;
    for (const QModelIndex &index : from) to.push_back(this->index(newRowOf[index.row()], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridModel::SetRowColours(const QColor &even, const QColor &odd) {
    evenColour_ = even;
    oddColour_ = odd;
    if (RowCount() > 0) emit dataChanged(index(0, 0), index(RowCount() - 1, ColumnCount() - 1));
}

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : RowCount(); }

int GridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const {
    const GridCell *cell = Cell(index.column(), index.row());
    if (!cell) return {};
    const GridColumn &column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        // Counts from the current position, so after a sort the column still runs 1, 2, 3.
        if (column.kind == GridColumnKind::Increment) return index.row() + 1;
        if (column.kind == GridColumnKind::Image) return {};
        return cell->Text();
    case Qt::EditRole: return cell->Text();
    case Qt::ToolTipRole: return cell->Style().hint.isEmpty() ? QVariant() : QVariant(cell->Style().hint);
    case Qt::BackgroundRole:
        if (cell->Style().background.isValid()) return cell->Style().background;
        // Stripes follow the current position too; an invalid grid colour falls back to the
        // default one.
        return index.row() % 2 == 0 ? (evenColour_.isValid() ? evenColour_ : EvenRowColour())
                                    : (oddColour_.isValid() ? oddColour_ : OddRowColour());
    case Qt::ForegroundRole:
        return cell->Style().textColour.isValid() ? QVariant(cell->Style().textColour) : QVariant();
    case Qt::TextAlignmentRole: return QVariant::fromValue(column.alignment);
    default: return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    GridCell *cell = Cell(index.column(), index.row());
    if (!cell || role != Qt::EditRole || columns_[index.column()].kind != GridColumnKind::Combo)
        return false;
    cell->text = value.toString();
    // The number becomes the index of the choice, or -1 when the text is not among the items.
    cell->number = columns_[index.column()].items.indexOf(cell->text);
    CellChanged(index.column(), index.row());
    emit cellEdited(index.column(), index.row());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount()) return {};
    if (role == Qt::DisplayRole) return columns_[section].header;
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (columns_[index.column()].kind == GridColumnKind::Combo) flags |= Qt::ItemIsEditable;
    return flags;
}
