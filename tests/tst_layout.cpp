// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// What a user sees of the window's controls: every text whole in its control
// whatever fonts the desktop hands out and in every language, the keyboard focus visible on every
// control, the menus' hot-key texts.

#include "AnimationState.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "StartUp.h"
#include "TestServices.h"
#include "WindowFixture.h"
#include "Translations.h"

#include <QGroupBox>
#include <QMenu>
#include <QPalette>
#include <QStyleFactory>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

namespace {

// The widget classes a platform theme hands a font of its own (one per
// QPlatformTheme font type, as QApplication files them by class name).
const char *const kThemeFontClasses[] = {
    "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel", "QStatusBar",
    "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QPushButton", "QCheckBox", "QRadioButton",
    "QToolButton", "QAbstractItemView", "QListView", "QHeaderView", "QListBox", "QComboMenuItem",
    "QComboLineEdit", "QSmallFont", "QMiniFont",
};

// The desktop's fonts, as a platform theme (qt6ct, KDE's) sets them up: the
// general font for the application and a font per widget class.
class DesktopFonts
{
public:
    explicit DesktopFonts(const QFont &font)
        : m_saved(QApplication::font())
    {
        if (font == m_saved)
            return;
        m_forced = true;
        QApplication::setFont(font);
        for (const char *className : kThemeFontClasses)
            QApplication::setFont(font, className);
    }
    ~DesktopFonts()
    {
        if (!m_forced)
            return;
        QApplication::setFont(m_saved);
        for (const char *className : kThemeFontClasses)
            QApplication::setFont(m_saved, className);
    }

private:
    QFont m_saved;
    bool m_forced = false;
};

// The desktop's colours for the time of a test, as a platform theme sets them.
class DesktopPalette
{
public:
    explicit DesktopPalette(const QPalette &palette)
        : m_saved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

QPalette darkPalette(QColor window, QColor button, QColor base)
{
    QPalette palette(Qt::white, window);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return palette;
}

double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Where a control draws its text, and the room that text needs.
struct TextRoom
{
    QString what;
    QRect room;
    QSize needed;
};

// One line of text, as the styles measure it: its advance, and the face's
// full height, descenders included.
QSize textSize(const QWidget *widget, QString text, bool mnemonic = true)
{
    if (mnemonic)
        text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QFontMetrics metrics = widget->fontMetrics();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

TextRoom labelRoom(const QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    if (!label->wordWrap())
        return {label->objectName(), room, textSize(label, label->text(), false)};
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return {label->objectName(), room, label->fontMetrics().boundingRect(room, flags, label->text()).size()};
}

TextRoom checkBoxRoom(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return {box->objectName(), room, textSize(box, box->text())};
}

TextRoom buttonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return {button->objectName(), room, textSize(button, button->text())};
}

TextRoom editRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // QLineEdit keeps 2 pixels left and right and 1 above and below the text.
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    return {edit->objectName(), room, textSize(edit, edit->text(), false)};
}

TextRoom groupTitleRoom(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title sits in the box and clear of the controls below it.
    int firstChild = box->height();
    for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        firstChild = std::min(firstChild, child->y());
    room &= QRect(0, 0, box->width(), firstChild);
    return {box->objectName(), room, textSize(box, box->title())};
}

TextRoom menuTitleRoom(const QMenuBar *bar, const QMenu *menu)
{
    // A title pushed past the bar's end is not shown whole.
    return {menu->objectName(), bar->actionGeometry(menu->menuAction()) & bar->rect(),
            textSize(bar, menu->title())};
}

} // namespace

class LayoutTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void focusIsVisible_data();
    void focusIsVisible();
    void moveMenuSaysEnter();
    void sliderTicksStandOut_data();
    void sliderTicksStandOut();
    void helpTextCoversNothing_data();
    void helpTextCoversNothing();
    void readoutCornersShowTheGroupBehind();
    void readoutLooksAsPaintedAfresh_data();
    void readoutLooksAsPaintedAfresh();

