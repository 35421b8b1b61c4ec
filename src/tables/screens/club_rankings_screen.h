#pragma once
// The club rankings (TForm71): the clubs of a country or of the world by their ranking points per
// competition kind, or in the all-time table, each view with its own choice of country.
#include "platform/game_form.h"
#include "platform/table_screen.h"

class GradientButton;
class HtmlComboBox;
class HtmlLabel;
class NxGrid;
class QLabel;

class TForm71 : public GameForm {
    Q_OBJECT
public:
    explicit TForm71(QWidget *parent = nullptr);

    // The ranking-points view (bt1) and the all-time view (bt2).
    void ShowRankingPointsView();
    void ShowAllTimeView();

    HtmlLabel *label32 = nullptr;
    GradientButton *bt1 = nullptr, *bt2 = nullptr, *bt3 = nullptr;
    HtmlComboBox *combopais = nullptr;
    NxGrid *listr1 = nullptr, *listr2 = nullptr;
    QLabel *label2 = nullptr;

private:
    NxGrid *AddRankingGrid(const QString &name, const QString &suffix);
    // The league of a chooser position; the world for the item after the leagues.
    int LeagueOfChoice(int choice) const;
    void FillTitlePointsGrid(int choice);
    void FillAllTimeGrid(int choice);
    void ApplyColumns(int league);
    void ShowView(int view);

    SmallCrests crests_;
    int view_ = 1;
    int rankingPointsChoice_ = 0;
    int allTimeChoice_ = 0;
};
