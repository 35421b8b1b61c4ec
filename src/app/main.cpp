#include <QApplication>
#include <algorithm>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>

#include "app/game_screens.h"
#include "flow/screens/start_menu.h"
#include "platform/picture_list.h"
#include "state/paths.h"
#include "state/random.h"

namespace {
// Without a font that has the game's letters every glyph is drawn as a box and nothing says so:
// fall back to DejaVu Sans, which the game installs, when the default font lacks them.
void ChooseFont() {
    const QString letters = QStringLiteral("AaZz09ãçéõÇÉ");
    QFontMetrics metrics(QApplication::font());
    bool complete = std::all_of(letters.begin(), letters.end(), [&](QChar c) { return metrics.inFont(c); });
    if (!complete || !QFontDatabase::families().contains(QApplication::font().family()))
        QApplication::setFont(QFont("DejaVu Sans", 9));
}
}  // namespace

// Starts Qt, points the game at the folder of the executable, shows the start menu and runs the
// event loop until the start menu closes.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvanel 2010");
    QApplication::setApplicationDisplayName("Quorvanel 2010");
    ChooseFont();
    SetDataRoot(QCoreApplication::applicationDirPath().toStdString());
    SetClockReseedEnabled(true);
    Randomize();
    InitPictureResources();
    RegisterGameScreens();
    InstallScreenPorts();

    TForm1 startMenu;
    if (!startMenu.LanguageLoaded()) return 1;
    QObject::connect(&startMenu, &QDialog::finished, &app, &QCoreApplication::quit);
    startMenu.show();
    if (qEnvironmentVariableIsSet("QUORVANEL_QUIT_AFTER_MS"))
        QTimer::singleShot(qEnvironmentVariableIntValue("QUORVANEL_QUIT_AFTER_MS"), &app,
                           &QCoreApplication::quit);
    return app.exec();
}
