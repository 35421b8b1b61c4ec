#pragma once
// A progress gauge drawn as a lying (or standing) cylinder filled to its value: the board's and
// the fans' confidence bars.
#include <QColor>
#include <QWidget>

class CylinderGauge : public QWidget {
    Q_OBJECT
public:
    explicit CylinderGauge(QWidget *parent = nullptr);

    // The value is held within 0..maximum.
    void SetValue(int value);
    int Value() const { return value_; }
    void SetMaximum(int maximum);
    void SetColour(const QColor &colour);
    void SetTextColour(const QColor &colour);
    // Whether the value is written over the gauge as a percentage of the maximum.
    void SetShowText(bool show);
    void SetOrientation(Qt::Orientation orientation);
    // The text written over the gauge ("73%"); empty when the text is off.
    QString Text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int value_ = 0;
    int maximum_ = 100;
    QColor colour_{40, 140, 220};
    QColor textColour_{Qt::white};
    bool showText_ = true;
    Qt::Orientation orientation_ = Qt::Horizontal;
};
