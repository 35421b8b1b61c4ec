// Draws every picture of the game. Fixed pictures go to the game folder (--game-dir) and to the
// resource folder of the executable (--resources, with its pictures.qrc); crests are drawn from the
// world generator's manifest (--crests); --sheet writes a contact sheet of what this run drew.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <string>

#include "contact_sheet.h"
#include "crest_manifest.h"
#include "crests.h"
#include "fonts.h"
#include "picture_set.h"
#include "pictures_catalogue.h"

namespace {

struct Options {
    QString gameDir, resourceDir, crestManifest, sheet;
};

bool ParseOptions(const QStringList &arguments, Options &options) {
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &name = arguments[i], &value = arguments[i + 1];
        if (name == "--game-dir") options.gameDir = value;
        else if (name == "--resources") options.resourceDir = value;
        else if (name == "--crests") options.crestManifest = value;
        else if (name == "--sheet") options.sheet = value;
        else return false;
    }
    const bool somethingToDo = !options.resourceDir.isEmpty() || !options.crestManifest.isEmpty();
    return arguments.size() % 2 == 1 && !options.gameDir.isEmpty() && somethingToDo;
}

bool DrawCrestsFrom(const QString &manifest, PictureSet &pictures) {
    std::string error;
    const auto crests = ReadCrestManifest(manifest.toStdString(), error);
    if (!crests) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    AddCrests(pictures, *crests);
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!ParseOptions(app.arguments(), options)) {
        std::fprintf(stderr,
                     "usage: %s --game-dir DIR [--resources DIR] [--crests MANIFEST] [--sheet FILE.png]\n"
                     "       (at least one of --resources and --crests)\n", argv[0]);
        return 2;
    }
    if (!LoadGameFonts()) return 1;
    PictureSet pictures(options.gameDir, options.resourceDir);
    if (!options.resourceDir.isEmpty()) {
        AddFixedPictures(pictures);
        if (!pictures.WriteResourceList()) return 1;
    }
    if (!options.crestManifest.isEmpty() && !DrawCrestsFrom(options.crestManifest, pictures)) return 1;
    if (!options.sheet.isEmpty() && !WriteContactSheet(pictures.AllDrawn(), options.sheet)) return 1;
    return pictures.Ok() ? 0 : 1;
}
