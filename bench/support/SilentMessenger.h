#pragma once

#include "core/messenger/Messenger.h"

namespace tessarin::bench {

// Benchmarks measure the work, not the talking: messages are dropped and questions get the
// cautious answer.
class SilentMessenger : public Messenger {
public:
    void message(const std::string&, Icon) override {}
    Answer ask(Question, const std::string&, Buttons buttons, Icon) override {
        return cautiousAnswer(buttons);
    }
};

} // namespace tessarin::bench
