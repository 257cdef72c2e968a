#include "Move.h"

#include "AnimationState.h"
#include "Main.h"
#include "NumberText.h"
#include "platform/Clock.h"

#include <cmath>

namespace {

constexpr double kIntervalUnitsPerDay = 100000000.0;

std::int32_t roundHalfEven(double value)
{
    return std::int32_t(std::nearbyint(value)); // the default rounding mode rounds ties to even
}

} // namespace

// Runs a step that touches the window on the UI thread, and only while the
// pendulum swings: when Stop (or Exit) got there first the step is held,
// and the worker with it, until the next Start. False once the thread ends.
template<typename Step>
bool TMove::onUiThread(Step &&step)
{
    for (;;) {
        if (!waitWhilePaused())
            return false;
        bool done = false;
        const bool called = callOnUiThread([&] {
            if (animationState.Playing == 1) {
                step();
                done = true;
            } else {
                pause();
            }
        });
        if (!called)
            return false;
        if (done)
            return true;
    }
}

void TMove::Execute()
{
    while (waitWhilePaused()) {
        if (animationState.Playing != 1) {
            // Stop or Exit cleared the flag a moment ago; wait for the UI thread's word.
            if (!onUiThread([] {}))
                return;
            continue;
        }
        if (!pass())
            return;
    }
}

// One pass of the loop. Between due frames it only reads the clock: no
// allocation, no text, no file access.
bool TMove::pass()
{
    AnimationState &st = animationState;
    const TfrmMain::ControlValues &c = frmMain->controls();
    const Clock &clock = *frmMain->services().clock;

    if (c.autoFps && !onUiThread([] { searchStep(); }))
        return false;

    double now = clock.now();
    // The clock restarts at local midnight; carry the schedule into the new day.
    if (now < st.NextFrameTime - 0.5)
        st.NextFrameTime -= 1.0;
    if (now < st.NextFrameTime)
        return true;

    now = clock.now();
    if (now <= st.NextFrameTime + c.fps / kIntervalUnitsPerDay) {
        st.Lagging = 0;
    } else {
        const auto steps = std::int64_t(std::nearbyint((now - st.NextFrameTime) / (c.fps / kIntervalUnitsPerDay)));
        if (!onUiThread([steps] {
                frmMain->setStatusText(QStringLiteral("Delay of ") + NumberText::whole(steps)
                                       + QStringLiteral(" steps!"));
            }))
            return false;
        st.Lagging = 1;
    }

    if (const int interval = c.fps; interval != 0)
        st.Phase += c.speed / (8000.0 / interval);

    st.FrameNo = roundHalfEven(20.0 - std::cos(st.Phase) * c.ugol * st.Amplitude);

    if (c.tormoza) {
        st.Amplitude -= (c.tormKoeff / 100000.0) / (200.0 / c.fps);
        if (!(st.Amplitude > 0)) {
            if (!onUiThread([] { frmMain->btnPlayStopClick(); }))
                return false;
            // Paused by that Stop: the rest of the pass follows the next Start.
        }
    } else {
        st.Amplitude = 1.0;
    }

    const std::int32_t frameNo = st.FrameNo;
    if (!onUiThread([frameNo] { frmMain->showFrame(frameNo); }))
        return false;

    st.NextFrameTime += c.fps / kIntervalUnitsPerDay;
    return true;
}

// Shortens the interval by one position while frames come on time and
// lengthens it while they are late; once the last lengthening and the last
// shortening are close, settles with a margin and reports the result.
void TMove::searchStep()
{
    AnimationState &st = animationState;
    TfrmMain &window = *frmMain;
    if (!window.chbAutoFPS->isChecked())
        return; // unchecked by hand: the search is over, silently

    if (st.Lagging == 1) {
        window.setFpsPositionForWorker(window.trbFPS->value() + 1);
        st.RaisedInterval = window.trbFPS->value();
    }
    if (st.Lagging == 0) {
        window.setFpsPositionForWorker(window.trbFPS->value() - 1);
        st.LoweredInterval = window.trbFPS->value();
    }
    const std::int32_t gap = st.RaisedInterval - st.LoweredInterval;
    if (gap >= -4 && gap <= 4 && window.chbAutoFPS->isChecked()) {
        window.setFpsPositionForWorker(window.trbFPS->value() + 10);
        window.chbAutoFPS->setChecked(false);
        window.setStatusText(QString());
        const QString fps = NumberText::whole(1000 / window.trbFPS->value());
        window.trbFPS->setToolTip(fps + QStringLiteral(" (rec. 25)"));
        window.setStatusText(QStringLiteral("Calculation fps, result: ") + fps);
    }
}
