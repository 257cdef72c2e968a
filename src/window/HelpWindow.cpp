// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Builds the help dialog around a single HTML text. text() joins four sections, each made by
// heading() and list() from plain translated strings, and the constructor puts the result into a
// text browser above a Close button. However the dialog is finished, the parent window, if there
// is one, is activated again.
QString heading(const QString &text)
{
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

// Items are plain text: escaping makes a "<" or "&" in a translation show as typed, and also means
// that markup in an item would be shown and not applied.
QString list(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

} // namespace

// The text is fetched once, here, so a window already built keeps the language it was made in.
HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Zavirel Help"));
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setAccessibleName(tr("Zavirel Help"));
    // A click on a link would otherwise make the browser load its target in place of the help.
    m_browser->setOpenLinks(false);
    m_browser->setHtml(text());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it ends in reject() just as Escape does, and both
    // lead to the finished signal handled below.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(560, 480);
    // Closed, it hands the keys back to the window it helps with.
    connect(this, &QDialog::finished, this, [this] {
        // The parent may be null, and then there is no window to hand the keys back to.
        if (QWidget *helped = parentWidget())
            helped->activateWindow();
    });
    // The text is what a user reads and moves through: it has the focus.
    m_browser->setFocus();
}

// Needs no window, so the help can be had without building the dialog. The strings are plain until
// heading() and list() wrap them; anything added to the result directly must be escaped first.
QString HelpWindow::text()
{
    QString html;
    html += heading(tr("The controls"));
    // The figures are written into the strings and not computed, so a change to a range or formula
    // has to be made here too. The examples work out as 2π × 8 / 28 = 50.27 / 28 = 1.795 seconds,
    // and 1000 / 40 = 25 frames per second.
    html += list({
        tr("Maximal deviation: the swing's amplitude in degrees, 0 to 20."),
        tr("Speed: a number from 0 to 100 that alone sets the swing's period; the period in seconds is "
           "2π × 8 / speed (1.795 seconds at 28). The speed slider's description and the period box's "
           "tooltip tell the period for the speed set now."),
        tr("FPS: the milliseconds between two frames, 1 to 200; its tooltip shows the frames per second, "
           "1000 divided by that number (25 at 40)."),
        tr("Set FPS: while checked, the program looks for the shortest frame interval your machine keeps up "
           "with, and unchecks it when it has found one."),
        tr("Factor of attenuation: how fast the damping takes the amplitude away, 0 to 2000."),
        tr("Delay: while checked, the swing is damped and stops by itself; unchecked, it swings at the same "
           "amplitude for ever."),
        tr("The true deviation: the deviation shown now, in degrees."),
        tr("The period (seconds): the last period counted with Space, in seconds. Its tooltip gives the last "
           "ten periods, their mean, their sample standard deviation and how far the mean lies from the "
           "swing's own period, in percent."),
        tr("Start and Exit: start or stop the pendulum; end the program."),
    });
    html += heading(tr("The keys"));
    // These keys are handled elsewhere and only described here. The "r" is meant in lower case:
    // TfrmMain::trbUgolKeyPress() compares with that character alone.
    html += list({
        tr("Enter: start or stop the pendulum."),
        tr("Space: start or stop the period counter."),
        tr("Escape: end the program (in this help window: close the help)."),
        tr("F1: this help."),
        tr("On a slider: the arrow keys move it by one step, Page Up and Page Down by a larger step, Home and "
           "End to its ends; r puts it back to its recommended value."),
        tr("Alt+S: the check box Set FPS; Alt+D: the check box Delay."),
        tr("Alt+F, Alt+M, Alt+P and Alt+H open the menus File, Move, Period and Help."),
        tr("Tab moves from control to control."),
    });
    html += heading(tr("Timing a period well"));
    html += list({
        tr("Watch one turning point, the moment the pendulum stands still at one side, and press Space as it "
           "gets there; press Space again the next time it gets back to the same side."),
        tr("Your reaction takes about a tenth or two of a second each time: count several periods and read "
           "their mean in the period box's tooltip, not a single result."),
        tr("Or count several swings in one go and divide the time by their number."),
        tr("Period → Clear the record of periods starts a new record, for instance after changing the speed."),
    });
    html += heading(tr("What the swing is"));
    // The 41 pictures are the whole degrees from -20 to 20, zero included; TfrmMain::showFrame()
    // shows a frame's number less 20 as its deviation. A full swing at 20° covers 4 × 20 = 80
    // degrees, and 80 / 1.795 is about 45 a second.
    html += list({
        tr("The pendulum's period is set by the speed alone: it does not depend on the amplitude, as for a "
           "real pendulum at small deviations, and not on the frame interval."),
        tr("The damping is linear: the amplitude shrinks by the same amount every second, whatever the "
           "frame interval, in a straight line until the pendulum stops."),
        tr("There is one picture per whole degree, 41 in all. At 20° the pendulum passes 80 degrees in one "
           "period (to one side, back, to the other side and back): at speed 28, about 45 a second. Above "
           "about 45 frames per second, frames repeat a picture already shown, most of all near the turning "
           "points, where the pendulum is slowest."),
        tr("Nothing is stored: the record of periods lasts until the program ends."),
    });
    return html;
}
