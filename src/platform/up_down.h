#pragma once
// A pair of small arrow buttons, one above the other, beside the box whose value they step (the
// contract offer, the ticket prices). Each click says which arrow; the owner changes the value.
#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    QToolButton *UpArrow() const { return up_; }
    QToolButton *DownArrow() const { return down_; }

signals:
    void stepped(bool up);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *up_;
    QToolButton *down_;
};
