#pragma once
// Every 90-ball number, 1 to 90, in ascending order.

#include <numeric>
#include <vector>

namespace orvik_test {

inline std::vector<int> OneToNinety() {
  std::vector<int> v(90);
  std::iota(v.begin(), v.end(), 1);
  return v;
}

}  // namespace orvik_test
