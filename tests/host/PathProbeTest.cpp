#include <gtest/gtest.h>

#include <QCoreApplication>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "ThreadedPathProbe.h"

namespace ankerpad {
namespace {

// A file system where some paths hang until the test lets them go. Shared with the probe's
// threads, which may wake after the test has ended.
class HangingFileSystem {
public:
    bool lookup(const QString& path) {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_asked[path];
        if (m_hanging.count(path)) m_released.wait(lock, [this] { return m_open; });
        return path.endsWith(u"there");
    }
    void hang(const QString& path) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_hanging.insert(path);
    }
    void releaseAll() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_released.notify_all();
    }
    int asked(const QString& path) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked[path];
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
    std::set<QString> m_hanging;
    std::map<QString, int> m_asked;
};

// Runs the event loop until `done` holds.
template <class Condition>
void processUntil(Condition done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(PathProbeTest, AnHangingPathIsUnknownAfterItsLimitWhileTheOthersAnswerAtOnce) {
    const auto shared = std::make_shared<HangingFileSystem>();
    HangingFileSystem& files = *shared;
    files.hang(QStringLiteral("/mnt/hang/there"));
    std::map<QString, std::optional<bool>> answers;
    {
        ThreadedPathProbe probe([shared](const QString& path) { return shared->lookup(path); },
                                std::chrono::milliseconds(300), 1);
        const QStringList paths{QStringLiteral("/mnt/hang/there"), QStringLiteral("/mnt/hang/there"),
                                QStringLiteral("/a/there"), QStringLiteral("/b/missing")};
        std::size_t count = 0;
        for (const QString& path : paths) {
            probe.exists(path, [&, path](std::optional<bool> exists) {
                answers[path] = exists;
                ++count;
            });
        }
        processUntil([&] { return count == 4; });
        // One look-up for the path asked twice; the hung one no longer held up the single place.
        EXPECT_EQ(files.asked(QStringLiteral("/mnt/hang/there")), 1);
        EXPECT_EQ(answers[QStringLiteral("/a/there")], std::optional<bool>(true));
        EXPECT_EQ(answers[QStringLiteral("/b/missing")], std::optional<bool>(false));
        EXPECT_EQ(answers[QStringLiteral("/mnt/hang/there")], std::nullopt);
        // Gone while its thread still hangs: the late answer finds nobody and is dropped.
    }
    files.releaseAll();
}

TEST(PathProbeTest, AnAnswerInTimeIsGivenOnceAndTheLimitLaterChangesNothing) {
    const auto shared = std::make_shared<HangingFileSystem>();
    HangingFileSystem& files = *shared;
    ThreadedPathProbe probe([shared](const QString& path) { return shared->lookup(path); },
                            std::chrono::milliseconds(100));
    int calls = 0;
    std::optional<bool> answer;
    probe.exists(QStringLiteral("/x/there"), [&](std::optional<bool> exists) {
        ++calls;
        answer = exists;
    });
    processUntil([&] { return calls > 0; });
    // A path asked later hangs; once its limit is up, the first request's limit is past too,
    // and must not have answered a second time.
    files.hang(QStringLiteral("/later"));
    bool laterAnswered = false;
    probe.exists(QStringLiteral("/later"), [&](std::optional<bool>) { laterAnswered = true; });
    processUntil([&] { return laterAnswered; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, std::optional<bool>(true));
    files.releaseAll();
}

}  // namespace
}  // namespace ankerpad
