#pragma once
// The picture save's options asked through the three option dialogs: each question
// makes its dialog without a parent, runs it modally and destroys it before answering.
// The main frame installs one for its lifetime.
#include "core/SaveOptions.h"

class SaveOptionDialogs final : public core::SaveOptions {
public:
    bool askJpeg(int& quality, int& progressive) override;
    bool askPng(int& interlace) override;
    bool askTiff(int& compressionChoice) override;
};
