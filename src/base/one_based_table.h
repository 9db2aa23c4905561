#pragma once
// A fixed table indexed from 1, as the program counts bodies and points. An index outside
// 1..Size is a fault in the caller, caught here in debug builds rather than landing
// silently in a spare slot.
#include <cassert>

template <typename Record, int Size>
struct OneBasedTable {
  Record slots[Size];

  Record& operator[](int index) {
    assert(index >= 1 && index <= Size);
    return slots[index - 1];
  }
  const Record& operator[](int index) const {
    assert(index >= 1 && index <= Size);
    return slots[index - 1];
  }
  const Record* Data() const { return slots; }  // record 1 first

  bool operator==(const OneBasedTable&) const = default;
};
