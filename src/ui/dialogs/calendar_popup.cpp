/*
 * Shows a month calendar in a small tool window that exists at most once through open(). The
 * constructor builds the calendar and two routes for Escape: a shortcut on the window, and an
 * event filter on the calendar and its inner widgets, which would otherwise use the key
 * themselves.
 */
#include "ui/dialogs/calendar_popup.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/widgets/controls.h"

namespace qm::ui {

CalendarPopup::CalendarPopup(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmCalendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setAccessibleName(tr("Calendar"));
    const TwipsGrid grid = TwipsGrid::For(ScreenFont(8.25));
    setMinimumSize(grid.size(3465, 2640));
    resize(grid.x(3465) + 60, grid.y(2640) + 20);

    calendar_ = new QCalendarWidget(this);
    Describe(calendar_, "Mh3dCalendar1", tr("Calendar"));
    QPalette p = calendar_->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Text, QColor(64, 64, 64));
    p.setColor(QPalette::WindowText, QColor(64, 64, 64));
    calendar_->setPalette(p);
    calendar_->setFont(ScreenFont(8.25));
    calendar_->setGridVisible(true);
    const QDate today = QDate::currentDate();
    calendar_->setCurrentPage(today.year(), today.month());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar_);
    // Escape closes it, wherever the focus is in it, like every small window of the program.
    auto* escape = new QAction(tr("Close"), this);
    escape->setShortcut(Qt::Key_Escape);
    // The shortcut works only while the focus is in this window or its children, so Escape
    // elsewhere in the program does not close the calendar.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    // The calendar's day table takes Escape for itself; it goes to the window instead.
    for (QWidget* part : calendar_->findChildren<QWidget*>())
        part->installEventFilter(this);
    calendar_->installEventFilter(this);
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the casts, since only key events may be read as QKeyEvent. Escape
    // with a modifier such as Shift passes through.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Qt sends ShortcutOverride first; accepting it makes the key arrive as an ordinary
        // KeyPress, and that second event closes the window.
        if (event->type() == QEvent::KeyPress) close();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

CalendarPopup* CalendarPopup::open(QWidget* parent) {
    // Closing deletes the window and the QPointer turns null, so the next call starts afresh at
    // the current month.
    static QPointer<CalendarPopup> popup;
    if (!popup) {
        popup = new CalendarPopup(parent);
        CentreOnScreen(popup);
    }
    BringForward(popup);
    return popup;
}

}  // namespace qm::ui
