/*
 * Gathers the drawing, naming and window helpers that screens share. An icon starts as a paint
 * function working in a 16 by 16 square; DrawnIcon wraps it in an engine that runs it on demand
 * and keeps the pixmaps, so LockIcon and EraserIcon only supply the strokes. HoverColours sits on
 * buttons as an event filter and recolours them through SetTextColour. The window helpers work
 * from the sizes widgets have at the time of the call, so sizing comes first.
 */
#include "ui/widgets/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

namespace qm::ui {

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the usual 96 dots per inch stands in, so callers still get a usable
    // scale.
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

// Subtracting the window's own centre turns the screen's centre into a top-left corner: 800 by 600
// on an available 1920 by 1040 at the origin goes to (959, 519) - (399, 299) = (560, 220).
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
    // Taken from the button's present size, 24 pixels giving 16; a later resize of the button
    // leaves the icon as it is.
    button->setIconSize(button->size() * 2 / 3);
    QObject::connect(button, &QToolButton::clicked, window, &QWidget::close);
    auto* escape = new QAction(QObject::tr("Close"), window);
    escape->setShortcut(Qt::Key_Escape);
    // Escape closes the window only while the focus is in it or in one of its children.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QAction::triggered, window, &QWidget::close);
    window->addAction(escape);
}

QFont ScreenFont(double points) {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(points);
    return f;
}

void Describe(QWidget* w, const QString& objectName, const QString& caption, const QString& hint) {
    w->setObjectName(objectName);
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setAccessibleDescription(hint);
    }
    QString name = caption.trimmed();
    // Mnemonic marks are not part of the spoken name: "&Save" becomes "Save".
    name.remove('&');
    w->setAccessibleName(name.isEmpty() ? hint : name);
}

namespace {

// Draws the picture when it is first shown, at the scale it is shown: an ordinary screen's 16
// pixels draw just that. Anything else is the icon of the picture at 1x and 2x, drawn whole once.
class DrawnIconEngine final : public QIconEngine {
  public:
    explicit DrawnIconEngine(std::function<void(QPainter&)> paint) : paint_(std::move(paint)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (single(size, mode)) return pixmapAt(1);
        return DevicePixmap(whole(), size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle is in logical units, so it is first turned into device pixels: 16 at a
        // ratio of 2 is 32, which goes to the icon holding the 2x picture.
        if (single(rect.size() * DrawingRatio(*painter), mode)) {
            painter->drawPixmap(rect, pixmapAt(1));
            return;
        }
        whole().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (single(size, mode)) return size;
        return whole().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return whole().availableSizes(mode, state);
    }

    QString key() const override { return QStringLiteral("qm-drawn-icon"); }
    // The copy takes only the paint function and draws its own pixmaps when asked.
    QIconEngine* clone() const override { return new DrawnIconEngine(paint_); }

  private:
    static bool single(const QSize& size, QIcon::Mode mode) {
        return mode == QIcon::Normal && size == QSize(16, 16);
    }

    // Draws on first use and keeps the result. The painter is scaled, so the same 16-unit strokes
    // fill 16 or 32 pixels; the transparent fill must come first, as a new pixmap's contents are
    // undefined.
    const QPixmap& pixmapAt(int scale) {
        QPixmap& pixmap = scale == 1 ? one_ : two_;
        if (pixmap.isNull()) {
            pixmap = QPixmap(16 * scale, 16 * scale);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            paint_(p);
        }
        return pixmap;
    }

    const QIcon& whole() {
        if (whole_.isNull()) {
            whole_.addPixmap(pixmapAt(1));
            whole_.addPixmap(pixmapAt(2));
        }
        return whole_;
    }

    std::function<void(QPainter&)> paint_;
    QPixmap one_;
    QPixmap two_;
    QIcon whole_;
};

}  // namespace

qreal DrawingRatio(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->devicePixelRatioF() : qApp->devicePixelRatio();
}

// Here `size` counts device pixels. Asking at ratio 1.0 keeps Qt from multiplying it by the
// screen's ratio, and the result is marked the same way.
QPixmap DevicePixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap result = icon.pixmap(size, 1.0, mode, state);
    result.setDevicePixelRatio(1.0);
    return result;
}

QIcon DrawnIcon(std::function<void(QPainter&)> paint) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(std::move(paint)));
}

QIcon LockIcon(bool shut) {
    return DrawnIcon([shut](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 2));
        p.setBrush(Qt::NoBrush);
        // The shackle: an arch over the body, lifted out on the right when open.
        QPainterPath shackle;
        shackle.moveTo(4.5, 8);
        shackle.lineTo(4.5, 5);
        // Starts at the left end of the circle, (4.5, 5), and sweeps clockwise over the top to
        // (11.5, 5).
        shackle.arcTo(4.5, 1.5, 7, 7, 180, -180);
        // Shut, the right leg runs to 8, below the body's top edge at 7.5, and the body drawn next
        // covers its end. Open, it stops at 4.5 and leaves a gap.
        shackle.lineTo(11.5, shut ? 8 : 4.5);
        p.drawPath(shackle);
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(230, 180, 40));
        p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 50, 0));
        p.drawEllipse(QPointF(8, 10.5), 1.3, 1.3);
        p.drawRect(QRectF(7.4, 10.5, 1.2, 2.5));
    });
}

QIcon EraserIcon() {
    return DrawnIcon([](QPainter& p) {
        p.save();
        // With the origin at the picture's centre, the rotation turns the eraser about its middle;
        // the line under it is drawn after restore() and so stays level.
        p.translate(8, 8);
        p.rotate(-40);
        p.setPen(QPen(QColor(90, 60, 60), 1));
        p.setBrush(QColor(235, 120, 130));
        p.drawRoundedRect(QRectF(-7, -3.5, 9, 7), 1, 1);
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(2, -3.5, 5, 7), 1, 1);
        p.restore();
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(4, 15), QPointF(15, 15));
    });
}

// Labels, buttons and edits take their text colour from different palette roles, so all three are
// set.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

HoverColours::HoverColours(QColor over, QColor normal, bool keepWhileChosen, QObject* parent)
    : QObject(parent), over_(over), normal_(normal), keepWhileChosen_(keepWhileChosen) {}

// The normal colour is set at once, since no leave event has come yet to set it.
void HoverColours::watch(QAbstractButton* button) {
    button->installEventFilter(this);
    SetTextColour(button, normal_);
}

bool HoverColours::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr) {
        if (event->type() == QEvent::Enter) {
            SetTextColour(button, over_);
        } else if (event->type() == QEvent::Leave) {
            const bool chosen = button->isChecked() || button->isDown();
            SetTextColour(button, keepWhileChosen_ && chosen ? over_ : normal_);
        }
    }
    // The event is passed on, so the button still does its own hover handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace qm::ui
