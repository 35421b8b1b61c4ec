#pragma once
// The picture of a footballer kicking a ball (161 x 177) that the national-team tournament screen
// shows in place of the round of 16 for the smaller tournaments.
class PictureSet;

constexpr int FootballerWidth = 161, FootballerHeight = 177;

// Adds ":/pictures/footballer.png".
void AddFootballer(PictureSet &pictures);
