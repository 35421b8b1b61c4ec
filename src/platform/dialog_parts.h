#pragma once
// What the small match dialogs share (penalty, injury, shoot-out): their title, the picture boxes of
// the crests, and the players' lists, grids of whole rows in the game's colours without a header.
#include <QPixmap>
#include <QRect>
#include <QString>

class GameForm;
class HtmlLabel;
class NxGrid;
class QLabel;
class QWidget;

// The dialog's size, green and tile; on top of the round screen, and closed by nothing but itself
// (Alt+F4 and the window manager's close do nothing).
void StyleMatchDialog(GameForm &form, int width, int height);
// The dialog's title: the text centred and shadowed, in the titles' yellow.
HtmlLabel *AddDialogTitle(QWidget *parent, const QString &name, const QRect &geometry, const QString &text);
// A picture stretched into a box at a fixed place (a crest; a null picture leaves it empty).
QLabel *AddPictureBox(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &picture);
NxGrid *AddListGrid(QWidget *parent, const QString &name, const QRect &geometry);
// The column takes the width the others leave.
void StretchListColumn(NxGrid *grid, const QString &column);
// A player's energy as the lists show it: "87%".
QString EnergyText(int energy);
