// The year of pay chart, in the module loaded on first use (see ui/extras/extras_module.h), as
// the wage analysis pie is: the chart library stays out of the program's start-up.
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QStringList>
#include <QValueAxis>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/extras/extras_module.h"

namespace qm::ui {

// One line per series over the points 1, 2, ... (the checks of a year), named in a legend below;
// the y axis from 0 to the largest value.
QWidget* ExtrasModule::createLineChart(QWidget* parent, const QStringList& names,
                                       const QList<QList<double>>& series,
                                       const QList<QColor>& colours, const QColor& textColour,
                                       const QFont& font, const QString& xTitle) {
    auto* chart = new QChart;
    auto* xAxis = new QValueAxis;
    auto* yAxis = new QValueAxis;
    double most = 0;
    qsizetype points = 0;
    for (qsizetype i = 0; i < names.size() && i < series.size(); ++i) {
        auto* line = new QLineSeries;
        line->setName(names[i]);
        for (qsizetype p = 0; p < series[i].size(); ++p) {
            line->append(static_cast<double>(p + 1), series[i][p]);
            most = std::max(most, series[i][p]);
        }
        points = std::max(points, series[i].size());
        if (i < colours.size()) line->setPen(QPen(colours[i], 2));
        chart->addSeries(line);
    }
    for (auto* axis : {xAxis, yAxis}) {
        axis->setLabelsColor(textColour);
        axis->setLabelsFont(font);
        axis->setTitleBrush(textColour);
        axis->setTitleFont(font);
    }
    xAxis->setRange(1, std::max<double>(static_cast<double>(points), 2));
    xAxis->setLabelFormat(QStringLiteral("%d"));
    xAxis->setTitleText(xTitle);
    yAxis->setRange(0, most > 0 ? most * 1.05 : 1);
    // Whole thousands keep the labels short enough for a small picture.
    yAxis->setLabelFormat(most >= 10000 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    yAxis->setTickCount(4);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* line : chart->series()) {
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    chart->setBackgroundVisible(false);
    // The last check's number is centred under the plot's right end: room for its half there, or
    // the chart's edge cuts it.
    const int lastLabelHalf = static_cast<int>(std::ceil(
        QFontMetricsF(font).horizontalAdvance(QString::number(std::max<qsizetype>(points, 2))) /
        2));
    chart->setMargins(QMargins(0, 0, lastLabelHalf, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(textColour);
    chart->legend()->setFont(font);

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent"));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

}  // namespace qm::ui
