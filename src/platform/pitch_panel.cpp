/*
 * Builds one widget out of a pitch picture, a hidden overlay and the shirts, and turns mouse
 * presses and releases on the shirts into drags. A shirt is four sibling widgets placed by fixed
 * offsets from one point, not a widget with children, so moving or hiding it has to touch all
 * four. A left press goes from ShirtPart to BeginDrag, which asks DragCursor whether the shirt may
 * move; the release goes to EndDrag, which finds the target and calls Dropped. The two halves
 * share dragged_, which is 0 while no drag runs.
 */
#include "platform/pitch_panel.h"

#include <QMouseEvent>

#include "platform/html_label.h"
#include "platform/picture_list.h"
#include "platform/screen_cursors.h"

namespace {
constexpr int ShirtSize = 55;
constexpr int NameWidth = 80;

QFont LabelFont(int points, bool bold = false) {
    QFont font("Arial", points);
    font.setBold(bold);
    return font;
}

}  // namespace

ShirtPart::ShirtPart(PitchPanel *panel, int shirt, QWidget *parent) : QLabel(parent), panel_(panel), shirt_(shirt) {}

void ShirtPart::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) panel_->BeginDrag(this);
    event->accept();
}

void ShirtPart::mouseReleaseEvent(QMouseEvent *event) {
    // Qt sends the release to the widget that took the press, wherever the pointer is by then. The
    // part passed here is therefore the drag's source, and the global position is what finds the
    // target.
    if (event->button() == Qt::LeftButton) panel_->EndDrag(this, event->globalPosition().toPoint());
    event->accept();
}

PitchPanel::PitchPanel(QWidget *parent) : QWidget(parent) {
    setObjectName("Panel1");
    resize(Width, Height);
    pitch_ = new QLabel(this);
    pitch_->setObjectName("Image1");
    pitch_->setGeometry(0, 0, Width, Height);
    pitch_->setPixmap(ResourcePicture("campogrande"));
    overlay_ = new QLabel(this);
    overlay_->setObjectName("Image3");
    overlay_->setGeometry(0, 0, 457, 593);
    overlay_->setPixmap(ResourcePicture("campoalpha"));
    overlay_->hide();
    // Loaded before the shirts are made, because CreateShirt shows pictures_[0] at once. The index
    // is the value of ShirtPicture, so camisa2 is the Goalkeeper picture.
    for (int k = 0; k < 4; ++k) pictures_[static_cast<std::size_t>(k)] = ResourcePicture(QString("camisa%1").arg(k));
    // Later siblings stack above earlier ones, so shirts made after the overlay stay above it and
    // can still be hit while it shows.
    for (int shirt = 1; shirt <= Shirts; ++shirt) CreateShirt(shirt);
    // A name reaching over the next shirt down (the bench column is tight) stays readable.
    for (const ShirtControls &c : shirts_) c.Name->raise();
}

void PitchPanel::CreateShirt(int shirt) {
    ShirtControls &c = shirts_[static_cast<std::size_t>(shirt - 1)];
    c.Shirt = new ShirtPart(this, shirt, this);
    c.Shirt->setObjectName(QString("camisa%1").arg(shirt));
    c.Shirt->resize(ShirtSize, ShirtSize);
    c.Shirt->setAlignment(Qt::AlignCenter);
    c.Shirt->setPixmap(pictures_[0]);
    c.Name = new HtmlLabel("--", this);
    c.Name->setObjectName(QString("labescal%1").arg(shirt));
    c.Name->setFont(LabelFont(8, true));
    c.Name->SetTextColour(Qt::white);
    c.Name->SetShadow(Qt::black, 1);
    // The name label neither drags nor takes a drop: a press on it reaches the shirt beneath.
    c.Name->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.Name->resize(NameWidth, c.Name->sizeHint().height());
    // Made after the shirt, so these labels lie on top of it. They are ShirtParts with the same
    // shirt number, so a press or drop on one counts as a press or drop on the shirt.
    c.Energy = AddLabelPart(shirt, QString("labener%1").arg(shirt), {25, 12}, 7, Qt::black);
    c.Number = AddLabelPart(shirt, QString("labnumer%1").arg(shirt), {10, 12}, 8, Qt::white);
}

