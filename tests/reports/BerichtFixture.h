#pragma once

#include "reports/Druckeinstellungen.h"
#include "reports/Testbaustelle.h"
#include "store/StoreFixture.h"

#include <memory>

namespace tessarin::test {

// A database with the test construction site; reports are drawn on recording canvases with
// settings whose program directory is the test's own.
class BerichtFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        einstellungen.programmverzeichnis = dir.path().string();
        baustelle = std::make_unique<Testbaustelle>(cdb);
    }

    CBauleistung& bauleistung() { return baustelle->bauleistung; }

    Druckeinstellungen einstellungen;
    std::unique_ptr<Testbaustelle> baustelle;
};

} // namespace tessarin::test
