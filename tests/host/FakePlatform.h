#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/Opener.h"
#include "platform/ProcessLauncher.h"
#include "platform/SaveDialog.h"

namespace ankerpad::test {

// Records every request and answers with a preset outcome.
class FakeOpener final : public platform::Opener {
public:
    Outcome openWebAddress(const QString& address) override {
        webAddresses.push_back(address);
        return failWith;
    }
    Outcome openPath(const QString& path) override {
        paths.push_back(path);
        return failWith;
    }
    bool untouched() const { return webAddresses.empty() && paths.empty(); }

    std::vector<QString> webAddresses;
    std::vector<QString> paths;
    Outcome failWith = Outcome::success();
};

class FakeLauncher final : public platform::ProcessLauncher {
public:
    Outcome startDetached(const QString& program) override {
        programs.push_back(program);
        return failWith;
    }
    std::vector<QString> programs;
    Outcome failWith = Outcome::success();
};

class FakeSaveDialog final : public platform::SaveDialog {
public:
    std::optional<QString> askSavePath(const platform::SaveRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::vector<platform::SaveRequest> requests;
    std::optional<QString> answer;  // nothing: the user cancels
};

}  // namespace ankerpad::test
