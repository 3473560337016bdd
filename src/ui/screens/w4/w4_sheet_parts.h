#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "core/currency.h"
#include "ui/widgets/screen_builder.h"

class QLineEdit;
class QStackedWidget;

// What the Form W-4 worksheets share: the two-page frame, the count boxes and the results.
namespace qm::ui::sheet {

inline const QColor kHoverBlue(128, 128, 255);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kInstructionBlue(0, 0, 192);

// The worksheets' long captions wrap.
constexpr unsigned kWrap = kWordWrap;

// The rows every worksheet page starts with: the page's panel, and at its top the worksheet's
// title and the page number.
constexpr ControlRow PagePanel(const char* panel, const char* caption) {
    return {.name = panel,
            .kind = ControlKind::kPanel,
            .place = {0, 0, 7380, 5100},
            .caption = caption};
}
constexpr ControlRow PageTitle(const char* name, const char* title, const char* panel) {
    return {.name = name,
            .kind = ControlKind::kLabel,
            .place = {120, 60, 5400, 360},
            .caption = title,
            .parent = panel};
}
constexpr ControlRow PageNumber(const char* name, const char* caption, const char* panel) {
    return {.name = name,
            .kind = ControlKind::kLabel,
            .place = {6300, 90, 900, 240},
            .caption = caption,
            .parent = panel};
}
// A picture button on a page, named by its caption, which is also its hint unless one is given.
constexpr ControlRow PageButton(const char* name, TwipsPlace at, const char* caption,
                                const char* panel, const char* hint = nullptr) {
    return {.name = name,
            .kind = ControlKind::kToolButton,
            .place = at,
            .caption = caption,
            .hint = hint != nullptr ? hint : caption,
            .parent = panel};
}

// Names a worksheet screen and gives it the worksheets' font.
void StartSheet(QWidget* screen, const char* objectName, const QString& title);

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
                            std::span<const ControlRow> table, const QString& panelName,
                            const QStringList& titles);

// Breaks a caption into lines that fit `width` pixels in the widget's font, at spaces.
QString Wrapped(const QWidget* w, const QString& caption, int width);

// Calls `enter` and `leave` as the pointer moves onto and off `target`.
void OnHover(QWidget* target, std::function<void()> enter, std::function<void()> leave);

// Text colour of one control.
void Paint(QWidget* w, const QColor& colour);

}  // namespace qm::ui::sheet
