#pragma once

#include <QColor>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

#include "core/currency.h"

class QAbstractButton;
class QLabel;
class QStackedWidget;

// The pieces the Form W-4 worksheets and certificate share: their control tables, the count
// boxes, the result fields and the two-page frame.
namespace qm::ui::sheet {

inline const QColor kHoverBlue(128, 128, 255);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kInstructionBlue(0, 0, 192);

// A box for a whole count from `minimum` to `maximum`, or blank. Whatever puts text into it
// (typing, pasting, the program, an assistive tool), a text that is not such a count never
// stays: the last acceptable text comes back, so the box always shows what is used.
class CountBox : public QLineEdit {
    Q_OBJECT
  public:
    CountBox(int minimum, int maximum, QWidget* parent);
    // The count shown; blank counts as `blankValue`.
    int count(int blankValue = 0) const;

  private:
    bool acceptable(const QString& text) const;
    int minimum_;
    int maximum_;
    QString lastGood_;
};

// A result: a read-only field whose accessible name is its caption and whose text is the value.
class ResultField : public QLineEdit {
    Q_OBJECT
  public:
    explicit ResultField(QWidget* parent);
    void showCount(int value) { setText(QString::number(value)); }
    void showMoney(Currency amount) { setText(QString::fromStdString(FormatCurrency(amount))); }
};

// Kinds of control in a screen's table.
enum class Kind {
    kTitle,    // bold heading
    kLabel,    // wrapped caption; a label's buddy is named in the table
    kCheck,    // check box, caption wrapped to the width
    kOption,   // option button, caption wrapped to the width
    kButton,   // push button with a caption (wrapped)
    kPicture,  // picture button: no caption, a name and a hint
    kCount,    // whole-count box
    kMoney,    // money entry box
    kResult,   // read-only result field; its caption is the line it belongs to
};

// One control of a screen: kind, object name, rectangle in twips, caption, hint and, for a
// label, the control it names.
struct ControlSpec {
    Kind kind;
    const char* name;
    int left, top, width, height;
    const char* caption = "";
    const char* hint = "";
    const char* buddy = "";
};

// The controls made from a table, by object name.
class Controls {
  public:
    QWidget* operator[](const QString& name) const;
    template <class T>
    T* get(const QString& name) const {
        return qobject_cast<T*>((*this)[name]);
    }
    void add(QWidget* w);

  private:
    QMap<QString, QWidget*> byName_;
};

// Makes every control of `table` on `page`, in tab order, and places it; count boxes take
// `countMin` to `countMax`.
void Build(QWidget* page, std::initializer_list<ControlSpec> table, Controls& into,
           int countMin = 0, int countMax = 999);

// Breaks a caption into lines that fit `width` pixels in the widget's font, at spaces; the
// accessible name keeps the caption as written.
QString Wrapped(const QWidget* w, const QString& caption, int width);

// Calls `enter` and `leave` as the pointer moves onto and off `target`.
void OnHover(QWidget* target, std::function<void()> enter, std::function<void()> leave);

// Text colour of one control.
void Paint(QWidget* w, const QColor& colour);

// The two pages of a worksheet: only the page in view is shown, so Tab never reaches the other.
QStackedWidget* MakePages(QWidget* screen, const QString& panelName, QWidget*& page1,
                          QWidget*& page2);

}  // namespace qm::ui::sheet
