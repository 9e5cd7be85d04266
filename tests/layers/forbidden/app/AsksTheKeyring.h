#pragma once

// Logic below the windows reaching for the desktop's keyring instead of its interface.
#include <qt6keychain/keychain.h>
