#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "platform/qt_interaction.h"
#include "state/fixed_tables.h"
#include "state/interaction.h"
#include "state/paths.h"
#include "state/random.h"

// Starts Qt, points the game at the folder of the executable and runs the event loop.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    SetDataRoot(QCoreApplication::applicationDirPath().toStdString());
    InitFixedTables();
    Randomize();
    SetClockReseedEnabled(true);
    InstallUserPort(std::make_shared<QtInteraction>());

    QMainWindow window;
    window.setWindowTitle("Quorvanel 2010");
    window.resize(800, 600);
    window.show();
    if (qEnvironmentVariableIsSet("QUORVANEL_QUIT_AFTER_MS"))
        QTimer::singleShot(qEnvironmentVariableIntValue("QUORVANEL_QUIT_AFTER_MS"), &app,
                           &QCoreApplication::quit);
    return app.exec();
}
