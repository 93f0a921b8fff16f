#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/DataFolder.h"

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

}  // namespace
}  // namespace ankerpad
