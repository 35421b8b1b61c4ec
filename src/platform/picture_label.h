#pragma once
// A picture that answers a click (the main window's mail, money, colours, head-to-head, referee and
// history icons): the picture stretched into its box, the hand cursor, and clicked() on a left
// click released over it.
#include <QLabel>

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
