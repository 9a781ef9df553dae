// PCX pictures of 256 colours: the front end's art, and screenshots.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "port/video.h"

namespace vrk {

struct PcxImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // top row first, without padding
    Palette palette;
};

// Nothing when the file is truncated, has no area, or is not of 8 bits a pixel.
std::optional<PcxImage> DecodePcx(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePcx(const PcxImage &image);

// Decodes a data file. Nothing when it is missing, damaged, or not named ".pcx".
std::optional<PcxImage> LoadPcxImage(std::string_view name);

} // namespace vrk
