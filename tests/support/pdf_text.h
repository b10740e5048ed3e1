// A PDF read back the way its reader sees it, with poppler-utils (pdftotext,
// pdfinfo), never with Qt: for the printed sheet's tests.
#pragma once

#include <gtest/gtest.h>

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

// Standard output of a shell command; the test fails when it does not exit with 0.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return out;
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
    pdf.info = commandOutput("pdfinfo " + shellQuoted(file));
    // -raw keeps the order in which things were drawn; pages end in a form feed.
    std::istringstream text(commandOutput("pdftotext -raw -enc UTF-8 " + shellQuoted(file) + " -"));
    for (std::string page; std::getline(text, page, '\f');) {
        pdf.pages.push_back(squeezed(page));
    }
    if (!pdf.pages.empty() && pdf.pages.back() == " ") {
        pdf.pages.pop_back();
    }
    return pdf;
}

}  // namespace brisa::test
