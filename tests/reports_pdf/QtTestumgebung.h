#pragma once

#include <string>

namespace tessarin::test {

// The text of a PDF file as pdftotext reads it; empty when it cannot be read.
std::string pdfText(const std::string& pfad);
// The number of pages pdfinfo reports; -1 when it cannot be read.
int pdfSeiten(const std::string& pfad);

} // namespace tessarin::test
