/*
 * Each question is recorded, then answered from the next scripted answer or a default OK, and the
 * out-values are written only on OK.
 */
#include "core/ScriptedSaveOptions.h"

namespace core {

ScriptedSaveOptions::Answer ScriptedSaveOptions::next(const char* question)
{
    // The question is recorded before the script is read, so asked lists questions even after the
    // answers have run out.
    asked.emplace_back(question);
    if (answers.empty())
        return Answer{};
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedSaveOptions::askJpeg(int& quality, int& progressive)
{
    const Answer a = next("jpeg");
    // On Cancel the caller's variables keep their previous values.
    if (a.ok) {
        quality = a.quality;
        progressive = a.progressive;
    }
    return a.ok;
}

bool ScriptedSaveOptions::askPng(int& interlace)
{
    const Answer a = next("png");
    if (a.ok)
        interlace = a.interlace;
    return a.ok;
}

bool ScriptedSaveOptions::askTiff(int& compressionChoice)
{
    const Answer a = next("tiff");
    if (a.ok)
        compressionChoice = a.compressionChoice;
    return a.ok;
}

} // namespace core
