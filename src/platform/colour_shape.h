#pragma once
// A framed box painted in one colour that opens the colour dialog on that colour when clicked; a
// colour chosen there becomes the box's colour (the club and national-team dialogs' colour boxes).
#include <QColor>
#include <QWidget>

class ColourShape : public QWidget {
    Q_OBJECT
public:
    explicit ColourShape(QWidget *parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor &colour);

signals:
    // The player chose a colour in the dialog (also when it is the same colour).
    void colourChosen(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor colour_ = Qt::white;
};
