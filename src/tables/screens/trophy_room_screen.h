#pragma once
// A club's trophy room (TForm74): a trophy, its caption and count for each kind of major title the
// club has won, or a note that it has none.
#include <array>
#include <cstdint>

#include "platform/game_form.h"

class GradientButton;
class QLabel;

class TForm74 : public GameForm {
    Q_OBJECT
public:
    explicit TForm74(int32_t club, QWidget *parent = nullptr);

    QLabel *label32 = nullptr, *escudoimg = nullptr, *Label1 = nullptr, *label2 = nullptr;
    std::array<QLabel *, 6> lab{}, labc{};
    std::array<QLabel *, 6> trophies{};
    GradientButton *XiButton1 = nullptr;
};
