// Listing a picture of the interface, none of whose frames have headers.
#pragma once

#include "core/catalog.h"
#include "core/formats.h"

namespace vrk::datagen {

// `paint` returns an Image or Frames.
template <class Paint> void AddCel(Catalog &catalog, std::string name, Paint paint)
{
    catalog.add(std::move(name), [paint] { return EncodeCel(Frames{paint()}, FrameHeader::Without); });
}

} // namespace vrk::datagen