private:
    std::unique_ptr<TfrmMain> createWindow();
};

void LayoutTest::initTestCase()
{
    makeFolder();
}

void LayoutTest::init()
{
    makeServices();
}

void LayoutTest::cleanup()
{
    closeWindow();
}

std::unique_ptr<TfrmMain> LayoutTest::createWindow()
{
    auto window = StartUp::run(m_services->services());
    if (!window)
        return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void LayoutTest::textsFitTheirControls_data()
{
    QTest::addColumn<QFont>("desktopFont");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("running"); // the pendulum swings and the counter counts

    const QStringList languages = QStringList{QStringLiteral("en")} + Translations::languages();
    QVERIFY(languages.size() > 1);
    for (const QString &language : languages) {
        for (bool running : {false, true}) {
            const char *state = running ? "running" : "stopped";
            QTest::addRow("%s, default, %s", qPrintable(language), state)
                << QApplication::font() << language << running;
            // The desktop's fonts reach no control whatever the language: once is enough.
            if (language != languages.first())
                continue;
            for (int points : {10, 11, 14})
                QTest::addRow("%s, desktop font %d pt, %s", qPrintable(language), points, state)
                    << QFont(QStringLiteral("DejaVu Sans"), points) << language << running;
        }
    }
}

void LayoutTest::textsFitTheirControls()
{
    QFETCH(QFont, desktopFont);
    QFETCH(QString, language);
    QFETCH(bool, running);

    const DesktopFonts desktop(desktopFont);
    Translations translations{QLocale(language)};
    translations.install();
    QCOMPARE(translations.loaded(), language != QLatin1String("en"));
    const auto window = createWindow();
    QVERIFY(window);
    if (running) {
        window->btnPlayStopClick();
        window->itmStartCounterClick();
    }
    const QFont face(QStringLiteral("Liberation Sans"), 8);

    QList<TextRoom> rooms;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.append(window.get());
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisible())
            continue; // the menus' popups, closed
        if (auto *label = qobject_cast<QLabel *>(widget))
            rooms.append(labelRoom(label));
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            rooms.append(checkBoxRoom(box));
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            rooms.append(buttonRoom(button));
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            rooms.append(editRoom(edit));
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            rooms.append(groupTitleRoom(group));
    }
    const FormControls ui(*window);
    for (QMenu *menu : {ui.itmFile, ui.itmMove, ui.itmPeriod, ui.itmHelp})
        rooms.append(menuTitleRoom(ui.menTop, menu));

    // Every text of the layout is in: the status panels and the help lines
    // too, which a swinging pendulum hides.
    QCOMPARE(rooms.size(), (running ? 0 : 5) + 2 + 2 + 2 + 2 + 2 + 4);
    QStringList clipped;
    for (const TextRoom &text : std::as_const(rooms)) {
        if (text.room.width() < text.needed.width() || text.room.height() < text.needed.height())
            clipped.append(QStringLiteral("%1 needs %2 x %3 for its text, has %4 x %5")
                               .arg(text.what)
                               .arg(text.needed.width())
                               .arg(text.needed.height())
                               .arg(text.room.width())
                               .arg(text.room.height()));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));

    // And the face is the layout's, whatever the desktop says: menus included.
    QStringList otherFaces;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (widget->font().family() != face.family() || widget->font().pointSize() != face.pointSize())
            otherFaces.append(QStringLiteral("%1 (%2): %3")
                                  .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
                                       widget->font().toString()));
    }
    QVERIFY2(otherFaces.isEmpty(), qPrintable(otherFaces.join(QLatin1String("; "))));
}

