#pragma once

#include <string>

namespace tessarin {

// One layer of the compensation sheet, in cm. The billing thickness is the running one: it
// starts at the measured mean and moves with every transfer and cut.
struct AusgleichSchicht {
    // The name the protocol lines use.
    std::string name;
    double Solldicke = 0;
    double Istdicke = 0;
    double Minderdicke = 0;
    double Mehrdicke = 0;
    double Abrechnungsdicke = 0;
    bool vorhanden = false;
    bool ausgeglichen = false;

    // Under- or over-thickness of the mean against the target. A layer without counted values
    // (mean 0) has no under-thickness, so it never asks for compensation.
    void differenzenBilden();
    // What is still missing of the under-thickness, and still to give of the over-thickness,
    // after the transfers so far.
    double restMinderdicke() const;
    double restMehrdicke() const;
};

} // namespace tessarin
