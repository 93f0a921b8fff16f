// Any JSON document into the tray menu model, read the way the host reads every JSON text.
#include <cstdint>
#include <string_view>

#include "JsonText.h"
#include "TrayMenuModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document =
        ankerpad::json_text::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                   ankerpad::json_text::LoneSurrogates::Replace);
    if (document.ok()) ankerpad::buildTrayMenuModel(document.value());
    return 0;
}
