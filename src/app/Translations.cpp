// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <cstring>

namespace {

// As the C library reads it: the first of these that is set names the
// language of messages.
bool messagesAsWritten()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return false;
}

} // namespace

Translations::Translations(const QLocale &locale)
    : m_locale(locale)
{
    // No catalogue for the language (English among them): the texts as written.
    if (locale.language() != QLocale::C)
        (void)m_program.load(locale, QStringLiteral("zavirel"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

QStringList Translations::languages()
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zavirel_*.qm")}))
        names.append(file.mid(int(std::strlen("zavirel_"))).chopped(int(std::strlen(".qm"))));
    return names;
}

QLocale Translations::userLocale()
{
    return messagesAsWritten() ? QLocale::c() : QLocale::system();
}

void Translations::install()
{
    if (!loaded())
        return;
    // Qt's catalogues: the system's on Linux, beside the program on Windows.
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (m_qt.load(m_locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            break;
    }
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_program);
}

QString Translations::translate(const char *context, const char *source) const
{
    const QString text = m_program.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
