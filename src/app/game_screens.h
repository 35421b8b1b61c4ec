#pragma once
// Registers the forms of every screens folder with the screen registry; the app calls it once at
// start, the screen tests before they open anything.
void RegisterGameScreens();
// Installs the Qt side of every port that has one (the user port's message boxes, the save-name
// dialog); the ports without screens yet keep their automatic answers.
void InstallScreenPorts();
