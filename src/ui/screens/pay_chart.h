#pragma once

#include <QWidget>

namespace qm {
struct PayRecord;
}

namespace qm::ui {

// A pie of where one period's gross pay goes, each part named in the legend with its amount and
// share. Screen readers get the same figures as the chart's accessible description.
QWidget* MakePayChart(const PayRecord& record, const QColor& textColour, QWidget* parent);

}  // namespace qm::ui
