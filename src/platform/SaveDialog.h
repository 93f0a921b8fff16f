#pragma once

#include <QString>
#include <optional>

namespace ankerpad::platform {

struct SaveRequest {
    QString presetName;       // proposed in the file name field
    bool jsonFilter = false;  // offer one file-type filter "JSON" for *.json
    QString startFolder;      // the folder the dialog opens in, absolute
};

// The system's save-file dialog. Answers the chosen path, or nothing when the user cancelled.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual std::optional<QString> askSavePath(const SaveRequest& request) = 0;
};

}  // namespace ankerpad::platform
