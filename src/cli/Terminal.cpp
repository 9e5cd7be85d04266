/*
 * POSIX helpers over standard input and standard error: two terminal tests, and a line read that
 * switches echo off and restores the saved settings before returning.
 */
#include "cli/Terminal.h"

#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace tessarin::cli {

bool inputIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

bool errorIsTerminal(const std::ostream& err) {
    // Only the std::cerr object itself qualifies; another stream counts as no terminal.
    return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

std::optional<std::string> readSecretLine(const char* prompt, std::ostream& err) {
    err << prompt << std::flush;
    termios saved{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // The newline is still echoed, so Enter moves the cursor on.
        silent.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    else
        err << '\n';
    if (!read)
        return std::nullopt;
    // Drops the carriage return of a CRLF line ending.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace tessarin::cli
