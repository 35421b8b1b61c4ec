#pragma once
// Paints the cells of a grid by column kind: text and numbers, pictures from the column's
// picture list, progress bars with their value, tree rows with their expander, combo editors.
#include <QStyledItemDelegate>

class GridModel;

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(const GridModel *model, QObject *parent);

    // Width of one tree level and of the expander box in a tree cell.
    static constexpr int TreeIndent = 14;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    void PaintText(QPainter &painter, const QRect &rect, const QStyleOptionViewItem &option,
                   const QModelIndex &index, const QColor &colour) const;
    void PaintPicture(QPainter &painter, const QRect &rect, const QModelIndex &index) const;
    void PaintProgress(QPainter &painter, const QRect &rect, const QModelIndex &index,
                       const QStyleOptionViewItem &option, const QColor &colour) const;
    QRect PaintTreeBranch(QPainter &painter, const QRect &rect, const QModelIndex &index,
                          const QColor &colour) const;

    const GridModel *model_;
};
