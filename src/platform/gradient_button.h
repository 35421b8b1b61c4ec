#pragma once
// A push button with a rounded gradient face (the game's "X", "<<", ">>" and command buttons).
// Lighter while the mouse is over it, the gradient reversed while pressed, greyed when disabled.
#include <QAbstractButton>
#include <QColor>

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
