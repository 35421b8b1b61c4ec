#pragma once
// Captions of the game's markup on the screens that write their language texts shadowed: the
// new-game screens' titles, headings, notes and the labels beside their check boxes.
#include <QColor>
#include <QRect>
#include <QString>

class HtmlLabel;
class QWidget;

// "<shad>" + text + "</shad>".
QString Shadowed(const QString &text);
// The same centred in its label: "<p align="center"><shad>" + text + "</p>".
QString CentredShadowed(const QString &text);

// A transparent, word-wrapped label of markup at a fixed place, named after the form's control, its
// shadowed text black one pixel down and right.
HtmlLabel *AddHtmlLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &markup,
                        int pointSize = 9, const QColor &colour = Qt::white, bool bold = true);
