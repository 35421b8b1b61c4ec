#pragma once
// Drawing helpers shared by the pictures: a canvas, shapes that several pictures use (star, shield,
// shirt, ball, card, cup) and colour arithmetic.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// A new picture of the given size, filled with the background, drawn by `draw` with antialiasing.
QImage DrawPicture(int width, int height, const std::function<void(QPainter &)> &draw,
                   QColor background = Qt::transparent);

// The colour scaled towards black (factor < 1) or towards white (factor > 1).
QColor Shade(QColor colour, double factor);
// Black or white, whichever reads better on the colour.
QColor ContrastOn(QColor colour);
// Rough visual distance of two colours (0 = equal, about 440 = black against white).
double ColourDistance(QColor a, QColor b);

// A closed polygon through the points.
QPainterPath PolygonPath(const QPolygonF &points);
// An arrow from tail to tip: a shaft of the given half width ending in a head of the given length
// and half width.
QPainterPath ArrowPath(QPointF tail, QPointF tip, double headLength, double headHalfWidth, double shaftHalfWidth);
// A star of `points` tips around a centre, the first tip straight up.
QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius, int points = 5);
// A shield with a flat top and a rounded point at the bottom, filling the box.
QPainterPath ShieldPath(const QRectF &box);
// A football shirt with sleeves, filling the box.
QPainterPath ShirtPath(const QRectF &box);

// Fills the path and draws its outline (drawn centred on the edge).
void FillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill, QColor outline,
                  double outlineWidth);
// Fills the path over a halo: a wide outline drawn first, so the fill keeps its full shape.
void FillHaloed(QPainter &painter, const QPainterPath &path, const QBrush &fill, QColor halo,
                double haloWidth);

// A white football with dark patches.
void DrawBall(QPainter &painter, QPointF centre, double radius);
// A referee's card, slightly turned.
void DrawCard(QPainter &painter, const QRectF &box, QColor colour, double turnDegrees);
// A red cross on a white disc: an injury.
void DrawMedicalCross(QPainter &painter, const QRectF &box);

enum class Metal { Gold, Silver, Bronze };
// A diagonal metal gradient over the box.
QLinearGradient MetalGradient(const QRectF &box, Metal metal);
// A small two-handled cup on a base, filling the box.
void DrawCup(QPainter &painter, const QRectF &box, Metal metal);
