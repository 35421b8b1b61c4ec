#pragma once
// The coaches' inbox: every message a club receives is appended here with its texts drawn.

// Appends one inbox message of a category and kind to a team; category 12 without a subject sends
// nothing.
void SendMail(int team, int category, int kind, int subject, int second, int amount);
// Takes every inbox message of a team away from it (its coach has left).
void DiscardMails(int team);
