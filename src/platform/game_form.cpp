#include "platform/game_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/background_tile.h"
#include "platform/screen_metrics.h"

GameForm::GameForm(QWidget *parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Quorvanel 2010");
}

void GameForm::SetFixedFormSize(int width, int height) { setFixedSize(width, height); }

void GameForm::SetBackgroundColour(const QColor &colour) {
    colour_ = colour;
    update();
}

void GameForm::SetBackgroundTile(const QString &relativePath) {
    tilePath_ = relativePath;
    update();
}

void GameForm::SetFrameColour(const QColor &colour) {
    frameColour_ = colour;
    update();
}

void GameForm::SetStayOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

void GameForm::SetSwallowAltF4(bool swallow) { swallowAltF4_ = swallow; }

void GameForm::SetKeyPreview(bool preview) {
    if (preview == keyPreview_) return;
    keyPreview_ = preview;
    if (preview) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void GameForm::CentreOnScreen() {
    QSize screen = PrimaryScreenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void GameForm::CentreOnOwner() {
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        CentreOnScreen();
        return;
    }
    QRect around = owner->frameGeometry();
    QPoint topLeft(around.x() + (around.width() - width()) / 2, around.y() + (around.height() - height()) / 2);
    // An owner partly off the screen must not take its box with it.
    if (QScreen *screen = owner->screen()) {
        QRect room = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(topLeft);
}

void GameForm::setVisible(bool visible) {
    // Placed before the window maps: a borderless window moved while it maps keeps, under a window
    // manager, a stale position in Qt, and its popups and boxes then open in the screen's corner.
    if (visible && !isVisible()) {
        if (placement_ == Placement::ScreenCentre) CentreOnScreen();
        else if (placement_ == Placement::OwnerCentre) CentreOnOwner();
    }
    QDialog::setVisible(visible);
}

bool GameForm::FormKeyDown(QKeyEvent *) { return false; }

bool GameForm::HandleKey(QKeyEvent *event) {
    bool altF4 = event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier);
    if (altF4 && swallowAltF4_) return true;
    if (FormKeyDown(event)) return true;
    if (event->key() == Qt::Key_Escape && escapeAction_) {
        escapeAction_();
        return true;
    }
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && enterAction_) {
        enterAction_();
        return true;
    }
    // Esc and Enter do nothing unless the form asks: no dialog closes or clicks a button itself.
    return event->key() == Qt::Key_Escape || enter;
}

namespace {
// The control of the form that a key goes to first, when it is not the form itself.
bool KeyGoesToChild(const QWidget *form) {
    QWidget *focus = QApplication::focusWidget();
    return focus && focus != form && focus->window() == form;
}
}  // namespace

void GameForm::keyPressEvent(QKeyEvent *event) {
    // With key preview the form saw this key already, before its control did.
    bool seen = keyPreview_ && KeyGoesToChild(this);
    if (!seen && HandleKey(event)) event->accept();
    else QDialog::keyPressEvent(event);
}

bool GameForm::eventFilter(QObject *watched, QEvent *event) {
    // A key climbs from the focused control to its parents; the form looks at it once, first.
    bool first = event->type() == QEvent::KeyPress && KeyGoesToChild(this) &&
                 watched == QApplication::focusWidget();
    if (first && HandleKey(static_cast<QKeyEvent *>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void GameForm::closeEvent(QCloseEvent *event) {
    if (swallowAltF4_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void GameForm::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QColor colour = colour_.isValid() ? colour_ : palette().color(QPalette::Window);
    PaintTiledBackground(painter, rect(), tilePath_.isEmpty() ? QPixmap() : BackgroundTile(tilePath_), colour);
    if (frameColour_.isValid()) {
        painter.setPen(frameColour_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
