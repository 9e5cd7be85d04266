#pragma once

#include "ui/WaitCursor.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tessarin {

// The wait cursor around an import, and for one that keeps the user waiting longer than a second a
// small window saying what is being imported. The importers report no progress of their own, so
// its bar is a busy indicator. It has no cancel button: an import that has begun to write runs to
// its end (or its transaction undoes everything).
class Importfortschritt {
public:
    // `bytes`: how much there is to read; `bytesProSekunde`: what the import gets through in a
    // second on a slow machine.
    Importfortschritt(QWidget* parent, const QString& text, qint64 bytes, qint64 bytesProSekunde);
    ~Importfortschritt();
    Importfortschritt(const Importfortschritt&) = delete;
    Importfortschritt& operator=(const Importfortschritt&) = delete;

private:
    WaitCursor m_warten;
    std::unique_ptr<QProgressDialog> m_dialog;
};

// Imports handle about this much per second on the slowest machine we met.
inline constexpr qint64 kEdxBytesProSekunde = 2 * 1024 * 1024;
inline constexpr qint64 kMitBytesProSekunde = 2 * 1024 * 1024;
inline constexpr qint64 kD66BytesProSekunde = 4 * 1024 * 1024;

} // namespace tessarin
