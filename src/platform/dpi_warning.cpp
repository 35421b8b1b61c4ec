/*
 * Builds the font size warning and decides whether it appears. A call must pass the run's flag and
 * the pixels per inch; the form then comes from the screen registry and is shown without blocking
 * the caller.
 */
#include "platform/dpi_warning.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/gradient_button.h"
#include "platform/screen_registry.h"

bool DpiWarningShown = false;

TForm17::TForm17(QWidget *parent) : GameForm(parent) {
    StyleForm(*this, 305, 198, DialogGreen());
    AddLabel(this, "Label1", {16, 14, 273, 24}, "Quorvanel 2010",
             {TitleYellow(), 12, true, Qt::AlignCenter});
    AddLabel(this, "Label2", {16, 52, 273, 36}, "You screen is using fonts in high size;",
             {Qt::white, 9, true, Qt::AlignCenter, true});
    AddLabel(this, "Label3", {16, 88, 273, 52},
             "Go to screen settings and change your screen font to \"Normal 96 ppp\"",
             {Qt::white, 9, false, Qt::AlignCenter, true});
    Button1 = AddButton(this, "Button1", {103, 152, 100, 30}, "OK");
    connect(Button1, &GradientButton::clicked, this, &QDialog::close);
}

TForm17 *ShowDpiWarningOnce(QWidget *parent, int pixelsPerInch) {
    if (DpiWarningShown || pixelsPerInch == 96) return nullptr;
    // Set before the form exists, so a second call made while it is being created or shown returns
    // at once.
    DpiWarningShown = true;
    auto *warning = qobject_cast<TForm17 *>(CreateScreen({.Screen = ScreenId::DpiWarning}, parent));
    if (!warning) return nullptr;
    // The form deletes itself once closed, so the returned pointer must not be used after that.
    warning->SetFreeOnClose(true);
    warning->show();
    return warning;
}
