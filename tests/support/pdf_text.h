// A PDF read back the way its reader sees it, with poppler-utils (pdftotext,
// pdfinfo), never with Qt: for the printed sheet's tests, GoogleTest and
// QtTest alike (so nothing here reports to a test framework itself).
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace brisa::test {

inline std::string shellQuoted(const std::filesystem::path& path) {
    std::string result = "'";
    for (const char c : path.string()) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

struct CommandRun {
    std::string out;  // standard output
    bool ok = false;  // it ran and exited with 0
};

inline CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    run.ok = pclose(pipe) == 0;
    return run;
}

// Every run of white space as one blank, with one blank in front, so that a
// value can be looked for as " Cook Time 02:00" however poppler broke lines.
inline std::string squeezed(const std::string& text) {
    std::string out = " ";
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank) {
            out += c;
        } else if (out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

struct PdfText {
    std::vector<std::string> pages;  // each page's text in drawing order, squeezed
    std::string info;                // pdfinfo's report
    std::string failed;              // the poppler command that failed, if one did

    int pageCount() const {
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    std::string all() const {
        std::string text;
        for (const std::string& page : pages) {
            text += page;
        }
        return text;
    }
};

inline PdfText readPdfText(const std::filesystem::path& file) {
    PdfText pdf;
    const std::string infoCommand = "pdfinfo " + shellQuoted(file);
    const CommandRun info = runCommand(infoCommand);
    pdf.info = info.out;
    // -raw keeps the order in which things were drawn; pages end in a form feed.
    const std::string textCommand = "pdftotext -raw -enc UTF-8 " + shellQuoted(file) + " -";
    const CommandRun raw = runCommand(textCommand);
    pdf.failed = !info.ok ? infoCommand : !raw.ok ? textCommand : std::string();
    std::istringstream text(raw.out);
    for (std::string page; std::getline(text, page, '\f');) {
        pdf.pages.push_back(squeezed(page));
    }
    if (!pdf.pages.empty() && pdf.pages.back() == " ") {
        pdf.pages.pop_back();
    }
    return pdf;
}

}  // namespace brisa::test
