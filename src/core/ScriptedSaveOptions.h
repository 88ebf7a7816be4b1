#pragma once
// Save options for tests: every question is recorded and answered from a script.
#include "core/SaveOptions.h"

#include <deque>
#include <string>
#include <vector>

namespace core {

class ScriptedSaveOptions : public SaveOptions {
public:
    // One answer: OK with these values, or Cancel.
    struct Answer {
        bool ok = true;
        int quality = 75;
        int progressive = 0;
        int interlace = 0;
        int compressionChoice = -1;
    };

    bool askJpeg(int& quality, int& progressive) override;
    bool askPng(int& interlace) override;
    bool askTiff(int& compressionChoice) override;

    // Answers taken in order; when empty, OK with the default values of Answer.
    std::deque<Answer> answers;
    // The questions asked, in order: "jpeg", "png" or "tiff".
    std::vector<std::string> asked;

private:
    Answer next(const char* question);
};

} // namespace core
