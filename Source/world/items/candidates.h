// A list of table rows from which one is drawn.
#pragma once

#include <array>
#include <optional>

#include "engine/random.h"

namespace vrk {

template <class Row> class Candidates {
public:
    // A row of weight 2 is twice as likely; one of weight 0 is left out.
    void add(Row row, int weight = 1)
    {
        for (int i = 0; i < weight; i++)
            rows_[count_++] = row;
    }

    // One draw; none if the list is empty.
    std::optional<Row> draw() const
    {
        if (count_ == 0)
            return std::nullopt;
        return rows_[RandomBelow(count_)];
    }

private:
    std::array<Row, 512> rows_; // Room for the longest table, twice over.
    int count_ = 0;
};

} // namespace vrk
