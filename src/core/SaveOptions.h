#pragma once
// The options a picture save asks for before it writes a JPEG, PNG or TIFF file. The
// user interface installs the implementation that runs the three option dialogs; tests
// install a scripted one. Each question answers false when the user cancels; on true the
// values are the dialog's members as the user left them.
namespace core {

class SaveOptions {
public:
    virtual ~SaveOptions() = default;

    // quality 0..100; progressive 0 or 1 (the check box's state).
    virtual bool askJpeg(int& quality, int& progressive) = 0;
    // interlace 0 or 1 (the check box's state).
    virtual bool askPng(int& interlace) = 0;
    // The radio choice: -1 none, 0 uncompressed, 1 PackBits.
    virtual bool askTiff(int& compressionChoice) = 0;
};

// The installed options. Never null: until one is installed, every question is answered
// OK with the values the dialogs open with (quality 75, no progressive, no interlace,
// no compression chosen).
SaveOptions& saveOptions();
// Installs o (nullptr restores the default). The caller keeps ownership.
void setSaveOptions(SaveOptions* o);

// Installs options for the lifetime of this object and restores the previous ones after.
class ScopedSaveOptions {
public:
    explicit ScopedSaveOptions(SaveOptions& o) : previous(&saveOptions()) { setSaveOptions(&o); }
    ~ScopedSaveOptions() { setSaveOptions(previous); }
    ScopedSaveOptions(const ScopedSaveOptions&) = delete;
    ScopedSaveOptions& operator=(const ScopedSaveOptions&) = delete;
private:
    SaveOptions* previous;
};

} // namespace core
