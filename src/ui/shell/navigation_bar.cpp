#include "ui/shell/navigation_bar.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "ui/widgets/controls.h"

namespace qm::ui {

namespace {

// Runs `then` when the watched button's mnemonic is pressed.
class OnShortcut : public QObject {
  public:
    OnShortcut(QAbstractButton* button, std::function<void()> then)
        : QObject(button), then_(std::move(then)) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) QTimer::singleShot(150, this, then_);
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> then_;
};

}  // namespace

namespace {

constexpr int kIconSize = 16;
constexpr int kPadding = 2;

struct Item {
    const char* caption;
    const char* key;
    const char* themeIcon;
    QStyle::StandardPixmap fallback;
};

struct Group {
    const char* caption;  // with its mnemonic
    const char* key;
    std::initializer_list<Item> items;
};

const Group kGroups[] = {
    {"&File",
     "File",
     {
         {"New", "NewFile", "document-new", QStyle::SP_FileIcon},
         {"Open", "OpenFile", "document-open", QStyle::SP_DialogOpenButton},
         {"Save", "SaveFile", "document-save", QStyle::SP_DialogSaveButton},
         {"Exit", "ExitProgram", "application-exit", QStyle::SP_DialogCloseButton},
         {"Set State Options", "StateInfo", "preferences-other", QStyle::SP_FileDialogDetailedView},
         {"Personal Information", "Personal", "user-info", QStyle::SP_DirHomeIcon},
     }},
    {"&Calculations",
     "Calculations",
     {
         {"Calculations", "Calc", "accessories-calculator", QStyle::SP_ComputerIcon},
         {"Multiple Paychecks", "Multi", "view-list-details", QStyle::SP_FileDialogListView},
         {"Analysis", "Analysis", "office-chart-bar", QStyle::SP_FileDialogInfoView},
         {"Year of Pay", "Year", "x-office-calendar", QStyle::SP_FileDialogContentsView},
     }},
    {"Form &W4",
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
    {"&Help",
     "Help",
     {
         {"Help", "Help", "help-contents", QStyle::SP_DialogHelpButton},
         {"About", "About", "help-about", QStyle::SP_MessageBoxInformation},
     }},
};

QString ItemName(const QString& key) {
    return QStringLiteral("itm") + key;
}

}  // namespace

NavigationItem::NavigationItem(const QIcon& icon, const QString& caption, const QString& key,
                               QWidget* parent)
    : QAbstractButton(parent), key_(key) {
    setObjectName(ItemName(key));
    setIcon(icon);
    setText(caption);
    setToolTip(caption);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

int NavigationItem::heightForWidth(int width) const {
    if (measured_ != text()) {
        heights_.clear();
        measured_ = text();
    }
    if (const auto known = heights_.constFind(width); known != heights_.cend()) return *known;
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - 2 * kPadding), 1000),
                                   Qt::AlignHCenter | Qt::TextWordWrap, text());
    const int height = kPadding + kIconSize + 1 + bounds.height() + kPadding;
    heights_.insert(width, height);
    return height;
}

void NavigationItem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) heights_.clear();
    QAbstractButton::changeEvent(event);
}

QSize NavigationItem::sizeHint() const {
    const int width = parentWidget() != nullptr ? parentWidget()->width() : 80;
    return {width, heightForWidth(width)};
}

void NavigationItem::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The caption wraps to the new width: ask the page's layout for the height that needs.
    if (event->oldSize().width() != width()) updateGeometry();
}

void NavigationItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect iconRect((width() - kIconSize) / 2, kPadding, kIconSize, kIconSize);
    icon().paint(&p, iconRect, Qt::AlignCenter, isDown() ? QIcon::Active : QIcon::Normal);
    const QRect textRect(kPadding, iconRect.bottom() + 1, width() - 2 * kPadding,
                         height() - iconRect.bottom() - 1);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void NavigationItem::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const QList<NavigationItem*> items =
                parentWidget()->findChildren<NavigationItem*>(Qt::FindDirectChildrenOnly);
            const qsizetype at = items.indexOf(this) + (event->key() == Qt::Key_Down ? 1 : -1);
            if (at >= 0 && at < items.size()) items[at]->setFocus(Qt::TabFocusReason);
            return;
        }
        default:
            QAbstractButton::keyPressEvent(event);
    }
}

void NavigationItem::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

// An item reached by the keyboard comes into view when its group's page is scrolled.
void NavigationItem::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(this, 0, 0);
            break;
        }
}

void NavigationItem::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void NavigationItem::setHovered(bool hovered) {
    // Underlined only: a bolder caption could need another line.
    QFont f = font();
    f.setUnderline(hovered);
    setFont(f);
}

NavigationBar::NavigationBar(QWidget* parent) : QToolBox(parent) {
    Describe(this, "SSListBar1", tr("Navigation"));
    setFont(ScreenFont(8.25));
    for (const Group& group : kGroups) {
        auto* page = new QWidget(this);
        const QString caption = QString::fromLatin1(group.caption);
        Describe(page, QStringLiteral("lstGroup_%1").arg(group.key), caption);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const Item& it : group.items) {
            auto* item = new NavigationItem(
                QIcon::fromTheme(it.themeIcon, style()->standardIcon(it.fallback)),
                QString::fromLatin1(it.caption), QString::fromLatin1(it.key), page);
            connect(item, &QAbstractButton::clicked, this,
                    [this, item] { emit itemChosen(item->key()); });
            layout->addWidget(item);
        }
        layout->addStretch(1);
        const int index = addItem(page, caption);
        setItemToolTip(index, QString(caption).remove('&'));
    }
    // Plain headers: the default style's slanted tab leaves too little of the narrow bar for
    // "Calculations". The headers are buttons; let the keyboard reach them too.
    QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
    if (plain != nullptr) plain->setParent(this);
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (qobject_cast<NavigationItem*>(b) != nullptr) continue;
        if (plain != nullptr) b->setStyle(plain);
        b->setFocusPolicy(Qt::StrongFocus);
        if (b->accessibleName().isEmpty()) b->setAccessibleName(b->text().remove('&'));
        // A header's mnemonic (Alt+W) opens its group and takes the focus to its first item,
        // once the header's click (pressed a moment after the key) has opened it.
        new OnShortcut(b, [this] { focusOpenGroup(); });
    }
    // Each group's page sits in a scroll area of the tool box's own. The area is a container, not
    // a control: in the tab order it was a stop with nothing to name or do. Its items scroll
    // themselves into view when they take the focus.
    for (QScrollArea* area : findChildren<QScrollArea*>())
        area->setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolBox::currentChanged, this, &NavigationBar::groupChosen);
    // A group opened from the keyboard (its mnemonic, or Space on its header) takes the focus to
    // its first item, where the user's next key is meant for.
    connect(this, &QToolBox::currentChanged, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && isAncestorOf(focus)) focusOpenGroup();
    });
}

QWidget* NavigationBar::groupPage(const QString& groupKey) const {
    return findChild<QWidget*>(QStringLiteral("lstGroup_%1").arg(groupKey));
}

NavigationItem* NavigationBar::item(const QString& itemKey) const {
    return findChild<NavigationItem*>(ItemName(itemKey));
}

void NavigationBar::focusOpenGroup() {
    QWidget* page = currentWidget();
    if (page == nullptr) return;
    const QList<NavigationItem*> items = page->findChildren<NavigationItem*>();
    for (NavigationItem* item : items)
        if (item->hasFocus()) return;
    if (!items.isEmpty()) items.first()->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace qm::ui
