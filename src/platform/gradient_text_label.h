#pragma once
// A one-line caption whose letters are filled with a gradient from left to right (the main window's
// club name, in the club's two colours), over a plain shadow copy one step down and right.
#include <QColor>
#include <QString>
#include <QWidget>

class GradientTextLabel : public QWidget {
    Q_OBJECT
public:
    explicit GradientTextLabel(QWidget *parent = nullptr);

    void SetText(const QString &text);
    const QString &Text() const { return text_; }
    // The fill runs from `start` at the text's left end to `end` at its right end.
    void SetColours(const QColor &start, const QColor &end);
    QColor StartColour() const { return start_; }
    QColor EndColour() const { return end_; }
    // The shadow's colour and offset; an offset of 0 draws none.
    void SetShadow(const QColor &colour, int offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    QColor start_{Qt::white};
    QColor end_{Qt::black};
    QColor shadow_{Qt::black};
    int shadowOffset_ = 2;
};
