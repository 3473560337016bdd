// The focus ring stands out from the grey the screens are painted in: each kind of control, given
// the focus by the keyboard, is marked by pixels at least 3:1 in contrast to the screen's colour.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QtTest>
#include <cmath>

#include "states/state_framework.h"
#include "ui/screens/state_options.h"
#include "ui/startup/program_style.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Picture(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the focus adds to the control's picture: the pixels it changed, and of those the ones that
// it made stand out from the background at 3:1 or more.
struct FocusMark {
    int changed = 0;
    int visible = 0;
    double best = 1;
};

FocusMark MarkOf(const QImage& before, const QImage& after, QRgb background) {
    FocusMark mark;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            const QRgb now = after.pixel(x, y);
            const QRgb was = before.pixel(x, y);
            if (now == was) continue;
            ++mark.changed;
            const double contrast = Contrast(now, background);
            mark.best = std::max(mark.best, contrast);
            // Text the focus tints was visible before it.
            if (contrast >= 3 && Contrast(was, background) < 3) ++mark.visible;
        }
    return mark;
}

int StateCode(const char* caption) {
    for (int code = 0; code < kStateCount; ++code)
        if (StateList()[static_cast<std::size_t>(code)].caption == caption) return code;
    return -1;
}

}  // namespace

class FocusRingTest : public QObject, public WorksheetFixture {
    Q_OBJECT

  private slots:
    // The program's own style, as the program sets it at start.
    void initTestCase() { QApplication::setStyle(new ProgramStyle(QApplication::style()->name())); }
    void init() { run_ = std::make_unique<Run>(); }
    void cleanup() {
        sheet_.reset();
        run_.reset();
    }

    void eachKindOfControlOnItsGrey_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("elsewhere");
        struct Row {
            const char* kind;
            const char* screen;
            const char* control;
            const char* elsewhere;  // a control to hold the focus before
        };
        const Row rows[] = {
            // The worksheet's mid grey.
            {"button", "worksheet", "cmdAdditional_0", "txtHours"},
            {"tool button", "worksheet", "cmdToolBar_0", "txtHours"},
            {"option", "worksheet", "optStatus_0", "txtHours"},
            {"box", "worksheet", "txtIncome", "txtHours"},
            {"list", "worksheet", "cboState", "txtHours"},
            {"editable list", "worksheet", "cboExemptions", "txtHours"},
            // The state options' dark grey.
            {"check box, dark", "state", "chkExemp_0", "cboState"},
            {"box, dark", "state", "mskAdditional", "cboState"},
            {"list, dark", "state", "cboSpecialDeps", "cboState"},
            {"option, dark", "state", "optRateSelect_0", "cboState"},
        };
        for (const Row& row : rows)
            QTest::newRow(row.kind)
                << QString::fromLatin1(row.screen) << QString::fromLatin1(row.control)
                << QString::fromLatin1(row.elsewhere);
    }
    void eachKindOfControlOnItsGrey() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, elsewhere);
        std::unique_ptr<StateOptions> state;
        QWidget* root = nullptr;
        if (screen == QLatin1String("worksheet")) {
            root = openWorksheet();
        } else {
            // Connecticut offers rates; Arizona a second list.
            const bool list = control == QLatin1String("cboSpecialDeps");
            state = std::make_unique<StateOptions>(*run_->session,
                                                   StateCode(list ? "Arizona" : "Connecticut"));
            QVERIFY(Activate(state.get()));
            root = state.get();
        }
        QWidget* w = Find(root, control);
        QVERIFY(w->isEnabled());
        // As a Tab key does (the styles mark the focus so moved, not where a click put it).
        root->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        // The focus selects a box's text, in colours of their own, which is not the focus mark.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->clear();
        if (auto* list = qobject_cast<QComboBox*>(w); list != nullptr && list->isEditable())
            list->lineEdit()->clear();
        Find(root, elsewhere)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!w->hasFocus());
        const QImage before = Picture(w);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
        const QImage after = Picture(w);

        const QRgb background = root->palette().color(QPalette::Window).rgb();
        const FocusMark mark = MarkOf(before, after, background);
        // A mark as long as a line round half the control, not a caret or a speck.
        const int needed = w->width() + w->height();
        QVERIFY2(mark.visible >= needed,
                 qPrintable(QStringLiteral("%1: the focus makes %2 of the %3 pixels it changes "
                                           "stand out at 3:1 (the best %4:1); %5 are needed")
                                .arg(control)
                                .arg(mark.visible)
                                .arg(mark.changed)
                                .arg(mark.best, 0, 'f', 2)
                                .arg(needed)));
    }

    // Black on the light greys, white on the dark ones: at least 4.5:1 on any background.
    void ringColourStandsOutOnEveryGrey() {
        for (int grey = 0; grey < 256; ++grey) {
            const QColor background(grey, grey, grey);
            const double contrast = Contrast(FocusRingColour(background).rgb(), background.rgb());
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(QStringLiteral("grey %1: %2:1").arg(grey).arg(contrast, 0, 'f', 2)));
        }
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(focus_ring, qm::ui::test::FocusRingTest);
#include "focus_ring_test.moc"
