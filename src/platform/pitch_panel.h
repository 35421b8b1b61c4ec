#pragma once
// The pitch of the line-up and in-match screens: the pitch picture, the drop overlay with a square
// at every position point, and eighteen shirts, each with its name, energy and number labels, put
// where the screen says (the screens know the squares of the tactics board). Dragging works in the
// shirts' own mouse handlers (press, move, release) with the drag cursor set on the pressed control,
// not in a nested drag loop, so a drag is a plain mouse gesture that tests can drive.
#include <QLabel>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

class HtmlLabel;

// Where a drag was let go.
struct PitchDropTarget {
    enum class Kind { Nothing, Shirt, Pitch };
    Kind What = Kind::Nothing;
    int Shirt = 0;        // the shirt dropped on (the shirt itself, its energy or its number label)
    QPoint PitchPoint{};  // the point on the overlay, in pitch picture pixels
};

// The pictures a shirt shows.
enum class ShirtPicture { Empty = 0, Starter = 1, Goalkeeper = 2, Substitute = 3 };

class PitchPanel;

// A control of a shirt that can be dragged and dropped on: the shirt, its energy or number label.
class ShirtPart : public QLabel {
    Q_OBJECT
public:
    ShirtPart(PitchPanel *panel, int shirt, QWidget *parent);
    int Shirt() const { return shirt_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PitchPanel *panel_;
    int shirt_;
};

class PitchPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Shirts = 18;
    static constexpr int Width = 465;
    static constexpr int Height = 601;

    explicit PitchPanel(QWidget *parent);

    struct ShirtControls {
        ShirtPart *Shirt = nullptr;   // "camisa" + n
        HtmlLabel *Name = nullptr;    // "labescal" + n
        ShirtPart *Energy = nullptr;  // "labener" + n
        ShirtPart *Number = nullptr;  // "labnumer" + n
    };
    // Shirt n of 1..18.
    const ShirtControls &Controls(int shirt) const { return shirts_[static_cast<std::size_t>(shirt - 1)]; }

    // Moves a shirt, its top-left corner at the point, and its labels around it: on the pitch, or
    // in the substitutes' column (whose number label stands a pixel further right).
    void PlaceShirt(int shirt, QPoint point);
    void PlaceBenchShirt(int shirt, QPoint point);
    void SetPicture(int shirt, ShirtPicture picture);
    // The name label's markup and hint, the energy text and hint, the number text.
    void SetLabels(int shirt, const QString &name, const QString &nameHint, const QString &energy,
                   const QString &energyHint, const QString &number);
    void ClearLabels(int shirt);
    void SetShirtVisible(int shirt, bool visible);

    // Asked when a shirt is pressed: the drag cursor number (1..3), or 0 when the shirt does not drag.
    std::function<int(int shirt)> DragCursor;
    // Whether dragging the shirt shows the overlay.
    std::function<bool(int shirt)> ShowsOverlay;
    // A shirt's drag let go over a target.
    std::function<void(int shirt, const PitchDropTarget &target)> Dropped;

    // The target under a point of the screen.
    PitchDropTarget TargetAt(const QPoint &globalPosition) const;
    // The shirt being dragged; 0 when none.
    int DraggedShirt() const { return dragged_; }
    QLabel *Overlay() const { return overlay_; }

private:
    friend class ShirtPart;
    void BeginDrag(ShirtPart *part);
    void EndDrag(ShirtPart *part, const QPoint &globalPosition);
    void CreateShirt(int shirt);
    // The energy or number label of a shirt: centred text on the shirt, transparent.
    ShirtPart *AddLabelPart(int shirt, const QString &name, QSize size, int points, const QColor &colour);

    QLabel *pitch_ = nullptr;    // "Image1"
    QLabel *overlay_ = nullptr;  // "Image3"
    std::array<ShirtControls, Shirts> shirts_{};
    std::array<QPixmap, 4> pictures_{};
    int dragged_ = 0;
};
