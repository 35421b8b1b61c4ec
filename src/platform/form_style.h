#pragma once
// The look the game's fixed-size forms share: their greens and yellows, the font, and the plain
// labels and buttons that every such form places at fixed spots.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/background_tile.h"

class GameForm;
class GradientButton;
class QLabel;
class QWidget;

// The green of the small dialogs (message box, about box, save dialogs, options).
QColor DialogGreen();
// The dark green of the load screen.
QColor DarkGreen();
// The yellow of titles and notices.
QColor TitleYellow();
// The light line around borderless forms.
QColor FormFrameColour();

// The game's font at a point size, in the application's family (which main() chooses).
QFont GameFont(int pointSize, bool bold = false);
// Language text n as a QString.
QString LanguageString(int n);
// The name of a country id in the loaded language; empty for an id without one.
QString CountryNameString(int country);

struct LabelStyle {
    QColor colour = Qt::white;
    int pointSize = 9;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
};
// A transparent label at a fixed place, named after the form's control.
QLabel *AddLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                 const LabelStyle &style = {});
// A combo box (a QComboBox or one of ours) at a fixed place, named after the form's control, in the
// game's font.
template <typename Combo>
Combo *AddComboBox(QWidget *parent, const QString &name, const QRect &geometry, int pointSize = 9) {
    auto *combo = new Combo(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    combo->setFont(GameFont(pointSize));
    return combo;
}
// A gradient command button at a fixed place, named after the form's control.
GradientButton *AddButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &text);
// Gives a form its fixed size, its colour with the tile over it and its frame.
void StyleForm(GameForm &form, int width, int height, const QColor &colour,
               const QString &tile = MainBackgroundTile);