void LayoutTest::focusIsVisible_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("sliderAt"); // -1: the minimum, 1: the maximum, 0: as laid out

    for (const char *name : {"trbUgol", "trbSpeed", "trbFPS", "trbTormKoeff"}) {
        QTest::addRow("%s at its minimum", name) << QString::fromLatin1(name) << -1;
        QTest::addRow("%s at its maximum", name) << QString::fromLatin1(name) << 1;
    }
    for (const char *name : {"chbAutoFPS", "chbTormoza", "edtNastUgol", "edtPeriod", "btnPlayStop", "btnExit"})
        QTest::newRow(name) << QString::fromLatin1(name) << 0;
}

void LayoutTest::focusIsVisible()
{
    QFETCH(QString, control);
    QFETCH(int, sliderAt);

    const auto window = createWindow();
    QVERIFY(window);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    if (auto *slider = qobject_cast<QSlider *>(target); slider && sliderAt)
        slider->setValue(sliderAt < 0 ? slider->minimum() : slider->maximum());
    // Tabbing through the window, as a keyboard user does.
    QImage unfocused;
    for (int presses = 0; !target->hasFocus() && presses < 20; ++presses) {
        unfocused = target->grab().toImage();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Tab);
    }
    QVERIFY(target->hasFocus());
    const QImage focused = target->grab().toImage();

    // Seen as a change of colour along an edge of the control or its handle.
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor a = unfocused.pixelColor(x, y);
            const QColor b = focused.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++changed;
        }
    }
    QVERIFY2(changed >= 20, qPrintable(QStringLiteral("%1 pixels change with the focus").arg(changed)));
}

void LayoutTest::moveMenuSaysEnter()
{
    const auto window = createWindow();
    QVERIFY(window);
    const FormControls ui(*window);
    QCOMPARE(ui.itmStart->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Enter"));
    // Both keys start the pendulum, the keypad's Enter too.
    QCOMPARE(ui.itmStart->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}));
}

void LayoutTest::sliderTicksStandOut_data()
{
    QTest::addColumn<QPalette>("palette");

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QTest::newRow("light") << fusion->standardPalette();
    QTest::newRow("dark") << darkPalette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    // The colours of qt6ct's "darker" scheme.
    QTest::newRow("darker") << darkPalette(QColor(0x22, 0x20, 0x20), QColor(0x42, 0x42, 0x45), QColor(0x3d, 0x3d, 0x3d));
}

// Below a slider's handle there is nothing but the window and the ticks;
// each tick pixel holds 3:1 against the window, as graphics should.
void LayoutTest::sliderTicksStandOut()
{
    QFETCH(QPalette, palette);

    if (QApplication::style()->name() != QLatin1String("fusion"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    const DesktopPalette desktop(palette);
    const auto window = createWindow();
    QVERIFY(window);
    const FormControls ui(*window);
    const QColor background = palette.color(QPalette::Window);
    const double windowLuminance = luminance(background);
    for (QSlider *slider : {ui.trbUgol, ui.trbSpeed, ui.trbFPS, ui.trbTormKoeff}) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        option.subControls = QStyle::SC_All;
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QImage shown = slider->grab().toImage();
        int ticks = 0;
        double weakest = 21;
        for (int y = handle.bottom() + 2; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel.rgb() == background.rgb())
                    continue;
                ++ticks;
                const double l = luminance(pixel);
                weakest = std::min(weakest, (std::max(l, windowLuminance) + 0.05) / (std::min(l, windowLuminance) + 0.05));
            }
        }
        const QString name = slider->objectName();
        QVERIFY2(ticks > 0, qPrintable(name + ": no ticks"));
        QVERIFY2(weakest >= 3.0, qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(weakest, 0, 'f', 2)));
    }
}

