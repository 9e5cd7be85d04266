// No SQL statement is built from values: values are always bound as parameters. A line of src/
// that joins an SQL text with something else (+, +=, formatting) is allowed only in the files
// listed below, which splice in names of tables and columns that the program itself defines,
// and even there no number or text is ever formatted into the statement.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Exception {
    const char* file; // below src/
    const char* why;
};

// Each entry says why the names it splices in cannot come from outside.
const Exception kAllowed[] = {
    {"store/RecordSet.h",
     "table and column names from the record classes' compiled-in table definitions, each "
     "through quoted(); filter and sort fields are the record fields' names"},
    {"store/TableDef.cpp", "CREATE TABLE and CREATE INDEX from the compiled-in table definitions"},
    {"store/TableEdit.cpp",
     "ALTER TABLE and the table rebuild of the schema update, with the table and column "
     "names of the update steps, which are constants of the program"},
    {"store/SchemaCheck.cpp",
     "the schema check reads each compiled-in table by its defined name and columns"},
};

// A line carries SQL when one of its string literals holds an SQL word in capitals.
const std::regex
    kSqlWord(R"(\b(SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|PRAGMA|WHERE|ORDER BY|VALUES|SET)\b)");
// Ways of putting something into a text: concatenation and every kind of formatting.
const std::regex kJoining(R"(\+|\bformat\(|printf\(|\bto_string\(|\bappend\()");
// Ways of putting a value into a text, which no SQL line may use.
const std::regex kValueFormatting(R"(\bformat\(|printf\(|\bto_string\(|%[-+ 0#]*[0-9]*[dfsgiu])");

struct Split {
    std::string literals; // the string literals' contents
    std::string code;     // the rest, without comments
};

// Splits a line into its string literals and its code; a literal that goes on past the line
// (raw strings) is not used in src/.
Split splitLine(const std::string& line) {
    Split split;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, "//") == 0)
            break;
        if (line[i] == '\'' && i + 2 < line.size()) { // a character literal such as '"'
            size_t end = line.find('\'', i + (line[i + 1] == '\\' ? 3 : 2));
            i = end == std::string::npos ? line.size() : end;
            continue;
        }
        if (line[i] != '"') {
            split.code += line[i];
            continue;
        }
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\')
                ++i;
            else
                split.literals += line[i];
        }
        split.literals += ' ';
        split.code += "\"\"";
    }
    return split;
}

struct Finding {
    std::string file;
    int line;
    std::string text;
};

} // namespace

TEST(SqlText, NoStatementIsBuiltFromValues) {
    const fs::path src = TESSARIN_SOURCE_DIR "/src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::map<std::string, std::string> allowed;
    for (const Exception& e : kAllowed)
        allowed[e.file] = e.why;

    std::vector<Finding> joined;
    size_t sqlLines = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string file = entry.path().lexically_relative(src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const Split split = splitLine(line);
            if (!std::regex_search(split.literals, kSqlWord))
                continue;
            ++sqlLines;
            if (std::regex_search(split.code, kValueFormatting) ||
                std::regex_search(split.literals, kValueFormatting))
                ADD_FAILURE() << file << ':' << number << ": a value formatted into SQL: " << line;
            else if (std::regex_search(split.code, kJoining))
                joined.push_back({file, number, line});
        }
    }
    EXPECT_GT(sqlLines, 50u) << "the scan no longer recognises the program's SQL";

    std::map<std::string, int> used;
    for (const Finding& f : joined) {
        if (allowed.count(f.file))
            ++used[f.file];
        else
            ADD_FAILURE() << f.file << ':' << f.line << ": SQL joined with something else: " << f.text;
    }
    // An exception that no line needs any more goes from the list.
    for (const Exception& e : kAllowed)
        EXPECT_GT(used[e.file], 0) << e.file << " is listed but builds no SQL by joining";
}
