// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// Keys typed while a screen reader listens, through a listener that answers
// when the test says so: however late it answers, and in whatever order, the
// window gets each key it does not keep in the order typed, and hot keys,
// mnemonics and the menu bar act as they do with nobody listening.

#include "AnimationState.h"
#include "Application.h"
#include "DataFolder.h"
#include "FormControls.h"
#include "Main.h"
#include "TestServices.h"
#include "WindowFixture.h"

#include <QtTest>

#include <algorithm>

namespace {

class HeldListener : public KeyListener
{
public:
    struct Question
    {
        int key;
        QEvent::Type type;
        std::function<void(bool kept)> answer;
    };

    bool listening() override { return true; }
    void ask(const QKeyEvent &key, std::function<void(bool kept)> answer) override
    {
        asked.push_back({key.key(), key.type(), std::move(answer)});
    }

    std::vector<Question> asked;
};

HeldListener *listener = nullptr; // the application's

} // namespace

class KeyRelayTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void quickMnemonicThenEnter_data();
    void quickMnemonicThenEnter();
    void keptKeysNeverArrive();
    void hotKeysActAtOnceWithNothingWaiting();

private:
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void answerAll(bool lastFirst);
};

void KeyRelayTest::initTestCase()
{
    makeFolder();
}

void KeyRelayTest::init()
{
    makeServices();
    showWindow();
    if (QTest::currentTestFailed())
        return;
    m_ui->trbUgol->setFocus();
    listener->asked.clear();
}

void KeyRelayTest::cleanup()
{
    answerAll(false);
    closeWindow();
}

// From the window system, as a user types: to the window, through the
// shortcuts, and on to the focus.
void KeyRelayTest::type(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), modifiers);
}

void KeyRelayTest::answerAll(bool lastFirst)
{
    std::vector<HeldListener::Question> questions = std::move(listener->asked);
    listener->asked.clear();
    if (lastFirst)
        std::reverse(questions.begin(), questions.end());
    for (const HeldListener::Question &question : questions)
        question.answer(false);
}

void KeyRelayTest::quickMnemonicThenEnter_data()
{
    QTest::addColumn<bool>("lastFirst");

    QTest::newRow("answered in order") << false;
    QTest::newRow("answered last first") << true;
}

void KeyRelayTest::quickMnemonicThenEnter()
{
    QFETCH(bool, lastFirst);

    type(Qt::Key_D, Qt::AltModifier);
    type(Qt::Key_Return);
    // The Alt press waits for its answer, and every key behind it, the
    // mnemonic and the hot key included. (A mnemonic that got through would
    // hold its box down at once, and click it after a short animation.)
    QVERIFY(!m_ui->chbTormoza->isDown());
    QVERIFY(m_ui->chbTormoza->isChecked());
    QCOMPARE(m_window->animationState().Playing, 0);
    QVERIFY(!listener->asked.empty());

    answerAll(lastFirst);
    QTRY_VERIFY(!m_ui->chbTormoza->isChecked());
    QCOMPARE(m_window->animationState().Playing, 1);
    QCOMPARE(m_ui->menTop->activeAction(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // The menu bar was never put in charge: Enter stops the pendulum.
    type(Qt::Key_Return);
    answerAll(false);
    QCOMPARE(m_window->animationState().Playing, 0);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void KeyRelayTest::keptKeysNeverArrive()
{
    m_ui->trbSpeed->setValue(60);
    m_ui->trbSpeed->setFocus();
    type(Qt::Key_R);
    QCOMPARE(listener->asked.size(), size_t(2));
    listener->asked[0].answer(true); // the press: a screen reader's command
    listener->asked[1].answer(false);
    listener->asked.clear();
    QCOMPARE(m_ui->trbSpeed->value(), 60);

    type(Qt::Key_R);
    answerAll(false);
    QCOMPARE(m_ui->trbSpeed->value(), 28);
}

void KeyRelayTest::hotKeysActAtOnceWithNothingWaiting()
{
    // A shortcut takes its key before anyone is asked, as without a listener.
    type(Qt::Key_Return);
    QCOMPARE(m_window->animationState().Playing, 1);
    QCOMPARE(listener->asked.size(), size_t(1));
    QCOMPARE(listener->asked[0].type, QEvent::KeyRelease);
}

int main(int argc, char *argv[])
{
    auto held = std::make_unique<HeldListener>();
    listener = held.get();
    Application app(argc, argv, std::move(held));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    KeyRelayTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyrelay.moc"
