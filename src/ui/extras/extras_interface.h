#pragma once

// What the module loaded on first use (sounds, printing, the charts) offers the program: one
// interface both sides compile against. The module is a Qt plug-in whose root object implements
// it; the program loads it with QPluginLoader and reaches it by qobject_cast, which answers only
// for the interface's id. The id carries the interface's version: change any function below (its
// arguments, its result, their meaning) and raise the version, so that a module built against
// the old interface is refused with a reason instead of being called with the wrong arguments.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>

class QFont;
class QObject;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qm::ui {

// Chooses the printer and its settings; false when the user cancels.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Paints the page; false when it could not.
using PageDrawer = std::function<bool(QPagedPaintDevice& page)>;

// How printing a picture ended. The module answers kPrinted, kCancelled or kFailed; kUnavailable
// is the program's answer when the module cannot be loaded.
enum class PrintOutcome { kPrinted, kCancelled, kFailed, kUnavailable };

class ExtrasInterface {
  public:
    virtual ~ExtrasInterface() = default;

    // A sound for the file, owned by parent, ready to play.
    virtual QObject* createSound(QObject* parent, const QString& path) = 0;
    // Plays a sound made by createSound; anything else is left alone.
    virtual void playSound(QObject* sound) = 0;
    // Whether the object is a sound made by createSound that is still reading its file.
    virtual bool soundLoading(const QObject* object) const = 0;

    // The print dialog, then the text (or, when the user keeps the choice, the selection) printed
    // in the font with tab stops tabStopDistance apart. selection is empty when nothing is
    // selected.
    virtual void printText(QWidget* parent, const QString& text, const QString& selection,
                           const QFont& font, qreal tabStopDistance) = 0;
    // The printer asked for (the print dialog titled `title` with the default printer chosen, or
    // `choose` when given), then the page drawn by `draw`. `where` is set to the printer or the
    // file printed to once one is chosen.
    virtual PrintOutcome printPicture(QWidget* parent, const QString& title,
                                      const PrinterChooser& choose, const PageDrawer& draw,
                                      QString& where) = 0;

    // A pie chart of the values, each slice in its colour and named in a legend on the right.
    // Slices of 0 or less are left out.
    virtual QWidget* createPieChart(QWidget* parent, const QStringList& labels,
                                    const QList<double>& values, const QList<QColor>& colours,
                                    const QColor& textColour, const QFont& legendFont) = 0;
    // One line per series over the points 1, 2, ... (titled xTitle), in its colour and named in a
    // legend below.
    virtual QWidget* createLineChart(QWidget* parent, const QStringList& names,
                                     const QList<QList<double>>& series,
                                     const QList<QColor>& colours, const QColor& textColour,
                                     const QFont& font, const QString& xTitle) = 0;
};

}  // namespace qm::ui

// The interface's id: its name and version.
#define QUILLMARK_EXTRAS_IID "org.quillmark.Extras/1.0"
Q_DECLARE_INTERFACE(qm::ui::ExtrasInterface, QUILLMARK_EXTRAS_IID)
