// Listings kept in the source tree beside the digests that tests pin, so that a digest that moved can say what moved.
// A test writes its listing afresh when it runs with DUSKHOLLOW_WRITE_LISTINGS=1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vrk::test {

// A listing of what a pinned digest was taken from: a line that names the digest, then a line for each part.
struct DigestListing {
    std::string path; // from the top of the source tree
    uint32_t pinned;
    std::vector<std::string> lines;

    // Writes the listing first if the run asks for it. Fails when the stored one was taken with another digest, and
    // when `digest` is not the pinned one, then with `explain` of the stored lines.
    testing::AssertionResult check(uint32_t digest,
                                   const std::function<std::string(const std::vector<std::string> &)> &explain) const;
    // The same, explained by the lines that differ.
    testing::AssertionResult check(uint32_t digest) const;
};

// The listing at this path from the top of the source tree, line by line; none if it is missing.
std::vector<std::string> ReadListing(const std::string &path);

// Writes the listing, if the run asks for listings to be written.
void WriteListingIfAsked(const std::string &path, const std::function<std::string()> &listing);

// The lines of `from` that `without` lacks, each line of `without` taking away one.
std::vector<std::string> Without(std::vector<std::string> from, const std::vector<std::string> &without);

// The lines of `was` that `now` lacks, and those of `now` that `was` lacks, at most `most` of each, as an explanation.
std::string CompareListings(const std::vector<std::string> &was, const std::vector<std::string> &now, size_t most = 8);

// What to do when a digest has moved on purpose.
std::string HowToRewriteListings();

} // namespace vrk::test
