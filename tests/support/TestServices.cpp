#include "TestServices.h"

#include "AnimationState.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>

void resetAnimationState()
{
    animationState.Playing = 0;
    animationState.NextFrameTime = 0;
    animationState.Phase = 0;
    animationState.Amplitude = 0;
    animationState.FrameNo = 0;
    animationState.Lagging = 0;
    animationState.RaisedInterval = 0;
    animationState.LoweredInterval = 0;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(100);
    }
    return true;
}

ArchiveFacts::ArchiveFacts(const QByteArray &archive)
    : m_sha256Hex(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())
    , m_facts{512, int(archive.size() / 512), m_sha256Hex.constData()}
{
}

QByteArray standInArchive()
{
    QByteArray bytes = "#!/bin/sh\n# a stand-in data archive\nexit 1\n";
    bytes.append(QByteArray(1024 - bytes.size(), '#'));
    return bytes;
}
