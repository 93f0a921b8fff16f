#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "TestSupport.h"
#include "platform/DataFolder.h"
#include "platform/UserIdentity.h"

namespace ankerpad {
namespace {

// Restores the environment variables a test changes.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~SavedEnvironment() {
        for (const auto& entry : m_saved) {
            if (entry.wasSet)
                qputenv(entry.name, entry.value);
            else
                qunsetenv(entry.name);
        }
    }

private:
    struct Entry {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Entry> m_saved;
};

void setOrUnset(const char* name, const char* value) {
    if (value)
        qputenv(name, value);
    else
        qunsetenv(name);
}

TEST(DataFolder, FollowsXdgConfigHomeOrFallsBackToDotConfigInHome) {
    SavedEnvironment saved{"XDG_CONFIG_HOME", "HOME"};
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        const char* expected;  // nullptr: cannot be named
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", "/srv/cfg", "/home/u", "/srv/cfg/zz.tallwick.ankerpad"},
        {"XDG_CONFIG_HOME unset", nullptr, "/home/u", "/home/u/.config/zz.tallwick.ankerpad"},
        {"XDG_CONFIG_HOME empty", "", "/home/u", "/home/u/.config/zz.tallwick.ankerpad"},
        {"XDG_CONFIG_HOME relative is ignored", "cfg", "/home/u", "/home/u/.config/zz.tallwick.ankerpad"},
        {"neither", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOrUnset("XDG_CONFIG_HOME", c.xdg);
        setOrUnset("HOME", c.home);
        const auto folder = platform::appDataFolder();
        if (c.expected) {
            ASSERT_TRUE(folder.ok()) << folder.error().toStdString();
            EXPECT_EQ(folder.value(), std::filesystem::path(c.expected));
        } else {
            ASSERT_FALSE(folder.ok());
            EXPECT_FALSE(folder.error().isEmpty());
        }
    }
}

TEST(RuntimeFolder, FollowsXdgRuntimeDirOrFallsBackToAPrivateFolderInTheCacheNeverToTmp) {
    SavedEnvironment saved{"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
    const test::TempFolder temp;
    const QString home = temp.folder(QStringLiteral("home"));
    // Left open to everyone by someone else's mistake: it must come back private.
    const QString widened = temp.folder(QStringLiteral("cache/zz.tallwick.ankerpad-runtime"));
    ::chmod(QFile::encodeName(widened).constData(), 0777);
    struct Case {
        const char* name;
        QByteArray runtime;
        QByteArray cache;
        QString expected;
    };
    const Case cases[] = {
        {"XDG_RUNTIME_DIR set", "/run/user/1000", {}, QStringLiteral("/run/user/1000")},
        {"no XDG_RUNTIME_DIR: the cache folder in HOME",
         {},
         {},
         home + QStringLiteral("/.cache/zz.tallwick.ankerpad-runtime")},
        {"a relative XDG_RUNTIME_DIR is ignored",
         "run",
         {},
         home + QStringLiteral("/.cache/zz.tallwick.ankerpad-runtime")},
        {"no XDG_RUNTIME_DIR: XDG_CACHE_HOME, made private again",
         {},
         QFile::encodeName(temp.qpath() + QStringLiteral("/cache")),
         widened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOrUnset("XDG_RUNTIME_DIR", c.runtime.isNull() ? nullptr : c.runtime.constData());
        setOrUnset("XDG_CACHE_HOME", c.cache.isNull() ? nullptr : c.cache.constData());
        qputenv("HOME", QFile::encodeName(home));
        const auto folder = platform::runtimeFolder();
        ASSERT_TRUE(folder.ok()) << folder.error().toStdString();
        EXPECT_EQ(folder.value(), c.expected);
        if (c.runtime.isNull() || !QDir::isAbsolutePath(QString::fromLatin1(c.runtime))) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(folder.value()).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
}

}  // namespace
}  // namespace ankerpad