ShirtPart *PitchPanel::AddLabelPart(int shirt, const QString &name, QSize size, int points, const QColor &colour) {
    auto *part = new ShirtPart(this, shirt, this);
    part->setObjectName(name);
    part->resize(size);
    part->setFont(LabelFont(points));
    part->setAlignment(Qt::AlignCenter);
    part->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = part->palette();
    palette.setColor(QPalette::WindowText, colour);
    part->setPalette(palette);
    return part;
}

void PitchPanel::PlaceShirt(int shirt, QPoint point) {
    const ShirtControls &c = Controls(shirt);
    c.Shirt->move(point);
    // The name is wider than the shirt, so it starts left of it to stay centred: (55 - 80) / 2 is
    // -12.5, taken as -13. A shirt at (100, 200) gets its name at (87, 242).
    c.Name->move(point + QPoint(-13, 42));
    c.Number->move(point + QPoint(21, 15));
    c.Energy->move(point + QPoint(17, 32));
}

void PitchPanel::PlaceBenchShirt(int shirt, QPoint point) {
    PlaceShirt(shirt, point);
    Controls(shirt).Number->move(point + QPoint(22, 15));
}

void PitchPanel::SetPicture(int shirt, ShirtPicture picture) {
    Controls(shirt).Shirt->setPixmap(pictures_[static_cast<std::size_t>(picture)]);
}

void PitchPanel::SetLabels(int shirt, const QString &name, const QString &nameHint, const QString &energy,
                           const QString &energyHint, const QString &number) {
    const ShirtControls &c = Controls(shirt);
    c.Name->SetHtml(name);
    c.Name->setToolTip(nameHint);
    // The height follows the new markup, while the width stays at NameWidth because the offset in
    // PlaceShirt counts on it.
    c.Name->resize(NameWidth, c.Name->sizeHint().height());
    c.Energy->setText(energy);
    c.Energy->setToolTip(energyHint);
    c.Number->setText(number);
}

void PitchPanel::ClearLabels(int shirt) { SetLabels(shirt, {}, {}, {}, {}, {}); }

void PitchPanel::SetShirtVisible(int shirt, bool visible) {
    const ShirtControls &c = Controls(shirt);
    for (QWidget *w : {static_cast<QWidget *>(c.Shirt), static_cast<QWidget *>(c.Name),
                       static_cast<QWidget *>(c.Energy), static_cast<QWidget *>(c.Number)})
        w->setVisible(visible);
}

PitchDropTarget PitchPanel::TargetAt(const QPoint &globalPosition) const {
    const QPoint local = mapFromGlobal(globalPosition);
    if (!rect().contains(local)) return {};
    // childAt passes over hidden widgets and those transparent for mouse events. A point on a name
    // label therefore finds what lies beneath it, and the overlay is found only while it is shown.
    QWidget *under = childAt(local);
    if (auto *part = qobject_cast<ShirtPart *>(under)) return {PitchDropTarget::Kind::Shirt, part->Shirt(), {}};
    // The overlay sits at (0, 0), so panel coordinates are also overlay coordinates. It is smaller
    // than the panel: a drop at (460, 300) on no shirt is past its 457 pixels and gives Nothing.
    if (under == overlay_) return {PitchDropTarget::Kind::Pitch, 0, local};
    return {};
}

void PitchPanel::BeginDrag(ShirtPart *part) {
    // Without a DragCursor handler no shirt drags. A refused press leaves dragged_ alone, so
    // EndDrag ignores the release that follows.
    const int cursor = DragCursor ? DragCursor(part->Shirt()) : 0;
    if (cursor <= 0) return;
    dragged_ = part->Shirt();
    part->setCursor(ScreenCursors::Cursor(cursor));
    if (ShowsOverlay && ShowsOverlay(dragged_)) overlay_->show();
}

void PitchPanel::EndDrag(ShirtPart *part, const QPoint &globalPosition) {
    if (dragged_ == 0) return;
    const int shirt = dragged_;
    // Cleared before Dropped runs, so the handler already sees DraggedShirt() as 0.
    dragged_ = 0;
    part->unsetCursor();
    // The target must be found before the overlay is hidden; the other way round, a drop on the
    // pitch would come out as Nothing.
    const PitchDropTarget target = TargetAt(globalPosition);
    overlay_->hide();
    // Called for a drop on nothing and for a drop on the dragged shirt itself too, so the handler
    // has to tell these cases apart.
    if (Dropped) Dropped(shirt, target);
}
