// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The window in the user's language: its texts, what a screen reader hears
// of it and the error box, read in each language there is a catalogue for;
// and without one (English, the C locale) every text as written.

#include "DataFolder.h"
#include "FatalReport.h"
#include "FormControls.h"
#include "Main.h"
#include "TestServices.h"
#include "Translations.h"

#include <QAccessible>
#include <QGroupBox>
#include <QtTest>

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void everyCatalogueIsRead();
    void englishIsAsWritten_data();
    void englishIsAsWritten();

private:
    std::unique_ptr<DataFolder> m_folder;
};

void LanguagesTest::initTestCase()
{
    m_folder = std::make_unique<DataFolder>();
    m_folder->unpackPictures();
}

void LanguagesTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");   // the button
    QTest::addColumn<QString>("options"); // a group's title
    QTest::addColumn<QString>("hotKeys"); // the help's heading
    QTest::addColumn<QString>("pendulum"); // the picture's accessible name
    QTest::addColumn<QString>("running");  // the error box's message about a running copy

    QTest::newRow("ru") << "ru_RU" << "Пуск" << "Настройки" << "Горячие клавиши:" << "Маятник" << "Программа уже запущена.";
    QTest::newRow("uk") << "uk_UA" << "Пуск" << "Налаштування" << "Гарячі клавіші:" << "Маятник" << "Програма вже запущена.";
    QTest::newRow("de") << "de_DE" << "Start" << "Optionen" << "Tastenkürzel:" << "Pendel" << "Das Programm läuft bereits.";
    QTest::newRow("fr") << "fr_FR" << "Démarrer" << "Réglages" << "Raccourcis clavier\u00a0:" << "Pendule"
                        << "Le programme est déjà lancé.";
    QTest::newRow("es") << "es_ES" << "Iniciar" << "Opciones" << "Teclas rápidas:" << "Péndulo"
                        << "El programa ya está en ejecución.";
    QTest::newRow("pt_BR") << "pt_BR" << "Iniciar" << "Opções" << "Teclas de atalho:" << "Pêndulo"
                           << "O programa já está em execução.";
    QTest::newRow("it") << "it_IT" << "Avvia" << "Opzioni" << "Tasti rapidi:" << "Pendolo"
                        << "Il programma è già in esecuzione.";
    QTest::newRow("pl") << "pl_PL" << "Start" << "Ustawienia" << "Klawisze skrótów:" << "Wahadło"
                        << "Program jest już uruchomiony.";
    QTest::newRow("zh_CN") << "zh_CN" << "开始" << "选项" << "快捷键：" << "单摆" << "程序已在运行。";
    QTest::newRow("ja") << "ja_JP" << "開始" << "設定" << "ショートカットキー:" << "振り子" << "プログラムはすでに実行中です。";
}

void LanguagesTest::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QString, options);
    QFETCH(QString, hotKeys);
    QFETCH(QString, pendulum);
    QFETCH(QString, running);

    Translations translations{QLocale(language)};
    QVERIFY(translations.loaded());
    translations.install();
    TestServices services;
    TfrmMain window(services.services());
    const FormControls ui(window);
    QCOMPARE(ui.btnPlayStop->text(), start);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("grbOptions"))->title(), options);
    QCOMPARE(ui.lblHelp1->text(), hotKeys);
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.imgBackGround)->text(QAccessible::Name), pendulum);
    // What a screen reader hears as the window opens is not the English.
    QVERIFY(!window.accessibleDescription().startsWith(QLatin1String("Hot keys")));
    const QString report = FatalReportText(Messages::alreadyRunning);
    QCOMPARE(report.mid(report.indexOf(QChar(13)) + 1), running);
    // Qt's own texts too, a box's buttons.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
}

// A catalogue in the program that the table above does not read is a
// language nobody checked.
void LanguagesTest::everyCatalogueIsRead()
{
    QStringList tested;
    for (const char *row : {"ru", "uk", "de", "fr", "es", "pt_BR", "it", "pl", "zh_CN", "ja"})
        tested.append(QLatin1String(row));
    QCOMPARE(Translations::languages(), [&] { tested.sort(); return tested; }());
}

void LanguagesTest::englishIsAsWritten_data()
{
    QTest::addColumn<QString>("locale");

    for (const char *name : {"C", "en_US", "en_GB", "en_AU"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LanguagesTest::englishIsAsWritten()
{
    QFETCH(QString, locale);

    Translations translations{QLocale(locale)};
    QVERIFY(!translations.loaded());
    translations.install();
    TestServices services;
    TfrmMain window(services.services());
    const FormControls ui(window);
    QCOMPARE(ui.btnPlayStop->text(), QStringLiteral("Start"));
    QCOMPARE(ui.lblHelp3->text(), QStringLiteral("To start/stop the counter of the period - \"Space\""));
    QCOMPARE(ui.itmStartCounter->text(), QStringLiteral("To start the counter"));
    QVERIFY(window.statusText().startsWith(QLatin1String("Zavirel ")));
    QVERIFY(window.statusText().endsWith(QStringLiteral(" \u2014 a damped pendulum, drawn frame by frame")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
