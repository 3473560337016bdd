#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/extras/extras_interface.h"

class QFont;
class QObject;
class QWidget;

namespace qm::ui {

// Sounds, printing and the charts live in a module loaded on their first use, so that the program
// starts without the multimedia, print and chart libraries. The module is a Qt plug-in found by
// the data folder rule (ExtrasModule() in data_dir.h) and reached through the versioned
// ExtrasInterface. Each call loads it if needed; when it cannot be loaded, or is built for
// another version of the interface, the sound is silent (as for a missing sound file), no chart
// is drawn, and printing says why.

// Loads the module from `path` instead of the one the data folder rule finds; for the tests,
// which run from their own folders as they use a data folder of their own. Only before the first
// use: once loading has been tried, the module stays what it was.
void UseExtrasModule(const QString& path);

// Runs `then` on the window's thread once the module is loaded (or could not be): at once when it
// is, else after loading it on a worker thread, so that the click asking for the first sound does
// not wait for the multimedia libraries. Not run if context is gone by then.
void AfterExtrasLoaded(QObject* context, std::function<void()> then);

// A sound for the file, owned by parent; nullptr when sounds cannot be played.
QObject* CreateSound(QObject* parent, const QString& path);
void PlaySound(QObject* sound);

// Whether a sound owned by root (or by its children) is still reading its file.
bool SoundsLoading(const QObject* root);
// Before the program ends: waits, at most a few seconds, until no sound of root is still reading
// its file. Qt Multimedia's sound cache, torn down at exit while a file is read, waits for the
// reading thread as that thread waits for the cache's lock, and the program would never end.
void SettleSounds(const QObject* root);

// Shows the print dialog and prints text, or selection when the user prints the selection, in the
// font with tab stops tabStopDistance apart (the display's); selection is empty when nothing is
// selected.
void PrintText(QWidget* parent, const QString& text, const QString& selection, const QFont& font,
               qreal tabStopDistance);

// Prints a picture: asks for the printer (the print dialog titled `title`, with the default
// printer chosen, unless `choose` is given), then `draw` paints the page. `where` names the
// printer or file on kFailed, and why printing is not available on kUnavailable.
PrintOutcome PrintPicture(QWidget* parent, const QString& title, const PrinterChooser& choose,
                          const PageDrawer& draw, QString& where);

// What to tell the user after PrintPicture: nothing when it printed or was cancelled, `failed`
// (its %1 the printer or file) when printing failed, and why printing is not available.
QString PrintProblem(PrintOutcome outcome, const QString& where, const QString& failed);

// A pie chart of the values, each slice in its colour and named in a legend on the right;
// nullptr when charts cannot be drawn. Slices of 0 or less are left out.
QWidget* CreatePieChart(QWidget* parent, const QStringList& labels, const QList<double>& values,
                        const QList<QColor>& colours, const QColor& textColour,
                        const QFont& legendFont);

// A line chart: one line for each of the series, over the points 1, 2, ... (titled xTitle), in
// its colour and named in a legend below; nullptr when charts cannot be drawn.
QWidget* CreateLineChart(QWidget* parent, const QStringList& names,
                         const QList<QList<double>>& series, const QList<QColor>& colours,
                         const QColor& textColour, const QFont& font, const QString& xTitle);

}  // namespace qm::ui
