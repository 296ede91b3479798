// The save file loader, compact binary (CBOR) form.
#include "SaveFileFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return OrcaWorks::Fuzzing::FuzzSaveFile(data, size, OrcaWorks::Platform::SaveFormat::Binary);
}
