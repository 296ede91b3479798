// A value stored as raw bytes in a file of its own rather than in the save file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace OrcaWorks::Systems {

class IDirectWritable {
public:
    virtual ~IDirectWritable() = default;
    virtual std::vector<std::uint8_t> GetByteArray() const = 0;
    virtual void SetWritable(const std::vector<std::uint8_t>& byteArray) = 0;
    virtual std::shared_ptr<IDirectWritable> CloneWritable() const = 0;
};

}  // namespace OrcaWorks::Systems
