// An open file for archives that a test makes up.
#pragma once

#include "base/bytes.h"
#include "port/files.h"

namespace vrk::test {

class FileInMemory final : public VFile {
public:
    explicit FileInMemory(Bytes bytes) : bytes_(std::move(bytes)) {}

    uint32_t size() const override { return static_cast<uint32_t>(bytes_.size()); }

    bool read(std::span<uint8_t> bytes) override
    {
        ByteReader reader(bytes_, ByteOrder::Little);
        reader.bytes(bytes);
        return reader.ok();
    }

private:
    Bytes bytes_;
};

} // namespace vrk::test
