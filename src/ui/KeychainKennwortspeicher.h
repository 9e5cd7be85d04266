#pragma once

#include "app/Kennwortspeicher.h"

namespace tessarin {

// The database password in the desktop's keyring (Secret Service or KWallet through Qt Keychain).
// The keyring is reached over the session bus: without one (a server, CI, the offscreen tests)
// there is no keyring, and nothing waits for one.
class KeychainKennwortspeicher : public Kennwortspeicher {
public:
    bool verfuegbar() override;
    std::optional<std::string> lesen() override;
    bool schreiben(const std::string& kennwort) override;
    bool loeschen() override;

private:
    std::optional<bool> m_verfuegbar;
};

} // namespace tessarin
