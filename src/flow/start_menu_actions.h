#pragma once
// What the start menu offers and where its start picture reacts: the menu entries under their
// labels, the exit button and the web-page link painted into the picture.
#include <string>

enum class StartMenuAction { None, NewGame, LoadGame, TeamEditor, Exit, WebPage };

// The action of the picture's hot area under a point of the start menu (an area holds a point when
// left <= x < right and top <= y < bottom); None outside every area.
StartMenuAction StartMenuHotArea(int x, int y);
// The rectangle of an action's hot area (left and top inside, right and bottom outside); all zero
// for an action without one.
struct StartMenuArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};
StartMenuArea HotAreaOf(StartMenuAction action);
// The action of the menu label with the tag 1 (new game), 2 (load game) or 3 (team editor).
StartMenuAction MenuLabelAction(int tag);
// The product's web address: the settings key "site" of "opcoes", empty when it is missing.
std::string ProductWebAddress();
