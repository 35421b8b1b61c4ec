#pragma once
// The common ground of the game's forms: fixed-size borderless dialogs centred on the screen (or on
// the window they belong to), painted in their colour with the background tile over it, keys
// handled only where the form asks (Esc, Enter, a swallowed Alt+F4), freed after they close when
// they ask for it.
#include <QColor>
#include <QDialog>
#include <functional>
#include <string>

class GameForm : public QDialog {
    Q_OBJECT
public:
    explicit GameForm(QWidget *parent = nullptr);

    // Fixed size, no window frame.
    void SetFixedFormSize(int width, int height);
    void SetBackgroundColour(const QColor &colour);
    // The tile painted over the colour ("img/f01.jpg"); empty for none.
    void SetBackgroundTile(const QString &relativePath);
    // A one-pixel frame around the form, since a borderless window has none; invalid for none.
    void SetFrameColour(const QColor &colour);
    void SetStayOnTop(bool onTop);
    // Alt+F4 and the window manager's close do nothing; the form closes only from its own code.
    void SetSwallowAltF4(bool swallow);
    void SetEscapeAction(std::function<void()> action) { escapeAction_ = std::move(action); }
    void SetEnterAction(std::function<void()> action) { enterAction_ = std::move(action); }
    // Keys reach the form before the control that has the focus.
    void SetKeyPreview(bool preview);
    // The form is deleted after it closes (later, never inside its own handler).
    void SetFreeOnClose(bool free) { setAttribute(Qt::WA_DeleteOnClose, free); }
    // Where the form goes each time it is shown: the primary screen's centre (the default), the
    // centre of its owner (the parent's window; the screen's centre without one), or where it was put.
    enum class Placement { ScreenCentre, OwnerCentre, AsPlaced };
    void SetPlacement(Placement placement) { placement_ = placement; }
    void CentreOnScreen();
    void CentreOnOwner();
    // What the form hands back to whoever opened it (the chosen save name); empty for most forms.
    virtual std::string OutcomeText() const { return {}; }

    void setVisible(bool visible) override;

protected:
    // A form's own key handling; true when it used the key. Runs before Esc and Enter actions.
    virtual bool FormKeyDown(QKeyEvent *event);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool HandleKey(QKeyEvent *event);

    QColor colour_;
    QColor frameColour_;
    QString tilePath_;
    bool swallowAltF4_ = false;
    bool keyPreview_ = false;
    Placement placement_ = Placement::ScreenCentre;
    std::function<void()> escapeAction_;
    std::function<void()> enterAction_;
};
