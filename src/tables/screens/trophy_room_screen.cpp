/*
 * Does all its work in the constructor: it creates hidden labels for every trophy slot, then
 * places the club's trophies from left to right in the order TrophyRoomItems gives them. Each
 * trophy uses one slot of three labels, with picture, caption and count stacked. A club without
 * trophies gets a line of text instead, and the constructor ends there.
 */
#include "tables/screens/trophy_room_screen.h"

#include <QLabel>

#include "platform/form_style.h"
#include "platform/picture_list.h"
#include "platform/table_screen.h"
#include "platform/wide_text.h"
#include "state/crest_paths.h"
#include "tables/champions_history.h"
#include "tables/history_text.h"

namespace {
constexpr int FormWidth = 555, FormHeight = 271;
constexpr int FirstLeft = 22, TrophyTop = 116;

// The trophy's numeric value is the index, so the names must keep the order of the enum, and a new
// trophy needs its name at the matching place.
const char *PictureName(Trophy trophy) {
    static const char *const names[] = {"tr_mundial", "tr_lib",    "tr_sul",    "tr_cl",     "tr_uefa",
                                        "tr_nacbra",  "tr_naceng", "tr_nacita", "tr_nacesp", "tr_nacgen",
                                        "tr_copabra", "tr_copaeng", "tr_copaita", "tr_copaesp", "tr_copagen"};
    return names[static_cast<int>(trophy)];
}

}  // namespace

TForm74::TForm74(int32_t club, QWidget *parent) : GameForm(parent) {
    StyleTableScreen(*this, FormWidth, FormHeight, Qt::black);
    XiButton1 = AddCloseButton(*this, "XiButton1", FormWidth - 6, 6);
    label32 = AddLabel(this, "label32", {8, 6, 300, 20}, LanguageString(306), {TitleYellow(), 10, true});
    escudoimg = AddLabel(this, "escudoimg", {8, 30, 80, 80}, {}, {Qt::white, 8, false});
    const std::string crest = GetCrestPath(club);
    // The crest keeps its proportions inside 80 by 80, so one twice as wide as high becomes 80 by
    // 40. Without a path the label stays blank.
    if (!crest.empty()) escudoimg->setPixmap(QPixmap(QString::fromStdString(crest)).scaled(80, 80, Qt::KeepAspectRatio));
    Label1 = AddLabel(this, "Label1", {96, 50, 400, 24}, Q(TeamNameText(club)), {Qt::white, 12, true});
    label2 = AddLabel(this, "label2", {22, TrophyTop, 500, 20}, LanguageString(706), {Qt::white, 10, true});
    label2->hide();
    for (std::size_t k = 0; k < lab.size(); ++k) {
        trophies[k] = AddLabel(this, QString("trophy%1").arg(k + 1), {0, TrophyTop, 76, 110}, {}, {Qt::white, 8, false});
        lab[k] = AddLabel(this, QString("lab%1").arg(k + 1), {0, TrophyTop + 112, 90, 18}, {}, {TitleYellow(), 8, true});
        labc[k] = AddLabel(this, QString("labc%1").arg(k + 1), {0, TrophyTop + 130, 76, 18}, {},
                           {Qt::white, 9, true, Qt::AlignCenter});
        trophies[k]->hide();
        lab[k]->hide();
        labc[k]->hide();
    }

    const std::vector<TrophyItem> items = TrophyRoomItems(club);
    if (items.empty()) {
        label2->show();
        return;
    }
    int left = FirstLeft;
    // Stops at the last slot, so items beyond the number of labels are not shown.
    for (std::size_t slot = 0; slot < items.size() && slot < trophies.size(); ++slot) {
        const TrophyItem &item = items[slot];
        const QPixmap picture(QString(":/trophies/%1.png").arg(PictureName(item.Picture)));
        // A picture that fails to load still takes 76 by 110, which keeps its caption and count in
        // place and the next trophy clear of them.
        const int width = picture.isNull() ? 76 : picture.width();
        // Shift moves this trophy alone and is not carried into left. With width 76, shift 5 and
        // gap 10, the first trophy stands at 27 and the next starts from 22 + 76 + 10 = 108.
        const int x = left + item.Shift;
        trophies[slot]->setPixmap(picture);
        trophies[slot]->setGeometry(x, TrophyTop, width, picture.isNull() ? 110 : picture.height());
        trophies[slot]->show();
        lab[slot]->setText(Q(item.Caption));
        // The caption may run 15 pixels past the picture, while the count below keeps the
        // picture's exact width so that it is centred under it.
        lab[slot]->setGeometry(x, TrophyTop + 112, width + 15, 18);
        lab[slot]->show();
        labc[slot]->setText(QString("[%1]").arg(item.Count));
        labc[slot]->setGeometry(x, TrophyTop + 130, width, 18);
        labc[slot]->show();
        left += width + item.Gap;
    }
}
