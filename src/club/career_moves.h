#pragma once
// The coaches' careers between two match days, run by the results screen: job offers to the human
// coaches (each answered through the career port), and the board's sacking pass.

// Shows the offers in JobOffers to the coach through the career port, when the first slot holds a
// club whose country has a league, and moves him when he takes one; JobOffers is empty afterwards.
// Offers to a coach who holds a club close his open offers first.
void PresentJobOffers(int coach);
// After a national-league day with a next match day (the calendar already on it): from the second
// season, in the second half of the league, offers to the coaches of clubs that do well; with chance
// 2 in 3, offers to the coaches without a club; then the sacking pass.
void RunLeagueDayCareerMoves();
// When the season has no next match day: with divisions of 20 clubs, the season-end offers to each
// human coach who holds a club.
void RunSeasonEndCareerMoves();
