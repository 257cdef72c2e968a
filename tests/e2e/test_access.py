# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The window by keyboard alone and through a screen reader's eyes (AT-SPI)."""

import harness
from gi.repository import Atspi
from harness import EventLog, description_of, text_of, wait_for

ICONS = ["The maximal deviation (degrees)", "Speed", "FPS", "Factor of attenuation",
         "The true deviation (degrees)", "The period (seconds)"]
HELP = ['"Hot keys":',
        'To start/stop a pendulum - "Enter"',
        'To start/stop the counter of the period - "Space"',
        'To exit the program - "Escape"',
        'For automatic adjustment of quantity of the staff in a second it is necessary to use a flag '
        '"Set FPS ". If the flag for a long time does not vanish, optimum variant FPS is not found.']


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.get_state_set().contains(state)


def role_named(program, role, name):
    return program.named(name, role=role)


def wait_for_menu(item, shown, title):
    """Waits, as a user watches the screen, until the item's menu is shown or gone
    (its accessible asked anew each time, as the menu may only now have one)."""
    def settled():
        popup = item.get_child_at_index(0)
        return popup is not None and has_state(popup, Atspi.StateType.SHOWING) == shown
    wait_for(settled, what=f"the {title} menu to {'open' if shown else 'close'}")


def wait_for_menu_bar(item, in_charge):
    """The menu bar's highlight on its first menu comes with Alt and goes with Escape."""
    wait_for(lambda: has_state(item, Atspi.StateType.FOCUSED) == in_charge,
             what="the menu bar to " + ("take the keys" if in_charge else "give the keys back"))


class AccessTest(harness.DesktopTest):
    def start_window(self, command=("./zavirel",)):
        self.install()
        program = self.start(command)
        return program, program.main_window()

    def test_escape_leaves_the_menu_bar_first(self):
        program, window = self.start_window()
        file_menu = program.find(lambda a: a.get_role() == Atspi.Role.MENU_ITEM and a.get_name() == "File")

        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)

        # Alt puts the menu bar in charge; Escape only leaves it, and Space is the
        # counter's again (in the menu bar it would open the menu).
        self.desktop.press(window, "alt")
        wait_for_menu_bar(file_menu, True)
        self.desktop.xdotool("key", "Escape")
        wait_for_menu_bar(file_menu, False)
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) == "Calc.", what="the counter to start")

        # Alt, Down opens "File"; the first Escape closes it, the second leaves the menu bar.
        self.desktop.press(window, "alt")
        wait_for_menu_bar(file_menu, True)
        self.desktop.xdotool("key", "Down")
        wait_for_menu(file_menu, True, "File")
        self.desktop.xdotool("key", "Escape")
        wait_for_menu(file_menu, False, "File")
        self.desktop.xdotool("key", "Escape")
        wait_for_menu_bar(file_menu, False)
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) not in ("Calc.", "0"), what="the counter to stop")

        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_mnemonics(self):
        program, window = self.start_window()
        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)
        # Alt and a menu's letter open it; Escape closes it, a second Escape leaves the menu bar.
        for title, keys in (("File", "alt+f"), ("Move", "alt+m"), ("Period", "alt+p")):
            menu = program.named(title, role=Atspi.Role.MENU_ITEM)
            self.desktop.press(window, keys)
            wait_for_menu(menu, True, title)
            self.desktop.xdotool("key", "Escape")
            wait_for_menu(menu, False, title)
            self.desktop.xdotool("key", "Escape")
            wait_for_menu_bar(menu, False)
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) == "Calc.", what="the counter to start")

        # The check boxes, which Space cannot reach, have letters too.
        for caption, keys in (("Set FPS", "alt+s"), ("Delay", "alt+d")):
            box = role_named(program, Atspi.Role.CHECK_BOX, caption)
            self.assertTrue(has_state(box, Atspi.StateType.CHECKED))
            self.desktop.press(window, keys)
            wait_for(lambda: not has_state(box, Atspi.StateType.CHECKED), what=f"{caption} to clear")
            self.desktop.press(window, keys)
            wait_for(lambda: has_state(box, Atspi.StateType.CHECKED), what=f"{caption} to be checked again")

    def test_qt_options_are_not_obeyed(self):
        # Mirrored, or on a platform without a screen, the window would not be seen as laid out.
        program, window = self.start_window(("./zavirel", "-reverse", "-platform", "offscreen"))
        picture = role_named(program, Atspi.Role.IMAGE, "Pendulum")
        exit_button = role_named(program, Atspi.Role.PUSH_BUTTON, "Exit")
        picture_x = Atspi.Component.get_extents(picture, Atspi.CoordType.WINDOW).x
        exit_x = Atspi.Component.get_extents(exit_button, Atspi.CoordType.WINDOW).x
        self.assertLess(picture_x, exit_x)
        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_every_picture_and_slider_is_named(self):
        program, _ = self.start_window()
        for name in ICONS + ["Pendulum"]:
            role_named(program, Atspi.Role.IMAGE, name)
        interval = role_named(program, Atspi.Role.SLIDER, "Frame interval")
        self.assertEqual(description_of(interval), "Milliseconds between frames, 1 to 200; frames per second: 25")

        # The help reads top to bottom.
        picture = role_named(program, Atspi.Role.IMAGE, "Pendulum")
        area = picture.get_parent()
        labels = [area.get_child_at_index(i) for i in range(area.get_child_count())]
        self.assertEqual([label.get_name() for label in labels if label.get_role() == Atspi.Role.LABEL], HELP)

    def test_a_status_message_is_announced(self):
        program, window = self.start_window()
        interval = role_named(program, Atspi.Role.SLIDER, "Frame interval")
        # Orca reads out a notification that turns showing; a label's new text it passes over.
        log = EventLog("object:state-changed:showing")
        self.desktop.xdotool("windowfocus", "--sync", window)
        Atspi.Component.grab_focus(interval)
        self.desktop.xdotool("key", "Home")
        log.wait_for(("object:state-changed:showing", Atspi.Role.NOTIFICATION, "FPS: 1000 (rec. 25)", 1),
                     what="the status message on the bus")
        status_bar = program.find(lambda a: a.get_role() == Atspi.Role.STATUS_BAR)
        self.assertIsNotNone(harness._find(status_bar, lambda a: a.get_role() == Atspi.Role.NOTIFICATION))
        self.assertEqual(description_of(interval), "Milliseconds between frames, 1 to 200; frames per second: 1000 (rec. 25)")


if __name__ == "__main__":
    harness.main()
