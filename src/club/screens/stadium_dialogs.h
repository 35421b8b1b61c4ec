#pragma once
// The stadium (TForm8): seats and ticket prices per sector beside the division's reference prices,
// the works under way; and the expansion planner (TForm10) that prices and orders seats. Both read
// the request's Team (the current club when it is -1).
#include <array>
#include <cstdint>

#include "platform/game_form.h"
#include "state/screen_request.h"

class GradientButton;
class HtmlLabel;
class QLabel;
class QLineEdit;
class UpDown;

class TForm8 : public GameForm {
    Q_OBJECT
public:
    TForm8(const ScreenRequest &request, QWidget *parent);

    void PriceClick(int sector, bool up);
    void bt1Click();

    QLabel *label1 = nullptr;
    std::array<QLabel *, 4> CapacityLabels{};   // label14, label12, label13, Label28
    std::array<QLabel *, 4> PriceLabels{};      // label18, label16, label17, Label33
    std::array<UpDown *, 4> PriceUpDowns{};     // upg, upa, upc, upcm
    std::array<QLabel *, 4> ReferenceLabels{};  // Label22, Label20, Label21, Label34
    QLabel *Label2 = nullptr;
    GradientButton *bt1 = nullptr;
    GradientButton *bt3 = nullptr;

private:
    void ShowStadium();
    int32_t club_;
};

class TForm10 : public GameForm {
    Q_OBJECT
public:
    TForm10(const ScreenRequest &request, QWidget *parent);

    void xibutton1Click();
    void btconstruirClick();

    HtmlLabel *label2 = nullptr;
    std::array<QLineEdit *, 4> SeatBoxes{};  // Editg, Edita, Editc, Editcm
    std::array<QLabel *, 4> RoomLabels{};    // Labelmg, Labelma, Labelmc, Labelmcm
    GradientButton *xibutton1 = nullptr;
    QLabel *label1 = nullptr;
    GradientButton *btconstruir = nullptr;
    GradientButton *bt3 = nullptr;

private:
    std::array<int32_t, 4> AskedSeats() const;
    int32_t club_;
    std::array<int32_t, 4> quoted_{};
};
