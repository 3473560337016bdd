/*
 * Makes a list in which picking differs from selecting, and gives assistive tools a matching view
 * of it. Clicks, Enter and the press action meet in pickRow(), which makes the row current and
 * then emits picked(). The first list built installs a factory, through which Qt makes a
 * PickListAccessible for a list when one is asked for; that object hands out PickListRow items.
 * These hold only a row number and look the list item up on each call, so they follow changes in
 * the list's contents.
 */
#include "ui/widgets/pick_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace qm::ui {

namespace {

// One row of a pick list as an assistive tool sees it: a list item named by its text, which
// can be pressed (picked) or given the focus (made the current row, without a pick).
class PickListRow : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PickListRow(PickList* list, int row) : list_(list), row_(row) {}

    // False once the list is gone or has become too short for this row.
    bool isValid() const override { return item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const QListWidgetItem* row = item();
        if (row == nullptr) return {};
        if (t == QAccessible::Name) return row->text();
        if (t == QAccessible::Description) return row->toolTip();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QListWidgetItem* row = item();
        if (row == nullptr) return {};
        const QRect inView = list_->visualItemRect(row);
        // The item's rectangle is relative to the viewport, while assistive tools expect screen
        // coordinates.
        return {list_->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const QListWidgetItem* row = item();
        if (row == nullptr) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = row->isSelected();
        // The keyboard focus belongs to the list widget, so a row counts as focused only when it
        // is also the current one.
        s.focused = list_->hasFocus() && list_->currentRow() == row_;
        s.invisible = !list_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action interface is a second base at its own address, which a
        // plain void pointer to this object would miss.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (item() == nullptr) return;
        if (name == pressAction()) {
            list_->pickRow(row_);
        } else if (name == setFocusAction()) {
            // Moves the focus and the current row without going through pickRow(), so nothing is
            // picked.
            list_->setFocus(Qt::OtherFocusReason);
            list_->setCurrentRow(row_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The QPointer turns null when the list is destroyed, and item() gives null for a row out of
    // range.
    QListWidgetItem* item() const { return list_ ? list_->item(row_) : nullptr; }

    QPointer<PickList> list_;
    int row_;
};

// The list itself: its rows are PickListRow items, made on first asking and kept, by row, for
// as long as the list lives.
class PickListAccessible : public QAccessibleWidget {
  public:
    explicit PickListAccessible(PickList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~PickListAccessible() override {
        // The rows were registered with Qt's accessibility cache and have no QObject to end their
        // life, so they are deleted here by id.
        for (const QAccessible::Id id : std::as_const(rows_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    // A row keeps one interface for its position. After the list shrinks from 5 rows to 3, index 4
    // gives null but its entry stays, and serves again if the list grows back.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= list()->count()) return nullptr;
        auto found = rows_.constFind(index);
        if (found != rows_.constEnd()) return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* row = new PickListRow(list(), index);
        rows_.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < list()->count() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // indexAt() works in viewport coordinates; a point on no row gives null.
        const QPoint inView = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(inView);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!list()->hasFocus() || list()->currentRow() < 0) return nullptr;
        return child(list()->currentRow());
    }

  private:
    // The cast holds because the factory makes this object for a PickList only.
    PickList* list() const { return static_cast<PickList*>(widget()); }

    // Mutable because child() is const yet adds rows as they are asked for.
    mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface* PickListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PickList::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new PickListAccessible(static_cast<PickList*>(object));
    // Null leaves other classes to Qt's remaining factories.
    return nullptr;
}

}  // namespace

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    // A static local runs the installation once, however many lists are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PickListFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* clicked) { pickRow(row(clicked)); });
}

void PickList::pickRow(int row) {
    if (row < 0 || row >= count()) return;
    // The row becomes current before the signal, so a receiver reading currentRow() finds the
    // picked row.
    setCurrentRow(row);
    emit picked(row);
}

void PickList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With no current row, Enter goes on to the base class; otherwise it is accepted here and
        // does not travel up to the parent.
        if (currentRow() >= 0) {
            pickRow(currentRow());
            event->accept();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace qm::ui
