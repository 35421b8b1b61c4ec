/*
 * Holds the markup and the runs parsed from it, but no layout: each size query and each paint lays
 * the runs out again from the current font, pictures and width. Changes that can alter the size
 * therefore call updateGeometry(), while the shadow needs just a repaint.
 */
#include "platform/html_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

HtmlLabel::HtmlLabel(QWidget *parent) : QWidget(parent) {
    paintStyle_.textColour = palette().color(QPalette::WindowText);
}

HtmlLabel::HtmlLabel(const QString &html, QWidget *parent) : HtmlLabel(parent) { SetHtml(html); }

void HtmlLabel::SetHtml(const QString &html) {
    // Empty markup is parsed even when unchanged, so that text_ holds the parser's result for it,
    // one empty line, and not its initial state.
    if (html == html_ && !html.isEmpty()) return;
    html_ = html;
    text_ = ParseHtml(html_);
    updateGeometry();
    update();
}

void HtmlLabel::SetPictures(const PictureList *pictures) {
    pictures_ = pictures;
    updateGeometry();
    update();
}

void HtmlLabel::SetShadow(const QColor &colour, int offset) {
    paintStyle_.shadowColour = colour;
    paintStyle_.shadowOffset = offset;
    update();
}

void HtmlLabel::SetTextColour(const QColor &colour) {
    // The colour travels through the palette: setPalette raises PaletteChange, and changeEvent
    // copies it into paintStyle_.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void HtmlLabel::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    updateGeometry();
    update();
}

HtmlLayout HtmlLabel::Layout(int width) const {
    return LayoutHtml(text_, font(), pictures_, width, wordWrap_);
}

// Without wrapping, width 0 asks for the natural size; with it, the height depends on the present
// width.
QSize HtmlLabel::sizeHint() const { return Layout(wordWrap_ ? width() : 0).size; }

int HtmlLabel::heightForWidth(int width) const { return Layout(width).size.height(); }

void HtmlLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintHtml(painter, text_, Layout(width()), QPoint(0, 0), paintStyle_);
}

void HtmlLabel::mouseReleaseEvent(QMouseEvent *event) {
    // Qt sends the release to the widget that was pressed, so letting go outside the label must be
    // ruled out here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void HtmlLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        paintStyle_.textColour = palette().color(QPalette::WindowText);
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}
