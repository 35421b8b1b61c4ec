/*
 * Passes one PictureSet through the drawing modules in a fixed order, which becomes the order of
 * these pictures in AllDrawn(); a new group of fixed pictures needs its own call here.
 */
#include "pictures_catalogue.h"

#include "crests.h"
#include "cursors.h"
#include "event_icons.h"
#include "flags.h"
#include "footballer.h"
#include "list_pictures.h"
#include "pitch.h"
#include "shirts.h"
#include "start_picture.h"
#include "tiles.h"
#include "trophies.h"
#include "window_pictures.h"

void AddFixedPictures(PictureSet &pictures) {
    AddStartPicture(pictures);
    AddPitchPictures(pictures);
    AddShirtPictures(pictures);
    AddEventIcons(pictures);
    AddCursors(pictures);
    AddListPictures(pictures);
    AddWindowPictures(pictures);
    AddFootballer(pictures);
    AddTrophies(pictures);
    AddFlags(pictures);
    AddBackgroundTiles(pictures);
    AddNullCrest(pictures);
}