// The help texts lie on the help picture's card: under them the picture
// holds nothing but the card, so no part of the stand or the scale is hidden.
void LayoutTest::helpTextCoversNothing_data()
{
    QTest::addColumn<QString>("language");

    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : Translations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void LayoutTest::helpTextCoversNothing()
{
    QFETCH(QString, language);

    Translations translations{QLocale(language)};
    translations.install();
    const auto window = createWindow();
    QVERIFY(window);
    const FormControls ui(*window);
    const QImage picture = ui.imgBackGround->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ui.imgBackGround->fileName(), QStringLiteral("data\\bg.bmp"));
    const QRgb card = picture.pixel(ui.lblHelp1->geometry().topLeft());
    for (const QLabel *label : {ui.lblHelp1, ui.lblHelp2, ui.lblHelp3, ui.lblHelp4, ui.lblHelp5}) {
        const QRect under = label->geometry() & picture.rect();
        QCOMPARE(under, label->geometry());
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                const int difference = std::max({std::abs(qRed(pixel) - qRed(card)), std::abs(qGreen(pixel) - qGreen(card)),
                                                 std::abs(qBlue(pixel) - qBlue(card))});
                QVERIFY2(difference <= 3, qPrintable(QStringLiteral("%1: (%2, %3) differs from the card by %4")
                                                         .arg(label->objectName())
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(difference)));
            }
        }
    }
}

// A readout repaints alone as its value changes, so it paints what lies
// behind its rounded corners itself: the group box's colour, never what the
// window's buffer held there before.
void LayoutTest::readoutCornersShowTheGroupBehind()
{
    const auto window = createWindow();
    QVERIFY(window);
    const FormControls ui(*window);
    for (ReadoutBox *readout : {ui.edtNastUgol, ui.edtPeriod}) {
        QPixmap painted(readout->size());
        painted.fill(Qt::magenta); // what was there before
        readout->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = painted.toImage();
        const QColor behind = readout->parentWidget()->palette().color(QPalette::Window);
        const QRect box = image.rect();
        for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QCOMPARE(image.pixelColor(corner), behind);
    }
}

void LayoutTest::readoutLooksAsPaintedAfresh_data()
{
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("change"); // what happens to the box between the two looks

    for (const char *readout : {"edtNastUgol", "edtPeriod"}) {
        for (const char *change : {"none", "another value", "disabled", "palette"}) {
            QTest::addRow("%s, %s", readout, change)
                << QString::fromLatin1(readout) << QStringLiteral("-17\u00b0") << QString::fromLatin1(change);
        }
    }
}

// A readout shows a value it has shown before from the look it kept of it:
// that look is the one a fresh paint would give, whatever changed meanwhile.
void LayoutTest::readoutLooksAsPaintedAfresh()
{
    QFETCH(QString, readout);
    QFETCH(QString, value);
    QFETCH(QString, change);

    const auto window = createWindow();
    QVERIFY(window);
    auto *box = window->findChild<ReadoutBox *>(readout);
    QVERIFY(box);
    // A value's look is kept once it is painted again, just after that paint.
    const auto paintTwice = [box] {
        box->grab();
        box->grab();
        QCoreApplication::processEvents();
    };
    box->setText(value);
    paintTwice();

    if (change == QLatin1String("another value")) {
        box->setText(QStringLiteral("3\u00b0"));
        paintTwice();
        box->setText(value);
    } else if (change == QLatin1String("disabled")) {
        box->setEnabled(false);
    } else if (change == QLatin1String("palette")) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, Qt::red);
        palette.setColor(QPalette::Base, Qt::yellow);
        box->setPalette(palette);
    }
    const QImage shown = box->grab().toImage();

    // The same box painted without any kept look: a twin, painted for the first time.
    ReadoutBox fresh(box->parentWidget());
    fresh.setGeometry(box->geometry());
    fresh.setFont(box->font());
    fresh.setReadOnly(box->isReadOnly());
    fresh.setAlignment(box->alignment());
    fresh.setFrame(box->hasFrame());
    if (box->testAttribute(Qt::WA_SetPalette))
        fresh.setPalette(box->palette());
    fresh.setEnabled(box->isEnabled());
    fresh.setText(box->text());
    fresh.show();
    QCOMPARE(shown, fresh.grab().toImage());
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
