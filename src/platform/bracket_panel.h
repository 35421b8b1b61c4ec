#pragma once
// A knock-out tree drawn as columns of ties, each tie two club labels with its score beside them,
// every column's ties centred between the two ties they come from and joined to them by lines; the
// first column's clubs have their small crests beside them. Labels are named as the screens name
// them: "j" + tie + "t1" and "t2", "pl" + tie, and "img" + n (2t - 1 and 2t beside tie t).
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

class BracketPanel : public QWidget {
    Q_OBJECT
public:
    // Ties per column from the first (16, 8, 4, 2, 1 for the national cup), laid out in the area.
    BracketPanel(QWidget *parent, const std::vector<int> &tiesPerColumn, const QRect &area);

    // Both labels blank on silver, no score, no crest, every label shown.
    void Clear();
    // A club in its colours on one side (1 or 2) of a tie.
    void SetSide(int tie, int side, const QString &name, const QColor &back, const QColor &text);
    // A side without a club (a bye, a club standing alone) is hidden.
    void HideSide(int tie, int side);
    void SetScore(int tie, const QString &text);
    void SetCrest(int image, const QPixmap &crest);

    QLabel *SideLabel(int tie, int side) const;
    QLabel *ScoreLabel(int tie) const;
    QLabel *CrestImage(int image) const;
    int TieCount() const { return static_cast<int>(scores_.size()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QRect> boxes_;  // each tie's two labels together
    std::vector<int> feeds_;    // for each tie the first of the two ties it comes from, -1 in the first column
    std::vector<QLabel *> firsts_, seconds_, scores_, crests_;
};
