#pragma once

// A screen's controls as data: one table row per control (name, kind, place in twips, caption,
// hint), turned into widgets by BuildScreen. Every screen with a fixed layout declares its
// controls this way, so a reader checks a screen against its layout row by row.
//
// How to declare a screen:
//
//     namespace {
//     using K = ControlKind;
//     constexpr ControlSpec kControls[] = {
//         // name            kind          left, top, width, height   caption / hint ...
//         {"lblIncome", K::kLabel, {734, 930}, "Income Amount", "", "txtIncome"},
//         {"txtIncome", K::kMoneyBox, {750, 1200, 1125, 285}, "Income Amount",
//          "Enter your income amount."},
//         {"SSPanel1", K::kPanel, {735, 3165, 3015, 1395}, "Pay frequency"},
//         {"optFrequency_0", K::kOption, {45, 210, 1150, 255}, "Weekly", "...", {},
//          "SSPanel1", "frequency"},
//     };
//     }  // namespace
//
//     // in the screen's constructor:
//     const ScreenControls c = BuildScreen(this, kControls, {.labelText = kYellow, .hover = h});
//     txtIncome_ = c.get<EntryBox>("txtIncome");
//     auto options = c.array<QRadioButton, 5>("optFrequency");   // optFrequency_0 .. _4
//     QButtonGroup* frequency = c.group("frequency");            // ids 0..4 in table order
//
// What the builder does for every row:
// - creates the widget of its kind (see ControlKind) as a child of the screen, or of the panel
//   or group named in `parent` (declared earlier in the table; its place is then relative to
//   that panel), and gives it the row's name as objectName;
// - places it at the twips rectangle converted with the screen's logical resolution; a label
//   (or a button) with width and height 0 takes the size of its text; a command button too
//   narrow for its caption in the screen's font grows to the right, so no caption is clipped;
// - caption: the text shown on a label, button, option, check box or group; for a box, list,
//   display or panel (which show no caption of their own) it is the name a screen reader
//   announces. The accessible name is the caption without '&' (or the hint when there is none);
//   hint: tooltip and accessible description;
// - buddy (labels only): the control the label captions. The label becomes its buddy, so its
//   mnemonic focuses that control and a screen reader announces the control by the label;
// - group (options and check boxes): rows with the same group form one QButtonGroup, with ids
//   0, 1, ... in table order; options of one group are exclusive, check boxes are not;
// - flags: ControlFlag values or-ed together (hidden, word wrap, alignment, read-only ...);
// - labels take `look.labelText` as their colour; options, check boxes and command buttons are
//   watched by `look.hover` when one is given;
// - keyboard order: the table's order. Every control that takes the focus follows the one before
//   it in the table, so declare the rows in the screen's reading order. Labels are raised above
//   the other controls once all are made.
// Anything a kind does not cover (list items, fonts, validators, signal connections) the screen
// sets on the returned widgets.

#include <QColor>
#include <QHash>
#include <QString>
#include <array>
#include <span>

class QButtonGroup;
class QWidget;

namespace qm::ui {

class HoverColours;

enum class ControlKind {
    kLabel,         // QLabel showing the caption
    kMoneyBox,      // EntryBox for money ("$1,234.50" while not focused)
    kNumberBox,     // EntryBox for a plain number
    kTextBox,       // QLineEdit
    kResult,        // read-only QLineEdit: a calculated figure, announced by its caption
    kEditableList,  // QComboBox the user may also type into (no new items are inserted)
    kList,          // QComboBox drop-down list, choosing only
    kPickList,      // PickList: rows picked by a click, Enter or an assistive tool's press
    kButton,        // QPushButton showing the caption
    kToolButton,    // QToolButton showing a picture (set its action or icon); caption or hint names
                    // it
    kOption,        // QRadioButton
    kCheck,         // QCheckBox
    kPanel,         // QFrame, raised panel holding other controls
    kGroup,         // QGroupBox titled with the caption
    kDisplay,       // QPlainTextEdit, no wrapping; Tab leaves it
};

enum ControlFlag : unsigned {
    kNoFlags = 0,
    kHidden = 1u << 0,
    kWordWrap = 1u << 1,
    kAlignRight = 1u << 2,
    kAlignCentre = 1u << 3,
    kReadOnly = 1u << 4,
    kPassword = 1u << 5,  // text boxes: the text is shown as dots
};

// A place in twips; width and height 0 let a label or button take the size of its text.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    TwipsPlace place;
    const char* caption = "";
    const char* hint = "";
    const char* buddy = nullptr;   // labels: the name of the control they caption
    const char* parent = nullptr;  // the name of a panel or group declared earlier
    const char* group = nullptr;   // options / check boxes: the name of their button group
    unsigned flags = kNoFlags;
};

// How a screen's controls look.
struct ScreenLook {
    QColor labelText;               // invalid: the style's colour
    HoverColours* hover = nullptr;  // watches options, check boxes and command buttons
};

// The widgets BuildScreen made, by name.
class ScreenControls {
  public:
    // The widget of a row; a name not in the table, or a widget of another type, is a programming
    // error and stops the program with the name.
    QWidget* widget(const QString& name) const;
    template <class T>
    T* get(const QString& name) const {
        T* typed = qobject_cast<T*>(widget(name));
        if (typed == nullptr) wrongType(name);
        return typed;
    }
    // The rows named prefix_0 .. prefix_(N-1).
    template <class T, std::size_t N>
    std::array<T*, N> array(const QString& prefix) const {
        std::array<T*, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = get<T>(prefix + QLatin1Char('_') + QString::number(i));
        return out;
    }
    // The button group of that name.
    QButtonGroup* group(const QString& name) const;

  private:
    friend ScreenControls BuildScreen(QWidget*, std::span<const ControlSpec>, const ScreenLook&);
    [[noreturn]] static void wrongType(const QString& name);
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QButtonGroup*> groups_;
};

// Creates the table's controls on `screen` (see the top of this file).
ScreenControls BuildScreen(QWidget* screen, std::span<const ControlSpec> table,
                           const ScreenLook& look = {});

}  // namespace qm::ui
