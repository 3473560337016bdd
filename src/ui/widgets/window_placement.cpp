#include "ui/widgets/window_placement.h"

#include <QAction>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

namespace qm::ui {

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void MakeCloseButton(QToolButton* button, QWidget* window) {
    button->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                     window->style()->standardIcon(QStyle::SP_DialogCloseButton)));
    button->setIconSize(button->size() * 2 / 3);
    QObject::connect(button, &QToolButton::clicked, window, &QWidget::close);
    auto* escape = new QAction(QObject::tr("Close"), window);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QAction::triggered, window, &QWidget::close);
    window->addAction(escape);
}

}  // namespace qm::ui
