#pragma once
// Which national-team tournaments the current season's year holds. Pure tests of the season
// number, kept low so that the club's between-round events may ask them as the calendar does.

// The world national-team tournament is played in years 2010, 2014 ...
bool IsWorldTournamentYear();
// The South American one in 2011, 2015 ...
bool IsSouthAmericanTournamentYear();
// The European one in 2012, 2016 ...
bool IsEuropeanTournamentYear();
