/*
 * Sizes, centres, raises and closes windows through plain QWidget calls, keeping no state between
 * them. HoldControls reads the children's geometry, so call it after they are placed;
 * MakeCloseButton likewise reads the button's size.
 */
#include "ui/widgets/window_placement.h"

#include <QAction>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace qm::ui {

void HoldControls(QWidget* screen) {
    QRect all;
    for (QObject* child : screen->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Child windows are skipped, as their geometry is in screen coordinates.
        if (w != nullptr && !w->isWindow()) all |= w->geometry();
    }
    if (all.isEmpty()) return;
    const QSize margin(std::max(0, all.left()), std::max(0, all.top()));
    // Half the left and top gap is repeated at the far edges: a lone control at x 40, 100 wide,
    // gives 140 + 20 = 160. An existing larger minimum stays.
    screen->setMinimumSize(
        screen->minimumSize().expandedTo(QSize(all.right() + 1, all.bottom() + 1) + margin / 2));
}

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
