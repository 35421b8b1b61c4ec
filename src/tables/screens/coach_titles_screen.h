#pragma once
// A coach's title list (TForm19): every title he won, grouped by competition, with the year, the
// club's crest, name and flag.
#include <cstdint>

#include "platform/game_form.h"
#include "platform/picture_list.h"

class GradientButton;
class NxGrid;
class QLabel;

class TForm19 : public GameForm {
    Q_OBJECT
public:
    explicit TForm19(int32_t coach, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr, *label2 = nullptr;
    NxGrid *grid1 = nullptr;
    GradientButton *XiButton1 = nullptr;

private:
    // The crest's picture number: 0 for none or one that is not 18 x 18 pixels.
    int CrestPicture(int32_t team);

    PictureList pictures_;  // 0 empty, 1 a football, then the clubs' crests
};
