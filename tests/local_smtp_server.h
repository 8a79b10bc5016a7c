#pragma once
// A real SMTP server on 127.0.0.1 for the mail tests (tests/smtp_test_server.py on Debian's
// aiosmtpd), with a self-signed certificate made by openssl once per test program, and the
// received mails read back through Python's MIME parser (tests/mail_structure.py).
#include "test_support.h"

#include <time.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace local_smtp {

// How long the helper programs (the server, openssl, the MIME parser) may take to start, answer
// or end: a guard against a hang, not a measure, so far beyond what a busy machine needs that
// it is never the reason a test fails.
constexpr int WaitMs = 120000;

// Now on CLOCK_MONOTONIC, in nanoseconds: the clock of QElapsedTimer, of curl's timeouts (or its
// unslewed twin CLOCK_MONOTONIC_RAW) and of time.monotonic_ns() in tests/smtp_test_server.py.
inline qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
// What two readings of those clocks may disagree by over a few seconds: curl and the client's
// watch count whole milliseconds, and CLOCK_MONOTONIC_RAW differs from CLOCK_MONOTONIC by NTP's
// slewing, at most 0.05 %. Far below the second by which a wrong limit would miss.
constexpr qint64 ClockToleranceNs = 20000000;

// A send that a limit of limitSeconds ended, reported at reportedNs, where the client's count
// toward the limit cannot have started before sinceNs: reported not before the limit, and not
// only after a second wait as long.
inline void ExpectReportedAtTheLimit(qint64 sinceNs, qint64 reportedNs, int limitSeconds)
{
    const qint64 limitNs = qint64(limitSeconds) * 1000000000;
    const qint64 afterNs = reportedNs - sinceNs;
    EXPECT_GE(afterNs, limitNs - ClockToleranceNs) << afterNs / 1000000 << " ms";
    EXPECT_LT(afterNs, 2 * limitNs) << afterNs / 1000000 << " ms";
}

inline QString python()
{
    // Debian's interpreter carries the aiosmtpd package.
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

inline QString script(const QString& name)
{
    return QFileInfo(QString(TEST_FIXTURES_DIR) + "/../" + name).absoluteFilePath();
}

// Runs a program to its end with a bounded wait; its standard output, or an empty text.
inline QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    const bool finished = p.waitForStarted(WaitMs) && p.waitForFinished(WaitMs);
    if (!finished)
        p.kill(), p.waitForFinished(WaitMs);
    if (ok)
        *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

struct Certificate {
    QString cert;
    QString key;
};

// A certificate for 127.0.0.1 and localhost, made once per test program.
inline const Certificate& TestCertificate()
{
    static const Certificate made = [] {
        const QString dir = MakeTestDir("smtp-certificate");
        Certificate c{dir + "/cert.pem", dir + "/key.pem"};
        run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", c.key, "-out", c.cert, "-days", "1",
                        "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
        return c;
    }();
    return made;
}

class Server {
public:
    // Options of tests/smtp_test_server.py ("--tls" is filled in with the test certificate).
    explicit Server(QStringList options = {})
    {
        static int counter = 0;
        folder_ = MakeTestDir("smtp-server-" + QString::number(++counter));
        const qsizetype tls = options.indexOf("--tls");
        if (tls >= 0)
            options.insert(tls + 1, TestCertificate().cert), options.insert(tls + 2, TestCertificate().key);
        process_.start(python(), QStringList{script("smtp_test_server.py"), folder_} + options);
        if (!process_.waitForStarted(WaitMs))
            return;
        while (!process_.canReadLine() && process_.state() == QProcess::Running)
            if (!process_.waitForReadyRead(WaitMs))
                break;
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("READY "))
            port_ = line.mid(6).toInt();
    }
    ~Server()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(WaitMs))
            process_.kill(), process_.waitForFinished(WaitMs);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const { return port_; }
    QString folder() const { return folder_; }
    // Mails received, in order, as files.
    QStringList received() const
    {
        QStringList files;
        for (int n = 1; QFileInfo::exists(folder_ + "/" + QString::number(n) + ".eml"); ++n)
            files += folder_ + "/" + QString::number(n) + ".eml";
        return files;
    }
    QJsonObject envelope(int n) const
    {
        QFile f(folder_ + "/" + QString::number(n) + ".json");
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    QString authLog() const
    {
        QFile f(folder_ + "/auth.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // For a server that fell silent once the session was open (--silent-at MAIL, RCPT or END,
    // --stop-reading): the MonotonicNs() just before it wrote its last reply, from which on the
    // client heard nothing more; the client cannot have started counting its silence before
    // it. The server writes it as it falls silent, so it is waited for while the server runs;
    // -1 when the server never wrote it.
    qint64 silentSinceNs()
    {
        const QString file = folder_ + "/silent-since";
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(file) && process_.state() == QProcess::Running && !waited.hasExpired(WaitMs))
            process_.waitForFinished(10);
        QFile f(file);
        bool ok = false;
        const qint64 ns = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong(&ok) : 0;
        return ok ? ns : -1;
    }

private:
    QString folder_;
    QProcess process_;
    int port_ = 0;
};

// The structure of a mail file as Python's MIME parser reads it.
inline QJsonObject ParseMail(const QString& emlFile)
{
    return QJsonDocument::fromJson(run(python(), {script("mail_structure.py"), emlFile})).object();
}

} // namespace local_smtp
