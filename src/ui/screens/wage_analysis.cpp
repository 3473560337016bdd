/*
 * Lists the figures of a pay record as caption and value rows with a pay chart below them. The
 * rows are laid out at compile time from the figure count. The constructor fills them once from
 * the record and the hours text, and resizeEvent afterwards moves just the chart.
 */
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
// Fills the window and the value fields alike, so the figures show no box around them.
const QColor kBackground(48, 56, 72);

constexpr int kRowTop = 120;
constexpr int kRowPitch = 255;
// With ten figures this is 120 + 10 * 255 + 60 = 2730 twips. It follows the count, so an added
// figure pushes the chart down.
constexpr int kChartTop = kRowTop + kAnalysisFigureCount * kRowPitch + 60;

using K = ControlKind;

// Caption and value of each figure, one row each; the captions come from the engine's list.
constexpr std::size_t kFigures = kAnalysisFigureCount;
constexpr Numbered<kFigures> kCaptionNames("lblAnalysis_#");
constexpr Numbered<kFigures> kValueNames("lblOne_#");
// Figure i takes two neighbouring places, its caption at 2 * i and its value right after. Figure 2
// has its caption at places 4 and top 120 + 2 * 255 = 630, and its value at place 5, 15 twips
// higher.
constexpr std::array<ControlRow, 2 * kFigures> FigureRows() {
    std::array<ControlRow, 2 * kFigures> rows{};
    for (std::size_t i = 0; i < kFigures; ++i) {
        const int top = kRowTop + static_cast<int>(i) * kRowPitch;
        rows[2 * i] = {.name = kCaptionNames[i],
                       .kind = K::kLabel,
                       .place = {240, top, 4380, 240},
                       .buddy = kValueNames[i]};
        rows[2 * i + 1] = {.name = kValueNames[i],
                           .kind = K::kResult,
                           .place = {4680, top - 15, 1800, 255},
                           .flags = kAlignRight};
    }
    return rows;
}
constexpr auto kControls = FigureRows();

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
        auto* label = c.get<QLabel>(QString::fromLatin1(kCaptionNames[n]));
        label->setText(caption);
        label->setAccessibleName(caption);
        // The label keeps the caption whole, while the field's name drops its last character, the
        // colon.
        auto* value = c.get<QLineEdit>(QString::fromLatin1(kValueNames[n]));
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
    // resizeEvent uses chart_ without a null test, so it must be set before the screen is first
    // resized or shown.
    chart_ = MakePayChart(record, kLightYellow, this);
}

void WageAnalysis::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The chart takes what is left below the figures.
    const TwipsGrid grid = TwipsGrid::For(font());
    const int top = grid.y(kChartTop);
    // The 240 twips taken off the width are a margin of 120 on both sides. The height does not go
    // below 1200 twips, so in a low window the chart runs past the bottom edge and is not
    // squashed.
    chart_->setGeometry(grid.x(120), top, width() - grid.x(240),
                        std::max(height() - top, grid.y(1200)));
}

}  // namespace qm::ui
