/*
 * Supplies the colours, fonts and texts of the fixed-size forms and applies them to labels,
 * buttons and the forms themselves. Labels and buttons take their font from one helper, so a
 * change of family there reaches both. The controls are children of the parent passed in, which
 * deletes them.
 */
#include "platform/form_style.h"

#include <QApplication>
#include <QLabel>

#include "platform/game_form.h"
#include "platform/gradient_button.h"
#include "state/language.h"

QColor DialogGreen() { return QColor(22, 92, 46); }
QColor DarkGreen() { return QColor(10, 48, 34); }
QColor TitleYellow() { return QColor(255, 214, 40); }
QColor FormFrameColour() { return QColor(150, 200, 120); }

QFont GameFont(int pointSize, bool bold) {
    // The family is read at each call, so fonts made before the application's font is set keep the
    // old family.
    QFont font(QApplication::font().family(), pointSize);
    font.setBold(bold);
    return font;
}

QString LanguageString(int n) { return QString::fromStdU16String(GetLanguageText(n)); }

QString CountryNameString(int country) {
    // Ids run from 0 to size - 1; with 200 names, 199 is the last valid id and 200 gives an empty
    // string.
    if (country < 0 || country >= int(CountryNames.size())) return {};
    return QString::fromStdU16String(CountryNames[country]);
}

QLabel *AddLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                 const LabelStyle &style) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(GameFont(style.pointSize, style.bold));
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // palette() hands out the label's current palette to copy; the change shows only once the copy
    // is set back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.colour);
    label->setPalette(palette);
    return label;
}

GradientButton *AddButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &text) {
    auto *button = new GradientButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(GameFont(9, true));
    return button;
}

void StyleForm(GameForm &form, int width, int height, const QColor &colour, const QString &tile) {
    // These setters store values that the form's painting reads later, apart from the size, which
    // takes effect at once.
    form.SetFixedFormSize(width, height);
    form.SetBackgroundColour(colour);
    form.SetBackgroundTile(tile);
    form.SetFrameColour(FormFrameColour());
}
