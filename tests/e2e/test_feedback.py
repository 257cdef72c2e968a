# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Slider feedback and the period counter, read as a screen reader reads them."""

import harness
from gi.repository import Atspi
from harness import description_of, text_of, wait_for


class FeedbackTest(harness.DesktopTest):
    def test_tooltips_status_and_counter(self):
        self.install()
        program = self.start()
        window = program.main_window()
        fps = program.named("Frame interval", role=Atspi.Role.SLIDER)
        deviation = program.named("The maximal deviation (degrees)", role=Atspi.Role.SLIDER)
        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)

        self.assertEqual(description_of(deviation), "20°")
        self.assertEqual(description_of(fps), "Milliseconds between frames, 1 to 200; frames per second: 25")

        # The keyboard on the frame-interval slider, as a user tabs to it.
        self.desktop.xdotool("windowfocus", "--sync", window)
        Atspi.Component.grab_focus(fps)
        self.desktop.xdotool("key", "Home")
        wait_for(lambda: program.status_text() == "FPS: 1000 (rec. 25)", what="the status after Home")
        self.assertEqual(description_of(fps), "Milliseconds between frames, 1 to 200; frames per second: 1000 (rec. 25)")
        self.desktop.xdotool("key", "r")
        wait_for(lambda: program.status_text() == "FPS: 25 (rec. 25)", what="the status after r")
        self.assertEqual(description_of(fps), "Milliseconds between frames, 1 to 200; frames per second: 25 (rec. 25)")

        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) == "Calc.", what="the counter to start")
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) != "Calc.", what="the counter to stop")
        self.assertGreater(float(text_of(period)), 0.0)


if __name__ == "__main__":
    harness.main()
