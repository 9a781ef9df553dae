/*
 * Keeps text listings in the source tree and tells how a stored one differs from the present one.
 * DigestListing::check writes the file first if the environment asks for it and then reads it
 * back, so a new listing is checked in the same run. Its first line names the pinned digest and
 * shows whether the file belongs to that pin.
 */
#include "support/listings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/text.h"

namespace vrk::test {
namespace {

std::string InSourceTree(const std::string &path)
{
    return DUSKHOLLOW_SOURCE_DIR "/" + path;
}

std::string FewOf(const char *heading, const std::vector<std::string> &lines, size_t most)
{
    if (lines.empty())
        return "";
    std::string text = Format("  %s:\n", heading);
    for (size_t i = 0; i < lines.size() && i < most; i++)
        text += "    " + lines[i] + '\n';
    if (lines.size() > most)
        text += Format("    and %zu more\n", lines.size() - most);
    return text;
}

} // namespace

// Each line of `without` removes one equal line at most, so duplicates count: a, a, b without a
// leaves a, b. The rest keeps its order.
std::vector<std::string> Without(std::vector<std::string> from, const std::vector<std::string> &without)
{
    for (const std::string &line : without) {
        const auto found = std::find(from.begin(), from.end(), line);
        if (found != from.end())
            from.erase(found);
    }
    return from;
}

std::vector<std::string> ReadListing(const std::string &path)
{
    std::vector<std::string> lines;
    // A file that cannot be opened gives no lines, just like an empty one.
    std::ifstream in(InSourceTree(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

void WriteListingIfAsked(const std::string &path, const std::function<std::string()> &listing)
{
    // Any value of the variable counts, even an empty one. The listing is made only in that case,
    // so a costly one is not built for nothing.
    if (std::getenv("DUSKHOLLOW_WRITE_LISTINGS") != nullptr)
        std::ofstream(InSourceTree(path)) << listing();
}

std::string CompareListings(const std::vector<std::string> &was, const std::vector<std::string> &now, size_t most)
{
    return FewOf("was", Without(was, now), most) + FewOf("now", Without(now, was), most);
}

testing::AssertionResult
DigestListing::check(uint32_t digest, const std::function<std::string(const std::vector<std::string> &)> &explain) const
{
    // Uses the pinned digest and not the one just found, so writing the listing does not make a
    // moved digest pass.
    const std::string heading = Format("digest %u", pinned);
    WriteListingIfAsked(path, [&] {
        std::string text = Format("# Written by %s with DUSKHOLLOW_WRITE_LISTINGS=1.\n%s\n",
                                  testing::UnitTest::GetInstance()->current_test_info()->name(), heading.c_str());
        for (const std::string &line : lines)
            text += line + '\n';
        return text;
    });
    std::vector<std::string> stored = ReadListing(path);
    if (stored.empty() || stored.front() != heading) {
        return testing::AssertionFailure()
               << path << " was not taken with the pinned digest. " << HowToRewriteListings();
    }
    // Without the heading, the stored lines can be compared directly with `lines`.
    stored.erase(stored.begin());
    // The digest alone decides the result; the stored lines serve to explain a failure.
    if (digest != pinned) {
        return testing::AssertionFailure() << Format("The digest is %u, where %u is pinned. ", digest, pinned)
                                           << explain(stored) << HowToRewriteListings();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult DigestListing::check(uint32_t digest) const
{
    return check(digest, [this](const std::vector<std::string> &stored) {
        return "What moved:\n" + CompareListings(stored, lines);
    });
}

std::string HowToRewriteListings()
{
    return "When it has moved on purpose, mend the pinned value, then write the listing beside it afresh: run the test "
           "with DUSKHOLLOW_WRITE_LISTINGS=1.";
}

} // namespace vrk::test
