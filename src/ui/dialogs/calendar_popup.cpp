#include "ui/dialogs/calendar_popup.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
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
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
}

CalendarPopup* CalendarPopup::open(QWidget* parent) {
    static QPointer<CalendarPopup> popup;
    if (!popup) {
        popup = new CalendarPopup(parent);
        CentreOnScreen(popup);
    }
    BringForward(popup);
    return popup;
}

}  // namespace qm::ui
