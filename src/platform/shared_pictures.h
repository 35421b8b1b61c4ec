#pragma once
// The picture lists that many screens share: the country flags by country id (which the language
// choice also shows, a language id being a country id), the state flags and the tick of the
// ticked lists.
class PictureList;

// The flags ":/flags/<country id>.png"; an empty list while the built-in pictures are not there.
const PictureList &CountryFlags();
// The flags ":/states/<state>.png" of the home country's 27 states.
const PictureList &StateFlags();
// Picture 0 an empty tick box, picture 1 a ticked one.
const PictureList &TickPictures();
// Picture 0 nothing, picture 1 the star mark of a star player (the players' lists of the dialogs).
const PictureList &StarPictures();
// The match events' icons under their names ("i_gol", "i_ca", "i_ct", "i_sub" ...), for markup.
const PictureList &EventIcons();
// The career tables' column pictures by the numbers their markup names: 15 goals, 2 yellow cards,
// 1 red cards, 3 injuries.
const PictureList &CareerTableIcons();
