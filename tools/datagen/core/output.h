// Writing the generated files to disk. Nothing half-written is ever left under its final name.
#pragma once

#include "core/catalog.h"

namespace vrk::datagen {

void WriteArchive(const Files &files, const std::string &path);
void WriteLooseFiles(const Files &files, const std::string &folder);

} // namespace vrk::datagen
