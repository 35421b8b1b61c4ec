/*
 * Draws the cells of a view and supplies the editor for its choices. paint settles the background,
 * text colour and inner rectangle once, hands over to the helper for the column's kind and
 * finishes with the borders. Texts, alignment and background come through the index's roles, while
 * column settings, cell numbers, styles and tree levels are read straight from model_. An edit
 * runs through createEditor, setEditorData and setModelData, which ends in the model's setData.
 */
#include "platform/nx_grid_delegate.h"

#include <QComboBox>
#include <QPainter>
#include <cmath>

#include "platform/nx_grid_model.h"
#include "platform/picture_list.h"

// The delegate keeps a plain pointer and does not own the model, which must outlive it. Indexes
// passed in must belong to that same model, because their row and column are used on it directly.
GridDelegate::GridDelegate(const GridModel *model, QObject *parent)
    : QStyledItemDelegate(parent), model_(model) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const GridColumn &column = model_->Column(index.column());
    bool selected = option.state & QStyle::State_Selected;
    QBrush background = selected ? option.palette.brush(QPalette::Highlight)
                                 : index.data(Qt::BackgroundRole).value<QColor>();
    painter->fillRect(option.rect, background);
    const GridCell *cell = model_->Cell(index.column(), index.row());
    const GridCellStyle &style = cell->Style();
    // A cell's own text colour gives way to the highlight's text colour while the cell is
    // selected, unless its style asks to keep it.
    bool ownColour = style.textColour.isValid() && (!selected || style.textColourWhenSelected);
    QColor colour = ownColour ? style.textColour
                              : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QRect rect = option.rect.adjusted(3, 0, -3, 0);
    switch (column.kind) {
    case GridColumnKind::Image: PaintPicture(*painter, option.rect, index); break;
    case GridColumnKind::Progress: PaintProgress(*painter, option.rect, index, option, colour); break;
    case GridColumnKind::Tree:
        // The branch is painted first because it returns the room left for the text.
        PaintText(*painter, PaintTreeBranch(*painter, rect, index, colour), option, index, colour);
        break;
    default: PaintText(*painter, rect, option, index, colour);
    }
    // Light cell borders, as the game's grids draw them.
    painter->setPen(QColor(216, 216, 216));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
}

void GridDelegate::PaintText(QPainter &painter, const QRect &rect, const QStyleOptionViewItem &option,
                             const QModelIndex &index, const QColor &colour) const {
    QString text = index.data(Qt::DisplayRole).toString();
    auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    QFont font = option.font;
    // Bold goes on a copy of the view's font, and the eliding below measures with that same copy,
    // so the wider letters are allowed for.
    if (const GridCell *cell = model_->Cell(index.column(), index.row()); cell && cell->Style().bold) font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int(alignment), QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
}

void GridDelegate::PaintPicture(QPainter &painter, const QRect &rect, const QModelIndex &index) const {
    const GridColumn &column = model_->Column(index.column());
    const GridCell *cell = model_->Cell(index.column(), index.row());
    if (!column.pictures || std::isnan(cell->number)) return;
    QPixmap picture = column.pictures->Picture(static_cast<int>(cell->number));
    if (picture.isNull()) return;
    // Shrinks to fit but does not enlarge: a 32x16 picture becomes 16x8 in a 16x20 cell, while in
    // a 100x20 cell the scaled 40x20 is cut back to 32x16.
    QSize size = picture.deviceIndependentSize().toSize().scaled(rect.size(), Qt::KeepAspectRatio)
                     .boundedTo(picture.deviceIndependentSize().toSize());
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect.center());
    painter.drawPixmap(target, picture);
}

void GridDelegate::PaintProgress(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                 const QStyleOptionViewItem &option, const QColor &colour) const {
    const GridColumn &column = model_->Column(index.column());
    const GridCell *cell = model_->Cell(index.column(), index.row());
    double value = std::isnan(cell->number) ? 0 : std::clamp(cell->number, 0.0, column.maximum);
    QRect frame = rect.adjusted(3, 3, -4, -4);
    painter.setPen(QColor(150, 150, 150));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    QColor bar = column.barColour.isValid() ? column.barColour : QColor(60, 160, 60);
    // A cell 107 wide has a frame of 100, so a value of 45 out of 100 fills 45. A maximum of 0
    // gives an empty bar instead of a division by zero.
    int filled = column.maximum > 0 ? static_cast<int>(std::lround(frame.width() * value / column.maximum)) : 0;
    if (filled > 0) {
        QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
        gradient.setColorAt(0, bar.lighter(140));
        gradient.setColorAt(1, bar.darker(110));
        painter.fillRect(QRect(frame.left() + 1, frame.top() + 1, filled - 1, frame.height() - 1), gradient);
    }
    painter.setFont(option.font);
    // The number stays readable over a dark bar.
    bool overBar = filled > frame.width() / 2;
    // The number sits in the middle, so the bar counts as behind it once it passes half the width.
    // The default green has a lightness of 110 and so gets white text.
    painter.setPen(overBar && bar.lightness() < 128 ? QColor(Qt::white) : colour);
    painter.drawText(frame, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

QRect GridDelegate::PaintTreeBranch(QPainter &painter, const QRect &rect, const QModelIndex &index,
                                    const QColor &colour) const {
    const GridRow &row = model_->Row(index.row());
    // With rect.left() at 3, level 2 gives x = 31, the box at 33 and the text at 45. Rows without
    // children reserve the same room, so texts of one level line up.
    int x = rect.left() + row.level * TreeIndent;
    if (model_->HasChildren(index.row())) {
        QRect box(x + 2, rect.center().y() - 4, 9, 9);
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (!row.expanded)
            painter.drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
    return QRect(x + TreeIndent, rect.top(), std::max(0, rect.right() - x - TreeIndent), rect.height());
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const {
    const GridColumn &column = model_->Column(index.column());
    // Other kinds get no editor, matching the model's flags(), which marks only combo cells
    // editable.
    if (column.kind != GridColumnKind::Combo) return nullptr;
    auto *combo = new QComboBox(parent);
    combo->addItems(column.items);
    return combo;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    // A text not among the items gives -1 from findText, which leaves the combo without a
    // selection.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const {
    if (auto *combo = qobject_cast<QComboBox *>(editor)) model->setData(index, combo->currentText(), Qt::EditRole);
}
