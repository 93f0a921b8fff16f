/*
 * Tests the guard that lets only one process of the app own a lock file and channel. The first
 * claim becomes primary, and each later claim hands over and makes the primary emit
 * activationRequested. The same test binary also serves as a helper process:
 * runAsInstanceHolderIfAsked holds the guard until it is killed. That lets a test leave a stale
 * lock behind and check that a fresh claim still becomes primary. The helper reads its lock path
 * and channel name from two environment variables.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

#include "SingleInstanceHolder.h"
#include "TestSupport.h"
#include "platform/qt/SingleInstance.h"

namespace ankerpad {

namespace {
// These environment variable names are shared by the helper and the test that starts it. Only the
// lock variable being set switches the program into helper mode.
constexpr char kHolderLock[] = "ANKERPAD_TEST_HOLD_LOCK";
constexpr char kHolderChannel[] = "ANKERPAD_TEST_HOLD_CHANNEL";
}  // namespace

std::optional<int> test::runAsInstanceHolderIfAsked() {
    if (!qEnvironmentVariableIsSet(kHolderLock)) return std::nullopt;
    platform::SingleInstance guard(qEnvironmentVariable(kHolderLock), qEnvironmentVariable(kHolderChannel));
    const auto role = guard.claim();
    // The helper only reports holding once its claim really is primary; any other result ends it
    // with status 3, so the parent never sees the line.
    if (!role.ok() || role.value() != platform::SingleInstance::Role::Primary) return 3;
    std::puts("holding");
    // Stdout is a pipe here and would otherwise stay buffered while the helper keeps running, so
    // the parent would never see the line.
    std::fflush(stdout);
    return QCoreApplication::exec();  // until killed
}

namespace {

using Role = platform::SingleInstance::Role;

class SingleInstanceTest : public ::testing::Test {
protected:
    QString lockPath() const { return QDir(temp.qpath()).filePath(QStringLiteral("ankerpad-test.lock")); }
    // On Windows the channel is a name made unique per test process by its pid; elsewhere it is a
    // path inside this test's temporary folder.
    QString channelName() const {
#ifdef Q_OS_WIN
        return QStringLiteral("ankerpad-test-%1").arg(QCoreApplication::applicationPid());
#else
        return QDir(temp.qpath()).filePath(QStringLiteral("ankerpad-test.sock"));
#endif
    }

    test::TempFolder temp;
};

TEST_F(SingleInstanceTest, ASecondStartHandsOverToTheRunningInstanceWhichShowsItself) {
    platform::SingleInstance first(lockPath(), channelName());
    int activations = 0;
    QObject::connect(&first, &platform::SingleInstance::activationRequested, [&] { ++activations; });
    const auto firstRole = first.claim();
    ASSERT_TRUE(firstRole.ok()) << firstRole.error().toStdString();
    EXPECT_EQ(firstRole.value(), Role::Primary);

    // Two later starts in a row check that the primary keeps serving hand-overs, with each one
    // raising the activation count by exactly one.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        platform::SingleInstance second(lockPath(), channelName());
        const auto secondRole = second.claim();
        ASSERT_TRUE(secondRole.ok()) << secondRole.error().toStdString();
        EXPECT_EQ(secondRole.value(), Role::HandedOver);
        // The activation reaches the primary through the event loop, so the loop is pumped until
        // the count catches up with this start.
        EXPECT_TRUE(test::processEventsUntil([&] { return activations == start; }));
    }
}

TEST_F(SingleInstanceTest, AnInstanceKilledWithoutCleanUpDoesNotBlockTheNextStart) {
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHolderLock), lockPath());
    environment.insert(QString::fromLatin1(kHolderChannel), channelName());
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(holder.waitForStarted());
    // The test waits for the holding line, which means the helper has become primary, before it
    // kills the helper.
    ASSERT_TRUE(test::processEventsUntil([&] {
        holder.waitForReadyRead(100);
        return holder.readAllStandardOutput().contains("holding");
    }));

    holder.kill();  // SIGKILL: the lock file and the socket stay behind
    ASSERT_TRUE(holder.waitForFinished());
    // The lock file must still be there, so the next claim really meets a stale lock rather than
    // an empty folder.
    ASSERT_TRUE(QFile::exists(lockPath()));

    platform::SingleInstance next(lockPath(), channelName());
    const auto role = next.claim();
    ASSERT_TRUE(role.ok()) << role.error().toStdString();
    EXPECT_EQ(role.value(), Role::Primary);
}

}  // namespace
}  // namespace ankerpad
