#pragma once
// The start menu's picture "tinicio": a stadium at night with the title, and plates under the places
// where the start menu puts its menu labels, its exit label, its language choice and its web link.
class PictureSet;

constexpr int StartPictureWidth = 561, StartPictureHeight = 377;

// Adds ":/pictures/tinicio.jpg".
void AddStartPicture(PictureSet &pictures);
