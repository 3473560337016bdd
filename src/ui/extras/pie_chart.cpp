// The wage analysis chart, in the module loaded on first use (see ui/lazy_services.h), so the
// chart library and the OpenGL libraries it brings stay out of the program's start-up.
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>
#include <QList>
#include <QPieSeries>
#include <QPieSlice>
#include <QStringList>
#include <QWidget>

extern "C" {

Q_DECL_EXPORT QWidget* QuillmarkPieChart(QWidget* parent, const QStringList& labels,
                                         const QList<double>& values, const QList<QColor>& colours,
                                         const QColor& textColour, const QFont& legendFont) {
    auto* series = new QPieSeries;
    for (qsizetype i = 0; i < labels.size() && i < values.size(); ++i) {
        if (values[i] <= 0) continue;  // a pie has no room for a part below nothing
        QPieSlice* slice = series->append(labels[i], values[i]);
        if (i < colours.size()) slice->setColor(colours[i]);
        slice->setBorderColor(Qt::transparent);
    }
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setLabelColor(textColour);
    chart->legend()->setFont(legendFont);

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent"));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

}  // extern "C"
