#pragma once
// The players' lists of the small match dialogs (penalty kicker, injury substitute, shoot-out
// order): a grid of whole rows in the game's colours, without a header, at a fixed place.
#include <QRect>
#include <QString>

class NxGrid;
class QWidget;

NxGrid *AddListGrid(QWidget *parent, const QString &name, const QRect &geometry);
// The column takes the width the others leave.
void StretchListColumn(NxGrid *grid, const QString &column);
// A player's energy as the lists show it: "87%".
QString EnergyText(int energy);
