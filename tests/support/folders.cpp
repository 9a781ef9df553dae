/*
 * Finds each folder once, at the first call, from the running program's own place or the
 * environment; setting the variable later changes nothing.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

namespace vrk::test {

const std::string &BuildFolder()
{
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + '/';
    return folder;
}

const std::string &DataFolder()
{
    static const char *const chosen = std::getenv("DUSKHOLLOW_DATA");
    static const std::string folder = chosen != nullptr ? std::string(chosen) + '/' : BuildFolder() + "../data/";
    return folder;
}

} // namespace vrk::test
