// The save file loader, readable JSON form.
#include "SaveFileFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return OrcaWorks::Fuzzing::FuzzSaveFile(data, size, OrcaWorks::Platform::SaveFormat::JSON);
}
