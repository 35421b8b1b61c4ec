#pragma once
// A combo box whose items are markup of the game's HTML subset: the language choice with its
// flags ("<img src=\"idx:97\"> English"), the line-up screen's tactic and player choices.
#include <QComboBox>

class PictureList;

class HtmlComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HtmlComboBox(QWidget *parent = nullptr);

    // Appends an item shown as markup; its plain text serves keyboard search.
    void AddHtmlItem(const QString &html);
    // The markup of an item; empty when the index is out of range.
    QString HtmlItem(int index) const;
    // The pictures of IMG tags; the list must outlive the combo box.
    void SetPictures(const PictureList *pictures);
    const PictureList *Pictures() const { return pictures_; }

    static constexpr int HtmlRole = Qt::UserRole + 1;

    // The list drops down right under the box (above it when the screen has no room below).
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PictureList *pictures_ = nullptr;
};
