/*
 * Builds an icon whose pixels are decoded from its image file on demand. AppIcon hands the path to
 * a custom icon engine, and Qt asks that engine for a pixmap when it needs a size. Results go into
 * the application-wide QPixmapCache, so clones of the engine share them.
 */
#include "ui/app_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace qm::ui {

namespace {

class FileIconEngine final : public QIconEngine {
  public:
    explicit FileIconEngine(const QString& file) : file_(file) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        // The state is left out of the key, so the On and Off forms of an icon share one entry.
        const QString key = QStringLiteral("qm-icon:%1:%2x%3:%4")
                                .arg(file_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached)) return cached;
        // The reader scales while it decodes, so only the asked size is built.
        QImageReader reader(file_);
        const QSize full = reader.size();
        // An image of 256x128 asked for at 32x32 is decoded at 32x16. When the reader cannot tell
        // the size beforehand, the image is decoded unscaled.
        if (full.isValid()) reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
        QPixmap result = QPixmap::fromImage(reader.read());
        // A failed read is not cached, so the next request tries the file again.
        if (result.isNull()) return result;
        if (mode == QIcon::Disabled) {
            QIcon plain(result);
            // An icon made from a pixmap uses Qt's own engine, which supplies the greyed look
            // without calling back into this one.
            result = plain.pixmap(result.size(), QIcon::Disabled, state);
        }
        QPixmapCache::insert(key, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QImageReader(file_).size().scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }

    QIconEngine* clone() const override { return new FileIconEngine(file_); }

  private:
    QString file_;
};

}  // namespace

QIcon AppIcon(const QString& file) {
    if (!QFile::exists(file)) return {};
    return QIcon(new FileIconEngine(file));
}

}  // namespace qm::ui
