/*
 * Wraps a Qt push button, check box and radio button as forms controls, each created with a
 * default size in twips. Each constructor links one toolkit signal to OnClick through
 * internal::Dispatch, so an error in a handler ends in the run-time error box. Setters that change
 * a value run inside internal::FromCode, so any Click reported during the change runs only after
 * the toolkit call returns.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/events.h"
#include "platform/forms/internal.h"

#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

namespace {
// Unchecked cast: only for controls whose widget is one of the Qt buttons created below.
QAbstractButton* Of(const Control* c) { return static_cast<QAbstractButton*>(c->Widget()); }
} // namespace

CommandButton::CommandButton(Container& parent) : Control(parent, new QPushButton, 1215, 495) {
    QObject::connect(Of(this), &QAbstractButton::clicked, [this] {
        internal::Dispatch([this] {
            if (OnClick) OnClick();
        });
    });
}
std::string CommandButton::Caption() const { return internal::S(Of(this)->text()); }
void CommandButton::SetCaption(const std::string& caption) { Of(this)->setText(internal::Q(caption)); }

CheckBox::CheckBox(Container& parent) : Control(parent, new QCheckBox, 1215, 255) {
    // stateChanged rather than clicked, so a state set through SetValue reaches OnClick just as a
    // user's click does.
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::stateChanged, [this] {
        internal::Dispatch([this] {
            if (OnClick) OnClick();
        });
    });
}
std::string CheckBox::Caption() const { return internal::S(Of(this)->text()); }
void CheckBox::SetCaption(const std::string& caption) { Of(this)->setText(internal::Q(caption)); }
int CheckBox::Value() const {
    switch (static_cast<QCheckBox*>(Widget())->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}
void CheckBox::SetValue(int value) {
    auto* box = static_cast<QCheckBox*>(Widget());
    // Tristate is turned on here and never turned off, so after one vbGrayed the user's clicks
    // also cycle through the grayed state.
    if (value == vbGrayed) box->setTristate(true);
    // Any value but vbChecked or vbGrayed, such as 5 or -1, gives Unchecked.
    const Qt::CheckState state = value == vbChecked  ? Qt::Checked
                                 : value == vbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked;
    internal::FromCode([box, state] { box->setCheckState(state); });
}
void CheckBox::SetForeColor(long color) {
    foreColor_ = color;
    QPalette p = Of(this)->palette();
    p.setColor(QPalette::WindowText, internal::ToQColor(color));
    p.setColor(QPalette::ButtonText, internal::ToQColor(color));
    Of(this)->setPalette(p);
}

OptionButton::OptionButton(Container& parent) : Control(parent, new QRadioButton, 1215, 255) {
    // In an exclusive set one pick toggles the new button on and the old one off; only the on
    // signal calls OnClick, so one pick gives one Click.
    QObject::connect(Of(this), &QAbstractButton::toggled, [this](bool on) {
        if (on)
            internal::Dispatch([this] {
                if (OnClick) OnClick();
            });
    });
}
std::string OptionButton::Caption() const { return internal::S(Of(this)->text()); }
void OptionButton::SetCaption(const std::string& caption) { Of(this)->setText(internal::Q(caption)); }
bool OptionButton::Value() const { return Of(this)->isChecked(); }
// A checked button of an exclusive set refuses to be unchecked by itself: it lets go for the
// moment, so that a set may show no choice at all.
void OptionButton::SetValue(bool value) {
    internal::FromCode([this, value] {
        QAbstractButton* button = Of(this);
        const bool exclusive = button->autoExclusive();
        // Checking keeps exclusivity so Qt unchecks the others; unchecking drops it just for
        // setChecked(false), then restores it.
        button->setAutoExclusive(exclusive && value);
        button->setChecked(value);
        button->setAutoExclusive(exclusive);
    });
}

} // namespace forms
