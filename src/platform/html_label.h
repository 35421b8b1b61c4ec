#pragma once
// A label that shows the game's HTML subset (html_markup.h): the menu entries, the header lines,
// the event lists. Transparent; the widget's font and text colour are the defaults of the markup.
#include <QWidget>

#include "platform/html_layout.h"
#include "platform/html_markup.h"

class PictureList;

class HtmlLabel : public QWidget {
    Q_OBJECT
public:
    explicit HtmlLabel(QWidget *parent = nullptr);
    HtmlLabel(const QString &html, QWidget *parent);

    // Replaces the markup and repaints.
    void SetHtml(const QString &html);
    const QString &Html() const { return html_; }
    // The runs the markup was read into.
    const HtmlText &Runs() const { return text_; }
    // The pictures that IMG src="idx:N" and named pictures refer to; the list must outlive the label.
    void SetPictures(const PictureList *pictures);
    // The colour and offset of SHAD text; an offset of 0 draws no shadow.
    void SetShadow(const QColor &colour, int offset);
    // The text colour of runs without a FONT color.
    void SetTextColour(const QColor &colour);
    // Lines longer than the label break at blanks.
    void SetWordWrap(bool wrap);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return wordWrap_; }
    int heightForWidth(int width) const override;

signals:
    // A left click released over the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    HtmlLayout Layout(int width) const;

    QString html_;
    HtmlText text_;
    const PictureList *pictures_ = nullptr;
    HtmlPaintStyle paintStyle_;
    bool wordWrap_ = false;
};
