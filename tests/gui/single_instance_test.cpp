// Two real starts of the program: the second ends at once while the first keeps running.
// Each run has its own runtime folder, profile and temporary folder, so parallel test
// runs never meet.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Waits until `done` holds or the process ends or the time is up.
template <class Done>
bool waitFor(QProcess& process, Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (process.state() != QProcess::Running || clock.elapsed() > timeoutMs)
            return false;
        process.waitForReadyRead(50);
    }
    return true;
}

} // namespace

TEST(SingleInstance, SecondStartEndsAtOnceWhileTheFirstKeepsRunning)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    for (const char* sub : {"runtime", "config", "temp", "start"})
        ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(sub)));
    const QString runtime = root + QStringLiteral("/runtime");
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/temp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString program = QStringLiteral(KUORIN_BIN_DIR "/kuorin");
    ASSERT_TRUE(QFileInfo(program).isExecutable());

    auto start = [&](QProcess& p) {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root + QStringLiteral("/start"));
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {});
    };

    QProcess first;
    start(first);
    ASSERT_TRUE(first.waitForStarted(30000));
    const QString socket = runtime + QStringLiteral("/kuorin.socket");
    ASSERT_TRUE(waitFor(first, [&] { return QFileInfo::exists(socket); }, 60000))
        << "first instance output: " << first.readAll().toStdString();

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForStarted(30000));
    EXPECT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    // The first made its work folder in this run's temporary folder, nowhere else.
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/temp/Kuorin-") + QString::number(::getuid())).isDir());

    first.terminate();
    if (!first.waitForFinished(30000)) {
        first.kill();
        first.waitForFinished(30000);
    }
}
