#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Outcome.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace ankerpad::test {

inline std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

#ifndef _WIN32
// Leaves a Unix socket file at `path`: it exists, but nobody can open it, root included.
void makeSocketFile(const std::filesystem::path& path);
#endif

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    std::filesystem::path path() const { return fsPath(m_dir.path()); }
    QString qpath() const { return m_dir.path(); }
    // Creates a file (and its folders) below the folder; answers its path.
    QString file(const QString& relative, const std::string& bytes = {}) const;
    QString folder(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// For ASSERT_TRUE/EXPECT_TRUE: passes when `outcome` is ok, and otherwise shows its error's text.
inline ::testing::AssertionResult succeeded(const Outcome& outcome) {
    if (outcome.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed: " << outcome.error().toStdString();
}

// Runs the event loop until `done` holds. The deadline only stops a hung test; nothing asserts
// on how long it took, and a loaded machine may take many seconds.
bool processEventsUntil(const std::function<bool()>& done, int deadlineMs = 60000);

}  // namespace ankerpad::test
