#pragma once
// What a new game takes from the settings file.

// Copies every key of "opcoes" but "language" into the game state's settings, each converted by
// itself, a missing or unconvertible value giving that key's default (new game only).
void ReadGameSettings();
