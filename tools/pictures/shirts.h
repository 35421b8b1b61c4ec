#pragma once
// Shirts: the four shirt pictures of the pitch screens ("camisa0" empty place, "camisa1" starter,
// "camisa2" goalkeeper, "camisa3" substitute) and the small numbered shirts of the squad lists.
#include <QColor>
#include <QPainter>
#include <QRectF>

class PictureSet;

constexpr int ShirtPictureSize = 55;
constexpr int StatusWidth = 24, StatusHeight = 18, StatusCount = 89;

// The colours of the shirt kinds, shared with the drag cursors.
enum class ShirtKind { Empty, Starter, Goalkeeper, Substitute, Unselected };
QColor ShirtColour(ShirtKind kind);

// Paints a small shirt of a kind into a box (the drag cursors use it too).
void PaintSmallShirt(QPainter &painter, const QRectF &box, ShirtKind kind);

// Adds ":/pictures/camisa0.png".."camisa3.png", the line-up list's status icons
// ":/lists/status/0..88.png" and the main window's shirt numbers ":/lists/shirtnumbers/0..28.png".
void AddShirtPictures(PictureSet &pictures);
