#pragma once
// A panel whose background is a gradient: linear across or down, or radial from a point given as
// a share of the panel's size (the main window's from the bottom left, the line-up screen's from
// the centre). Children sit on it as on any panel.
#include <QColor>
#include <QPointF>
#include <QWidget>

enum class GradientStyle { Horizontal, Vertical, Radial };

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget *parent = nullptr);

    void SetColours(const QColor &start, const QColor &end);
    void SetStyle(GradientStyle style);
    // The centre of a radial gradient, (0,0) top left to (1,1) bottom right.
    void SetRadialOrigin(const QPointF &origin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor start_{Qt::white};
    QColor end_{Qt::gray};
    GradientStyle style_ = GradientStyle::Vertical;
    QPointF origin_{0.5, 0.5};
};
