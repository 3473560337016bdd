#include "ui/screens/wage_analysis.h"

#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

#include "core/pay_record.h"
#include "ui/screens/pay_chart.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/screen_builder.h"
#include "worksheets/wage_analysis.h"

namespace qm::ui {

namespace {

const QColor kLightYellow(255, 255, 192);
const QColor kBackground(48, 56, 72);

constexpr int kRowTop = 120;
constexpr int kRowPitch = 255;
constexpr int kChartTop = kRowTop + kAnalysisFigureCount * kRowPitch + 60;

using K = ControlKind;

// Caption and value of each figure, one row each; the captions come from the engine's list.
// clang-format off
constexpr ControlSpec kControls[] = {
#define QM_ROW(i)                                                                              \
    {"lblAnalysis_" #i, K::kLabel, {240, kRowTop + (i) * kRowPitch, 4380, 240}, "", "",       \
     "lblOne_" #i},                                                                            \
    {"lblOne_" #i, K::kResult, {4680, kRowTop + (i) * kRowPitch - 15, 1800, 255}, "", "",      \
     nullptr, nullptr, nullptr, kAlignRight}
    QM_ROW(0), QM_ROW(1), QM_ROW(2), QM_ROW(3), QM_ROW(4),
    QM_ROW(5), QM_ROW(6), QM_ROW(7), QM_ROW(8), QM_ROW(9),
#undef QM_ROW
};
// clang-format on

}  // namespace

WageAnalysis::WageAnalysis(const PayRecord& record, const QString& hoursText, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmAnalysis"));
    setWindowTitle(tr("Analysis"));
    setFont(ScreenFont(8.25));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);

    const ScreenControls c = BuildScreen(this, kControls, {.labelText = kLightYellow});
    const AnalysisFigures figures =
        AnalyseWages(record, AnalysisHours(hoursText.trimmed().toStdString()));
    const auto& captions = AnalysisCaptions();
    for (int i = 0; i < kAnalysisFigureCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const QString caption = QString::fromUtf8(captions[n]);
        auto* label = c.get<QLabel>(QStringLiteral("lblAnalysis_%1").arg(i));
        label->setText(caption);
        label->setAccessibleName(caption);
        auto* value = c.get<QLineEdit>(QStringLiteral("lblOne_%1").arg(i));
        // A result reads as its caption, so a screen reader says "Hourly Wage Before Taxes:
        // $25.00"; on the screen it is bold light yellow straight on the background.
        value->setAccessibleName(caption.chopped(1));
        value->setText(QString::fromStdString(figures[n]));
        value->setFrame(false);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        QPalette valuePalette = value->palette();
        valuePalette.setColor(QPalette::Base, kBackground);
        valuePalette.setColor(QPalette::Text, kLightYellow);
        value->setPalette(valuePalette);
    }
    chart_ = MakePayChart(record, kLightYellow, this);
}

void WageAnalysis::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The chart takes what is left below the figures.
    const int top = Twips(kChartTop);
    chart_->setGeometry(Twips(120), top, width() - Twips(240),
                        std::max(height() - top, Twips(1200)));
}

}  // namespace qm::ui
