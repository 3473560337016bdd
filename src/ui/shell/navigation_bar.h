#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QToolBox>

namespace qm::ui {

// One item of the navigation bar: its picture above its caption, the caption wrapped to the
// bar's width. It is a button, so the keyboard (Enter, Return, Space) and assistive technology
// (the press action) choose it as a click does; Up and Down move to the group's other items.
// Under the pointer its caption is underlined.
class NavigationItem : public QAbstractButton {
    Q_OBJECT
  public:
    NavigationItem(const QIcon& icon, const QString& caption, const QString& key, QWidget* parent);
    QString key() const { return key_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void setHovered(bool hovered);
    QString key_;
    // Heights already worked out, by width: layouts ask for the same few widths many times, and
    // each answer wraps the caption anew.
    mutable QHash<int, int> heights_;
    mutable QString measured_;
};

// The grouped navigation items down the left edge of the main window. Each group is a page of
// items, all visible at once; each item carries a key, and choosing an item (click, Enter,
// Space or the press action) reports that key. The group captions have mnemonics (Alt+F, Alt+C,
// Alt+W, Alt+H).
class NavigationBar : public QToolBox {
    Q_OBJECT
  public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // The page of a group and an item, by key (for the keyboard and for tests).
    QWidget* groupPage(const QString& groupKey) const;
    NavigationItem* item(const QString& itemKey) const;

    // Gives the keyboard focus to the open group: its focused item, or its first.
    void focusOpenGroup();

  signals:
    void groupChosen(int index);
    void itemChosen(const QString& key);
};

}  // namespace qm::ui
