/*
 * Builds a QToolBox from one static table: each group becomes a page holding a QListWidget, and
 * each item stores its key under kKeyRole. Clicks arrive through a list signal and Enter, Return
 * or Space through the event filter; both read that key and emit itemChosen, while a change of
 * page is passed on as groupChosen. The pointer highlight runs beside this, set by itemEntered and
 * cleared by a Leave event.
 */
#include "ui/navigation_bar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>

#include "ui/controls.h"

namespace qm::ui {

namespace {

constexpr int kKeyRole = Qt::UserRole;

struct Item {
    const char* caption;
    const char* key;
    const char* themeIcon;
    QStyle::StandardPixmap fallback;
};

struct Group {
    const char* caption;
    const char* key;
    // Refers to its elements without owning them; they last as long as kGroups because its braces
    // initialise this member in place.
    std::initializer_list<Item> items;
};

// The order fixes the index groupChosen reports: 0 is File, 2 is Form W4. Item keys must stay
// distinct across groups, because item() returns the first match; a group key may equal an item
// key, as W4 does.
const Group kGroups[] = {
    {"File",
     "File",
     {
         {"New", "NewFile", "document-new", QStyle::SP_FileIcon},
         {"Open", "OpenFile", "document-open", QStyle::SP_DialogOpenButton},
         {"Save", "SaveFile", "document-save", QStyle::SP_DialogSaveButton},
         {"Exit", "ExitProgram", "application-exit", QStyle::SP_DialogCloseButton},
         {"Set State Options", "StateInfo", "preferences-other", QStyle::SP_FileDialogDetailedView},
         {"Personal Information", "Personal", "user-info", QStyle::SP_DirHomeIcon},
     }},
    {"Calculations",
     "Calculations",
     {
         {"Calculations", "Calc", "accessories-calculator", QStyle::SP_ComputerIcon},
         {"Multiple Paychecks", "Multi", "view-list-details", QStyle::SP_FileDialogListView},
         {"Analysis", "Analysis", "office-chart-bar", QStyle::SP_FileDialogInfoView},
     }},
    {"Form W4",
     "W4",
     {
         {"Personal Allowances Worksheet", "Pers", "x-office-spreadsheet",
          QStyle::SP_FileDialogContentsView},
         {"Deductions and Adjustments", "Ded", "x-office-spreadsheet",
          QStyle::SP_FileDialogContentsView},
         {"Two Workers", "TwoWork", "system-users", QStyle::SP_DirLinkIcon},
         {"Form W4", "W4", "x-office-document", QStyle::SP_FileIcon},
         {"Form W4 Help", "W4Help", "help-contents", QStyle::SP_DialogHelpButton},
     }},
    {"Help",
     "Help",
     {
         {"Help", "Help", "help-contents", QStyle::SP_DialogHelpButton},
         {"About", "About", "help-about", QStyle::SP_MessageBoxInformation},
     }},
};

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QToolBox(parent) {
    Describe(this, "SSListBar1", tr("Navigation"));
    setFont(ScreenFont(8.25));
    for (const Group& group : kGroups) {
        auto* list = new QListWidget(this);
        // groupList() builds the same name to find this list, so the two patterns must change
        // together.
        Describe(list, QStringLiteral("lstGroup_%1").arg(group.key), group.caption);
        // Icon mode puts the icon above the caption, but by default also wraps, flows left to
        // right and lets items be moved; the next calls make it one fixed column.
        list->setViewMode(QListView::IconMode);
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(false);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWordWrap(true);
        list->setIconSize(QSize(20, 20));
        list->setSpacing(0);
        // Without tracking, itemEntered fires only while a mouse button is held.
        list->setMouseTracking(true);
        list->setFrameShape(QFrame::NoFrame);
        for (const Item& it : group.items) {
            auto* item = new QListWidgetItem(
                QIcon::fromTheme(it.themeIcon, style()->standardIcon(it.fallback)), it.caption,
                list);
            item->setData(kKeyRole, QString::fromLatin1(it.key));
            item->setToolTip(it.caption);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        // Gives Enter and Space an item to act on before the first click.
        list->setCurrentRow(0);
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            emit itemChosen(item->data(kKeyRole).toString());
        });
        connect(list, &QListWidget::itemEntered, this, &NavigationBar::setHover);
        // Key presses reach the focused list, but the items are drawn in its viewport, which gets
        // its own Leave; hence both are filtered.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        const int index = addItem(list, group.caption);
        setItemToolTip(index, group.caption);
    }
    // The group headers are buttons; let the keyboard reach them too.
    // Plain headers: the default style's slanted tab leaves too little of the narrow bar for
    // "Calculations".
    QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
    // The factory's caller owns the style and setStyle() does not take it over, so the bar becomes
    // its parent. On null the headers keep their current style.
    if (plain != nullptr) plain->setParent(this);
    // Has to follow the loop above, since addItem() creates the header buttons.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (plain != nullptr) b->setStyle(plain);
        b->setFocusPolicy(Qt::StrongFocus);
        if (b->accessibleName().isEmpty()) b->setAccessibleName(b->text());
    }
    connect(this, &QToolBox::currentChanged, this, &NavigationBar::groupChosen);
}

QListWidget* NavigationBar::groupList(const QString& groupKey) const {
    return findChild<QListWidget*>(QStringLiteral("lstGroup_%1").arg(groupKey));
}

QListWidgetItem* NavigationBar::item(const QString& itemKey) const {
    for (QListWidget* list : findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(kKeyRole).toString() == itemKey) return list->item(i);
    return nullptr;
}

// At most one item is highlighted: the old one loses bold and underline before the new one gains
// them. Null just clears the highlight.
void NavigationBar::setHover(QListWidgetItem* item) {
    if (hovered_ == item) return;
    if (hovered_ != nullptr) {
        QFont f = hovered_->font();
        f.setBold(false);
        f.setUnderline(false);
        hovered_->setFont(f);
    }
    hovered_ = item;
    if (hovered_ != nullptr) {
        QFont f = hovered_->font();
        f.setBold(true);
        f.setUnderline(true);
        hovered_->setFont(f);
    }
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        setHover(nullptr);
    } else if (event->type() == QEvent::KeyPress) {
        auto* list = qobject_cast<QListWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (list != nullptr && list->currentItem() != nullptr &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            // Returning true keeps the list from handling the key as well.
            emit itemChosen(list->currentItem()->data(kKeyRole).toString());
            return true;
        }
    }
    return QToolBox::eventFilter(watched, event);
}

}  // namespace qm::ui
