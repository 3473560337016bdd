#include "ui/startup/program_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <cmath>

namespace qm::ui {

namespace {

// Relative luminance, as contrast ratios are reckoned from it.
double RingLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

void DrawRing(QPainter* painter, const QRect& rect, const QColor& background) {
    if (rect.width() < 4 || rect.height() < 4) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    const QColor colour = FocusRingColour(background);
    QRegion ring(rect);
    ring -= rect.adjusted(2, 2, -2, -2);
    for (const QRect& part : ring)
        painter->fillRect(part, colour);
    painter->restore();
}

}  // namespace

QColor FocusRingColour(const QColor& background) {
    // Black and white contrast equally with a colour of this luminance.
    constexpr double kEven = 0.179;
    return RingLuminance(background) > kEven ? QColor(Qt::black) : QColor(Qt::white);
}

ProgramStyle::ProgramStyle(const QString& baseStyleName) : LazyIconStyle(baseStyleName) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    switch (element) {
        // Option and check boxes, list rows and the navigation items ask for the focus mark
        // itself; it is drawn on the colour the style says it stands on, else the window's.
        case PE_FrameFocusRect: {
            // A tool button has its ring round it (below), not a second one inside.
            if (qobject_cast<const QToolButton*>(widget) != nullptr) return;
            const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
            const QColor background = focus != nullptr && focus->backgroundColor.isValid()
                                          ? focus->backgroundColor
                                          : option->palette.color(QPalette::Window);
            DrawRing(painter, option->rect, background);
            return;
        }
        // A framed box marks its focus with its frame; the ring goes round it. A box without a
        // frame is part of another control (an editable list), which draws the ring.
        case PE_PanelLineEdit: {
            LazyIconStyle::drawPrimitive(element, option, painter, widget);
            const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if ((option->state & State_HasFocus) && panel != nullptr && panel->lineWidth > 0)
                DrawRing(painter, option->rect, option->palette.color(QPalette::Window));
            return;
        }
        default:
            LazyIconStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    LazyIconStyle::drawControl(element, option, painter, widget);
    // A command button marks its focus with its outline (some styles give it no focus mark at
    // all); the ring goes round it.
    if (element == CE_PushButton && (option->state & State_HasFocus))
        DrawRing(painter, option->rect, option->palette.color(QPalette::Window));
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    LazyIconStyle::drawComplexControl(control, option, painter, widget);
    // A list marks its focus with its frame, or inside its text only, and a tool button inside
    // its face, where the screen's colour is not: the ring goes round them.
    if ((control == CC_ComboBox || control == CC_ToolButton) && (option->state & State_HasFocus))
        DrawRing(painter, option->rect, option->palette.color(QPalette::Window));
}

}  // namespace qm::ui
