#include "club/main_window_header.h"

MainWindowHeader RefreshHeader(int32_t club) {
    MainWindowHeader header;
    header.Club = club;
    return header;
}
Colour GradientEndColour(Colour back) { return back; }
Colour EnergyBarColour(Colour back, Colour) { return back; }
SelectionColours GridSelectionColours(int32_t) { return {}; }
int32_t OpeningMoralePicture(int32_t) { return 0; }
std::u16string CashText(int32_t) { return {}; }
int32_t CountUnreadMails(int32_t) { return 0; }
std::u16string MailCounterText(int32_t) { return {}; }
