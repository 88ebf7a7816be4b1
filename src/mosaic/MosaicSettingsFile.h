#pragma once
// The mosaic settings file (".kzs"): the tag "PPTM" and 33 little-endian signed 32-bit
// values, 136 bytes in all. The values are the settings dialog's controls as they
// stand: edit texts converted to integers, slider positions, check and radio states
// (each radio button on its own, so a file may mark several or none of a group).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mosaic {

struct MosaicSettingsFile {
    static constexpr size_t kSize = 136;
    static constexpr size_t kValueCount = 33;

    // In file order, from offset 4.
    int32_t mosaicWidth = 0;            // edit 1057
    int32_t mosaicHeight = 0;           // edit 1058
    int32_t cellWidth = 0;              // edit 1061
    int32_t cellHeight = 0;             // edit 1062
    int32_t tileCorrection = 0;         // slider 1251
    int32_t backgroundCorrection = 0;   // slider 1252
    int32_t blendPercent = 0;           // slider 1263
    int32_t scatter1 = 0;               // slider 1253
    int32_t scatter2 = 0;               // slider 1275
    int32_t shapeRecognition = 0;       // slider 1273, raw position
    int32_t weightRedHue = 0;           // slider 1254
    int32_t weightGreenSaturation = 0;  // slider 1255
    int32_t weightBlueBrightness = 0;   // slider 1071
    int32_t diffusionStrength = 0;      // slider 1278
    int32_t keepMosaicAspect = 0;       // check box 1247
    int32_t keepCellAspect = 0;         // check box 1248
    int32_t correctTiles = 0;           // check box 1249
    int32_t correctBackground = 0;      // check box 1250
    int32_t blendBackground = 0;        // check box 1262
    int32_t selectOptimal = 0;          // radio 1194
    int32_t selectLimited = 0;          // radio 1195
    int32_t selectDot = 0;              // radio 1072
    int32_t methodRgb = 0;              // radio 1268
    int32_t methodHsv = 0;              // radio 1269
    int32_t pattern0 = 0;               // radio 1280
    int32_t pattern1 = 0;               // radio 1281
    int32_t pattern2 = 0;               // radio 1284
    int32_t pattern3 = 0;               // radio 1291
    int32_t pattern4 = 0;               // radio 1285 (custom)
    int32_t coefBelowRight = 0;         // edit 1287
    int32_t coefBelowLeft = 0;          // edit 1289
    int32_t coefBelow = 0;              // edit 1288
    int32_t coefRight = 0;              // edit 1286

    std::array<int32_t, kValueCount> values() const;
    void setValues(const std::array<int32_t, kValueCount>& v);

    std::array<uint8_t, kSize> toBytes() const;
    // False (and *this untouched) unless the bytes start with the tag and hold all 136 bytes.
    bool fromBytes(const uint8_t* data, size_t size);
};

enum class SettingsReadResult { Ok, OpenFailed, WrongFormat };

// Reads the first 136 bytes of a settings file. A file that cannot be opened gives
// OpenFailed; one without the tag or shorter than 136 bytes gives WrongFormat. Only Ok
// changes `out`.
SettingsReadResult readSettingsFile(const std::string& path, MosaicSettingsFile& out);

// Writes the file through a temporary file beside it, renamed over the old one only
// when completely written; on failure the old file is untouched and false is returned.
bool writeSettingsFile(const std::string& path, const MosaicSettingsFile& settings);

// True when the file can be opened for reading (how the save asks whether it exists).
bool settingsFileReadable(const std::string& path);

} // namespace mosaic
