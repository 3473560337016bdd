// The wage analysis chart, in the module loaded on first use (see ui/extras/extras_module.h), so
// the chart library and the OpenGL libraries it brings stay out of the program's start-up.
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QList>
#include <QPieSeries>
#include <QPieSlice>
#include <QResizeEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/extras/extras_module.h"

namespace {

// A chart laid out by its own layout gives a legend beside it at most two fifths of its width,
// however wide the legend asks to be, and a wider one runs past the chart's edge. This legend is
// the chart's content, so it is placed by the view: its own width at the right, the pie in what
// is left.
class PieChartView : public QChartView {
  public:
    PieChartView(QChart* chart, qreal legendWidth, QWidget* parent)
        : QChartView(chart, parent), legendWidth_(legendWidth) {
        chart->legend()->detachFromChart();
        chart->setMargins(QMargins(0, 0, static_cast<int>(legendWidth), 0));
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QChartView::resizeEvent(event);  // the chart takes the view's size
        const QSizeF size = chart()->size();
        chart()->legend()->setGeometry(QRectF(std::max<qreal>(0, size.width() - legendWidth_), 0,
                                              std::min(legendWidth_, size.width()), size.height()));
        chart()->legend()->update();
    }

  private:
    qreal legendWidth_;
};

}  // namespace

namespace qm::ui {

QWidget* ExtrasModule::createPieChart(QWidget* parent, const QStringList& labels,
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
    // The legend would cut its entries to what it is given, and these are the figures the chart
    // is read by: it takes the width of its widest entry with its marker, and the pie the rest.
    const QFontMetricsF metrics(legendFont);
    qreal widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const qreal legendWidth = std::ceil(widest + 4 * metrics.height());
    chart->legend()->setMinimumWidth(legendWidth);

    auto* view = new PieChartView(chart, legendWidth, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent"));
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

}  // namespace qm::ui
