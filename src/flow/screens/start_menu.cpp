#include "flow/screens/start_menu.h"

#include <QEvent>
#include <QImage>
#include <algorithm>
#include <optional>
#include <QLabel>
#include <QMouseEvent>

#include "flow/language_choice.h"
#include "flow/main_window_day.h"
#include "platform/dpi_warning.h"
#include "platform/form_style.h"
#include "platform/html_combo_box.h"
#include "platform/html_label.h"
#include "platform/message_boxes.h"
#include "platform/picture_list.h"
#include "platform/screen_cursors.h"
#include "platform/screen_metrics.h"
#include "platform/screen_registry.h"
#include "platform/shared_pictures.h"
#include "platform/sound_aliases.h"
#include "platform/web_page.h"
#include "state/fixed_tables.h"
#include "state/language.h"
#include "state/paths.h"
#include "state/random.h"
#include "state/tables.h"

namespace {
constexpr int FormWidth = 561, FormHeight = 377;
constexpr int MenuLeft = 51, MenuWidth = 180;
constexpr int MenuTops[3] = {160, 195, 233};
// The cursor the start menu registers for its hot areas and entries.
constexpr int HandCursor = 20;

QString MenuMarkup(int textNumber) {
    return "<p align=\"center\"><shad>" + LanguageString(textNumber) + "</shad></p>";
}

// The web-page plate painted greyed and dark, for a link that has no address to open.
QPixmap WithWebPlateGreyed(const QPixmap &picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    StartMenuArea plate = HotAreaOf(StartMenuAction::WebPage);
    for (int y = std::max(plate.top, 0); y < std::min(plate.bottom, image.height()); ++y)
        for (int x = std::max(plate.left, 0); x < std::min(plate.right, image.width()); ++x) {
            int grey = qGray(image.pixel(x, y)) / 2;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return QPixmap::fromImage(image);
}

HtmlLabel *MenuLabel(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *label = new HtmlLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(GameFont(10, true));
    label->SetTextColour(Qt::white);
    label->SetShadow(Qt::black, 1);
    label->setCursor(ScreenCursors::Cursor(HandCursor));
    return label;
}
}  // namespace

TForm1::TForm1(QWidget *parent) : GameForm(parent) {
    SetFixedFormSize(FormWidth, FormHeight);
    SetBackgroundColour(Qt::black);
    ScreenCursors::InstallStartMenuCursor();
    CreateControls();
    // The background tile of the other screens is read when they first paint it.
    webPageOpens_ = IsWebAddress(QString::fromStdString(ProductWebAddress()));
    QPixmap picture = ResourcePicture("tinicio");
    Image2->setPixmap(webPageOpens_ || picture.isNull() ? picture : WithWebPlateGreyed(picture));
    FillLanguageCombo();
    std::optional<int32_t> language = LoadStartLanguage(offeredLanguages_);
    if (!language) {
        // Nothing can be shown without a language table, so the message cannot be one of its texts.
        QString folder = QString::fromStdString(DataPath("languages").string());
        ShowMessageBox("No language file was found in the folder " + folder +
                           ". The game cannot start without one.",
                       MessageIcon::Error);
        return;
    }
    languageLoaded_ = true;
    auto item = std::find(offeredLanguages_.begin(), offeredLanguages_.end(), *language);
    comboi2->setCurrentIndex(item == offeredLanguages_.end() ? -1 : int(item - offeredLanguages_.begin()));
    ReseedFromClock();
    OpenGameSounds();
    ReseedFromClock();
    AuctionPlayer = -1;
    InitFixedTables();  // the venue cities and the referees
    ApplyCaptions();
}

void TForm1::CreateControls() {
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(0, 0, FormWidth, FormHeight);
    Image2->setMouseTracking(true);
    Image2->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        labinii[i] = MenuLabel(this, "labinii" + QString::number(i + 1), {MenuLeft, MenuTops[i], MenuWidth, 20});
        connect(labinii[i], &HtmlLabel::clicked, this, [this, i] { RunAction(MenuLabelAction(i + 1)); });
    }
    TntLabel1 = AddLabel(this, "TntLabel1", {384, 22, 130, 16}, {}, {Qt::white, 9, true});
    comboi2 = new HtmlComboBox(this);
    comboi2->setObjectName("comboi2");
    comboi2->setGeometry(368, 40, 145, 22);
    comboi2->setFont(GameFont(9));
    comboi2->SetPictures(&CountryFlags());
    connect(comboi2, &QComboBox::activated, this, &TForm1::comboi2Change);
    TntLabel2 = AddLabel(this, "TntLabel2", {72, 120, 300, 18}, {}, {TitleYellow(), 10, true});
    TntLabel2->hide();
    TntLabel3 = MenuLabel(this, "TntLabel3", {362, 348, 169, 18});
    connect(TntLabel3, &HtmlLabel::clicked, this, [this] { RunAction(StartMenuAction::Exit); });
}

