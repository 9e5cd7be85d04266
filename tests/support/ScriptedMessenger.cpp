/*
 * Every message and question is appended to m_shown in the order shown. ask takes the front of
 * that question's own queue, or the cautious answer for the given buttons when the queue is empty.
 */
#include "support/ScriptedMessenger.h"

#include <algorithm>

namespace tessarin::test {

void ScriptedMessenger::message(const std::string& text, Icon icon) {
    m_shown.push_back({text, icon, std::nullopt});
}

Answer ScriptedMessenger::ask(Question question, const std::string& text, Buttons buttons, Icon icon) {
    m_shown.push_back({text, icon, question});
    // operator[] creates an empty queue for a question that was never scripted.
    std::deque<Answer>& script = m_answers[question];
    if (script.empty())
        return cautiousAnswer(buttons);
    const Answer answer = script.front();
    script.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessenger::texts() const {
    std::vector<std::string> result;
    for (const auto& s : m_shown)
        result.push_back(s.text);
    return result;
}

bool ScriptedMessenger::sawText(const std::string& text) const {
    return std::any_of(m_shown.begin(), m_shown.end(), [&](const Shown& s) { return s.text == text; });
}

} // namespace tessarin::test
