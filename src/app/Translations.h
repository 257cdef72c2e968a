// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts in the user's language: its own catalogue, embedded,
// and Qt's for what Qt itself shows (a box's "OK"). English needs none: the
// texts are written in it.
class Translations
{
public:
    // The catalogues for that language; none when there are none for it.
    explicit Translations(const QLocale &locale);

    // The languages there are catalogues for ("de", "pt_BR"...).
    static QStringList languages();

    // The language the user reads: the system's, but in the C or POSIX
    // locale the texts as written, whatever else LANGUAGE asks for.
    static QLocale userLocale();

    // Makes them the application's, before any window is made; they stay
    // until this object goes. Qt's own are read only for a language of ours.
    void install();

    // The program's own text in this language, without an application (the
    // answer to --help, given without a display); the source text when the
    // catalogue has none.
    QString translate(const char *context, const char *source) const;

    bool loaded() const { return !m_program.isEmpty(); }

private:
    QLocale m_locale;
    QTranslator m_program;
    QTranslator m_qt;
};
