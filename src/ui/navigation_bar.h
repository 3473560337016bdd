#pragma once

#include <QToolBox>

class QListWidget;
class QListWidgetItem;

namespace qm::ui {

// The grouped navigation items down the left edge of the main window. Each item carries a key;
// choosing an item (click, or Enter / Space on the current one) reports that key.
class NavigationBar : public QToolBox {
    Q_OBJECT
  public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // The list of a group and an item, by key (for the keyboard and for tests).
    QListWidget* groupList(const QString& groupKey) const;
    QListWidgetItem* item(const QString& itemKey) const;

  signals:
    void groupChosen(int index);
    void itemChosen(const QString& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setHover(QListWidgetItem* item);

    QListWidgetItem* hovered_ = nullptr;
};

}  // namespace qm::ui
