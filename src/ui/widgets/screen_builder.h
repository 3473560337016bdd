#pragma once

// A screen's controls as data: one table row per control (name, kind, place in twips, caption,
// hint), turned into widgets by BuildScreen. Every screen with a fixed layout declares its
// controls this way, so a reader checks a screen against its layout row by row.
//
// How to declare a screen:
//
//     namespace {
//     using K = ControlKind;
//     constexpr ControlRow kControls[] = {
//         {.name = "lblIncome", .kind = K::kLabel, .place = {734, 930},
//          .caption = "Income Amount", .buddy = "txtIncome"},
//         {.name = "txtIncome", .kind = K::kMoneyBox, .place = {750, 1200, 1125, 285},
//          .caption = "Income Amount", .hint = "Enter your income amount."},
//         {.name = "SSPanel1", .kind = K::kPanel, .place = {735, 3165, 3015, 1395},
//          .caption = "Pay frequency"},
//         {.name = "optFrequency_0", .kind = K::kOption, .place = {45, 210, 1150, 255},
//          .caption = "Weekly", .parent = "SSPanel1", .group = "frequency"},
//     };
//     }  // namespace
//
//     // in the screen's constructor:
//     const ScreenControls c = BuildScreen(this, kControls, {.labelText = kYellow, .hover = h});
//     txtIncome_ = c.get<EntryBox>("txtIncome");
//     auto options = c.array<QRadioButton, 5>("optFrequency");   // optFrequency_0 .. _4
//     QButtonGroup* frequency = c.group("frequency");            // ids 0..4 in table order
//
// The table is checked while the program compiles: a row whose flags, buddy or group do not
// apply to its kind stops the build (see RowFits). Rows that repeat with a step (a column of
// options, one block per check) are made by a constexpr function from Numbered names and joined
// to the hand-written rows with JoinRows; the table is then a constexpr std::array.
//
// What the builder does for every row:
// - creates the widget of its kind (see ControlKind) as a child of the screen, or of the panel
//   or group named in `parent` (declared earlier in the table; its place is then relative to
//   that panel), and gives it the row's name as objectName;
// - places it at the twips rectangle on the grid of the screen's font (TwipsGrid: the design's
//   twips spread by how much wider and taller the font's letters are than the design font's), so
//   set the screen's font first; a label (or a button) with width and height 0 takes the size of
//   its text; a one-line label or command button still too small for its caption grows to the
//   right and down and a wrapping label grows down, so no caption is clipped; a command button
//   flagged kWordWrap keeps its width, for its screen to break the caption into lines;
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
#include <QStringList>
#include <array>
#include <span>

class QButtonGroup;
class QComboBox;
class QLineEdit;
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

// One control's row in a screen's table. Declare rows with designated initialisers, naming only
// what the row sets: {.name = "txtPay", .kind = K::kMoneyBox, .place = {...}, .caption = "Pay"}.
struct ControlRow {
    const char* name = nullptr;
    ControlKind kind = ControlKind::kLabel;
    TwipsPlace place = {};
    const char* caption = "";
    const char* hint = "";
    const char* buddy = nullptr;   // labels: the name of the control they caption
    const char* parent = nullptr;  // the name of a panel or group declared earlier
    const char* group = nullptr;   // options / check boxes: the name of their button group
    unsigned flags = kNoFlags;
};

// The flags a kind of control takes. A flag outside these would do nothing on that kind, so the
// table that asks for it is refused rather than built without it.
constexpr unsigned FlagsFor(ControlKind kind) {
    constexpr unsigned kAlign = kAlignRight | kAlignCentre;
    switch (kind) {
        case ControlKind::kLabel:
            return kHidden | kWordWrap | kAlign;
        case ControlKind::kMoneyBox:
        case ControlKind::kNumberBox:
        case ControlKind::kTextBox:
            return kHidden | kAlign | kReadOnly | kPassword;
        case ControlKind::kResult:  // already read-only
            return kHidden | kAlign;
        case ControlKind::kDisplay:
            return kHidden | kReadOnly;
        case ControlKind::kButton:  // kWordWrap: keeps its width for its screen to wrap it
            return kHidden | kWordWrap;
        default:
            return kHidden;
    }
}

