#pragma once

#include "core/model/NumberText.h"

#include <QString>
#include <string>

namespace tessarin {

// A number field's text as people read it, with the decimal comma. The dialogs' logic keeps its
// texts with the point, as they are stored and read back; the entry rule takes either mark, so
// what the field shows goes back unchanged.
inline QString zahlText(const std::string& text) {
    return QString::fromStdString(withDecimalComma(text));
}

} // namespace tessarin
