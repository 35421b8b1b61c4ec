#pragma once
// The small pictures of the screens' picture lists, stored under the picture numbers the screens use:
//   lists/marks/N (16 x 16): availability marks and player-card pictures: 1 suspended (red card),
//     2 yellow card, 3 injured, 4 three yellow cards, 5, 7, 8 the same for a star, 12 an available
//     star, 15 goals (a ball); 0 is empty;
//   lists/morale/8..10 (16 x 16): morale 1..3 (picture morale + 7); lists/morale2/0..2: the second set
//     (picture morale - 1);
//   lists/places/0..5 (18 x 22): 0 a competition heading, 1 champion, 2 runner-up, 3 third,
//     4 empty, 5 top scorer;
//   lists/crest18/0..1 (18 x 18): 0 empty (no crest), 1 a football (heading rows).
class PictureSet;

// Adds every picture above.
void AddListPictures(PictureSet &pictures);
