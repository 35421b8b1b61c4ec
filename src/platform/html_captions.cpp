/*
 * Wraps captions in shadow markup and builds labels already styled for it.
 */
#include "platform/html_captions.h"

#include "platform/form_style.h"
#include "platform/html_label.h"

QString Shadowed(const QString &text) { return "<shad>" + text + "</shad>"; }

// The shad tag stays open, so the shadow lasts to the end of the markup unless the text closes it.
QString CentredShadowed(const QString &text) { return "<p align=\"center\"><shad>" + text + "</p>"; }

HtmlLabel *AddHtmlLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &markup,
                        int pointSize, const QColor &colour, bool bold) {
    // A given parent owns the label and deletes it.
    auto *label = new HtmlLabel(markup, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(GameFont(pointSize, bold));
    label->SetTextColour(colour);
    label->SetShadow(Qt::black, 1);
    label->SetWordWrap(true);
    return label;
}
