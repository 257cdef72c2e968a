#pragma once

#include "PausableThread.h"

// The animation worker: paces the frames by the clock, swings and damps the
// pendulum, and has the window show each due frame.
class TMove : public PausableThread
{
public:
    // One step of the search for the shortest frame interval the machine
    // keeps up with; runs on the UI thread.
    static void searchStep();

protected:
    void Execute() override;

private:
    bool pass();
    template<typename Step>
    bool onUiThread(Step &&step);
};