void TForm1::FillLanguageCombo() {
    offeredLanguages_ = OfferedLanguageIds();
    for (int32_t id : offeredLanguages_) {
        QString name = QString::fromStdU16String(ReadLanguageName(LanguageFilePath(id)));
        comboi2->AddHtmlItem("<img src=\"idx:" + QString::number(id) + "\"> " + name.toHtmlEscaped());
    }
}

void TForm1::ApplyCaptions() {
    for (int i = 0; i < 3; ++i) labinii[i]->SetHtml(MenuMarkup(i + 1));
    TntLabel3->SetHtml("<p align=\"right\"><shad>" + LanguageString(7) + "</shad></p>");
    TntLabel1->setText(LanguageString(8));
    TntLabel2->setText(LanguageString(9));
}

void TForm1::comboi2Change(int index) {
    if (index < 0 || index >= int(offeredLanguages_.size())) return;
    if (!ChangeLanguage(offeredLanguages_[index])) {
        // The file went away since start-up: the language in use stays, and so does its item.
        auto item = std::find(offeredLanguages_.begin(), offeredLanguages_.end(), LanguageId);
        comboi2->setCurrentIndex(item == offeredLanguages_.end() ? -1 : int(item - offeredLanguages_.begin()));
        return;
    }
    ApplyCaptions();
}

void TForm1::RunAction(StartMenuAction action) {
    if (action == StartMenuAction::None) return;
    emit actionStarted(action);
    switch (action) {
    case StartMenuAction::NewGame: NewGame(); break;
    case StartMenuAction::LoadGame: LoadGame(); break;
    case StartMenuAction::Exit: close(); break;
    case StartMenuAction::WebPage: OpenWebPage(QString::fromStdString(ProductWebAddress())); break;
    case StartMenuAction::TeamEditor: TeamEditor(); break;
    default: break;
    }
}

void TForm1::NewGame() {
    if (!FindScreenEntry(ScreenId::NewGame)) return;
    // The settings screen reads every club file as it opens: the notice shows meanwhile.
    TntLabel2->show();
    TntLabel2->repaint();
    // The new-game screens belong to the start menu, which hides while they run and comes back
    // when the player goes back.
    OpenScreen({.Screen = ScreenId::NewGame, .Cursor = ScreenCursor::HourglassWhileCreated}, this);
    TntLabel2->hide();
    hide();
}

void TForm1::TeamEditor() {
    // The editor's screens belong to the start menu: its main screen hides the menu while it is
    // open and shows it again when the player goes back.
    OpenScreen({.Screen = ScreenId::TeamEditorLoad}, this);
}

void TForm1::LoadGame() {
    if (OpenScreen({.Screen = ScreenId::LoadGame}, this).Result != QDialog::Accepted) return;
    // The loaded game opens on its first screen, which belongs to the start menu as the new game's
    // does; while that screen is still to come the start menu stays open.
    const ScreenRequest first = ScreenAfterLoad();
    if (!FindScreenEntry(first.Screen)) return;
    OpenScreen(first, this);
    hide();
}

StartMenuAction TForm1::ActionAt(QPoint at) const {
    StartMenuAction action = StartMenuHotArea(at.x(), at.y());
    return action == StartMenuAction::WebPage && !webPageOpens_ ? StartMenuAction::None : action;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (watched != Image2) return GameForm::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        bool hot = ActionAt(at) != StartMenuAction::None;
        Image2->setCursor(hot ? ScreenCursors::Cursor(HandCursor) : QCursor(Qt::ArrowCursor));
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton) RunAction(ActionAt(at));
        return true;
    }
    return GameForm::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowDpiWarningOnce(this, ScreenPixelsPerInch());
    GameForm::changeEvent(event);
}
