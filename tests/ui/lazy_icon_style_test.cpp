// The program's style reads the standard pictures only when they are drawn. What it draws must be
// what the style it wraps draws, at every size and in every state, and the window must look the
// same with it as without it. The program's own icon, too, is read when drawn, from its copy of
// the size drawn, and the pictures the program draws itself are drawn when first shown.
#include "ui/startup/lazy_icon_style.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QStyleFactory>
#include <memory>

#include "ui/shell/main_window.h"
#include "ui/startup/app_icon.h"
#include "ui/startup/icon_engines.h"
#include "ui/widgets/controls.h"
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

bool WriteSquare(const QString& path, int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "png");
}

bool ImagePluginsLoaded() {
    return MappedFiles().contains("/imageformats/");
}

QColor Centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class LazyIconStyleTest : public QObject {
    Q_OBJECT

  private slots:
    // In a process of its own, where no other picture has been read: asking every image format
    // plug-in whether it reads PNG loads each of them, and the first frame draws the icon.
    void appIconLoadsNoImagePlugin() {
        QM_IN_FRESH_PROCESS();
        QVERIFY(!ImagePluginsLoaded());
        const QIcon icon =
            AppIcon(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/icons/quillmark.png"));
        QVERIFY(!icon.pixmap(16).isNull());
        QVERIFY(!icon.pixmap(20).isNull());
        QVERIFY(!ImagePluginsLoaded());
    }

    // Nor do the standard pictures of the window's first frame (navigation bar, toolbar).
    void firstFrameLoadsNoImagePlugin() {
        QM_IN_FRESH_PROCESS();
        const QString name = QApplication::style()->name();
        QApplication::setStyle(new LazyIconStyle(name));
        {
            Run run;
            MainWindow window(*run.session);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(!window.grab().isNull());
        }
        QApplication::setStyle(QStyleFactory::create(name));
        QVERIFY(!ImagePluginsLoaded());
    }

    void appIconReadsTheCopyOfTheSizeDrawn() {
        // Without copies every size comes from the drawing.
        QTemporaryDir alone;
        QVERIFY(alone.isValid());
        QVERIFY(WriteSquare(alone.filePath(QStringLiteral("icon.png")), 256, Qt::blue));
        QCOMPARE(Centre(AppIcon(alone.filePath(QStringLiteral("icon.png"))).pixmap(16)),
                 QColor(Qt::blue));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString drawing = dir.filePath(QStringLiteral("icon.png"));
        QVERIFY(WriteSquare(drawing, 256, Qt::blue));
        QVERIFY(WriteSquare(dir.filePath(QStringLiteral("icon-16.png")), 16, Qt::red));
        QVERIFY(WriteSquare(dir.filePath(QStringLiteral("icon-32.png")), 32, Qt::green));
        const QIcon icon = AppIcon(drawing);
        QCOMPARE(icon.pixmap(16).size(), QSize(16, 16));
        QCOMPARE(Centre(icon.pixmap(16)), QColor(Qt::red));
        // Between two copies, the larger one scaled down; above them all, the drawing.
        QCOMPARE(icon.pixmap(24).size(), QSize(24, 24));
        QCOMPARE(Centre(icon.pixmap(24)), QColor(Qt::green));
        QCOMPARE(icon.pixmap(100).size(), QSize(100, 100));
        QCOMPARE(Centre(icon.pixmap(100)), QColor(Qt::blue));
    }

    // The copies are the drawing scaled as the icon would scale it: a redrawn icon with stale
    // copies fails here.
    void shippedIconCopiesAreTheDrawingScaled() {
        const QString folder = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/icons/");
        const QImage drawing(folder + QStringLiteral("quillmark.png"));
        QVERIFY(!drawing.isNull());
        for (int side : {16, 24, 32, 48}) {
            const QImage copy(folder + QStringLiteral("quillmark-%1.png").arg(side));
            QVERIFY2(!copy.isNull(), qPrintable(QString::number(side)));
            QVERIFY2(Plain(copy) == Plain(drawing.scaled(side, side, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation)),
                     qPrintable(QString::number(side)));
        }
    }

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
            // The same icon asked again: the style's icon may draw a size differently once it has
            // read its file for it.
            const QIcon lazyIcon = lazy.standardIcon(picture);
            const QIcon plainIcon = wanted();
            for (int time = 1; time <= 3; ++time) {
                const QString where = QStringLiteral("%1 asked %2 times")
                                          .arg(QString::fromLatin1(pictures.key(i)))
                                          .arg(time);
                QCOMPARE(lazyIcon.actualSize(QSize(16, 16)), plainIcon.actualSize(QSize(16, 16)));
                QVERIFY2(
                    Plain(lazyIcon.pixmap(16).toImage()) == Plain(plainIcon.pixmap(16).toImage()),
                    qPrintable(where));
            }
        }
        QVERIFY(compared > 100);
    }

    // A picture drawn by the program is drawn when first shown, at 1x alone on an ordinary
    // screen, and looks as the icon of its drawings at 1x and 2x does at every size and state.
    void drawnPictureIsTheIconOfBothScales() {
        auto paint = [](QPainter& p) {
            p.setPen(QPen(QColor(20, 40, 120), 1.5));
            p.setBrush(QColor(200, 80, 40));
            p.drawEllipse(QRectF(2.5, 3, 10, 9));
            p.drawLine(QPointF(1, 15), QPointF(15, 1));
        };
        QIcon eager;
        for (int scale : {1, 2}) {
            QPixmap pixmap(16 * scale, 16 * scale);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            paint(p);
            p.end();
            eager.addPixmap(pixmap);
        }
        int drawings = 0;
        const QIcon shown = DrawnIcon([&](QPainter& p) {
            ++drawings;
            paint(p);
        });
        QCOMPARE(drawings, 0);
        QCOMPARE(Drawn(shown, 16, 1.0, QIcon::Normal), Drawn(eager, 16, 1.0, QIcon::Normal));
        QCOMPARE(shown.actualSize(QSize(16, 16)), QSize(16, 16));
        QCOMPARE(drawings, 1);

        for (int size : {16, 24, 32, 48}) {
            for (QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QString where = QStringLiteral("%1 in mode %2").arg(size).arg(int(mode));
                const QIcon fresh = DrawnIcon(paint);
                QCOMPARE(fresh.actualSize(QSize(size, size), mode),
                         eager.actualSize(QSize(size, size), mode));
                QVERIFY2(Plain(fresh.pixmap(QSize(size, size), 1.0, mode).toImage()) ==
                             Plain(eager.pixmap(QSize(size, size), 1.0, mode).toImage()),
                         qPrintable(where));
                for (qreal ratio : {1.0, 2.0})
                    QVERIFY2(Drawn(DrawnIcon(paint), size, ratio, mode) ==
                                 Drawn(eager, size, ratio, mode),
                             qPrintable(where + QStringLiteral(" drawn at %1x").arg(ratio)));
            }
        }
    }

    // With the program's style, whose pictures are read or drawn when shown, the commands and
    // navigation items showing them are found and pressed by assistive technology, with a box set
    // through it, and used by keyboard.
    void windowWorksAccessiblyAndByKeyboard() {
        const QString name = QApplication::style()->name();
        QApplication::setStyle(new LazyIconStyle(name));
        {
            Run run;
            MainWindow window(*run.session);
            window.setSoundsEnabled(false);
            QVERIFY(Activate(&window));
            QWidget* sheet = Find(&window, "frmMain");
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);

            QVERIFY(SetTextAccessibly(Find(sheet, "txtIncome"), "750"));
            QAccessibleInterface* calculate = FindAccessible(root, "Calculate");
            QVERIFY(calculate != nullptr);
            QCOMPARE(calculate->role(), QAccessible::Button);
            QVERIFY(calculate->actionInterface() != nullptr);
            calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(run.record.GrossPay, 750_usd);

            TypeInto(sheet, "txtIncome", "820");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            QCOMPARE(run.record.GrossPay, 820_usd);

            QAccessibleInterface* personal = FindAccessible(root, "Personal Information");
            QVERIFY(personal != nullptr);
            QCOMPARE(personal->role(), QAccessible::Button);
            personal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("frmName")) != nullptr &&
                        window.findChild<QWidget*>(QStringLiteral("frmName"))->isVisible());
        }
        QApplication::setStyle(QStyleFactory::create(name));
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
