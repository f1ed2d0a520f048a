#pragma once
// What the 90-ball tests share: the caller opened as the host opens it, and readings of what shows.

#include <string>
#include <vector>

#include "app/welcome.h"
#include "caller90/bingo90.h"
#include "caller90/choosegame90.h"
#include "caller90/printpattern90.h"
#include "support/shown.h"
#include "support/world.h"

namespace caller90_test {

using orvik_test::Shown;

inline std::vector<std::string> Items(const forms::ListBox& list) { return list.Items(); }

// The numbers whose lamps are lit.
inline std::vector<int> LitNumbers(caller90::Bingo90& w) {
  std::vector<int> lit;
  for (int i : Shown(w.BoardNumber)) lit.push_back(i + 1);
  return lit;
}

inline std::vector<int> Numbers(const forms::ListBox& list) {
  std::vector<int> v;
  for (const std::string& s : list.Items()) v.push_back(std::stoi(s));
  return v;
}

class Caller90Test : public orvik_test::World {
 protected:
  // The start window, then its 90-ball button, as the host does it.
  caller90::Bingo90& Open() {
    Welcome->Show();
    orvik_test::Click(Welcome->Choose90NumberBingoButton);
    return *::Bingo90;
  }
  void Call(caller90::Bingo90& w, int times = 1) {
    for (int i = 0; i < times; ++i) orvik_test::Click(w.CallANumberButton);
  }
};

}  // namespace caller90_test
