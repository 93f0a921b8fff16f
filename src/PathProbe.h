#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace ankerpad {

// Asks the file system whether something exists at a path. The answer is true or false, or
// nothing when the file system did not answer in time (a share or mount that hangs): the caller
// must then neither call the target missing nor act on it.
class PathProbe {
public:
    using Answer = std::function<void(std::optional<bool> exists)>;
    using Lookup = std::function<bool(const QString& path)>;

    virtual ~PathProbe() = default;
    // `answer` runs exactly once, on the thread that asked (possibly before this returns).
    virtual void exists(const QString& path, Answer answer) = 0;
};

// Asks on the calling thread and answers before returning: for the tests and the fuzzer, which
// have no file system that hangs.
class DirectPathProbe final : public PathProbe {
public:
    explicit DirectPathProbe(Lookup lookup) : m_lookup(std::move(lookup)) {}
    void exists(const QString& path, Answer answer) override { answer(m_lookup(path)); }

private:
    Lookup m_lookup;
};

// True where the file system reports something (file, folder, share) at `path`.
bool fileSystemHas(const QString& path);

}  // namespace ankerpad
