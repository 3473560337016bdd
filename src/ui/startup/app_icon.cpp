#include "ui/startup/app_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace qm::ui {

namespace {

// Beside the drawing, "<name>-<size>.png" holds it scaled down to that many pixels square.
constexpr int kCopySizes[] = {16, 24, 32, 48, 64};

class FileIconEngine final : public QIconEngine {
  public:
    explicit FileIconEngine(const QString& file) : file_(file) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        const QString key = QStringLiteral("qm-icon:%1:%2x%3:%4")
                                .arg(file_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached)) return cached;
        // Read from the smallest copy that is large enough: a title bar's 16 pixels decode a few
        // hundred bytes instead of the whole drawing.
        QImageReader reader(fileFor(qMax(size.width(), size.height())));
        ReadPngOnly(reader);
        const QSize full = reader.size();
        if (full.isValid() && full != size)
            reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
        QPixmap result = QPixmap::fromImage(reader.read());
        if (result.isNull()) return result;
        if (mode == QIcon::Disabled) {
            QIcon plain(result);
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
        QImageReader reader(file_);
        ReadPngOnly(reader);
        return reader.size().scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }

    QIconEngine* clone() const override { return new FileIconEngine(file_); }

  private:
    QString fileFor(int side) const {
        QString stem = file_;
        if (stem.endsWith(QStringLiteral(".png"))) stem.chop(4);
        for (const int copy : kCopySizes) {
            if (copy < side) continue;
            const QString name = QStringLiteral("%1-%2.png").arg(stem).arg(copy);
            if (QFile::exists(name)) return name;
        }
        return file_;
    }

    QString file_;
};

}  // namespace

void ReadPngOnly(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QIcon AppIcon(const QString& file) {
    if (!QFile::exists(file)) return {};
    return QIcon(new FileIconEngine(file));
}

}  // namespace qm::ui
