#include "ui/lazy_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace qm::ui {

namespace {

// One standard picture of a style, read on first use. Drawn at the size of the style's small
// pixmap (16 pixels) in its normal state it reads just that file; at any other size or state, or
// where that pixmap is not the icon's own picture, it asks the style for the whole icon, once.
class StandardIconEngine final : public QIconEngine {
  public:
    StandardIconEngine(const QStyle* style, QStyle::StandardPixmap picture, const QWidget* widget)
        // QPointer holds only non-const objects; nothing here changes either.
        : style_(const_cast<QStyle*>(style)),
          picture_(picture),
          widget_(const_cast<QWidget*>(widget)) {}

    // In device pixels, as the style's own icon engine gives them (the icon asking for it sets the
    // ratio it draws at).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result = iconFor(size, mode).pixmap(size, 1.0, mode, state);
        result.setDevicePixelRatio(1.0);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio =
            device != nullptr ? device->devicePixelRatioF() : qApp->devicePixelRatio();
        iconFor(rect.size() * ratio, mode).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size, mode).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return wholeIcon().availableSizes(mode, state);
    }

    // Every picture a style names has an icon, save the few a style leaves out: ask for the small
    // pixmap, which is cheap, and only without one for the whole icon.
    bool isNull() override { return smallIcon().isNull() && wholeIcon().isNull(); }
    QString key() const override { return QStringLiteral("qm-standard-icon"); }
    QIconEngine* clone() const override {
        return new StandardIconEngine(style_, picture_, widget_);
    }

  private:
    // In the styles built on Qt's common style the small pixmap is the icon's own 16-pixel
    // picture, except for the home folder, which the icon draws anew.
    bool smallPixmapIsIcon() const {
        const QString name = style_->name();
        return picture_ != QStyle::SP_DirHomeIcon &&
               (name.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0 ||
                name.compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0);
    }

    // The icon keeps its 16-pixel file for exactly that size in its normal state; for any other
    // size it may choose, or scale, another of its files, and some icons have files of their own
    // for the other states (a tab's close button under the pointer).
    const QIcon& iconFor(const QSize& size, QIcon::Mode mode) {
        if (mode != QIcon::Normal || size != QSize(16, 16) || !smallPixmapIsIcon())
            return wholeIcon();
        const QIcon& small = smallIcon();
        return !small.isNull() && smallSize_ == size ? small : wholeIcon();
    }

    const QIcon& smallIcon() {
        if (!smallRead_ && style_) {
            smallRead_ = true;
            const QPixmap small = style_->standardPixmap(picture_, nullptr, widget_);
            if (!small.isNull()) {
                small_ = QIcon(small);
                smallSize_ = small.size();
            }
        }
        return small_;
    }

    const QIcon& wholeIcon() {
        if (!wholeRead_ && style_) {
            wholeRead_ = true;
            whole_ = style_->standardIcon(picture_, nullptr, widget_);
        }
        return whole_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap picture_;
    QPointer<QWidget> widget_;
    bool smallRead_ = false;
    bool wholeRead_ = false;
    QIcon small_;
    QSize smallSize_;
    QIcon whole_;
};

}  // namespace

LazyIconStyle::LazyIconStyle(const QString& baseStyleName)
    : QProxyStyle(QStyleFactory::create(baseStyleName)) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                  const QWidget* widget) const {
    // An option describes one particular drawing: leave that to the style.
    if (option != nullptr) return QProxyStyle::standardIcon(picture, option, widget);
    return QIcon(new StandardIconEngine(baseStyle(), picture, widget));
}

}  // namespace qm::ui
