#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// A text file held whole as an ordered list of lines: read in one go, written in one go.
// On disk the text is Windows-1252 with every line ended by CR LF; in the list it is UTF-8
// without line ends. The bytes can also be handed in and taken out directly, so readers can be
// fed without a file.
class CDatei {
public:
    CDatei() = default;
    explicit CDatei(std::string fileName) : m_fileName(std::move(fileName)) {}

    const std::string& fileName() const { return m_fileName; }

    // The whole file into the list; false when it cannot be read (the list is then empty).
    bool read();
    // The whole list into the file, which is created or replaced; false when it cannot be
    // written. A failed write leaves an existing file as it was.
    bool write() const;
    // Whether the file can be opened for reading.
    bool exists() const;

    // The lines of a file's bytes: a line ends at LF, a CR just before it is part of the line
    // end; the last line needs no line end.
    void setBytes(std::string_view bytes);
    // The bytes that write() puts on disk; false when the text cannot be converted.
    bool toBytes(std::string& bytes) const;

    void append(std::string line) { m_lines.push_back(std::move(line)); }
    void clear();
    const std::vector<std::string>& lines() const { return m_lines; }

    // Finds the first line equal to `text`; the line after it becomes the next line to read.
    // Without such a line there is no next line.
    bool find(std::string_view text);

    struct Line {
        std::string_view text; // empty when there was no next line
        bool last;             // it was the last line of the file, or there was none
    };
    // The next line to read; afterwards the line after it is next.
    Line readNext();

private:
    std::string m_fileName;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

} // namespace tessarin
