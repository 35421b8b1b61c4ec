#pragma once
// Our own flags: stripes, crosses, discs and stars, one distinct design per country id and per
// state of the home country, seeded by the number so that they never change.
#include <QPainter>
#include <QRectF>

class PictureSet;

// Country ids run 0..201; picture 202 is a spare design and 203 the world.
constexpr int CountryFlagCount = 203;
constexpr int WorldPicture = 203;
constexpr int StateCount = 27;
// Both flag lists hold pictures of this size.
constexpr int FlagWidth = 20, FlagHeight = 14;

// Paints the flag of a country (0..202) into a box: used by the flag lists and the national crests.
void PaintCountryFlag(QPainter &painter, const QRectF &box, int countryId);

// Adds ":/flags/<n>.png" for every country and the world, and ":/states/<n>.png" for the states.
void AddFlags(PictureSet &pictures);
