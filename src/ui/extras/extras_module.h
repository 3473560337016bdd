#pragma once

// The root object of the module loaded on first use: the plug-in the program finds and reaches
// through ExtrasInterface. Its sounds and printing are in sound_and_print.cpp, its charts in
// pie_chart.cpp and line_chart.cpp; their libraries (multimedia with its audio back end, print
// support, charts with OpenGL) come with the module and stay out of the program's start-up.

#include <QObject>

#include "ui/extras/extras_interface.h"

namespace qm::ui {

class ExtrasModule : public QObject, public ExtrasInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLMARK_EXTRAS_IID)
    Q_INTERFACES(qm::ui::ExtrasInterface)

  public:
    QObject* createSound(QObject* parent, const QString& path) override;
    void playSound(QObject* sound) override;
    bool soundLoading(const QObject* object) const override;

    void printText(QWidget* parent, const QString& text, const QString& selection,
                   const QFont& font, qreal tabStopDistance) override;
    PrintOutcome printPicture(QWidget* parent, const QString& title, const PrinterChooser& choose,
                              const PageDrawer& draw, QString& where) override;

    QWidget* createPieChart(QWidget* parent, const QStringList& labels, const QList<double>& values,
                            const QList<QColor>& colours, const QColor& textColour,
                            const QFont& legendFont) override;
    QWidget* createLineChart(QWidget* parent, const QStringList& names,
                             const QList<QList<double>>& series, const QList<QColor>& colours,
                             const QColor& textColour, const QFont& font,
                             const QString& xTitle) override;
};

}  // namespace qm::ui
