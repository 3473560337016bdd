// The program's style reads the standard pictures only when they are drawn. What it draws must be
// what the style it wraps draws, at every size and in every state, and the window must look the
// same with it as without it.
#include "ui/lazy_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QStyleFactory>
#include <memory>

#include "ui/main_window.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

QImage Drawn(const QIcon& icon, int size, qreal ratio, QIcon::Mode mode) {
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    icon.paint(&p, QRect(0, 0, size, size), Qt::AlignCenter, mode);
    p.end();
    return image;
}

QImage Plain(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class LazyIconStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureIsTheStylesOwn() {
        const QString name = QApplication::style()->name();
        LazyIconStyle lazy(name);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        QVERIFY(plain);
        const QMetaEnum pictures = QMetaEnum::fromType<QStyle::StandardPixmap>();
        int compared = 0;
        for (int i = 0; i < pictures.keyCount(); ++i) {
            const auto picture = static_cast<QStyle::StandardPixmap>(pictures.value(i));
            if (picture >= QStyle::SP_CustomBase) continue;
            // Each size and state asked of fresh icons, the way a widget meets one first (the
            // style's own icon draws a size a little differently once it has scaled another).
            auto wanted = [&] { return plain->standardIcon(picture); };
            for (int size : {16, 24, 32, 48}) {
                for (QIcon::Mode mode :
                     {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    const QString where = QStringLiteral("%1 at %2 in mode %3")
                                              .arg(QString::fromLatin1(pictures.key(i)))
                                              .arg(size)
                                              .arg(int(mode));
                    QCOMPARE(lazy.standardIcon(picture).isNull(), wanted().isNull());
                    QVERIFY2(Plain(lazy.standardIcon(picture)
                                       .pixmap(QSize(size, size), 1.0, mode)
                                       .toImage()) ==
                                 Plain(wanted().pixmap(QSize(size, size), 1.0, mode).toImage()),
                             qPrintable(where));
                    for (qreal ratio : {1.0, 2.0})
                        QVERIFY2(Drawn(lazy.standardIcon(picture), size, ratio, mode) ==
                                     Drawn(wanted(), size, ratio, mode),
                                 qPrintable(where + QStringLiteral(" drawn at %1x").arg(ratio)));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > 100);
    }

    void windowLooksTheSame() {
        const QString name = QApplication::style()->name();
        Run run;
        auto grab = [&run] {
            MainWindow window(*run.session);
            window.show();
            QCoreApplication::processEvents();
            return Plain(window.grab().toImage());
        };
        const QImage before = grab();
        QApplication::setStyle(new LazyIconStyle(name));
        const QImage after = grab();
        QApplication::setStyle(QStyleFactory::create(name));
        QVERIFY(!before.isNull());
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(lazy_icon_style, qm::ui::test::LazyIconStyleTest);
#include "lazy_icon_style_test.moc"
