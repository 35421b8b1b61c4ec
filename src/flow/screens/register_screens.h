#pragma once
// Registers the screens of the game's flow: start menu, load screen, options, save dialogs, about box.
void RegisterFlowScreens();
