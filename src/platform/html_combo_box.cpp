/*
 * Keeps each item twice: its plain text as the ordinary item text and its markup under HtmlRole.
 * Both the closed box and the rows of the list are drawn from the markup by PaintMarkup, the box
 * in paintEvent and the rows in the item delegate. The delegate reads font and pictures from the
 * combo box whenever it measures or paints, so it holds no copies that could go stale.
 */
#include "platform/html_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

#include "platform/html_layout.h"

namespace {

// Paints markup left-aligned and vertically centred in a rectangle.
void PaintMarkup(QPainter &painter, const QString &html, const QRect &rect, const QFont &font,
                 const QColor &colour, const PictureList *pictures) {
    HtmlText text = ParseHtml(html);
    // Wrapping is off, so a caption wider than its room stays on its line and is cut by the clip
    // rectangle below.
    HtmlLayout layout = LayoutHtml(text, font, pictures, rect.width(), false);
    QPoint origin(rect.left(), rect.top() + (rect.height() - layout.size.height()) / 2);
    HtmlPaintStyle style;
    style.textColour = colour;
    painter.save();
    painter.setClipRect(rect);
    PaintHtml(painter, text, layout, origin, style);
    painter.restore();
}

class HtmlItemDelegate : public QStyledItemDelegate {
public:
    // The combo box is also the delegate's parent, which keeps combo_ valid for the delegate's
    // whole life.
    explicit HtmlItemDelegate(HtmlComboBox *combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight
                                                                     : QPalette::Base));
        QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        PaintMarkup(*painter, index.data(HtmlComboBox::HtmlRole).toString(),
                    option.rect.adjusted(4, 0, -2, 0), combo_->font(), colour, combo_->Pictures());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        HtmlText text = ParseHtml(index.data(HtmlComboBox::HtmlRole).toString());
        QSize size = LayoutHtml(text, combo_->font(), combo_->Pictures(), 0, false).size;
        QSize base = QStyledItemDelegate::sizeHint(option, index);
        // The extra 8 pixels of width cover the 4 and 2 that paint() takes off at the sides.
        return QSize(std::max(base.width(), size.width() + 8), std::max(base.height(), size.height() + 4));
    }

private:
    HtmlComboBox *combo_;
};

}  // namespace

HtmlComboBox::HtmlComboBox(QWidget *parent) : QComboBox(parent) {
    setItemDelegate(new HtmlItemDelegate(this));
}

void HtmlComboBox::AddHtmlItem(const QString &html) {
    // A picture adds no plain text but the blank after it does, so trimming lets a flag item be
    // found by the first letter of its name.
    addItem(HtmlPlainText(html).trimmed());
    setItemData(count() - 1, html, HtmlRole);
}

QString HtmlComboBox::HtmlItem(int index) const {
    return index >= 0 && index < count() ? itemData(index, HtmlRole).toString() : QString();
}

void HtmlComboBox::SetPictures(const PictureList *pictures) {
    pictures_ = pictures;
    update();
}

void HtmlComboBox::showPopup() {
    // Must come first: the popup gets its size here, and the placing below depends on it.
    QComboBox::showPopup();
    // Some styles lay the list over the box with the current item on it; the game's lists drop down.
    QWidget *popup = view()->window();
    QRect room = screen()->availableGeometry();
    QPoint below = mapToGlobal(QPoint(0, height()));
    // QRect::bottom() is the last row inside, hence the + 1. If the room ends at 1080, a box from
    // 870 to 900 with a list 200 high would reach 1100, so the list goes above, at 670.
    int top = below.y() + popup->height() <= room.bottom() + 1 ? below.y() : mapToGlobal(QPoint(0, 0)).y() - popup->height();
    // std::max keeps the upper bound from falling below the lower one, which std::clamp requires,
    // when the list is wider than the screen.
    int left = std::clamp(below.x(), room.left(), std::max(room.left(), room.right() + 1 - popup->width()));
    popup->move(left, std::max(top, room.top()));
}

void HtmlComboBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style has none to draw beneath the markup.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, this);
    PaintMarkup(painter, HtmlItem(currentIndex()), field.adjusted(2, 0, 0, 0), font(),
                palette().color(QPalette::ButtonText), pictures_);
}
