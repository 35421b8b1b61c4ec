#pragma once
// Registers the club management screens with the screen registry: the main window, the between-round
// dialogs and the auction, the market, the club's own affairs and the coach's career.
void RegisterClubScreens();

// Each group of club screens registers its own; RegisterClubScreens calls them all.
void RegisterMainWindowScreens();
void RegisterRoundEventScreens();
void RegisterMarketScreens();
void RegisterClubAffairsScreens();
void RegisterCareerScreens();
