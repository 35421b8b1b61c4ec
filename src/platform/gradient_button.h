#pragma once
// A push button with a rounded gradient face (the game's "X", "<<", ">>" and command buttons).
// Lighter while the mouse is over it, the gradient reversed while pressed, greyed when disabled.
#include <QAbstractButton>
#include <QColor>
#include <QFont>

// How a caption is drawn on a face of the given size: a caption longer than its face is shown
// whole rather than cut at both ends, on two lines where the face is tall enough, else in a
// smaller font (down to 6 points) until it fits.
struct FittedCaption {
    QFont font;
    bool wrapped = false;
};
FittedCaption FitCaption(const QFont &font, const QString &caption, QSize room);

class GradientButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GradientButton(QWidget *parent = nullptr);
    GradientButton(const QString &text, QWidget *parent);

    // The face runs from the top colour to the bottom colour.
    void SetColours(const QColor &top, const QColor &bottom);
    void SetTextColour(const QColor &colour);
    void SetCornerRadius(int radius);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor top_{96, 168, 96};
    QColor bottom_{24, 88, 32};
    QColor text_{Qt::white};
    int radius_ = 5;
    bool hovered_ = false;
};
