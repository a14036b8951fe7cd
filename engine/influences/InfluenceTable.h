#pragma once
// The influence table in one flat store: the lists of all clothing vertices one after another
// in clothing vertex order, and where each list ends. One allocation for all entries instead of
// one per clothing vertex; a list is read through a view that copies nothing.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/influences/Influence.h"

// The influences of one clothing vertex, borrowed from a table or a list: valid while that
// table or list is unchanged.
class InfluenceView {
  public:
    InfluenceView() = default;
    InfluenceView(const influence* first, std::size_t count) : first_(first), count_(count) {}
    InfluenceView(const InfluenceList& list) : first_(list.data()), count_(list.size()) {}

    const influence* begin() const { return first_; }
    const influence* end() const { return first_ + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const influence& operator[](std::size_t t) const { return first_[t]; }

    friend bool operator==(InfluenceView a, InfluenceView b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    const influence* first_ = nullptr;
    std::size_t count_ = 0;
};

class InfluenceTable {
  public:
    InfluenceTable() = default;
    InfluenceTable(std::initializer_list<InfluenceList> lists) {
        for (const InfluenceList& list : lists) Append(list);
    }

    // The number of lists, one per clothing vertex so far.
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // All influences of all lists.
    std::size_t InfluenceCount() const { return entries_.size(); }

    InfluenceView operator[](std::size_t i) const {
        const std::size_t first = Begin(i);
        return {entries_.data() + first, ends_[i] - first};
    }
    // List i, to change its influences in place (not their number).
    std::span<influence> MutableList(std::size_t i) {
        const std::size_t first = Begin(i);
        return {entries_.data() + first, ends_[i] - first};
    }

    void Append(InfluenceView list) {
        entries_.insert(entries_.end(), list.begin(), list.end());
        ends_.push_back(entries_.size());
    }
    // Appends every list of other, in order.
    void Append(const InfluenceTable& other) {
        const std::size_t shift = entries_.size();
        entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
        for (std::size_t end : other.ends_) ends_.push_back(shift + end);
    }
    // Appends a list of length influences (zeroed) and gives them to be filled.
    std::span<influence> AppendList(std::size_t length) {
        entries_.resize(entries_.size() + length);
        ends_.push_back(entries_.size());
        return MutableList(ends_.size() - 1);
    }
    std::size_t InfluenceCapacity() const { return entries_.capacity(); }
    void Reserve(std::size_t lists, std::size_t influences) {
        ends_.reserve(lists);
        entries_.reserve(influences);
    }
    // Keeps the first count lists.
    void Truncate(std::size_t count) {
        if (count >= ends_.size())
            return;
        entries_.resize(Begin(count));
        ends_.resize(count);
    }
    void clear() {
        ends_.clear();
        entries_.clear();
    }

    class const_iterator {
      public:
        const_iterator(const InfluenceTable& table, std::size_t i) : table_(&table), i_(i) {}
        InfluenceView operator*() const { return (*table_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

      private:
        const InfluenceTable* table_;
        std::size_t i_;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, ends_.size()}; }

    bool operator==(const InfluenceTable&) const = default;

  private:
    std::size_t Begin(std::size_t i) const { return i == 0 ? 0 : ends_[i - 1]; }

    // Where list i ends in entries_; it begins where list i - 1 ends (list 0 at 0). Kept as
    // ends rather than starts, so an empty table holds nothing, even after a move.
    std::vector<std::size_t> ends_;
    std::vector<influence> entries_;
};
