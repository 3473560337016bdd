#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "core/currency.h"
#include "ui/screen_builder.h"

class QLineEdit;
class QStackedWidget;

// What the Form W-4 worksheets share: the two-page frame, the count boxes and the results.
namespace qm::ui::sheet {

inline const QColor kHoverBlue(128, 128, 255);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kInstructionBlue(0, 0, 192);

// Makes `box` take a whole count from `minimum` to `maximum`, or stay blank. Whatever puts text
// into it (typing, pasting, the program, an assistive tool), a text that is not such a count
// never stays: the last acceptable text comes back, so the box always shows what is used.
void AcceptCounts(QLineEdit* box, int minimum, int maximum);

// The count a box or result shows; blank or unreadable counts as `blankValue`.
int CountIn(const QWidget* w, int blankValue = 0);
// The money a box or result shows (its entry, for a money box); blank counts as 0.
Currency MoneyIn(const QWidget* w);

void ShowCount(QWidget* result, int value);
void ShowMoney(QWidget* result, Currency amount);

// Finishes what the table leaves to the screen: captions of check boxes, options and buttons
// broken into lines that fit (their accessible names keep the caption as written), pictures on
// the picture buttons, bold titles, centred results, and the worksheet's two panels put into
// one stack, so only the page in view is shown and Tab never reaches the other.
// `titles` name the two page titles, shown large and bold.
QStackedWidget* FinishSheet(QWidget* screen, const ScreenControls& c,
                            std::span<const ControlSpec> table, const QString& panelName,
                            const QStringList& titles);

// Breaks a caption into lines that fit `width` pixels in the widget's font, at spaces.
QString Wrapped(const QWidget* w, const QString& caption, int width);

// Calls `enter` and `leave` as the pointer moves onto and off `target`.
void OnHover(QWidget* target, std::function<void()> enter, std::function<void()> leave);

// Text colour of one control.
void Paint(QWidget* w, const QColor& colour);

}  // namespace qm::ui::sheet
