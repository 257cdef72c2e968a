// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The Data.qlx this build ships, against what the program expects of it.

#include "DataFiles.h"
#include "PackageWorkspace.h"
#include "ShippedArchive.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace {

// The program polls for the angle icon and then loads everything: it has to come last.
QStringList picturesInLoadingOrder()
{
    QStringList names;
    for (const char *name : DataFiles::inPackingOrder)
        names.append(QLatin1String(name));
    return names;
}

} // namespace

class TestShippedArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsThePicturesInLoadingOrder();
    void matchesItsFacts();
    void unpacks();

private:
    PackageWorkspace m_workspace;
    QByteArray m_package;
};

void TestShippedArchive::initTestCase()
{
    QVERIFY(m_workspace.isValid());
    m_package = m_workspace.readFile(QStringLiteral(ZAVIREL_ARCHIVE));
    QVERIFY(!m_package.isEmpty());
}

void TestShippedArchive::holdsThePicturesInLoadingOrder()
{
    // The frames, the help picture and the splash at two resolutions; six icons.
    QCOMPARE(picturesInLoadingOrder().size(), 2 * (DataFiles::lastFrame + 1 + 2) + 6);
    QCOMPARE(picturesInLoadingOrder().constLast(), QLatin1String(DataFiles::angleIcon));
    QStringList names;
    for (const PayloadEntry &entry : PackageWorkspace::entriesOf(PackageWorkspace::payloadOf(m_package)))
        names.append(entry.name);
    QCOMPARE(names, picturesInLoadingOrder());
}

void TestShippedArchive::matchesItsFacts()
{
    QCOMPARE(kShippedArchive.recordSize, 512);
    QCOMPARE(kShippedArchive.recordCount, m_package.size() / 512);
    QCOMPARE(QByteArray(kShippedArchive.sha256Hex),
             QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
}

void TestShippedArchive::unpacks()
{
    const ToolRun run = m_workspace.runPackage(QStringLiteral(ZAVIREL_ARCHIVE), QStringLiteral("run"), {"-y"});
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    QStringList expected{"Data.exe", "data/"};
    for (const QString &name : picturesInLoadingOrder())
        expected.append("data/" + name);
    expected.sort();
    QCOMPARE(m_workspace.tree(QStringLiteral("run")), expected);
}

QTEST_GUILESS_MAIN(TestShippedArchive)
#include "tst_shipped_archive.moc"
