// Mosaic settings files read back.
#include "FuzzInput.h"

#include "mosaic/MosaicSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Whatever readSettingsFile returns is discarded; the driver exercises the read, not its
    // verdict.
    const std::string& path = fuzz::writeInput("settings.kzs", data, size);
    mosaic::MosaicSettingsFile settings;
    mosaic::readSettingsFile(path, settings);
    return 0;
}
