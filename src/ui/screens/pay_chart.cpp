#include "ui/screens/pay_chart.h"

#include <QLabel>
#include <QStringList>

#include "core/currency.h"
#include "core/pay_record.h"
#include "ui/startup/lazy_services.h"
#include "ui/widgets/controls.h"
#include "worksheets/wage_analysis.h"

namespace qm::ui {

namespace {

// One colour per part, in the order of WhereThePayGoes: taxes in reds, FICA in oranges, savings
// in blues, the check in green.
const QColor kShareColours[kPayShareCount] = {
    QColor(204, 68, 68),  QColor(232, 120, 96), QColor(240, 168, 144), QColor(232, 160, 48),
    QColor(248, 208, 96), QColor(80, 128, 208), QColor(136, 176, 232), QColor(72, 168, 96),
};

}  // namespace

QWidget* MakePayChart(const PayRecord& record, const QColor& textColour, QWidget* parent) {
    QStringList labels;
    QList<double> values;
    QList<QColor> colours;
    const auto shares = WhereThePayGoes(record);
    const double gross = record.GrossPay.toDouble();
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const PayShare& share = shares[i];
        const double percent = gross == 0 ? 0 : share.amount.toDouble() / gross * 100.0;
        labels << QStringLiteral("%1 %2 (%3%)")
                      .arg(QString::fromUtf8(share.caption),
                           QString::fromStdString(FormatCurrency(share.amount)),
                           QString::number(percent, 'f', 1));
        values << share.amount.toDouble();
        colours << kShareColours[i];
    }

    QWidget* chart = CreatePieChart(parent, labels, values, colours, textColour, ScreenFont(7.5));
    if (chart == nullptr) {
        // Without the chart library the same figures are still there, as a list.
        auto* list = new QLabel(labels.join(QLatin1Char('\n')), parent);
        QPalette pal = list->palette();
        pal.setColor(QPalette::WindowText, textColour);
        list->setPalette(pal);
        chart = list;
    }
    chart->setObjectName(QStringLiteral("chtWhereThePayGoes"));
    // Parts below nothing (a Pre-FICA amount above the gross pay makes FICA negative) are not
    // drawn, but every part is read out.
    chart->setAccessibleName(QObject::tr("Where the gross pay of %1 goes")
                                 .arg(QString::fromStdString(FormatCurrency(record.GrossPay))));
    chart->setAccessibleDescription(labels.join(QStringLiteral("; ")));
    chart->setToolTip(labels.join(QLatin1Char('\n')));
    return chart;
}

}  // namespace qm::ui
