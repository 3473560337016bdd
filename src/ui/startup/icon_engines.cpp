#include "ui/startup/icon_engines.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QWidget>

namespace qm::ui {

namespace {

// The device pixel ratio the painter draws at.
qreal DrawingRatio(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? device->devicePixelRatioF() : qApp->devicePixelRatio();
}

// An icon's picture of `size` device pixels, as an engine gives it (the icon asking for it sets
// the ratio it draws at).
QPixmap DevicePixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap result = icon.pixmap(size, 1.0, mode, state);
    result.setDevicePixelRatio(1.0);
    return result;
}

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

// In Qt's common style and the styles built on it, the 16-pixel picture of each of these is a file
// of the style's own resources, "<name>-16.png", which the style declares 16 pixels square.
struct StyleFile {
    QStyle::StandardPixmap picture;
    const char* name;
};

constexpr StyleFile kStyleFiles[] = {
    {QStyle::SP_FileIcon, "file"},
    {QStyle::SP_DirHomeIcon, "dirclosed"},
    {QStyle::SP_DirLinkIcon, "dirlink"},
    {QStyle::SP_ComputerIcon, "computer"},
    {QStyle::SP_DialogOpenButton, "standardbutton-open"},
    {QStyle::SP_DialogSaveButton, "standardbutton-save"},
    {QStyle::SP_DialogCloseButton, "standardbutton-close"},
    {QStyle::SP_DialogApplyButton, "standardbutton-apply"},
    {QStyle::SP_DialogHelpButton, "standardbutton-help"},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed"},
    {QStyle::SP_FileDialogListView, "viewlist"},
    {QStyle::SP_FileDialogInfoView, "fileinfo"},
    {QStyle::SP_FileDialogContentsView, "filecontents"},
};

bool CommonStyleFiles(const QStyle& style) {
    const QString name = style.name();
    return name.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0;
}

// One standard picture of a style, read on first use. Drawn at 16 pixels in its normal state it
// reads just the picture of that size; at any other size or state, or where that picture is not
// known without it, it asks the style for the whole icon, once.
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
        if (const QPixmap* file = fileFor(size, mode)) return served(*file);
        return DevicePixmap(iconFor(size, mode), size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = DrawingRatio(*painter);
        // As the style's icon draws a file: the picture stretched over the rectangle.
        if (const QPixmap* file = fileFor(rect.size() * ratio, mode)) {
            painter->drawPixmap(rect, served(*file));
            return;
        }
        iconFor(rect.size() * ratio, mode).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size the style declares for its file, until the larger file has been drawn.
        if (const QPixmap* file = fileFor(size, mode)) return largerServed_ ? file->size() : size;
        return iconFor(size, mode).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return wholeIcon().availableSizes(mode, state);
    }

    // Every picture a style names has an icon, save the few a style leaves out: ask for the small
    // picture, which is cheap, and only without one for the whole icon.
    bool isNull() override {
        return file().isNull() && smallIcon().isNull() && wholeIcon().isNull();
    }
    QString key() const override { return QStringLiteral("qm-standard-icon"); }
    QIconEngine* clone() const override {
        return new StandardIconEngine(style_, picture_, widget_);
    }

  private:
    // The style's file for the picture at 16 pixels, where the style draws its files: without an
    // icon theme, which it would draw from instead. Read as PNG, which it is: the style's own
    // reading asks every image format plug-in first whether it reads the file, loading them all.
    static QPixmap ReadStyleFile(const char* name, int side) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(QLatin1String(name))
                                .arg(side));
        ReadPngOnly(reader);
        return QPixmap::fromImage(reader.read());
    }

    const QPixmap& file() {
        if (!fileRead_ && style_) {
            fileRead_ = true;
            if (QIcon::themeName().isEmpty() && CommonStyleFiles(*style_)) {
                for (const StyleFile& known : kStyleFiles)
                    if (known.picture == picture_) fileName_ = known.name;
                if (fileName_ != nullptr) file_ = ReadStyleFile(fileName_, 16);
            }
        }
        return file_;
    }

    // The style's icon declares each file 16 pixels square. Where the picture is not (the apply
    // tick measures 15 by 16), the icon draws the file once and from then on its 32-pixel file
    // scaled down, whose size it gives once it has drawn it: so does this one.
    const QPixmap* fileFor(const QSize& size, QIcon::Mode mode) {
        if (mode != QIcon::Normal || size != QSize(16, 16) || file().isNull()) return nullptr;
        if (!fileServed_ || file_.size() == size) return &file_;
        if (!largerRead_) {
            largerRead_ = true;
            const QPixmap larger = ReadStyleFile(fileName_, 32);
            if (!larger.isNull())
                larger_ = larger.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return larger_.isNull() ? nullptr : &larger_;
    }

    const QPixmap& served(const QPixmap& picture) {
        fileServed_ = true;
        if (&picture == &larger_) largerServed_ = true;
        return picture;
    }

    // In the styles built on Qt's common style the small pixmap is the icon's own 16-pixel
    // picture, except for the home folder, which the icon draws anew.
    bool smallPixmapIsIcon() const {
        return style_ && picture_ != QStyle::SP_DirHomeIcon && CommonStyleFiles(*style_);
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
    bool fileRead_ = false;
    bool fileServed_ = false;
    bool largerRead_ = false;
    bool largerServed_ = false;
    const char* fileName_ = nullptr;
    bool smallRead_ = false;
    bool wholeRead_ = false;
    QPixmap file_;
    QPixmap larger_;
    QIcon small_;
    QSize smallSize_;
    QIcon whole_;
};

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
    QIconEngine* clone() const override { return new DrawnIconEngine(paint_); }

  private:
    static bool single(const QSize& size, QIcon::Mode mode) {
        return mode == QIcon::Normal && size == QSize(16, 16);
    }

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

void ReadPngOnly(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QIcon FileIcon(const QString& file) {
    return QIcon(new FileIconEngine(file));
}

QIcon StyleIcon(const QStyle* style, QStyle::StandardPixmap picture, const QWidget* widget) {
    return QIcon(new StandardIconEngine(style, picture, widget));
}

QIcon DrawnIcon(std::function<void(QPainter&)> paint) {
    return QIcon(new DrawnIconEngine(std::move(paint)));
}

}  // namespace qm::ui