// Whether a row asks only for what its kind does: its flags, a buddy on a label only, a button
// group on an option or check box only, and a name.
constexpr bool RowFits(const ControlRow& row) {
    if (row.name == nullptr || row.name[0] == '\0') return false;
    if ((row.flags & ~FlagsFor(row.kind)) != 0) return false;
    if (row.buddy != nullptr && row.kind != ControlKind::kLabel) return false;
    if (row.group != nullptr && row.kind != ControlKind::kOption && row.kind != ControlKind::kCheck)
        return false;
    return true;
}

namespace detail {
// Not constexpr: reaching it while a table is checked stops the compilation here, naming the fault.
void a_control_row_asks_for_a_flag_buddy_or_group_its_kind_does_not_take();
void a_numbered_text_needs_two_digits();
}  // namespace detail

// A screen's table, checked row by row while the program is compiled (see RowFits).
class ControlTable {
  public:
    template <std::size_t N>
    consteval ControlTable(const ControlRow (&rows)[N])  // NOLINT(google-explicit-constructor)
        : rows_(rows) {
        Check();
    }
    template <std::size_t N>
    consteval ControlTable(
        const std::array<ControlRow, N>& rows)  // NOLINT(google-explicit-constructor)
        : rows_(rows) {
        Check();
    }
    constexpr std::span<const ControlRow> rows() const { return rows_; }

  private:
    consteval void Check() const {
        for (const ControlRow& row : rows_)
            if (!RowFits(row))
                detail::a_control_row_asks_for_a_flag_buddy_or_group_its_kind_does_not_take();
    }
    std::span<const ControlRow> rows_;
};

// Texts numbered at compile time, for repeated rows: the pattern's '#' becomes first, first + 1,
// ... (single digits). Numbered<4>("optSelectWeek_#") holds "optSelectWeek_0" .. "optSelectWeek_3".
template <std::size_t Count>
class Numbered {
  public:
    static constexpr std::size_t kLongest = 47;
    template <std::size_t N>
    consteval explicit Numbered(const char (&pattern)[N], int first = 0) {
        static_assert(N <= kLongest + 1, "the pattern is longer than a numbered text may be");
        if (first < 0 || first + static_cast<int>(Count) > 10)
            detail::a_numbered_text_needs_two_digits();
        for (std::size_t i = 0; i < Count; ++i)
            for (std::size_t j = 0; j < N; ++j)
                texts_[i][j] = pattern[j] == '#'
                                   ? static_cast<char>('0' + first + static_cast<int>(i))
                                   : pattern[j];
    }
    constexpr const char* operator[](std::size_t i) const { return texts_[i].data(); }

  private:
    std::array<std::array<char, kLongest + 1>, Count> texts_{};
};

// The rows of several parts of a table, one after the other.
template <std::size_t... N>
constexpr std::array<ControlRow, (N + ...)> JoinRows(const std::array<ControlRow, N>&... parts) {
    std::array<ControlRow, (N + ...)> all{};
    std::size_t at = 0;
    for (std::span<const ControlRow> part : {std::span<const ControlRow>(parts)...})
        for (const ControlRow& row : part)
            all[at++] = row;
    return all;
}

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
    friend ScreenControls BuildScreen(QWidget*, ControlTable, const ScreenLook&);
    [[noreturn]] static void wrongType(const QString& name);
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QButtonGroup*> groups_;
};

// Creates the table's controls on `screen` (see the top of this file).
ScreenControls BuildScreen(QWidget* screen, ControlTable table, const ScreenLook& look = {});

// A box's width on the grid holds what its design showed in the design font; a face with wider
// figures, or a text longer than the design knew, scrolls out of sight at the box's end. These
// widen a box (its left edge stays) until each of `texts` shows whole in it, as the style draws
// it in the box's font; a list holds each of its items as well. Call them once the screen's font,
// its controls and the list's items are set, then HoldControls(screen) again so that the screen
// holds the wider box.
void WidenToShow(QLineEdit* box, const QStringList& texts);
void WidenToShow(QComboBox* list, const QStringList& texts = {});

}  // namespace qm::ui
